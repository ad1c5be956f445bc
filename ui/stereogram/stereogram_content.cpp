// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_content.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "view/stereogram/stereogram_description.h"

namespace ui {
namespace {

// Larger than there are groups in the list, which are all the window chooses from.
constexpr std::size_t kRememberedGroups = 128;

void requireOnePerOperation(const StereogramGroup& group) {
    if (group.group == nullptr) {
        throw std::invalid_argument("a stereogram needs a group");
    }
    const auto count = static_cast<std::size_t>(group.group->order());
    if (group.colours.size() != count) {
        throw std::invalid_argument("the group " + group.group->name + " has " +
                                    std::to_string(count) + " operations but " +
                                    std::to_string(group.colours.size()) + " colours");
    }
}

}  // namespace

bool StereogramContent::setGroup(const StereogramGroup& group) {
    if (group == group_) {
        return false;
    }
    requireOnePerOperation(group);
    auto known = known_.find(group.group);
    if (known == known_.end()) {
        view::stereogram::StereogramElements elements =
            view::stereogram::stereogramElements(*group.group);
        if (known_.size() >= kRememberedGroups) {
            known_.clear();
        }
        known = known_.emplace(group.group, std::move(elements)).first;
    }
    elements_ = known->second;
    group_ = group;
    marks_ = view::stereogram::generalPosition(*group_.group, vector_);
    placeImages();
    return true;
}

bool StereogramContent::setVector(const model::Vec3& vector) {
    if (vector == vector_) {
        return false;
    }
    if (group_.group != nullptr) {
        marks_ = view::stereogram::generalPosition(*group_.group, vector);
    }
    vector_ = vector;
    placeImages();
    return true;
}

const std::vector<int>& StereogramContent::entries() const {
    static const std::vector<int> none;
    return group_.group == nullptr ? none : group_.group->members;
}

std::optional<int> StereogramContent::operationOfEntry(int entry) const {
    const std::vector<int>& members = entries();
    const auto found = std::find(members.begin(), members.end(), entry);
    if (found == members.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - members.begin());
}

std::optional<ImagePlace> StereogramContent::imageOf(int operation) const {
    if (operation < 0 || static_cast<std::size_t>(operation) >= images_.size()) {
        return std::nullopt;
    }
    return images_[static_cast<std::size_t>(operation)];
}

int StereogramContent::lowestEntryAtImageOf(int operation) const {
    const auto entryOf = [this](int op) { return entries()[static_cast<std::size_t>(op)]; };
    const std::optional<ImagePlace> place = imageOf(operation);
    if (!place) {
        return entryOf(operation);
    }
    const view::stereogram::Mark& mark = marks_[static_cast<std::size_t>(place->mark)];
    int lowest = model::kMostEntries;
    for (const auto* part : {&mark.dot, &mark.circle}) {
        if (*part) {
            for (const int op : (*part)->operations) {
                lowest = std::min(lowest, entryOf(op));
            }
        }
    }
    return lowest;
}

int StereogramContent::entryAfter(std::optional<int> entry, int step) const {
    const std::vector<int>& entries = this->entries();
    if (entries.empty()) {
        throw std::logic_error("a group without operations");
    }
    if (step > 0) {
        const auto next = std::upper_bound(entries.begin(), entries.end(), entry.value_or(-1));
        return next == entries.end() ? entries.front() : *next;
    }
    const auto next =
        std::lower_bound(entries.begin(), entries.end(), entry.value_or(model::kMostEntries));
    return next == entries.begin() ? entries.back() : *std::prev(next);
}

std::string StereogramContent::description() const {
    return view::stereogram::describeStereogram(group_.group == nullptr ? "" : group_.group->name,
                                                elements_, marks_);
}

// The zero vector has no marks, and so no places.
void StereogramContent::placeImages() {
    images_.clear();
    if (marks_.empty()) {
        return;
    }
    images_.resize(entries().size());
    for (std::size_t m = 0; m < marks_.size(); ++m) {
        const view::stereogram::Mark& mark = marks_[m];
        for (const auto* part : {&mark.dot, &mark.circle}) {
            if (!*part) {
                continue;
            }
            for (const int op : (*part)->operations) {
                images_[static_cast<std::size_t>(op)] = {static_cast<int>(m), part == &mark.circle};
            }
        }
    }
}

}  // namespace ui
