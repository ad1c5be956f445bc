// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>
#include <QtTest>

#include "ui/window/form1.h"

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

// Keyboard shortcuts reach a window only while it is active.
inline bool activate(ui::Form1& form) {
    form.window().widget()->activateWindow();
    return QTest::qWaitForWindowActive(form.window().widget());
}
