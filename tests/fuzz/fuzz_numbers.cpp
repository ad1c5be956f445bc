// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "model/groups/group_name.h"
#include "model/lenient_number.h"
#include "model/number_text.h"
#include "read_back.h"

namespace {

constexpr int kMaxSignificantDigits = 15;
constexpr std::string_view kNumberCharacters = "-+.0123456789E";
constexpr std::string_view kDigits = "0123456789";
// The numerator put before a typed text to read that text as a denominator.
constexpr std::string_view kUnit = "1/";
// Denominators of the fractions made of a read number: 1 up to one more than a byte holds.
constexpr unsigned kFirstDenominator = 1;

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

// A number's own text over a whole number reads as their quotient, as a text that is wholly a
// number; over anything but a whole number above 0 it reads as the number alone.
void checkFraction(double value, unsigned denominator) {
    const std::string numerator = model::numberText(value);
    const double back = model::readLeadingNumber(numerator);
    const std::string fraction = numerator + "/" + std::to_string(denominator);
    if (model::readLeadingNumber(fraction) != back / denominator) {
        fail("a fraction does not read as its quotient", value);
    }
    if (!model::isWholeNumberText(fraction)) {
        fail("a fraction is taken for more than a number", value);
    }
    for (const char* notWhole : {"/0", "/ 4", "/4.5", "/4e2", "/-4", "/x"}) {
        if (model::readLeadingNumber(numerator + notWhole) != back) {
            fail("a slash before no whole number changed the number", value);
        }
    }
}

// Only the leading digits of a text after a slash divide, and only as a whole number above 0.
void checkDenominator(std::string_view typed) {
    const double read = model::readLeadingNumber(std::string(kUnit) + std::string(typed));
    if (read == 1) {
        return;
    }
    const std::string_view digits = typed.substr(0, typed.find_first_not_of(kDigits));
    const double denominator = model::readLeadingNumber(digits);
    if (!(denominator >= 1 && read == 1 / denominator)) {
        fail("a text after a slash divided as no whole number does", read);
    }
}

[[noreturn]] void failName(const char* what, std::string_view typed) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(typed.size()), typed.data());
    std::abort();
}

// A typed group name names a group that its own name names again, or suggests a name that
// names one.
void checkGroupName(std::string_view typed) {
    const model::GroupNameReading read = model::readGroupName(typed);
    if (read.group != nullptr) {
        if (model::readGroupName(read.group->name).group != read.group) {
            failName("a group's own name does not name it", typed);
        }
        return;
    }
    if (read.closest && model::readGroupName(*read.closest).group == nullptr) {
        failName("the suggested name names no group", typed);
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
    // Dividing by 1 changes nothing, whatever the text ends in.
    if (model::readLeadingNumber(std::string(typed) + "/1") != read) {
        fail("a text over 1 does not read as the text alone", read);
    }
    if (std::abs(read) <= kLargestReadableText) {
        checkFraction(read, kFirstDenominator + (size > 0 ? data[size - 1] : 0));
    }
    checkDenominator(typed);
    checkGroupName(typed);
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
