// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "model/groups/point_group_catalogue.h"
#include "view/stereogram/general_position.h"
#include "view/stereogram/stereogram_elements.h"

namespace bench {

class BareWindow;

// The stereogram of the bare-Qt window, in a window of its own beside it: every paint draws the
// paper, the primitive, the elements of m-3m, the marks of the window's vector and the
// highlight of the inspected entry with a plain QPainter, the same primitives as ours in the
// same order, and every change asks for the whole of it to be painted again.
class BareStereogram : public QWidget {
public:
    explicit BareStereogram(BareWindow& window);

    // Shows it on the right of the bare window.
    void showBeside();

    // The table entry highlighted, none before the first inspection.
    std::optional<int> highlighted() const { return highlighted_; }
    const model::Vec3& vector() const { return vector_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeVector();
    void highlight(int entry);

    BareWindow& window_;
    const model::PointGroup& group_ = model::holohedry(model::cubicAxes());
    view::stereogram::StereogramElements elements_;
    model::Vec3 vector_{};
    std::vector<view::stereogram::Mark> marks_;
    std::optional<int> highlighted_;
};

}  // namespace bench
