// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Marks a text for Qt's lupdate, which looks for this name; the model itself stays Qt-free.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace model {

// The scope under which every text of the model is catalogued.
inline constexpr char kWordsScope[] = "Words";

// Turns a catalogued text into the user's language; the window installs one at start-up.
using Translator = std::string (*)(const char* scope, const char* text);

// Until one is installed, texts stay as written.
void setTranslator(Translator translator);

// A text marked where it is written, as model::translated(QT_TRANSLATE_NOOP("Words", "identity")).
std::string translated(const char* text);

// The pattern with its first "%1", "%2", ... placeholder (the lowest number left) replaced.
std::string arg(std::string pattern, std::string_view value);

// "a", "a and b", "a, b and c", in the user's language; empty for none.
std::string listInWords(const std::vector<std::string>& items);

}  // namespace model
