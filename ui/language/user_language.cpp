// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/language/user_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "model/words.h"

namespace ui {
namespace {

// The catalogues built into the program, ":/i18n/tessivane_de.qm" and so on.
constexpr char kCatalogueFolder[] = ":/i18n";
constexpr char kCatalogueName[] = "tessivane";
constexpr char kQtCatalogueName[] = "qtbase";
constexpr char kSeparator[] = "_";

QTranslator& ours() {
    static QTranslator translator;
    return translator;
}

QTranslator& qtOwn() {
    static QTranslator translator;
    return translator;
}

std::string modelWords(const char* scope, const char* text) {
    return translate(scope, text).toStdString();
}

// What the model is given once the user's language is loaded; none before.
model::Translator loadedModelWords = nullptr;

}  // namespace

void loadUserLanguage() {
    const QLocale locale = QLocale::system();
    if (ours().load(locale, kCatalogueName, kSeparator, kCatalogueFolder)) {
        static_cast<void>(qtOwn().load(locale, kQtCatalogueName, kSeparator,
                                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    }
    loadedModelWords = &modelWords;
    model::setTranslator(loadedModelWords);
}

void installUserLanguage(QCoreApplication& /*application*/) {
    if (!ours().isEmpty()) {
        QCoreApplication::installTranslator(&ours());
    }
    if (!qtOwn().isEmpty()) {
        QCoreApplication::installTranslator(&qtOwn());
    }
}

QString translate(const char* context, const char* text) {
    const QString translated = ours().translate(context, text);
    return translated.isEmpty() ? QString::fromUtf8(text) : translated;
}

QString userLanguageCode() {
    if (ours().isEmpty()) {
        return {};
    }
    return QLocale::languageToCode(QLocale(ours().language()).language());
}

EnglishModelWords::EnglishModelWords() {
    model::setTranslator(nullptr);
}

EnglishModelWords::~EnglishModelWords() {
    model::setTranslator(loadedModelWords);
}

}  // namespace ui
