// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>

#include "model/scene_state.h"
#include "view/picture.h"

namespace bench {

// The picture of the bare-Qt window: it draws the scene's circles and centre lines with a
// plain QPainter in every paint, straight onto the widget, and reports where the pointer is and
// how a drag of the left button goes, with the open and the closed hand.
class BarePicture : public QWidget {
    Q_OBJECT

public:
    BarePicture(model::SceneState& scene, QWidget* parent);

    // The control values the next paint draws with; asks for that paint.
    void setSwitches(const view::PictureSwitches& switches);
    // What every paint draws beneath the points and over them.
    void setLayers(const view::PictureLayers& layers) { layers_ = layers; }

signals:
    // The pointer moved to `at`, in logical pixels of the picture; not while dragging.
    void pointerMoved(QPointF at);
    // The left button held and moved beyond the start-drag distance: the way since the press,
    // then since the last move, in logical pixels.
    void dragged(QPointF way);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    model::SceneState& scene_;
    view::PictureSwitches switches_{};
    view::PictureLayers layers_;
    std::optional<QPointF> dragFrom_;
    bool dragging_ = false;
};

}  // namespace bench
