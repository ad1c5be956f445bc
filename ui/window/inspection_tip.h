// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QRegion>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "model/scene_state.h"
#include "ui/picture/picture_box.h"
#include "ui/window/point_tip.h"

namespace ui {

// The tip beside the inspected entry: what it says of each entry, worked out when first shown
// and kept until told it is out of date, and where it stands, clear of all the pointer may pick
// the entry's point from, or beside a place of the caller's.
class InspectionTip {
public:
    // What the tip says of an entry; none while there is nothing to tell, as before the first
    // orbit.
    using Telling = std::function<std::optional<std::string>(std::int16_t entry)>;

    InspectionTip(PictureBox& picture, Telling tell);
    InspectionTip(const InspectionTip&) = delete;
    InspectionTip& operator=(const InspectionTip&) = delete;

    // Beside the entry's point where the last picture put it; a tip whose point is not on the
    // screen is hidden. A screen reader hears the same text as the picture's description.
    void showAtPoint(std::int16_t entry, const model::SceneState& scene);
    // Beside `beside` (global logical pixels), such as the stereogram's image of the entry.
    void showBeside(std::int16_t entry, const QRect& beside, const QRegion& alsoClear = {});
    // A tip at a point follows it to where a new picture put it.
    void followPicture(const model::SceneState& scene);
    void hide();
    // Every text is out of date: a new orbit, another group, the poles shown or hidden, another
    // count of points behind the eye; a tip on show is told anew when next shown.
    void forgetTexts();

    // The entry whose point the tip stands by; none while hidden or beside another place.
    std::optional<std::int16_t> entryAtPoint() const;
    // Whether the tip is on show beside the entry's point where the last picture put it,
    // telling what it tells now.
    bool showsAtPoint(std::int16_t entry, const model::SceneState& scene) const;
    bool isShown() const;
    // Made when first asked for: most sessions start without one.
    const PointTip& tip() const;

private:
    const std::string* textOf(std::int16_t entry);
    PointTip& ownTip() const;

    PictureBox& picture_;
    Telling tell_;
    // What the tip shows and where, so that a pointer resting on its point rewrites nothing.
    struct AtPoint {
        std::int16_t entry;
        std::uint64_t texts;
        double x;
        double y;
        bool operator==(const AtPoint&) const = default;
    };
    std::optional<AtPoint> atPoint_;
    AtPoint atPointOf(std::int16_t entry, const model::SceneState& scene) const;
    // How often the texts have gone out of date.
    std::uint64_t textsVersion_ = 0;
    std::array<std::string, model::kMostEntries> texts_;
    mutable PointTip* tip_ = nullptr;
};

}  // namespace ui
