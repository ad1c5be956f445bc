// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "form_fixture.h"
#include "pixel_count.h"
#include "tip_sweep.h"
#include "ui/toolkit/twips.h"

namespace {

// Point 0 of the first picture, its centre in twips and its circle's reach in pixels.
constexpr double kPointZeroX = 4295.473;
constexpr double kPointZeroY = 3102.273;
constexpr int kPointZeroReach = 100 / 15 + 1;
// Red pixels a drawn circle of point 0 has at least.
constexpr int kRedPixelsOfACircle = 30;
// A place of the picture far from every point of the first picture.
const QPoint kFarFromThePoints(2, 2);
// Waits for the compositor's screenshot, in milliseconds.
constexpr int kScreenshotWaitMs = 10000;
bool onWayland() {
    return QGuiApplication::platformName().startsWith("wayland");
}

// A Wayland client cannot read the screen; the compositor's screenshot tool can, where the
// test's compositor lets it. Null when there is none.
QImage waylandScreen() {
    const QString shooter = qEnvironmentVariable("TESSIVANE_SCREENSHOOTER");
    QTemporaryDir folder;
    if (shooter.isEmpty() || !folder.isValid()) {
        return {};
    }
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(shooter, {});
    if (!process.waitForFinished(kScreenshotWaitMs) || process.exitCode() != 0) {
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({"*.png"}, QDir::Files);
    return shots.isEmpty() ? QImage() : QImage(QDir(folder.path()).filePath(shots.first()));
}

// Red pixels of point 0's circle on the real screen: around it on X11, anywhere on a Wayland
// screen, since a client does not know where its window stands.
int redPixelsOfPointZero(const ui::Form1& form) {
    const QColor red(255, 0, 0);
    if (onWayland()) {
        const QImage screen = waylandScreen();
        return pixelsOfColour(screen, red);
    }
    QWidget* window = form.window().widget();
    const QPoint surface = form.Pic1().widget()->mapTo(window, QPoint(0, 0));
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    const double ratio = screen.devicePixelRatio();
    const QPoint centre((surface.x() + ui::twipsToPixels(kPointZeroX)) * ratio,
                        (surface.y() + ui::twipsToPixels(kPointZeroY)) * ratio);
    return pixelsOfColourAround(screen, centre, static_cast<int>(kPointZeroReach * ratio), red);
}

// What reaches the picture from the real pointer: where it last moved, and how often it left.
class PointerWatch : public QObject {
public:
    explicit PointerWatch(QWidget* surface) { surface->installEventFilter(this); }
    QPoint lastMove{-1, -1};
    int leaves = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            lastMove = static_cast<QMouseEvent*>(event)->position().toPoint();
        } else if (event->type() == QEvent::Leave) {
            ++leaves;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

// Runs on a real display server, X11 under Xvfb and Wayland under a headless weston, where
// the first tick may come before the window is exposed and the tip is a window of its own, or
// part of ours.
class OnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
    }

    void cleanup() { form_.reset(); }

    // The first picture reaches the real screen, however late the window is exposed.
    void firstPictureReachesTheScreen() {
        if (onWayland() && waylandScreen().isNull()) {
            QSKIP("the compositor gives no screenshot");
        }
        QTRY_VERIFY(redPixelsOfPointZero(*form_) >= kRedPixelsOfACircle);
    }

    // With no window manager to give it, the window takes the keyboard focus itself when it is
    // shown, so that the first key press works without a click; the picture has it.
    void windowTakesTheFocusWhenShown() {
        if (onWayland()) {
            QSKIP("on Wayland the compositor alone makes a window active");
        }
        QTRY_VERIFY(form_->window().widget()->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), form_->Pic1().widget());
    }

    // The picture survives the window being hidden and shown again.
    void pictureSurvivesBeingHidden() {
        if (onWayland() && waylandScreen().isNull()) {
            QSKIP("the compositor gives no screenshot");
        }
        QTRY_VERIFY(redPixelsOfPointZero(*form_) >= kRedPixelsOfACircle);
        form_->window().widget()->hide();
        form_->window().widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_->window().widget()));
        QTRY_VERIFY(redPixelsOfPointZero(*form_) >= kRedPixelsOfACircle);
    }

    // Pointing at a point shows its tip beside it, and Page Down then steps to the next entry
    // with its tip; the tip never covers the pointer.
    void hoverAndPageDownShowTheTip() {
        QWidget* surface = form_->Pic1().widget();
        movePointer(surface, pixelOf(*form_, 13));
        QVERIFY(form_->pointTipShown());
        QVERIFY(form_->pointTip().text().startsWith("Entry 13: "));
        const QRect window(form_->window().widget()->mapToGlobal(QPoint(0, 0)),
                           form_->window().widget()->size());
        if (onWayland()) {
            QVERIFY(form_->pointTip().insideWindow());
            QVERIFY(window.contains(tipOnScreen(form_->pointTip())));
        }
        surface->setFocus();
        QTest::keyClick(surface, Qt::Key_PageDown);
        QVERIFY(form_->pointTipShown());
        QVERIFY(form_->pointTip().text().startsWith("Entry 14: "));
        for (const TipSeen& one : tipsOverThePicture(*form_, kSweepStep)) {
            QVERIFY(!one.tip.contains(one.pointer));
        }
    }

    // 6/mmm chosen with the keyboard, as a user walks the list: pointing at a point, the grid,
    // the image boxes and the tip tell of one operation in hexagonal axes.
    void hexagonalGroupChosenWithTheKeyboard() {
        QComboBox* chooser = form_->PointGroupCMB().widget();
        chooser->setFocus();
        QTest::keyClick(chooser, Qt::Key_End);
        while (form_->pointGroup().name != "6/mmm" && chooser->currentIndex() > 0) {
            QTest::keyClick(chooser, Qt::Key_Up);
        }
        QCOMPARE(form_->pointGroup().name, std::string("6/mmm"));
        // Entry 5 is 6+ 0,0,z: x-y,x,z, which takes (2, 5, 1) to (-3, 2, 1).
        movePointer(form_->Pic1().widget(), pixelOf(*form_, 5));
        QTRY_VERIFY(form_->pointTipShown());
        const QString tip = form_->pointTip().text();
        QVERIFY2(tip.startsWith("Entry 5: 6+ 0,0,z"), qPrintable(tip));
        QVERIFY2(tip.contains("matrix x-y,x,z · image (-3, 2, 1)"), qPrintable(tip));
        QVERIFY2(tip.contains("under 6/mmm (D6h, hexagonal axes): 24 distinct points"),
                 qPrintable(tip));
        QCOMPARE(inspectionBoxes(*form_),
                 (QStringList{"1", "-1", "0", "1", "0", "0", "0", "0", "1", "-3", "2", "1"}));
    }

    // A move onto the shown tip reaches the picture beneath: the tip takes no input, so the
    // picture neither loses the pointer to it nor misses a point it covers.
    void tipLetsThePointerThrough() {
        if (onWayland()) {
            QSKIP("a Wayland client cannot move the pointer");
        }
        QWidget* surface = form_->Pic1().widget();
        PointerWatch watch(surface);
        const QPoint point = pixelOf(*form_, 13);
        // Shown, hidden far from every point, and shown again.
        for (const QPoint& at : {point, kFarFromThePoints, point}) {
            QCursor::setPos(surface->mapToGlobal(at));
            QTRY_COMPARE(watch.lastMove, at);
        }
        QVERIFY(form_->pointTipShown());
        const QPoint onTip = surface->mapFromGlobal(tipOnScreen(form_->pointTip()).center());
        QVERIFY(surface->rect().contains(onTip));
        QCursor::setPos(surface->mapToGlobal(onTip));
        QTRY_COMPARE(watch.lastMove, onTip);
        QCOMPARE(watch.leaves, 0);
    }

    // The tip shown again after it went is the same window of the display server's: one made
    // anew at every show costs the server its making, and on X11 takes the pointer's input.
    void tipKeepsItsWindowWhenShownAgain() {
        if (onWayland()) {
            QSKIP("on Wayland the tip is part of the window");
        }
        QWidget* surface = form_->Pic1().widget();
        const QPoint point = pixelOf(*form_, 13);
        movePointer(surface, point);
        QVERIFY(form_->pointTipShown());
        const WId shown = form_->pointTip().windowHandle()->winId();
        movePointer(surface, kFarFromThePoints);
        QVERIFY(!form_->pointTipShown());
        movePointer(surface, point);
        QVERIFY(form_->pointTipShown());
        QCOMPARE(form_->pointTip().windowHandle()->winId(), shown);
    }

    // The picture's menu opens and closes; "Save Picture As…" opens its dialog.
    void menuAndSaveDialogOpen() {
        QWidget* surface = form_->Pic1().widget();
        form_->Pic1_ContextMenu(surface->rect().center());
        QTRY_VERIFY(form_->PictureMNU().isVisible());
        form_->PictureMNU().close();
        QTRY_VERIFY(!form_->PictureMNU().isVisible());
        bool dialogSeen = false;
        // The dialog runs its own loop: this looks at it from there, then closes it.
        QTimer::singleShot(0, [&dialogSeen] {
            const bool opened =
                QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; });
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialogSeen = opened && dialog != nullptr && QTest::qWaitForWindowExposed(dialog);
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                modal->reject();
            }
        });
        form_->SavePictureMNU().trigger();
        QVERIFY(dialogSeen);
    }

    // The window has one size: asked to maximise, as a decoration's button would, it stays.
    void windowRefusesToMaximise() {
        QWidget* window = form_->window().widget();
        const QSize size = window->size();
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        window->windowHandle()->setWindowStates(Qt::WindowMaximized);
        QTest::qWait(kSettleMs);
        QTRY_VERIFY(!(window->windowState() & Qt::WindowMaximized));
        QCOMPARE(window->size(), size);
    }

private:
    // Pixels between the pointer's stops when it sweeps the picture.
    static constexpr int kSweepStep = 4;
    // Time for the display server to answer a request of the window's.
    static constexpr int kSettleMs = 200;

    std::unique_ptr<ui::Form1> form_;
};

QTEST_MAIN(OnScreenTest)
#include "test_on_screen.moc"
