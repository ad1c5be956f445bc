// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QRect>
#include <cmath>
#include <vector>

#include "ui/toolkit/twips.h"
#include "ui/window/form1.h"
#include "view/inspection.h"

// Where the tip stands in global pixels, as a window of its own or a child of the window.
inline QRect tipOnScreen(const ui::PointTip& tip) {
    return {tip.mapToGlobal(QPoint(0, 0)), tip.size()};
}

// A move of the pointer to `at` in the widget, as a mouse sends it: on any platform, also where
// the test cannot move the real pointer.
inline void movePointer(QWidget* widget, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A tip seen with the pointer at one place of the picture: the pointer and the tip in global
// pixels, and the reach within which the pointer picks the point it tells of.
struct TipSeen {
    QPoint pointer;
    QRect tip;
    QRect reach;
};

// Moves the pointer over the whole picture on a grid of `step` pixels, as a mouse does, and
// notes every tip it shows.
inline std::vector<TipSeen> tipsOverThePicture(ui::Form1& form, int step) {
    QWidget* surface = form.Pic1().widget();
    const model::SceneState& scene = form.sceneState();
    const double reach = ui::twipsToPixels(view::pickRadius(form.Pic1().outerHeight()));
    std::vector<TipSeen> seen;
    for (int x = 0; x < surface->width(); x += step) {
        for (int y = 0; y < surface->height(); y += step) {
            const QPoint at(x, y);
            const QPoint global = surface->mapToGlobal(at);
            movePointer(surface, at);
            const auto near = view::pointWithinReach(scene, form.Pic1().outerHeight(),
                                                     static_cast<float>(ui::pixelsToTwips(x)),
                                                     static_cast<float>(ui::pixelsToTwips(y)));
            if (!form.pointTip().isVisible() || !near) {
                continue;
            }
            const QPointF centre = QPointF(surface->mapToGlobal(QPoint(0, 0))) +
                                   QPointF(ui::twipsToPixels(scene.ScreenX[*near]),
                                           ui::twipsToPixels(scene.ScreenY[*near]));
            const QRectF square(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
            seen.push_back({global, tipOnScreen(form.pointTip()), square.toAlignedRect()});
        }
    }
    return seen;
}
