// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/element_events.h"

#include <QVariantAnimation>

#include "benchmarks/event_in_a_setting.h"
#include "benchmarks/paint_watch.h"
#include "benchmarks/window_under_test.h"

namespace bench {
namespace {

constexpr int kWarmUpFrames = 3;
// The frames of a play at 60 Hz; a block steps through them round and round, never to the
// end, which would end the play.
constexpr int kFrames = 90;
constexpr char kPlayed[] = "-4+_001";
// Long enough for a stopped play's picture to be drawn before the next block.
constexpr int kStopQuietMs = 20;

class WithElements : public EventInASetting {
public:
    explicit WithElements(std::unique_ptr<UserEvent> event)
        : EventInASetting(std::move(event), "elements") {}

    QString set(const WindowUnderTest& window) override {
        window.showElements(true);
        return {};
    }
};

class PlayFrame : public UserEvent {
public:
    const char* id() const override { return "play_frame"; }

    QString warmUp(const WindowUnderTest& window) override {
        const model::PointGroup& group = window.group();
        entry_ = -1;
        for (const int member : group.members) {
            entry_ = group.family->facts(member).seitz == kPlayed ? member : entry_;
        }
        if (entry_ < 0) {
            return window.name + " group has no " + kPlayed;
        }
        window.showElements(false);
        window.startPlay(entry_);
        window.playAnimation()->pause();
        for (int k = -kWarmUpFrames; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.picture; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int /*k*/) override {
        return {window.picture};
    }

    void perform(const WindowUnderTest& window, int k) override {
        QVariantAnimation* animation = window.playAnimation();
        const int frame = ((k % kFrames) + kFrames) % kFrames + 1;
        animation->setCurrentTime(animation->duration() * frame / (kFrames + 1));
    }

    QString check(const WindowUnderTest& window, int /*k*/) const override {
        return window.playing() ? QString() : window.name + " play has ended";
    }

    void finish(const WindowUnderTest& window) override {
        window.stopPlay();
        runIdle(kStopQuietMs);
    }

private:
    int entry_ = -1;
};

}  // namespace

std::unique_ptr<UserEvent> withElements(std::unique_ptr<UserEvent> event) {
    return std::make_unique<WithElements>(std::move(event));
}

std::unique_ptr<UserEvent> playFrame() {
    return std::make_unique<PlayFrame>();
}

}  // namespace bench
