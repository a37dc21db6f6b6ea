#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// `format` with its conversions filled by `values` in order, appended to `out`, as snprintf would
// write it; only for a format whose conversions are all plain %d, %ld or %lld (and %%). False, with
// `out` as it was, for any other format or a count of values that does not match: snprintf then
// writes it. A move's counts go this way, which snprintf's parsing made slow.
bool appendSignedFormat(std::string& out, std::string_view format, const long long* values, std::size_t count);
