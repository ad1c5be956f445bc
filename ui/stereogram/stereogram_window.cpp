// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/stereogram/stereogram_window.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <vector>

#include "ui/stereogram/stereogram_drawing.h"
#include "ui/stereogram/window_placement.h"
#include "ui/toolkit/twips.h"

namespace ui {
namespace {

// Room between the main window's frame and the stereogram's.
constexpr int kBesideGap = 16;
constexpr char kFirstFileName[] = "stereogram.png";

// What a user works with in the window, global: the widgets that hold no others.
std::vector<QRect> controlsOf(const QWidget& window) {
    std::vector<QRect> controls;
    for (const QWidget* child : window.findChildren<QWidget*>()) {
        const bool holdsOthers =
            std::any_of(child->children().begin(), child->children().end(), [](const QObject* o) {
                const auto* w = qobject_cast<const QWidget*>(o);
                return w != nullptr && !w->isWindow() && w->isVisible();
            });
        if (!child->isWindow() && child->isVisible() && !holdsOthers) {
            controls.emplace_back(child->mapToGlobal(QPoint(0, 0)), child->size());
        }
    }
    return controls;
}

}  // namespace

StereogramWindow::StereogramWindow(QWidget* owner)
    : QWidget(owner, Qt::Window),
      menu_(this),
      view_(new StereogramView(content_, this)),
      saving_(this, tr("Save Stereogram As"), kFirstFileName) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setAccessibleName(tr("Stereogram"));
    setWindowTitle(tr("Stereogram"));
    // The main window keeps the keyboard while the stereogram follows it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(view_->sizeHint());
    designMenu();
    connect(view_, &StereogramView::operationPointed, this, &StereogramWindow::pointAt);
    connect(view_, &StereogramView::stepAsked, this, &StereogramWindow::step);
    connect(view_, &StereogramView::pointerLeft, this, &StereogramWindow::pointerLeft);
    connect(view_, &StereogramView::focusLeft, this, &StereogramWindow::focusLeft);
    connect(view_, &StereogramView::contextMenuAsked, this,
            [this](const QPoint& at) { menu_.popup(view_->mapToGlobal(at)); });
}

// The view outlives this part of the window, and loses its focus as the window goes.
StereogramWindow::~StereogramWindow() {
    view_->disconnect(this);
}

void StereogramWindow::designMenu() {
    save_.setText(tr("&Save Stereogram As\u2026"));
    save_.setShortcut(QKeySequence::Save);
    addAction(&save_);
    copy_.setText(tr("&Copy Stereogram"));
    copy_.setShortcut(QKeySequence::Copy);
    copy_.setShortcutContext(Qt::WidgetShortcut);
    view_->addAction(&copy_);
    elements_.setText(tr("Show Symmetry &Elements"));
    elements_.setCheckable(true);
    elements_.setChecked(view_->look().elementsShown);
    nameColourRule(model::AxesKind::Cubic);
    colour_.setCheckable(true);
    colour_.setChecked(view_->look().colourBySign);
    menu_.addAction(&save_);
    menu_.addAction(&copy_);
    menu_.addSeparator();
    menu_.addAction(&elements_);
    menu_.addAction(&colour_);
    connect(&save_, &QAction::triggered, this, &StereogramWindow::save);
    connect(&copy_, &QAction::triggered, this, &StereogramWindow::copy);
    connect(&elements_, &QAction::toggled, this, &StereogramWindow::followLook);
    connect(&colour_, &QAction::toggled, this, &StereogramWindow::followLook);
}

void StereogramWindow::setGroup(const StereogramGroup& group) {
    if (!content_.setGroup(group)) {
        return;
    }
    setWindowTitle(tr("Stereogram: %1").arg(QString::fromStdString(group.group->name)));
    nameColourRule(group.group->family->kind());
    view_->groupChanged();
    describe();
    if (inspectedEntry_) {
        showInspected(*inspectedEntry_);
    }
}

// The picture's colours tell sign patterns in cubic axes, the turn of a1 in hexagonal ones.
void StereogramWindow::nameColourRule(model::AxesKind axes) {
    colour_.setText(axes == model::AxesKind::Hexagonal ? tr("C&olour by Turn of a1")
                                                       : tr("C&olour by Sign Pattern"));
}

void StereogramWindow::setVector(const model::Vec3& vector) {
    if (!content_.setVector(vector)) {
        return;
    }
    view_->vectorChanged();
    describe();
}

void StereogramWindow::showInspected(std::optional<int> entry) {
    inspectedEntry_ = entry;
    view_->setHighlight(entry ? content_.operationOfEntry(*entry) : std::nullopt);
}

void StereogramWindow::setMotion(const std::vector<model::Vec3>& path) {
    view_->setMotion(path);
}

void StereogramWindow::setLook(const StereogramLook& look) {
    elements_.setChecked(look.elementsShown);
    colour_.setChecked(look.colourBySign);
}

void StereogramWindow::followLook() {
    view_->setLook({elements_.isChecked(), colour_.isChecked()});
}

PictureDrawing StereogramWindow::drawing() const {
    const int side = std::min(view_->width(), view_->height());
    return stereogramDrawing(content_, view_->look(), pixelsToTwips(side));
}

void StereogramWindow::showBeside(const QWidget& other) {
    if (!placed_) {
        // Shown with its owner, as at start-up, it waits until the owner is where the desktop
        // puts it.
        const QWindow* ownerWindow = other.windowHandle();
        if (other.isVisible() && ownerWindow != nullptr && !ownerWindow->isExposed()) {
            waitingBeside_ = &other;
            other.windowHandle()->installEventFilter(this);
            // Made already, so that whoever waits for it to be on the screen can.
            create();
            return;
        }
        placed_ = true;
        placeBeside(other);
    }
    show();
    raise();
}

// Its own frame is not known before it is first shown; the owner's is the best guess.
void StereogramWindow::placeBeside(const QWidget& other) {
    const QScreen* screen = other.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect ownerFrame = other.frameGeometry();
    const QRect ownerInside = other.geometry();
    const QMargins frame(
        ownerInside.left() - ownerFrame.left(), ownerInside.top() - ownerFrame.top(),
        ownerFrame.right() - ownerInside.right(), ownerFrame.bottom() - ownerInside.bottom());
    const QRect place = ui::placeBeside(ownerFrame, size().grownBy(frame),
                                        screen->availableGeometry(), controlsOf(other), kBesideGap);
    resize(place.size().shrunkBy(frame));
    move(place.topLeft());
}

bool StereogramWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && waitingBeside_ != nullptr &&
        watched == waitingBeside_->windowHandle() && waitingBeside_->windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        const QPointer<const QWidget> owner = waitingBeside_;
        waitingBeside_.clear();
        // Once the owner has taken in its exposure, and only if it was not closed meanwhile.
        QMetaObject::invokeMethod(
            this,
            [this, owner] {
                if (owner != nullptr && !placed_) {
                    showBeside(*owner);
                }
            },
            Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void StereogramWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit closed();
}

void StereogramWindow::pointAt(std::optional<int> operation) {
    if (!operation) {
        emit entryPointed(std::nullopt, {}, {});
        return;
    }
    inspectAt(content_.lowestEntryAtImageOf(*operation));
}

// Through the group's entries in the table's order, as Page Down and Page Up go in the picture,
// as far as the vector has images to show.
void StereogramWindow::step(int step) {
    if (content_.marks().empty()) {
        return;
    }
    inspectAt(content_.entryAfter(inspectedEntry_, step));
}

void StereogramWindow::inspectAt(int entry) {
    const std::optional<int> operation = content_.operationOfEntry(entry);
    emit entryPointed(entry, view_->imageOnScreen(*operation).value_or(QRect()),
                      view_->highlightOnScreen(*operation));
}

// A screen reader hears what is drawn.
void StereogramWindow::describe() {
    view_->setAccessibleDescription(QString::fromStdString(content_.description()));
}

void StereogramWindow::save() {
    saving_.save([this] { return drawing(); }, view_->devicePixelRatioF());
}

void StereogramWindow::copy() {
    QGuiApplication::clipboard()->setImage(drawing().raster(view_->devicePixelRatioF()));
}

}  // namespace ui
