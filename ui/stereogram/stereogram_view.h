// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/stereogram/stereogram_content.h"
#include "ui/stereogram/stereogram_frame.h"
#include "ui/stereogram/stereogram_painting.h"

namespace ui {

// The stereogram on screen, drawn with the Tables' conventions in the middle of the widget at
// its largest, crisp at every size and device pixel ratio. The paper, the primitive and the
// elements are kept as one image of the device's pixels, painted afresh only when they change;
// the marks and the highlight are painted over it, and a new highlight repaints only where the
// old one and the new one lie. It reports the image under the pointer and its keys.
class StereogramView : public QWidget {
    Q_OBJECT

public:
    StereogramView(const StereogramContent& content, QWidget* parent);

    void setLook(const StereogramLook& look);
    const StereogramLook& look() const { return look_; }
    // What the content shows has changed: its group (and so its elements) or only its vector.
    void groupChanged();
    void vectorChanged();
    // The operation whose image and element are drawn in the highlight colour; none for none.
    void setHighlight(std::optional<int> operation);
    std::optional<int> highlight() const { return highlight_; }
    // A point moving along a path, drawn over the rest in the highlight colour; none when empty.
    void setMotion(const std::vector<model::Vec3>& path);
    const std::vector<model::Vec3>& motion() const { return motion_; }

    const StereogramFrame& frame() const { return frame_; }
    // The square about the operation's image within which the pointer picks it, in global
    // logical pixels; none when the vector has no images.
    std::optional<QRect> imageOnScreen(int operation) const;
    // What the highlight of the operation covers, its image and its element, in global logical
    // pixels.
    QRegion highlightOnScreen(int operation);

    QSize sizeHint() const override;

signals:
    // The pointer has come near an operation's image (the lowest operation of its mark), or onto
    // none; told once for each change.
    void operationPointed(std::optional<int> operation);
    void pointerLeft();
    void focusLeft();
    // Page Down (+1) or Page Up (-1) with the focus here.
    void stepAsked(int step);
    // The right button, the Menu key or Shift+F10, at `at` in the view's pixels.
    void contextMenuAsked(const QPoint& at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // How near the pointer picks an image, in fractions of the primitive's radius.
    double pickReach() const;
    const QPixmap& ground();
    const QRegion& highlightAreaOf(int operation);
    // The highlight areas and the label, when what they stand by changes.
    void forgetAreas();

    const StereogramContent& content_;
    StereogramLook look_;
    StereogramFrame frame_;
    std::optional<int> highlight_;
    std::vector<model::Vec3> motion_;
    // The paper, primitive and elements at the device's pixels; null when they must be redrawn.
    QPixmap ground_;
    // What the images changed of it when it was painted.
    GroundMarks groundMarks_;
    // Where the label "0" stands, worked out when first needed.
    std::optional<std::optional<VectorLabel>> label_;
    // Each operation's highlight area, worked out when first needed.
    std::vector<std::optional<QRegion>> areas_;
    // What the pointer was last said to be near, so that a move that changes nothing says nothing.
    std::optional<std::optional<int>> pointed_;
};

}  // namespace ui
