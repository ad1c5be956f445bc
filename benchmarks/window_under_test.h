// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "model/groups/point_group.h"
#include "model/scene_state.h"
#include "view/entry_set.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QVariantAnimation;
class QWidget;

namespace ui {
class Form1;
}

namespace bench {

class BareStereogram;
class BareWindow;

// The twelve boxes an inspection fills: the nine of the matrix row by row, then the three of
// the image.
inline constexpr int kShownTexts = model::kMatrixElements + model::kDimensions;

// The widgets of one window that the measured events drive and read, ours or the bare one,
// so that both go through the same steps.
struct WindowUnderTest {
    QString name;
    QWidget* window = nullptr;
    QWidget* picture = nullptr;
    QWidget* rollLeft = nullptr;
    QScrollBar* zoom = nullptr;
    QCheckBox* lines = nullptr;
    std::array<QLineEdit*, kShownTexts> shownTexts{};
    std::array<QLabel*, model::kDimensions> labels{};
    std::function<const model::SceneState&()> scene;
    // The point group chosen, the entries the picture draws and picks under it, and the chooser.
    std::function<const model::PointGroup&()> group;
    std::function<view::EntrySet()> members;
    QComboBox* chooser = nullptr;
    // The symmetry elements shown or hidden, and whether inspecting one entry after another
    // lights another element, which draws the picture anew.
    std::function<void(bool shown)> showElements;
    std::function<bool(int from, int to)> relights;
    // An entry's operation played: its start, its animation, whether it plays, and its stop,
    // which draws the picture as before.
    std::function<void(int entry)> startPlay;
    std::function<QVariantAnimation*()> playAnimation;
    std::function<bool()> playing;
    std::function<void()> stopPlay;
    // The tip beside the point under the pointer, and its text; none while no tip is shown.
    std::function<QWidget*()> tip;
    std::function<QString()> tipText;
    QWidget* fix = nullptr;
    std::array<QLineEdit*, model::kDimensions> input{};
    // The stereogram beside the window, when open: the widget that paints it, the table entry
    // it highlights and the vector it shows.
    QWidget* stereogram = nullptr;
    std::function<std::optional<int>()> highlightedEntry;
    std::function<model::Vec3()> stereogramVector;
};

// Ours, through the window's controls; the boxes and labels are found where the window's
// design places them. Empty `problem` when every widget was found as the kind it should be.
// The stereogram is taken in when its window has been opened.
WindowUnderTest oursUnderTest(ui::Form1& form, QString& problem);
WindowUnderTest bareUnderTest(BareWindow& bare, BareStereogram* stereogram = nullptr);

}  // namespace bench
