// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/reports/group_list_report.h"

#include "model/groups/orientation_words.h"
#include "model/groups/point_group_catalogue.h"

namespace model {
namespace {

constexpr char kHeader[] = "name\ttype\torder\torientation\taxes\tschoenflies\n";

}  // namespace

std::string groupListReport() {
    std::string report = kHeader;
    for (const PointGroup& g : pointGroups()) {
        report += g.name + "\t" + g.type.symbol + "\t" + std::to_string(g.order()) + "\t" +
                  orientationWords(g) + "\t" + g.family->name() + "\t" + g.type.schoenflies + "\n";
    }
    return report;
}

}  // namespace model
