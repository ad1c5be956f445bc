// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/toolkit/control.h"

namespace ui {

// A drop-down list that screen readers announce by its accessible name, with the chosen item as
// its value, on every platform: Qt's own on Linux takes the chosen item for the name, looking
// for a label that this window has no room for.
class NamedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit NamedComboBox(QWidget* parent);
};

// A drop-down list of fixed items, chosen by index from 0.
class ComboBox : public ControlOf<NamedComboBox>, public QObject {
public:
    // Its change event comes once for every change of the chosen item, by the user or the
    // program.
    static constexpr auto change = &QComboBox::currentIndexChanged;

    ComboBox(Window& window, const std::string& name);

    // Shows `first` alone until the list is first used: focused, clicked, turned with the wheel,
    // asked for its items or set by the program; `fill` then gives it all its items, the item of
    // that text still chosen. A long list need not be made before the window opens.
    void fillWhenFirstUsed(const std::string& first, std::function<void()> fill);

    int count() const;
    std::int16_t listIndex() const;
    void setListIndex(std::int16_t index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillNow() const;

    mutable std::function<void()> fill_;
    std::string first_;
};

}  // namespace ui
