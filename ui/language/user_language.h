// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

namespace ui {

// Loads the catalogue of the user's language, as the environment names it (LANGUAGE, then
// LC_ALL, LC_MESSAGES and LANG), from those built into the program; English, in which every
// text is written, needs none. Also gives the model its words in that language. Needs no
// application object, so that the command line's help and refusals are translated too.
void loadUserLanguage();

// Hands the loaded catalogue to the application, with Qt's own for the buttons of its dialogs
// where the system has it, so that tr() and Qt's widgets speak the same language.
void installUserLanguage(QCoreApplication& application);

// The text in the user's language, before and after the application exists.
QString translate(const char* context, const char* text);

// The code of the language the program speaks, as its catalogue names it ("de"); empty for
// English, which needs none.
QString userLanguageCode();

// While one lives, the model's words stay English whatever the user's language, as the text
// outputs that scripts read must be.
class EnglishModelWords {
public:
    EnglishModelWords();
    EnglishModelWords(const EnglishModelWords&) = delete;
    EnglishModelWords& operator=(const EnglishModelWords&) = delete;
    ~EnglishModelWords();
};

}  // namespace ui
