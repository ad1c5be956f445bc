// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include "form_fixture.h"

// A scene as a user sets it up in the window.
struct WindowScene {
    QStringList vector;  // typed into the input boxes, then fixed
    bool poles;
    bool lines;
    int zoom;
    QString turns;  // presses of the roll buttons after the rest: L, R, U or D
};
Q_DECLARE_METATYPE(WindowScene)

inline const WindowScene kFirstScene{{"2", "5", "1"}, false, true, -400, ""};
inline const WindowScene kTurnedWithPoles{{"3", "0", "1"}, true, true, -350, "RRUU"};
// Circles cross the picture's edges.
inline const WindowScene kZoomedInWithoutLines{{"2", "5", "1"}, false, false, 100, "L"};

inline void pressButton(const ui::Control& control) {
    qobject_cast<QAbstractButton*>(control.widget())->click();
}

inline void setUpScene(ui::Form1& form, const WindowScene& scene) {
    for (int k = 0; k < scene.vector.size(); ++k) {
        typeInto(form.inXYZ()[k], scene.vector[k]);
    }
    pressButton(form.XYZreflexBTN());
    if (scene.poles != (form.XYZpolepointpermitCHK().value() == ui::CheckBox::kChecked)) {
        pressButton(form.XYZpolepointpermitCHK());
    }
    if (scene.lines != (form.LinePermitCHK().value() == ui::CheckBox::kChecked)) {
        pressButton(form.LinePermitCHK());
    }
    form.ZoomHSB().setValue(static_cast<std::int16_t>(scene.zoom));
    const QString letters = "LRUD";
    for (const QChar letter : scene.turns) {
        pressButton(form.RollBTN()[letters.indexOf(letter)]);
    }
}
