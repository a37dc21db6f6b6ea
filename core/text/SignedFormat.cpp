/*
 * Fills a format in one pass over its text: plain stretches are copied, and each conversion takes
 * the next value. On a mismatch `out` is cut back to the length it had on entry, so the caller can
 * format afresh.
 */
#include "core/text/SignedFormat.h"

#include <charconv>

bool appendSignedFormat(std::string& out, std::string_view format, const long long* values, std::size_t count) {
    const std::size_t start = out.size();
    std::size_t used = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        const std::size_t percent = format.find('%', i);
        out.append(format.substr(i, percent == std::string_view::npos ? std::string_view::npos : percent - i));
        if (percent == std::string_view::npos) break;
        std::size_t at = percent + 1;
        if (at < format.size() && format[at] == '%') {
            out += '%';
            i = at + 1;
            continue;
        }
        int longs = 0;
        while (at < format.size() && format[at] == 'l' && longs < 2) {
            ++longs;
            ++at;
        }
        // "%5d" stops here at the '5', and so does a '%' that ends the format or a conversion
        // beyond the last value.
        if (at >= format.size() || format[at] != 'd' || used == count) {
            out.resize(start);
            return false;
        }
        // The longest 64-bit value takes 20 characters with its sign, so 24 are enough.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, values[used++]).ptr;
        out.append(digits, static_cast<std::size_t>(end - digits));
        i = at + 1;
    }
    if (used != count) {
        out.resize(start);
        return false;
    }
    return true;
}
