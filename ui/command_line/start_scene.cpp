// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/start_scene.h"

#include <algorithm>
#include <cstring>

#include "model/groups/point_group_catalogue.h"
#include "ui/toolkit/check_box.h"
#include "ui/window/group_chooser.h"

namespace ui {

void setStartControls(Form1& form, const StartOptions& options) {
    if (options.vector) {
        for (std::size_t k = 0; k < form.inXYZ().size(); ++k) {
            form.inXYZ()[k].setText((*options.vector)[k]);
        }
    }
    if (options.zoom) {
        form.ZoomHSB().setValue(*options.zoom);
    }
    if (options.poles) {
        form.XYZpolepointpermitCHK().setValue(CheckBox::kChecked);
    }
    if (options.noLines) {
        form.LinePermitCHK().setValue(CheckBox::kUnchecked);
    }
    if (options.group) {
        const auto groups = model::pointGroups();
        const auto chosen = std::find_if(groups.begin(), groups.end(),
                                         [&](const auto& g) { return g.name == *options.group; });
        chooseGroup(form.PointGroupCMB(), static_cast<std::size_t>(chosen - groups.begin()));
    }
    if (options.axes) {
        form.ShowAxesMNU().setChecked(true);
    }
    if (options.elements) {
        form.ShowElementsMNU().setChecked(true);
    }
}

void pressStartTurns(Form1& form, const StartOptions& options) {
    for (const char letter : options.turns) {
        const std::size_t button = std::strchr(kTurnLetters, letter) - kTurnLetters;
        form.RollBTN()[button].widget()->click();
    }
}

void fitStartZoom(Form1& form, const StartOptions& options) {
    if (options.fitZoom) {
        form.ZoomToFitMNU().trigger();
    }
}

void applyStartOptions(Form1& form, const StartOptions& options) {
    setStartControls(form, options);
    if (options.stereogram) {
        form.ShowStereogramMNU().setChecked(true);
        form.stereogramWindow()->setLook({!options.noElements, options.colour});
    }
    if (options.turns.empty() && !options.fitZoom) {
        return;
    }
    // Connected after the window's own handler, so the turns and the fit follow the first
    // picture.
    QObject::connect(
        &form.TimerForPic1Init(), &QTimer::timeout, &form,
        [&form, options] {
            pressStartTurns(form, options);
            fitStartZoom(form, options);
        },
        Qt::SingleShotConnection);
}

}  // namespace ui
