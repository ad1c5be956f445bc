// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <QtTest>

#include "ui/window/form1.h"

// Chooses the group in the chooser by its name, as a user picks it from the list.
inline void chooseGroupNamed(ui::Form1& form, const QString& name) {
    QComboBox* box = form.PointGroupCMB.widget();
    static_cast<void>(form.PointGroupCMB.count());  // its list is made when first used
    const int index = box->findText(name);
    QVERIFY2(index >= 0, qPrintable(name));
    box->setCurrentIndex(index);
}
