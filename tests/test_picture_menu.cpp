// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMessageBox>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>

#include "form_fixture.h"
#include "ui/picture/picture_writer.h"
#include "ui/window/form1_design.h"
#include "view/zoom_to_fit.h"

using ui::DrawCall;

namespace {

// Two half axes and a letter for each of the three.
constexpr std::size_t kAxisCalls = 9;

// A point of the picture away from every circle, in its own pixels.
const QPoint kOnThePicture(40, 30);
const QStringList kMenuCaptions{"Save Picture As\u2026",
                                "Copy Picture",
                                "Zoom to Fit",
                                "Show Axes",
                                "Show Symmetry Elements",
                                "Play the Operation",
                                "Show Other Operations Dimmed",
                                "Put the Vector On",
                                "Show Stereogram",
                                "Help",
                                "About Tessivane"};
const QString kSaveCaption = kMenuCaptions[0];
const QString kCopyCaption = kMenuCaptions[1];
const QString kZoomToFitCaption = kMenuCaptions[2];
const QString kShowAxesCaption = kMenuCaptions[3];

QMenu* openMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QStringList captionsOf(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            captions.append(action->text().remove('&'));
        }
    }
    return captions;
}

QAction* actionOf(const QMenu& menu, const QString& caption) {
    for (QAction* action : menu.actions()) {
        if (action->text().remove('&') == caption) {
            return action;
        }
    }
    return nullptr;
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The picture's context menu, its save and copy, and Ctrl+S, on the real window.
class PictureMenuTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QVERIFY(openActiveWindow(form_));
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
        asked_ = 0;
        suggested_.clear();
        answers_.clear();
        form_->pictureCommands().saving().setAskPath(
            [this](const std::string& suggested) -> std::optional<std::string> {
                ++asked_;
                suggested_.append(QString::fromStdString(suggested));
                if (answers_.empty()) {
                    return chosenPath_;
                }
                const std::optional<std::string> answer = answers_.front();
                answers_.pop_front();
                return answer;
            });
    }

    void cleanup() {
        if (QMenu* menu = openMenu()) {
            menu->close();
        }
        form_.reset();
        folder_.reset();
    }

    void menuOpensOnThePicture_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("right button") << "right button";
        QTest::newRow("Menu key") << "Menu key";
        QTest::newRow("Shift+F10") << "Shift+F10";
    }

    // The right button opens the menu where it is pressed, without redrawing as a click does;
    // the keyboard opens it at the centre of the picture.
    void menuOpensOnThePicture() {
        QFETCH(QString, how);
        QWidget* picture = form_->Pic1().widget();
        const auto clears = form_->Pic1().clearCount();
        QPoint expected = picture->mapToGlobal(picture->rect().center());
        if (how == "right button") {
            QWindow* window = form_->window().widget()->windowHandle();
            const QPoint at = picture->mapTo(form_->window().widget(), kOnThePicture);
            QTest::mousePress(window, Qt::RightButton, {}, at);
            QTest::mouseRelease(window, Qt::RightButton, {}, at);
            expected = picture->mapToGlobal(kOnThePicture);
        } else {
            picture->setFocus();
            QTest::keyClick(picture, how == "Menu key" ? Qt::Key_Menu : Qt::Key_F10,
                            how == "Menu key" ? Qt::NoModifier : Qt::ShiftModifier);
        }
        QTRY_VERIFY(openMenu() != nullptr);
        QCOMPARE(captionsOf(*openMenu()), kMenuCaptions);
        QCOMPARE(openMenu()->pos(), expected);
        QCOMPARE(form_->Pic1().clearCount(), clears);
    }

    void saveWritesTheChosenFile_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PNG") << "picture.png";
        QTest::newRow("SVG") << "picture.svg";
        QTest::newRow("PDF") << "picture.pdf";
    }

    // "Save Picture As…" writes the file chosen, a PNG with the pixels the window shows.
    void saveWritesTheChosenFile() {
        QFETCH(QString, name);
        const QString path = folder_->filePath(name);
        chosenPath_ = path.toStdString();
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_Menu);
        QTRY_VERIFY(openMenu() != nullptr);
        actionOf(*openMenu(), kSaveCaption)->trigger();
        QCOMPARE(asked_, 1);
        if (name.endsWith(".png")) {
            QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32),
                     form_->Pic1().picture().convertToFormat(QImage::Format_RGB32));
        } else if (name.endsWith(".svg")) {
            QVERIFY(QSvgRenderer(path).isValid());
        } else {
            QVERIFY(contentOf(path).startsWith("%PDF-"));
        }
    }

    void ctrlSSavesFromAnywhere_data() {
        QTest::addColumn<QString>("control");  // the name of the control with the focus
        QTest::newRow("picture") << "Pic1";
        QTest::newRow("input box") << "inXYZ(1)";
        QTest::newRow("zoom bar") << "ZoomHSB";
        QTest::newRow("Fix button") << "XYZreflexBTN";
    }

    void ctrlSSavesFromAnywhere() {
        QFETCH(QString, control);
        auto* focused = form_->window().widget()->findChild<QWidget*>(control);
        QVERIFY(focused != nullptr);
        focused->setFocus();
        const QString path = folder_->filePath("picture.png");
        chosenPath_ = path.toStdString();
        QTest::keyClick(focused, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked_, 1);
        QVERIFY(QFileInfo::exists(path));
    }

    // Cancelling the dialog writes nothing and says nothing.
    void cancelledSaveWritesNothing() {
        chosenPath_.reset();
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(asked_, 1);
        QVERIFY(QDir(folder_->path()).isEmpty());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A save that fails shows the writer's one line in a warning and leaves the window as it was.
    void failedSaveShowsWhy() {
        const std::string path = folder_->filePath("missing/picture.png").toStdString();
        chosenPath_ = path;
        QString shownText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QTimer::singleShot(0, [&shownText, &shownIcon] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownText = box->text();
                shownIcon = box->icon();
                box->close();
            }
        });
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(!shownText.isEmpty());
        QCOMPARE(shownIcon, QMessageBox::Warning);
        QCOMPARE(shownText, QString::fromStdString(*ui::writePicture(form_->Pic1(), path)));
    }

    void refusedNameReopensTheDialog_data() {
        QTest::addColumn<QString>("refused");
        QTest::newRow("another format") << "picture.jpg";
        QTest::newRow("only an extension") << ".png";
    }

    // A name the picture cannot be saved under is refused with its reason, and the dialog
    // opens again on it, instead of the save ending there.
    void refusedNameReopensTheDialog() {
        QFETCH(QString, refused);
        const std::string refusedPath = folder_->filePath(refused).toStdString();
        const QString path = folder_->filePath("picture.png");
        answers_ = {refusedPath, path.toStdString()};
        QStringList warnings;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&warnings] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warnings.append(box->text());
                box->close();
            }
        });
        closer.start(0);
        QTest::keyClick(form_->Pic1().widget(), Qt::Key_S, Qt::ControlModifier);
        closer.stop();
        QCOMPARE(asked_, 2);
        QCOMPARE(suggested_.value(1), QString::fromStdString(refusedPath));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings[0].contains(refused), qPrintable(warnings[0]));
        QCOMPARE(QDir(folder_->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"picture.png"});
    }

    void zoomToFitSetsTheBar_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << "menu";
        QTest::newRow("Ctrl+0 on the picture") << "Ctrl+0";
    }

    // "Zoom to Fit" moves the zoom bar to the fitting value, and the bar's change redraws the
    // picture at it: (20, 50, 10) showed no circle at the first zoom.
    void zoomToFitSetsTheBar() {
        QFETCH(QString, how);
        const QStringList vector{"20", "50", "10"};
        for (int k = 0; k < vector.size(); ++k) {
            typeInto(form_->inXYZ()[k], vector[k]);
        }
        QTest::mouseClick(form_->XYZreflexBTN().widget(), Qt::LeftButton);
        const auto fit = static_cast<std::int16_t>(
            view::zoomToFit(form_->sceneState(), false, form_->Pic1().outerWidth(),
                            form_->Pic1().outerHeight(), {ui::kZoomMinimum, ui::kZoomMaximum}));
        QVERIFY(fit != form_->ZoomHSB().value());
        const auto clears = form_->Pic1().clearCount();
        QWidget* picture = form_->Pic1().widget();
        picture->setFocus();
        if (how == "menu") {
            QTest::keyClick(picture, Qt::Key_Menu);
            QTRY_VERIFY(openMenu() != nullptr);
            actionOf(*openMenu(), kZoomToFitCaption)->trigger();
        } else {
            QTest::keyClick(picture, Qt::Key_0, Qt::ControlModifier);
        }
        QCOMPARE(form_->ZoomHSB().value(), fit);
        QCOMPARE(form_->Pic1().clearCount(), clears + 1);
        QVERIFY(!form_->Pic1().drawnSinceClear().empty());
    }

    // "Show Axes" is a check item: checked, the picture has its axes beneath the points.
    void showAxesIsACheckItem() {
        QWidget* picture = form_->Pic1().widget();
        const std::vector<DrawCall> withoutAxes = form_->Pic1().drawnSinceClear();
        QTest::keyClick(picture, Qt::Key_Menu);
        QTRY_VERIFY(openMenu() != nullptr);
        QAction* showAxes = actionOf(*openMenu(), kShowAxesCaption);
        QVERIFY(showAxes->isCheckable() && !showAxes->isChecked());
        showAxes->trigger();
        QVERIFY(showAxes->isChecked());
        const std::vector<DrawCall>& calls = form_->Pic1().drawnSinceClear();
        QCOMPARE(calls.size(), withoutAxes.size() + kAxisCalls);
        QCOMPARE(calls.back(), withoutAxes.back());
        showAxes->trigger();
        QCOMPARE(form_->Pic1().drawnSinceClear(), withoutAxes);
    }

    void copyPutsThePictureOnTheClipboard_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("menu") << "menu";
        QTest::newRow("Ctrl+C on the picture") << "Ctrl+C";
    }

    // The clipboard gets the picture at the screen's device resolution.
    void copyPutsThePictureOnTheClipboard() {
        QFETCH(QString, how);
        QGuiApplication::clipboard()->clear();
        QWidget* picture = form_->Pic1().widget();
        picture->setFocus();
        if (how == "menu") {
            QTest::keyClick(picture, Qt::Key_Menu);
            QTRY_VERIFY(openMenu() != nullptr);
            actionOf(*openMenu(), kCopyCaption)->trigger();
        } else {
            QTest::keyClick(picture, Qt::Key_C, Qt::ControlModifier);
        }
        const QImage copied = QGuiApplication::clipboard()->image();
        const QImage shown = form_->Pic1().picture();
        QCOMPARE(copied.size(), picture->size() * picture->devicePixelRatioF());
        QCOMPARE(copied.convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));
    }

private:
    std::unique_ptr<ui::Form1> form_;
    std::unique_ptr<QTemporaryDir> folder_;
    // What the dialog answers: each of answers_ in turn, then chosenPath_ every time.
    std::optional<std::string> chosenPath_;
    std::deque<std::optional<std::string>> answers_;
    int asked_ = 0;
    // The name each dialog started from.
    QStringList suggested_;
};

QTEST_MAIN(PictureMenuTest)
#include "test_picture_menu.moc"
