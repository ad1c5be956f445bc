#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/lenient_number.h"
#include "model/number_text.h"
#include "read_back.h"

namespace {

constexpr int kMaxSignificantDigits = 15;
constexpr std::string_view kNumberCharacters = "-+.0123456789E";

[[noreturn]] void fail(const char* what, double value) {
    std::fprintf(stderr, "%s: %.17g shows \"%s\"\n", what, value, model::numberText(value).c_str());
    std::abort();
}

// Digits of the part before the exponent, leading zeros not counted.
int significantDigits(std::string_view text) {
    const std::string_view mantissa = text.substr(0, text.find('E'));
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) {
        return 0;
    }
    int count = 0;
    for (char c : mantissa.substr(first)) {
        count += c >= '0' && c <= '9' ? 1 : 0;
    }
    return count;
}

void checkText(double value) {
    const std::string text = model::numberText(value);
    if (text.empty() || text.find_first_not_of(kNumberCharacters) != std::string::npos) {
        fail("the text is not a plain number", value);
    }
    if (significantDigits(text) > kMaxSignificantDigits) {
        fail("the text has more than 15 significant digits", value);
    }
    if (!readsBackAs(text, value)) {
        fail("the text does not read back as its number", value);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view typed(reinterpret_cast<const char*>(data), size);
    const double read = model::readLeadingNumber(typed);
    if (!std::isfinite(read)) {
        fail("a typed text read as a number that is not finite", read);
    }
    checkText(read);
    // A number's own text says nothing more than its number, and a text without a digit is none.
    // (The texts of the few doubles above the largest readable text round beyond the range.)
    if (std::abs(read) <= kLargestReadableText &&
        !model::isWholeNumberText(model::numberText(read))) {
        fail("a number's own text is taken for more than a number", read);
    }
    if (model::isWholeNumberText(typed) &&
        typed.find_first_of("0123456789") == std::string_view::npos) {
        fail("a text without a digit passed for a number", read);
    }
    // The same bytes taken as a double reach numbers no typed text leads to, subnormals too.
    double raw = 0;
    if (size >= sizeof raw) {
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            checkText(raw);
        }
    }
    return 0;
}
