// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/command_line/text_outputs.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/groups/point_group_catalogue.h"
#include "model/lenient_number.h"
#include "model/reports/group_list_report.h"
#include "model/reports/orbit_table.h"
#include "model/reports/position_report.h"
#include "model/scene_load.h"
#include "ui/language/user_language.h"
#include "ui/window/form1_design.h"

namespace ui {
namespace {

// The input vector the window would read from these texts in its boxes.
model::Vec3 inputOf(const StartOptions& options) {
    model::Vec3 input{};
    for (std::size_t k = 0; k < input.size(); ++k) {
        input[k] = options.vector ? model::readLeadingNumber((*options.vector)[k]) : kFirstInput[k];
    }
    return input;
}

int print(const std::string& text) {
    return std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0 ? EXIT_FAILURE
                                                                            : EXIT_SUCCESS;
}

}  // namespace

int printTable(const StartOptions& options) {
    const EnglishModelWords english;
    if (!options.group) {
        return print(model::orbitTable(model::sceneWithOrbit(inputOf(options)), options.poles));
    }
    const model::PointGroup& group = model::findPointGroup(*options.group);
    const model::SceneState scene = model::sceneWithOrbit(inputOf(options), *group.family);
    return print(model::orbitTable(scene, group, options.poles));
}

int printGroups() {
    const EnglishModelWords english;
    return print(model::groupListReport());
}

int printPositions(const StartOptions& options) {
    const EnglishModelWords english;
    return print(model::positionReport(options.group ? model::findPointGroup(*options.group)
                                                     : model::holohedry(model::cubicAxes())));
}

}  // namespace ui
