// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/words.h"

namespace model {
namespace {

Translator installed = nullptr;

constexpr char kPlaceholderMark = '%';
constexpr int kLowestPlaceholder = 1;
constexpr int kHighestPlaceholder = 9;
constexpr char kListSeparator[] = ", ";

}  // namespace

void setTranslator(Translator translator) {
    installed = translator;
}

std::string translated(const char* text) {
    return installed ? installed(kWordsScope, text) : std::string(text);
}

std::string arg(std::string pattern, std::string_view value) {
    for (int number = kLowestPlaceholder; number <= kHighestPlaceholder; ++number) {
        const std::string placeholder = kPlaceholderMark + std::to_string(number);
        if (const auto at = pattern.find(placeholder); at != std::string::npos) {
            return pattern.replace(at, placeholder.size(), value);
        }
    }
    return pattern;
}

std::string listInWords(const std::vector<std::string>& items) {
    if (items.empty()) {
        return {};
    }
    std::string text = items.front();
    for (std::size_t i = 1; i + 1 < items.size(); ++i) {
        text += kListSeparator + items[i];
    }
    if (items.size() > 1) {
        text = arg(arg(translated(QT_TRANSLATE_NOOP("Words", "%1 and %2")), text), items.back());
    }
    return text;
}

}  // namespace model
