// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/picture_commands.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

#include "ui/help/about_box.h"
#include "ui/picture/picture_writer.h"
#include "ui/window/program_identity.h"
#include "view/zoom_to_fit.h"

namespace ui {
namespace {

constexpr char kFirstFileName[] = "orbit.png";

}  // namespace

PictureCommands::PictureCommands(Form1Controls& controls, const model::SceneState& scene)
    : controls_(controls),
      scene_(scene),
      menu_(controls.window().widget()),
      saving_(controls.window().widget(), tr("Save Picture As"), kFirstFileName) {
    QWidget* window = controls_.window().widget();
    QWidget* picture = controls_.Pic1().widget();
    save_.setText(tr("&Save Picture As\u2026"));
    save_.setShortcut(QKeySequence::Save);
    window->addAction(&save_);
    // Ctrl+C copies the picture only while it has the focus; in a text box it copies the text.
    copy_.setText(tr("&Copy Picture"));
    copy_.setShortcut(QKeySequence::Copy);
    copy_.setShortcutContext(Qt::WidgetShortcut);
    picture->addAction(&copy_);
    zoomToFit_.setText(tr("&Zoom to Fit"));
    zoomToFit_.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    zoomToFit_.setShortcutContext(Qt::WidgetShortcut);
    picture->addAction(&zoomToFit_);
    axes_.setText(tr("Show &Axes"));
    axes_.setCheckable(true);
    help_.setText(tr("&Help"));
    help_.setShortcut(QKeySequence::HelpContents);
    window->addAction(&help_);
    about_.setText(tr("A&bout Tessivane"));
    menu_.addAction(&save_);
    menu_.addAction(&copy_);
    menu_.addSeparator();
    menu_.addAction(&zoomToFit_);
    menu_.addAction(&axes_);
    menu_.addSeparator();
    menu_.addAction(&help_);
    menu_.addAction(&about_);
    connect(&save_, &QAction::triggered, this, &PictureCommands::savePicture);
    connect(&copy_, &QAction::triggered, this, &PictureCommands::copyPicture);
    connect(&zoomToFit_, &QAction::triggered, this, &PictureCommands::zoomToFit);
    connect(&help_, &QAction::triggered, this, &PictureCommands::showHelp);
    connect(&about_, &QAction::triggered, this, &PictureCommands::showAbout);
}

void PictureCommands::popUp(const QPoint& at) {
    menu_.popup(controls_.Pic1().widget()->mapToGlobal(at));
}

void PictureCommands::addSection(std::initializer_list<QAction*> items) {
    for (QAction* item : items) {
        menu_.insertAction(&help_, item);
    }
    menu_.insertSeparator(&help_);
}

// A PNG has the screen's device pixels, as the window shows the picture.
void PictureCommands::savePicture() {
    const PictureBox& picture = controls_.Pic1();
    saving_.save([&picture] { return drawingOf(picture); }, picture.widget()->devicePixelRatioF());
}

void PictureCommands::copyPicture() {
    QGuiApplication::clipboard()->setImage(controls_.Pic1().picture());
}

// Sets the zoom bar, as a user would, to the largest value at which every circle drawn lies
// wholly inside the picture.
void PictureCommands::zoomToFit() {
    ScrollBar& zoom = controls_.ZoomHSB();
    const PictureBox& picture = controls_.Pic1();
    const int fit = view::zoomToFit(scene_, controls_.polesShown(), picture.outerWidth(),
                                    picture.outerHeight(), {zoom.minimum(), zoom.maximum()});
    zoom.setValue(static_cast<std::int16_t>(fit));
}

void PictureCommands::showHelp() {
    if (helpWindow_ == nullptr) {
        helpWindow_ = new HelpWindow(controls_.window().widget());
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void PictureCommands::showAbout() {
    showAboutBox(controls_.window().widget(), QString::fromLatin1(kProgramVersion));
}

}  // namespace ui
