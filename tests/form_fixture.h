#pragma once

#include <QtTest>

#include "ui/form1.h"

// Opens the window as the program's entry does and waits until it shows its first picture.
inline bool openAndWaitForFirstPicture(ui::Form1& form) {
    form.open();
    return QTest::qWaitForWindowExposed(form.window.widget()) &&
           QTest::qWaitFor([&form] { return form.sceneState().InitPending == 0; });
}

// Keyboard shortcuts reach a window only while it is active.
inline bool activate(ui::Form1& form) {
    form.window.widget()->activateWindow();
    return QTest::qWaitForWindowActive(form.window.widget());
}
