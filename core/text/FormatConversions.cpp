#include "core/text/FormatConversions.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isOneOf(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

// The end of a printf conversion starting at `from`, just after its '%'; none when there is none.
std::size_t printfEnd(std::string_view text, std::size_t from) {
    std::size_t k = from;
    while (k < text.size() && isOneOf(text[k], "-+0")) ++k;
    while (k < text.size() && isDigit(text[k])) ++k;
    if (k < text.size() && text[k] == '.') {
        ++k;
        while (k < text.size() && isDigit(text[k])) ++k;
    }
    if (text.substr(k, 2) == "hh" || text.substr(k, 2) == "ll") k += 2;
    else if (k < text.size() && isOneOf(text[k], "hlz")) ++k;
    return k < text.size() && isOneOf(text[k], "diouxXcsfeEgGp") ? k + 1 : std::string_view::npos;
}

}  // namespace

std::string formatConversions(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') continue;
        std::size_t end = i + 1 < text.size() && text[i + 1] == '%' ? i + 2 : printfEnd(text, i + 1);
        if (end == std::string_view::npos) {
            end = i + 1;
            while (end < text.size() && isDigit(text[end])) ++end;
            if (end == i + 1) continue;  // a plain '%'
        }
        out.append(text.substr(i, end - i)).append(" ");
        i = end - 1;
    }
    return out;
}
