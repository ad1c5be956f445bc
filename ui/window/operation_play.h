// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QObject>
#include <QVariantAnimation>
#include <optional>

#include "model/colour.h"
#include "model/scene_state.h"
#include "ui/window/entry_inspection.h"
#include "ui/window/group_choice.h"
#include "ui/window/stereogram_link.h"
#include "view/axes.h"
#include "view/drawing_surface.h"
#include "view/motion/operation_motion.h"
#include "view/projection.h"

namespace ui {

// The inspected entry's operation played on the vector as a motion: its item for the picture's
// menu, the animation at the screen's pace, and what the picture and the stereogram show of it.
// Nothing runs while nothing plays.
class OperationPlay : public QObject {
    Q_OBJECT

public:
    // About one and a half seconds, eased in and out.
    static constexpr int kDurationMs = 1500;

    OperationPlay(const model::SceneState& scene, const GroupChoice& groups,
                  EntryInspection& inspection, StereogramLink& stereogram);

    // "Play the Operation", told with its key P, which the picture itself takes.
    QAction& playItem() { return play_; }
    // Enables the item only if the inspected entry is one of the group's operations, not a pole:
    // whenever the menu opens.
    void enableItem();

    // Plays the inspected entry's operation; nothing for none, a pole or an entry outside the
    // group. A play under way starts again.
    void playInspected();
    void play(int entry);
    // Ends a play before its end; returns whether one was under way. The picture is the
    // caller's to draw again.
    bool stop();
    // A new inspection ends the play of any other entry; returns whether it did.
    bool inspected(std::optional<int> entry);

    bool playing() const { return motion_.has_value(); }
    std::optional<int> entry() const { return entry_; }
    // Shows the play of the entry at the share t of its time and holds it there, without the
    // animation, as a frame of a file shows it.
    void holdAt(int entry, double t);
    // The path so far and the moving point, over the picture's points; nothing while nothing
    // plays.
    void drawOver(const view::Axes& turned, const view::Projection& projection,
                  model::ColourValue colour, view::DrawingSurface& surface) const;

    QVariantAnimation& animation() { return animation_; }

signals:
    // The picture shows another frame of the play, or the play's end: it is to be drawn again.
    void pictureChanged();

private:
    bool playable(std::optional<int> entry) const;
    bool begin(int entry);
    void show(double share);
    void end();
    void showInStereogram() const;

    const model::SceneState& scene_;
    const GroupChoice& groups_;
    EntryInspection& inspection_;
    StereogramLink& stereogram_;
    QAction play_;
    QVariantAnimation animation_;
    std::optional<int> entry_;
    std::optional<view::OperationMotion> motion_;
    // The share of the motion's way shown, eased from the share of its time.
    double share_ = 0;
};

}  // namespace ui
