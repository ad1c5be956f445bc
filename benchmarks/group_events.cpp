// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/group_events.h"

#include <QComboBox>
#include <QtTest>
#include <map>

#include "benchmarks/event_in_a_setting.h"
#include "benchmarks/window_under_test.h"

namespace bench {
namespace {

// Even, so that the chooser is back where it was once warmed up.
constexpr int kWarmUpSteps = 2;

class GroupChange : public UserEvent {
public:
    const char* id() const override { return "group_change"; }

    QString warmUp(const WindowUnderTest& window) override {
        const int start = window.chooser->currentIndex();
        starts_[window.name] = start;
        if (start + 1 >= window.chooser->count()) {
            return window.name + " chooser has no group below the chosen one";
        }
        window.chooser->setFocus();
        for (int k = -kWarmUpSteps; k < 0; ++k) {
            perform(window, k);
        }
        return {};
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override { return window.chooser; }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int /*k*/) override {
        return {window.picture, window.chooser};
    }

    void perform(const WindowUnderTest& window, int k) override {
        QTest::keyClick(window.chooser, k % 2 == 0 ? Qt::Key_Down : Qt::Key_Up);
    }

    QString check(const WindowUnderTest& window, int k) const override {
        // Each window's list, ours with its headers, starts where the window's chooser stood.
        const int start = starts_.at(window.name);
        const int expected = k % 2 == 0 ? start + 1 : start;
        if (window.chooser->currentIndex() != expected) {
            return QString("%1 chooser is at %2 instead of %3")
                .arg(window.name)
                .arg(window.chooser->currentIndex())
                .arg(expected);
        }
        if (window.group().name != window.chooser->itemText(expected).toStdString()) {
            return window.name + " picture is not of the group chosen";
        }
        return {};
    }

private:
    std::map<QString, int> starts_;
};

class UnderGroup : public EventInASetting {
public:
    UnderGroup(std::unique_ptr<UserEvent> event, const std::string& group)
        : EventInASetting(std::move(event), group), group_(group) {}

    QString set(const WindowUnderTest& window) override {
        const int index = window.chooser->findText(QString::fromStdString(group_));
        if (index < 0) {
            return window.name + " chooser has no group " + QString::fromStdString(group_);
        }
        window.chooser->setCurrentIndex(index);
        // Drawn now, so that the points' places on the screen, which the event's warm-up reads,
        // are the new group's and not the last picture's.
        window.picture->repaint();
        return {};
    }

private:
    std::string group_;
};

}  // namespace

std::unique_ptr<UserEvent> groupChange() {
    return std::make_unique<GroupChange>();
}

std::unique_ptr<UserEvent> underGroup(std::unique_ptr<UserEvent> event, const std::string& group) {
    return std::make_unique<UnderGroup>(std::move(event), group);
}

}  // namespace bench
