// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QObject>
#include <QRect>
#include <QRegion>
#include <optional>
#include <vector>

#include "model/scene_state.h"
#include "ui/stereogram/stereogram_group.h"
#include "ui/stereogram/stereogram_window.h"

namespace ui {

// The main window's side of the stereogram: the check item that opens and closes its window,
// what it is given to show, the entry inspected, and what it reports back.
class StereogramLink : public QObject {
    Q_OBJECT

public:
    // The stereogram is a window of `owner`'s; Ctrl+T opens and closes it from there.
    explicit StereogramLink(QWidget* owner);

    // "Show Stereogram", checked while the window is open.
    QAction& showItem() { return show_; }
    // Opens the window beside its owner, made the first time with the group.
    void open(const StereogramGroup& group, const model::Vec3& vector);
    void close();
    // An open or hidden window takes the new group or vector, and the entry to highlight; one
    // not yet made is given them when it opens.
    void setGroup(const StereogramGroup& group);
    void setVector(const model::Vec3& vector);
    void showInspected(std::optional<int> entry);
    // A point moving along a path, Cartesian; an empty path shows none. A window not yet made
    // has nothing of it to show.
    void showMotion(const std::vector<model::Vec3>& path);
    // Whether the window, if made, highlights the entry as inspected.
    bool showsInspected(int entry) const;
    // None until the stereogram is first opened; closed, it is hidden.
    StereogramWindow* window() const { return window_; }

signals:
    // The pointer or the keys inspect an entry in the stereogram, whose image stands in
    // `beside` and whose element's mark covers `element`; none when the pointer is near no
    // image.
    void entryPointed(std::optional<int> entry, const QRect& beside, const QRegion& element);
    // Nothing in the stereogram is inspected any more: the pointer left it, or the focus did
    // while the pointer was elsewhere.
    void inspectionLeft();

private:
    void make(const StereogramGroup& group);

    QWidget* owner_;
    QAction show_;
    // A window of the owner's, made when first opened.
    StereogramWindow* window_ = nullptr;
};

}  // namespace ui
