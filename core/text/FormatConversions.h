#pragma once

#include <string>
#include <string_view>

// The conversions of a format in order, each followed by a space: printf's (%d, %5ld, %s, %%)
// and Qt's numbered markers (%1). A translation keeps those of its English text, or the arguments
// given for the English would be read wrongly. A '%' before a blank or a bracket, as in "49%)",
// is plain text.
std::string formatConversions(std::string_view text);
