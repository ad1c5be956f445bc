// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/strict_number.h"

#include <array>
#include <utility>

#include "model/lenient_number.h"
#include "model/number_text.h"
#include "model/words.h"

namespace model {
namespace {

// What is typed by mistake for a character of a number, and that character.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kSlips{{
    {",", "."},
    {"\u2212", "-"},
}};

std::string withSlipsMended(std::string_view text) {
    std::string mended(text);
    for (const auto& [slip, meant] : kSlips) {
        for (auto at = mended.find(slip); at != std::string::npos;
             at = mended.find(slip, at + meant.size())) {
            mended.replace(at, slip.size(), meant);
        }
    }
    return mended;
}

}  // namespace

StrictReading readStrictly(std::string_view text) {
    StrictReading reading{isWholeNumberText(text), readLeadingNumber(text), {}};
    if (!reading.exact) {
        std::string mended = withSlipsMended(text);
        if (mended != text && isWholeNumberText(mended)) {
            reading.mended = std::move(mended);
        }
    }
    return reading;
}

std::string notANumberText(std::string_view text, const StrictReading& reading) {
    // The typed text is filled in last, so that a "%1" in it stays as typed.
    std::string pattern =
        reading.mended.empty()
            ? translated(
                  QT_TRANSLATE_NOOP("Words", "'%2' is not a number (the boxes would read %1)"))
            : translated(QT_TRANSLATE_NOOP(
                  "Words", "'%3' is not a number (the boxes would read %1); write %2"));
    pattern = arg(std::move(pattern), numberText(reading.boxesRead));
    if (!reading.mended.empty()) {
        pattern = arg(std::move(pattern), reading.mended);
    }
    return arg(std::move(pattern), text);
}

}  // namespace model
