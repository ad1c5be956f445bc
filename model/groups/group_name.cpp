// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/groups/group_name.h"

#include <span>
#include <vector>

#include "model/closest_name.h"
#include "model/groups/point_group_catalogue.h"

namespace model {

GroupNameReading readGroupName(std::string_view text) {
    const std::span<const PointGroup> groups = pointGroups();
    std::vector<std::string> names;
    for (const PointGroup& group : groups) {
        if (group.name == text) {
            return {&group, std::nullopt};
        }
        names.push_back(group.name);
    }
    return {nullptr, closestName(text, names)};
}

}  // namespace model
