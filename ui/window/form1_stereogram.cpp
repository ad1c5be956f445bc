// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's side of the stereogram: its check item, the group it is given, and the
// inspection it passes back.
#include <QKeySequence>

#include "model/groups/table_entries.h"
#include "ui/window/form1.h"

namespace ui {
namespace {

constexpr QKeyCombination kShowStereogramKey(Qt::ControlModifier, Qt::Key_T);

model::ColourValue colourOf(const model::Rgb& rgb) {
    return model::colourValue(model::roundHalfEven(rgb[0]), model::roundHalfEven(rgb[1]),
                              model::roundHalfEven(rgb[2]));
}

}  // namespace

void Form1::designStereogramCommand() {
    ShowStereogramMNU.setText(tr("Show S&tereogram"));
    ShowStereogramMNU.setCheckable(true);
    ShowStereogramMNU.setShortcut(QKeySequence(kShowStereogramKey));
    window.widget()->addAction(&ShowStereogramMNU);
    // Apart, after what the picture shows and before the help.
    PictureMNU.insertAction(&HelpMNU, &ShowStereogramMNU);
    PictureMNU.insertSeparator(&HelpMNU);
    connect(&ShowStereogramMNU, &QAction::toggled, this, &Form1::ShowStereogramMNU_Toggle);
}

StereogramGroup Form1::stereogramGroup() const {
    // The entries are known once an orbit is; before it, worked out here.
    StereogramGroup group{group_->name,
                          group_->operations,
                          underGroup_ ? underGroup_->entries : model::tableEntries(*group_, state_),
                          {}};
    for (const int entry : group.entries) {
        group.colours.push_back(colourOf(state_.PointColor[entry]));
    }
    return group;
}

void Form1::updateStereogramGroup() {
    if (stereogram_ != nullptr) {
        stereogram_->setGroup(stereogramGroup());
    }
}

void Form1::ShowStereogramMNU_Toggle(bool shown) {
    if (!shown) {
        if (stereogram_ != nullptr && stereogram_->isVisible()) {
            stereogram_->close();
        }
        return;
    }
    if (stereogram_ == nullptr) {
        stereogram_ = new StereogramWindow(window.widget());
        // Ctrl+T closes it from its own window too.
        stereogram_->addAction(&ShowStereogramMNU);
        connect(stereogram_, &StereogramWindow::entryPointed, this, &Form1::stereogramPointed);
        connect(stereogram_, &StereogramWindow::pointerLeft, this, &Form1::hidePointTip);
        connect(stereogram_, &StereogramWindow::focusLeft, this, [this] {
            if (!stereogram_->view().underMouse()) {
                hidePointTip();
            }
        });
        connect(stereogram_, &StereogramWindow::closed, this,
                [this] { ShowStereogramMNU.setChecked(false); });
        stereogram_->setGroup(stereogramGroup());
    }
    stereogram_->setVector(state_.InVec);
    stereogram_->showBeside(*window.widget());
}

// Pointing at no image is pointing at nothing in the picture: the boxes show entry 0.
void Form1::stereogramPointed(std::optional<int> entry, const QRect& beside,
                              const QRegion& alsoClear) {
    if (!entry) {
        showInspection(0);
        hidePointTip();
        return;
    }
    inspectEntry(static_cast<std::int16_t>(*entry), beside, alsoClear);
}

}  // namespace ui
