// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "ui/toolkit/qt_colour.h"
#include "ui/toolkit/twips.h"
#include "ui/window/form1.h"
#include "view/inspection.h"

// Opens the window as the program's entry does and waits until it shows its first picture.
inline bool openAndWaitForFirstPicture(ui::Form1& form) {
    form.open();
    return QTest::qWaitForWindowExposed(form.window().widget()) &&
           QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; });
}

// Types a text over whatever the box held, as a user would.
inline void typeInto(ui::TextBox& box, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(box.widget());
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Picks the point group of that name from the chooser's list; false if the list has none.
inline bool chooseGroup(ui::Form1& form, const QString& name) {
    QComboBox* box = form.PointGroupCMB().widget();
    static_cast<void>(form.PointGroupCMB().count());  // its list is made when first used
    const int index = box->findText(name);
    if (index < 0) {
        return false;
    }
    box->setCurrentIndex(index);
    return true;
}

// Keyboard shortcuts reach a window only while it is active.
inline bool activate(ui::Form1& form) {
    form.window().widget()->activateWindow();
    return QTest::qWaitForWindowActive(form.window().widget());
}

// A fresh window, open with its first picture drawn, and the active one.
inline bool openActiveWindow(std::unique_ptr<ui::Form1>& form) {
    form = std::make_unique<ui::Form1>();
    return openAndWaitForFirstPicture(*form) && activate(*form);
}

// Where a point of the last picture lies on the surface, in its pixels.
inline QPoint pixelOf(const ui::Form1& form, int entry) {
    const model::SceneState& scene = form.sceneState();
    return {qRound(ui::twipsToPixels(scene.ScreenX[entry])),
            qRound(ui::twipsToPixels(scene.ScreenY[entry]))};
}

// The texts an inspection shows: the nine of the matrix row by row, then the three of the image.
inline QStringList inspectionBoxes(const ui::Form1& form) {
    QStringList texts;
    for (std::size_t j = 0; j < form.EM().size(); ++j) {
        texts << QString::fromStdString(form.EM()[j].text());
    }
    for (std::size_t j = 0; j < form.DushXYZ().size(); ++j) {
        texts << QString::fromStdString(form.DushXYZ()[j].text());
    }
    return texts;
}

// The texts the boxes should show for an inspection, in the order of inspectionBoxes().
inline QStringList expectedBoxes(const view::Inspection& shown) {
    QStringList texts;
    for (const std::string& text : shown.matrixTexts) {
        texts << QString::fromStdString(text);
    }
    for (const std::string& text : shown.imageTexts) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

// The colour the picture draws what is inspected or played in, the desktop's highlight.
inline model::ColourValue pictureHighlight(const ui::Form1& form) {
    return ui::toColourValue(form.Pic1().widget()->palette().color(QPalette::Highlight));
}
