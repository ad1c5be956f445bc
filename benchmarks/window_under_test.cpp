// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/window_under_test.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include "benchmarks/bare_picture.h"
#include "benchmarks/bare_stereogram.h"
#include "benchmarks/bare_window.h"
#include "benchmarks/window_design.h"
#include "ui/window/form1.h"

namespace bench {
namespace {

constexpr double kHalfCell = 0.5;

// The widget of the window's client area at the middle of a cell of its grid.
template <typename Kind>
Kind* widgetInCell(QWidget* window, int column, int row, QString& problem) {
    const double pixelsPerCell = kCellTwips * window->logicalDpiX() / kTwipsPerInch;
    const QPoint middle((column + kHalfCell) * pixelsPerCell, (row + kHalfCell) * pixelsPerCell);
    auto* found = qobject_cast<Kind*>(window->childAt(middle));
    if (found == nullptr && problem.isEmpty()) {
        problem = QString("no %1 in cell %2, %3 of our window")
                      .arg(Kind::staticMetaObject.className())
                      .arg(column)
                      .arg(row);
    }
    return found;
}

template <typename Kind>
Kind* control(QWidget* widget, const char* name, QString& problem) {
    auto* found = qobject_cast<Kind*>(widget);
    if (found == nullptr && problem.isEmpty()) {
        problem = QString("our %1 is not a %2").arg(name, Kind::staticMetaObject.className());
    }
    return found;
}

}  // namespace

WindowUnderTest oursUnderTest(ui::Form1& form, QString& problem) {
    WindowUnderTest ours;
    ours.name = "ours";
    ours.window = form.window().widget();
    ours.picture = form.Pic1().widget();
    ours.rollLeft = form.RollBTN()[0].widget();
    ours.zoom = control<QScrollBar>(form.ZoomHSB().widget(), "zoom bar", problem);
    ours.lines = control<QCheckBox>(form.LinePermitCHK().widget(), "line check box", problem);
    for (int k = 0; k < model::kMatrixElements; ++k) {
        ours.shownTexts[k] =
            widgetInCell<QLineEdit>(ours.window, k % kMatrixColumns, k / kMatrixColumns, problem);
    }
    for (int i = 0; i < model::kDimensions; ++i) {
        ours.shownTexts[model::kMatrixElements + i] =
            widgetInCell<QLineEdit>(ours.window, kImageColumn, kFirstInputRow + i, problem);
        ours.labels[i] =
            widgetInCell<QLabel>(ours.window, kLabelColumn, kFirstInputRow + i, problem);
        ours.input[i] = widgetInCell<QLineEdit>(ours.window, 0, kFirstInputRow + i, problem);
    }
    ours.fix = form.XYZreflexBTN().widget();
    if (const ui::StereogramWindow* stereogram = form.stereogramWindow()) {
        ours.stereogram = &stereogram->view();
        ours.highlightedEntry = [stereogram]() -> std::optional<int> {
            const std::optional<int> op = stereogram->view().highlight();
            if (!op) {
                return std::nullopt;
            }
            return stereogram->content().entries()[static_cast<std::size_t>(*op)];
        };
        ours.stereogramVector = [stereogram] { return stereogram->content().vector(); };
    }
    ours.scene = [&form]() -> const model::SceneState& { return form.sceneState(); };
    ours.group = [&form]() -> const model::PointGroup& { return form.pointGroup(); };
    ours.members = [&form] { return form.drawnEntries(); };
    // The chooser makes its list when first used; here, before anything is measured.
    static_cast<void>(form.PointGroupCMB().count());
    ours.chooser = form.PointGroupCMB().widget();
    ours.showElements = [&form](bool shown) { form.ShowElementsMNU().setChecked(shown); };
    ours.relights = [&form](int from, int to) {
        return form.elementDisplay().relights(form.pointGroup(), static_cast<std::int16_t>(from),
                                              static_cast<std::int16_t>(to));
    };
    ours.startPlay = [&form](int entry) { form.operationPlay().play(entry); };
    ours.playAnimation = [&form] { return &form.operationPlay().animation(); };
    ours.playing = [&form] { return form.operationPlay().playing(); };
    ours.stopPlay = [&form] {
        if (form.operationPlay().stop()) {
            form.Graphics();
        }
    };
    ours.tip = [&form]() -> QWidget* {
        auto* tip = const_cast<ui::PointTip*>(&form.pointTip());
        return tip->isVisible() ? tip : nullptr;
    };
    ours.tipText = [&form] {
        return form.pointTip().isVisible() ? form.pointTip().text() : QString();
    };
    return ours;
}

WindowUnderTest bareUnderTest(BareWindow& bare, BareStereogram* stereogram) {
    WindowUnderTest under;
    under.name = "bare";
    under.window = &bare;
    under.picture = bare.picture;
    under.rollLeft = bare.roll[0];
    under.zoom = bare.zoom;
    under.lines = bare.lines;
    for (int k = 0; k < model::kMatrixElements; ++k) {
        under.shownTexts[k] = bare.matrix[k];
    }
    for (int i = 0; i < model::kDimensions; ++i) {
        under.shownTexts[model::kMatrixElements + i] = bare.image[i];
        under.labels[i] = bare.labels[i];
        under.input[i] = bare.input[i];
    }
    under.fix = bare.fix;
    if (stereogram != nullptr) {
        under.stereogram = stereogram;
        under.highlightedEntry = [stereogram] { return stereogram->highlighted(); };
        under.stereogramVector = [stereogram] { return stereogram->vector(); };
    }
    under.scene = [&bare]() -> const model::SceneState& { return bare.scene(); };
    under.group = [&bare]() -> const model::PointGroup& { return bare.pointGroup(); };
    under.members = [&bare] { return bare.drawnEntries(); };
    under.chooser = bare.group;
    under.showElements = [&bare](bool shown) { bare.showElements(shown); };
    under.relights = [&bare](int from, int to) { return bare.relights(from, to); };
    under.startPlay = [&bare](int entry) { bare.startPlay(entry); };
    under.playAnimation = [&bare] { return &bare.playAnimation(); };
    under.playing = [&bare] { return bare.playing(); };
    under.stopPlay = [&bare] { bare.stopPlay(); };
    // Qt's own tip, the one label of its kind among the top-level widgets.
    under.tip = []() -> QWidget* {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible()) {
                return widget;
            }
        }
        return nullptr;
    };
    under.tipText = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
    return under;
}

}  // namespace bench
