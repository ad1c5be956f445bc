#pragma once

#include <string_view>

namespace model {

// Reads the leading number of a typed text; the rest of the text is ignored.
//
// Blanks (spaces and tabs) before the number are skipped. The number is an optional sign
// (+ or -), digits, an optional full stop and more digits, with at least one digit in all;
// an exponent (e or E, an optional sign, digits) belongs to it only when digits follow the e.
// Nothing else counts: no hexadecimal, no "inf" or "nan", no comma as decimal separator, and
// the reading never depends on the locale.
//
// A text without a leading number reads 0. So does a number beyond the range of a double
// ("1e400"), which is refused rather than turned into infinity, and one too small to be
// represented ("1e-400"), which would round to zero anyway. The result is always finite.
double readLeadingNumber(std::string_view text);

// Whether the text is its leading number and nothing else but blanks: what it reads as is
// what it says.
bool isWholeNumberText(std::string_view text);

}  // namespace model
