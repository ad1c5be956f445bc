// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMessageBox>
#include <cstdlib>

#include "ui/help/about_box.h"
#include "ui/picture/picture_file_dialog.h"
#include "ui/picture/picture_format.h"
#include "ui/picture/picture_writer.h"
#include "ui/window/form1.h"
#include "ui/window/program_identity.h"
#include "view/rotation.h"
#include "view/zoom_scale.h"
#include "view/zoom_to_fit.h"

namespace ui {
namespace {

// A notch of the wheel, or a press of + or −, moves the zoom bar this far.
constexpr int kZoomNotchStep = 10;

}  // namespace

void Form1::designCommands() {
    SavePictureMNU.setText(tr("&Save Picture As\u2026"));
    SavePictureMNU.setShortcut(QKeySequence::Save);
    window.widget()->addAction(&SavePictureMNU);
    // Ctrl+C copies the picture only while it has the focus; in a text box it copies the text.
    CopyPictureMNU.setText(tr("&Copy Picture"));
    CopyPictureMNU.setShortcut(QKeySequence::Copy);
    CopyPictureMNU.setShortcutContext(Qt::WidgetShortcut);
    Pic1.widget()->addAction(&CopyPictureMNU);
    ZoomToFitMNU.setText(tr("&Zoom to Fit"));
    ZoomToFitMNU.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    ZoomToFitMNU.setShortcutContext(Qt::WidgetShortcut);
    Pic1.widget()->addAction(&ZoomToFitMNU);
    ShowAxesMNU.setText(tr("Show &Axes"));
    ShowAxesMNU.setCheckable(true);
    HelpMNU.setText(tr("&Help"));
    HelpMNU.setShortcut(QKeySequence::HelpContents);
    window.widget()->addAction(&HelpMNU);
    AboutMNU.setText(tr("A&bout Tessivane"));
    PictureMNU.addAction(&SavePictureMNU);
    PictureMNU.addAction(&CopyPictureMNU);
    PictureMNU.addSeparator();
    PictureMNU.addAction(&ZoomToFitMNU);
    PictureMNU.addAction(&ShowAxesMNU);
    elements.design(PictureMNU);
    play.design(PictureMNU);
    PictureMNU.addSeparator();
    ShowOthersMNU.setText(tr("Show Other Operations Dimmed"));
    ShowOthersMNU.setCheckable(true);
    PictureMNU.addAction(&ShowOthersMNU);
    PositionsMNU.setTitle(tr("Put the Vector On"));
    PictureMNU.addMenu(&PositionsMNU);
    PictureMNU.addSeparator();
    PictureMNU.addAction(&HelpMNU);
    PictureMNU.addAction(&AboutMNU);
    askPicturePath = [this](const std::string& suggested) {
        return askPictureFile(window.widget(), suggested);
    };
}

void Form1::Pic1_ContextMenu(const QPoint& at) {
    PictureMNU.popup(Pic1.widget()->mapToGlobal(at));
}

void Form1::Pic1_KeyDown(int key) {
    switch (key) {
        case Qt::Key_Left:
            RollBTN[view::kRollLeft].widget()->click();
            break;
        case Qt::Key_Right:
            RollBTN[view::kRollRight].widget()->click();
            break;
        case Qt::Key_Up:
            RollBTN[view::kRollUp].widget()->click();
            break;
        case Qt::Key_Down:
            RollBTN[view::kRollDown].widget()->click();
            break;
        // = shares its key with + on many keyboards.
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            stepZoom(1);
            break;
        case Qt::Key_Minus:
            stepZoom(-1);
            break;
        case Qt::Key_PageDown:
            stepInspection(1);
            break;
        case Qt::Key_PageUp:
            stepInspection(-1);
            break;
        case Qt::Key_P:
            play.playInspected();
            break;
        case Qt::Key_Escape:
            if (play.stop()) {
                Graphics();
            }
            break;
        default:
            break;
    }
}

void Form1::Pic1_Wheel(std::int16_t notches) {
    stepZoom(notches);
}

// Larger values zoom in; each notch is one change of the bar, whose change event redraws.
void Form1::stepZoom(int notches) {
    const int step = notches > 0 ? kZoomNotchStep : -kZoomNotchStep;
    for (int i = 0; i < std::abs(notches); ++i) {
        ZoomHSB.setValue(static_cast<std::int16_t>(ZoomHSB.value() + step));
    }
}

void Form1::inXYZ_Enter(std::int16_t /*index*/) {
    XYZreflexBTN.widget()->click();
}

void Form1::ZoomHSB_ShowScale() {
    ZoomHSB.setToolTip(view::zoomScaleText(ZoomHSB.value()));
}

// A PNG has the screen's device pixels, as the window shows the picture. A name that cannot
// hold a picture is refused with its reason, and asked for again starting from it.
void Form1::SavePictureMNU_Click() {
    std::optional<std::string> path = askPicturePath(lastPicturePath_);
    while (path) {
        const std::optional<QString> problem = pictureNameProblem(QString::fromStdString(*path));
        if (!problem) {
            break;
        }
        QMessageBox::warning(
            window.widget(), tr("Save Picture As"),
            tr("%1 cannot be saved: %2").arg(QString::fromStdString(*path), *problem));
        path = askPicturePath(*path);
    }
    if (!path) {
        return;
    }
    lastPicturePath_ = *path;
    if (const auto error = writePicture(Pic1, *path, Pic1.widget()->devicePixelRatioF())) {
        QMessageBox::warning(window.widget(), tr("Save Picture As"),
                             QString::fromStdString(*error));
    }
}

void Form1::CopyPictureMNU_Click() {
    QGuiApplication::clipboard()->setImage(Pic1.picture());
}

void Form1::ZoomToFitMNU_Click() {
    const int fit = view::zoomToFit(state_, XYZpolepointpermitCHK.value() != CheckBox::kUnchecked,
                                    Pic1.outerWidth(), Pic1.outerHeight(),
                                    {ZoomHSB.minimum(), ZoomHSB.maximum()});
    ZoomHSB.setValue(static_cast<std::int16_t>(fit));
}

void Form1::ShowAxesMNU_Click() {
    Graphics();
}

void Form1::HelpMNU_Click() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(window.widget());
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void Form1::AboutMNU_Click() {
    showAboutBox(window.widget(), QString::fromLatin1(kProgramVersion));
}

}  // namespace ui
