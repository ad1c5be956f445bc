#include <QApplication>
#include <QScreen>
#include <QtTest>

#include "form_fixture.h"
#include "pixel_count.h"

namespace {

// Red pixels of point 0's circle in a grab of the real screen.
int redPixelsOfPointZero(const ui::Form1& form) {
    QWidget* window = form.window.widget();
    const QPoint surface = form.Pic1.widget()->mapTo(window, QPoint(0, 0));
    const QImage screen = window->screen()->grabWindow(window->winId()).toImage();
    const double ratio = screen.devicePixelRatio();
    const QPoint centre((surface.x() + 4295.473 / 15) * ratio,
                        (surface.y() + 3102.273 / 15) * ratio);
    const int reach = static_cast<int>((100.0 / 15 + 1) * ratio);
    return pixelsOfColourAround(screen, centre, reach, QColor(255, 0, 0));
}

}  // namespace

// Runs on a real X server, where the first tick may come before the window is exposed.
class OnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void firstPictureReachesTheScreen() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QTRY_VERIFY(redPixelsOfPointZero(form) >= 30);
    }

    // With no window manager to give it, the window takes the keyboard focus itself when it is
    // shown, so that the first key press works without a click; the picture has it.
    void windowTakesTheFocusWhenShown() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QTRY_VERIFY(form.window.widget()->isActiveWindow());
        QCOMPARE(QApplication::focusWidget(), form.Pic1.widget());
    }

    // The picture survives the window being hidden and shown again.
    void pictureSurvivesBeingHidden() {
        ui::Form1 form;
        QVERIFY(openAndWaitForFirstPicture(form));
        QTRY_VERIFY(redPixelsOfPointZero(form) >= 30);
        form.window.widget()->hide();
        form.window.widget()->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.window.widget()));
        QTRY_VERIFY(redPixelsOfPointZero(form) >= 30);
    }
};

QTEST_MAIN(OnScreenTest)
#include "test_on_screen.moc"
