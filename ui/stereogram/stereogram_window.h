// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <optional>
#include <vector>

#include "ui/picture/picture_saving.h"
#include "ui/picture/picture_writer.h"
#include "ui/stereogram/stereogram_content.h"
#include "ui/stereogram/stereogram_group.h"
#include "ui/stereogram/stereogram_painting.h"
#include "ui/stereogram/stereogram_view.h"

namespace ui {

// The stereogram's own window, "Stereogram: m-3m": it shows the group it is given and the
// images of the vector, highlights the inspected entry, reports the image pointed at, and has
// a context menu that saves or copies the stereogram and sets its look. It lives beside its
// owner's window and closes with the program; closing it only hides it.
class StereogramWindow : public QWidget {
    Q_OBJECT

public:
    explicit StereogramWindow(QWidget* owner);
    StereogramWindow(const StereogramWindow&) = delete;
    StereogramWindow& operator=(const StereogramWindow&) = delete;
    ~StereogramWindow() override;

    // Throws std::invalid_argument as StereogramContent::setGroup() does.
    void setGroup(const StereogramGroup& group);
    void setVector(const model::Vec3& vector);
    // Highlights the table entry's image and element; an entry not in the group, or none,
    // highlights none.
    void showInspected(std::optional<int> entry);
    // Shows a point moving along a path, Cartesian, the point where it stands last; an empty
    // path shows none.
    void setMotion(const std::vector<model::Vec3>& path);
    // The entry last shown as inspected, none before the first or after none was.
    std::optional<int> inspectedEntry() const { return inspectedEntry_; }
    // Sets the menu's check items, which set the look.
    void setLook(const StereogramLook& look);
    const StereogramLook& look() const { return view_->look(); }

    const StereogramContent& content() const { return content_; }
    StereogramView& view() const { return *view_; }
    // The stereogram as shown, for its files and the clipboard: the view's square.
    PictureDrawing drawing() const;

    // Shows the window, the first time beside `other` as placeBeside() puts it, with the
    // widgets of `other` as its controls; shown with `other`, once `other` is on the screen.
    void showBeside(const QWidget& other);

    // "Save Stereogram As…", whose dialog a test may answer in its place.
    PictureSaving& saving() { return saving_; }

    // Its context menu and the menu's items.
    QMenu& menu() { return menu_; }
    QAction& saveItem() { return save_; }
    QAction& copyItem() { return copy_; }
    QAction& elementsItem() { return elements_; }
    QAction& colourItem() { return colour_; }

signals:
    // The pointer or the keys ask to inspect a table entry, whose image stands in `beside` and
    // whose lit element in `element` (global logical pixels); none when the pointer is near no
    // image.
    void entryPointed(std::optional<int> entry, const QRect& beside, const QRegion& element);
    void pointerLeft();
    void focusLeft();
    // The window was closed; it is hidden and keeps what it shows.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void designMenu();
    void nameColourRule(model::AxesKind axes);
    void placeBeside(const QWidget& other);
    void followLook();
    void pointAt(std::optional<int> operation);
    void step(int step);
    void inspectAt(int entry);
    void describe();
    void save();
    void copy();

    QAction save_;
    QAction copy_;
    QAction elements_;
    QAction colour_;
    QMenu menu_;
    StereogramContent content_;
    StereogramView* view_;
    PictureSaving saving_;
    std::optional<int> inspectedEntry_;
    bool placed_ = false;
    // The window it waits to be shown beside until that is on the screen.
    QPointer<const QWidget> waitingBeside_;
};

}  // namespace ui
