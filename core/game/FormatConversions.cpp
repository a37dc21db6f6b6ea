#include "core/game/FormatConversions.h"

#include <regex>

std::string formatConversions(std::string_view text) {
    static const std::regex conversion(R"(%(%|[-+0]*[0-9]*(\.[0-9]+)?(hh|h|ll|l|z)?[diouxXcsfeEgGp]|[0-9]+))");
    std::string out;
    const std::string whole(text);
    for (auto it = std::sregex_iterator(whole.begin(), whole.end(), conversion); it != std::sregex_iterator(); ++it)
        out += it->str() + ' ';
    return out;
}
