// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAction>
#include <QMenu>
#include <QObject>
#include <QPoint>
#include <initializer_list>

#include "model/scene_state.h"
#include "ui/help/help_window.h"
#include "ui/picture/picture_saving.h"
#include "ui/window/form1_controls.h"

namespace ui {

// The picture's context menu and the commands of its own: save and copy the picture, zoom to
// fit, show the axes, the help and the About box. Ctrl+S saves and F1 opens the help from
// anywhere in the window; Ctrl+C copies and Ctrl+0 zooms to fit while the picture has the
// focus.
class PictureCommands : public QObject {
    Q_OBJECT

public:
    PictureCommands(Form1Controls& controls, const model::SceneState& scene);

    // The menu where `at` (in the picture) is.
    void popUp(const QPoint& at);
    // Adds items of the window's own to the menu, apart, after what the picture shows and
    // before the help.
    void addSection(std::initializer_list<QAction*> items);

    // "Save Picture As…", whose dialog a test may answer in its place.
    PictureSaving& saving() { return saving_; }

    QAction& saveItem() { return save_; }
    QAction& copyItem() { return copy_; }
    QAction& zoomToFitItem() { return zoomToFit_; }
    // Checked, the axes are drawn beneath the points.
    QAction& axesItem() { return axes_; }
    bool axesShown() const { return axes_.isChecked(); }
    QAction& helpItem() { return help_; }
    QAction& aboutItem() { return about_; }
    QMenu& menu() { return menu_; }
    // None before the help is first asked for.
    const HelpWindow* helpWindow() const { return helpWindow_; }

private:
    void savePicture();
    void copyPicture();
    void zoomToFit();
    void showHelp();
    void showAbout();

    Form1Controls& controls_;
    const model::SceneState& scene_;
    QAction save_;
    QAction copy_;
    QAction zoomToFit_;
    QAction axes_;
    QAction help_;
    QAction about_;
    QMenu menu_;
    PictureSaving saving_;
    // Made when first asked for, owned by the window.
    HelpWindow* helpWindow_ = nullptr;
};

}  // namespace ui
