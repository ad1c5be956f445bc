#include "model/lenient_number.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace model {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::size_t skipDigits(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) {
        ++at;
    }
    return at;
}

struct Scanned {
    double value;
    std::size_t end;  // where the number ends; 0 when the text has none it can read
};

Scanned scanLeadingNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    std::size_t end = skipDigits(text, at);
    std::size_t digits = end - start;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        digits += fractionEnd - (end + 1);
        end = fractionEnd;
    }
    if (digits == 0) {
        return {0, 0};
    }
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) {
            ++exponent;
        }
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) {
            end = exponentEnd;
        }
    }
    // The syntax is checked above, so from_chars sees a plain decimal number only.
    double magnitude = 0;
    const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, magnitude);
    if (ec != std::errc{} || ptr != text.data() + end) {
        return {0, 0};
    }
    return {negative ? -magnitude : magnitude, end};
}

}  // namespace

double readLeadingNumber(std::string_view text) {
    return scanLeadingNumber(text).value;
}

bool isWholeNumberText(std::string_view text) {
    const std::size_t end = scanLeadingNumber(text).end;
    return end > 0 && text.find_first_not_of(" \t", end) == std::string_view::npos;
}

}  // namespace model
