// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "benchmarks/user_event.h"

namespace bench {

// Another event, measured after a setting of the windows that its warm-up makes first, such as
// another group chosen; its row is the event's own with the setting's name after it.
class EventInASetting : public UserEvent {
public:
    EventInASetting(std::unique_ptr<UserEvent> event, const std::string& setting)
        : event_(std::move(event)), id_(std::string(event_->id()) + "_" + setting) {
        for (char& c : id_) {
            // A row's name keeps to letters, digits, '-' and '_'.
            c = c == '/' ? '_' : c;
        }
    }

    const char* id() const override { return id_.c_str(); }

    // Makes the setting in the window: what is wrong if it cannot, or empty.
    virtual QString set(const WindowUnderTest& window) = 0;

    QString warmUp(const WindowUnderTest& window) override {
        const QString problem = set(window);
        return problem.isEmpty() ? event_->warmUp(window) : problem;
    }

    QWidget* focusDuring(const WindowUnderTest& window) const override {
        return event_->focusDuring(window);
    }

    std::vector<QWidget*> mustRepaint(const WindowUnderTest& window, int k) override {
        return event_->mustRepaint(window, k);
    }

    void perform(const WindowUnderTest& window, int k) override { event_->perform(window, k); }

    QString check(const WindowUnderTest& window, int k) const override {
        return event_->check(window, k);
    }

    void finish(const WindowUnderTest& window) override { event_->finish(window); }

private:
    std::unique_ptr<UserEvent> event_;
    std::string id_;
};

}  // namespace bench
