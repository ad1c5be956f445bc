// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <sys/resource.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <csignal>
#include <optional>

#include "form_fixture.h"
#include "ink_match.h"
#include "ui/picture/picture_writer.h"
#include "ui/toolkit/twips.h"
#include "window_scene.h"

namespace {

// The picture is 7000 twips square.
constexpr double kPictureTwips = 7000;
constexpr double kPictureInches = kPictureTwips / ui::kTwipsPerInch;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kPointsPerInch = 72;
// Physical sizes are written to a thousandth of their unit.
constexpr double kSizeTolerance = 1e-3;
// A smoothed vector outline lies within this many device pixels of the screen's.
constexpr int kInkReach = 2;
// A file system that takes no more than this many bytes of a file, as a full disk does.
constexpr rlim_t kFullDiskBytes = 64;
constexpr QFile::Permissions kOwnerAll = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr char kOldContent[] = "the old file, which a failed write must leave as it was";

// The drawing's view box rendered at `ratio` device pixels to one of its own.
std::optional<QImage> renderSvg(const QString& path, const QSize& size, double ratio) {
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        return std::nullopt;
    }
    // A background the file must paint over.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), renderer.viewBoxF().size() * ratio));
    return image;
}

std::optional<QImage> renderPdf(const QString& path, const QString& folder, double ratio) {
    const QString prefix = folder + "/rendered";
    const double dpi = ui::twipsToPixels(ui::kTwipsPerInch) * ratio;
    QProcess pdftoppm;
    pdftoppm.start(qEnvironmentVariable("TESSIVANE_PDFTOPPM"),
                   {"-r", QString::number(dpi), "-png", "-singlefile", path, prefix});
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0) {
        return std::nullopt;
    }
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
}

QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool putOldFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(kOldContent) > 0;
}

// The physical width and height the file gives, in inches.
std::optional<QSizeF> physicalSize(const QString& path) {
    const QByteArray content = contentOf(path);
    if (path.endsWith(".svg")) {
        QXmlStreamReader svg(content);
        if (!svg.readNextStartElement() || svg.name() != QLatin1String("svg")) {
            return std::nullopt;
        }
        const auto millimetres = [&svg](const char* name) {
            QString value = svg.attributes().value(name).toString();
            return value.endsWith("mm") ? value.chopped(2).toDouble() / kMillimetresPerInch : 0;
        };
        return QSizeF(millimetres("width"), millimetres("height"));
    }
    const QRegularExpression mediaBox(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])");
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(content));
    if (!box.hasMatch() || !content.trimmed().endsWith("%%EOF")) {
        return std::nullopt;
    }
    return QSizeF(box.captured(1).toDouble() / kPointsPerInch,
                  box.captured(2).toDouble() / kPointsPerInch);
}

// A write that is to fail: where, the old file put there first (none where empty), how it is
// made to fail, and what the message says of why.
struct FailedWrite {
    QString target;  // in the test's folder
    QString oldFile;
    QString how;
    QString reason;
};

// Lowers the largest file size this process may write, while it lives.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        rlimit full = before_;
        full.rlim_cur = kFullDiskBytes;
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit before_{};
    void (*previousSignal_)(int) = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(FailedWrite)

// The files the window's picture is written to, as "Save Picture As…" and the command line
// write them, on the real window.
class PictureWriterTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    void cleanup() {
        form_.reset();
        folder_.reset();
    }

    void pngHasThePixelsOfTheWindowsPicture_data() {
        QTest::addColumn<WindowScene>("scene");
        QTest::newRow("first picture") << kFirstScene;
        QTest::newRow("3 0 1 turned RRUU, with poles") << kTurnedWithPoles;
        QTest::newRow("zoomed in, circles on the edges") << kZoomedInWithoutLines;
    }

    // CTest runs this also with QT_SCALE_FACTOR=2, where the window's picture has twice the
    // pixels; the PNG at that scale has the same.
    void pngHasThePixelsOfTheWindowsPicture() {
        QFETCH(WindowScene, scene);
        setUpScene(*form_, scene);
        const double ratio = form_->Pic1().widget()->devicePixelRatioF();
        QCOMPARE(ratio, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                            ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                            : 1.0);
        const QString path = folder_->filePath("picture.png");
        // An old file is replaced by the new picture.
        QVERIFY(putOldFile(path));
        const auto error = ui::writePicture(form_->Pic1(), path.toStdString(), ratio);
        QVERIFY2(!error, error->c_str());
        const QImage written(path);
        const QImage shown = form_->Pic1().picture();
        QCOMPARE(written.size(), shown.size());
        QVERIFY(written.convertToFormat(QImage::Format_RGB32) ==
                shown.convertToFormat(QImage::Format_RGB32));
    }

    void vectorFilePutsTheCirclesWhereThePictureDoes_data() {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<WindowScene>("scene");
        QTest::newRow("svg, first picture") << "svg" << kFirstScene;
        QTest::newRow("svg, turned with poles") << "svg" << kTurnedWithPoles;
        QTest::newRow("svg, zoomed in") << "svg" << kZoomedInWithoutLines;
        QTest::newRow("pdf, first picture") << "pdf" << kFirstScene;
        QTest::newRow("pdf, turned with poles") << "pdf" << kTurnedWithPoles;
        QTest::newRow("pdf, zoomed in") << "pdf" << kZoomedInWithoutLines;
    }

    // Rendered back at the window's resolution, the drawing has its ink where the picture has.
    void vectorFilePutsTheCirclesWhereThePictureDoes() {
        QFETCH(QString, extension);
        QFETCH(WindowScene, scene);
        if (extension == "pdf" && qEnvironmentVariable("TESSIVANE_PDFTOPPM").isEmpty()) {
            QSKIP("pdftoppm (poppler-utils) was not found to render the PDF");
        }
        setUpScene(*form_, scene);
        const QString path = folder_->filePath("picture." + extension);
        const auto error = ui::writePicture(form_->Pic1(), path.toStdString());
        QVERIFY2(!error, error->c_str());
        const QImage shown = form_->Pic1().picture().convertToFormat(QImage::Format_RGB32);
        const double ratio = shown.devicePixelRatio();
        const std::optional<QImage> rendered = extension == "svg"
                                                   ? renderSvg(path, shown.size(), ratio)
                                                   : renderPdf(path, folder_->path(), ratio);
        QVERIFY(rendered);
        QVERIFY(std::abs(rendered->width() - shown.width()) <= 1);
        QVERIFY(std::abs(rendered->height() - shown.height()) <= 1);
        // The window rounds the picture to whole pixels, as the SVG does; the PDF keeps its exact
        // size, which covers only part of the last row and column.
        const int covered = extension == "svg"
                                ? std::min(shown.width(), rendered->width())
                                : static_cast<int>(ui::twipsToPixels(kPictureTwips) * ratio);
        const QString fault = inkFault(shown.copy(0, 0, covered, covered), *rendered, kInkReach);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    void vectorFileHasThePicturesPhysicalSize_data() {
        QTest::addColumn<QString>("extension");
        QTest::newRow("svg") << "svg";
        QTest::newRow("pdf") << "pdf";
    }

    // Printed or placed on a slide, the picture keeps its 4.86 inches: the PDF exactly, the SVG
    // as its whole pixels at the screen's resolution, which is the PNG's printed size.
    void vectorFileHasThePicturesPhysicalSize() {
        QFETCH(QString, extension);
        const QString path = folder_->filePath("picture." + extension);
        const auto error = ui::writePicture(form_->Pic1(), path.toStdString());
        QVERIFY2(!error, error->c_str());
        const std::optional<QSizeF> size = physicalSize(path);
        QVERIFY(size);
        const double pixelsPerInch = ui::twipsToPixels(ui::kTwipsPerInch);
        const QSizeF expected = extension == "svg"
                                    ? QSizeF(form_->Pic1().widget()->size()) / pixelsPerInch
                                    : QSizeF(kPictureInches, kPictureInches);
        QVERIFY2(std::abs(size->width() - expected.width()) < kSizeTolerance &&
                     std::abs(size->height() - expected.height()) < kSizeTolerance,
                 qPrintable(QString("%1 x %2 inches").arg(size->width()).arg(size->height())));
    }

    // An SVG once had the picture's exact size, a fraction of a pixel more than its whole ones,
    // and its ground left the last row and column partly transparent.
    void svgHasThePngsPixelsAndItsGroundFillsThem() {
        const QString png = folder_->filePath("picture.png");
        const QString svg = folder_->filePath("picture.svg");
        for (const QString& path : {png, svg}) {
            const auto error = ui::writePicture(form_->Pic1(), path.toStdString());
            QVERIFY2(!error, error->c_str());
        }
        const QSize pixels = QImage(png).size();
        QSvgRenderer renderer(svg);
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.viewBoxF(), QRectF(QPointF(), QSizeF(pixels)));
        QImage rendered(pixels, QImage::Format_ARGB32);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        renderer.render(&painter, QRectF(rendered.rect()));
        painter.end();
        const int right = pixels.width() - 1;
        const int bottom = pixels.height() - 1;
        for (int x = 0; x <= right; ++x) {
            for (const int y : {0, bottom}) {
                QCOMPARE(rendered.pixelColor(x, y), QColor(Qt::black));
            }
        }
        for (int y = 0; y <= bottom; ++y) {
            for (const int x : {0, right}) {
                QCOMPARE(rendered.pixelColor(x, y), QColor(Qt::black));
            }
        }
    }

    void failedWriteLeavesTheOldFile_data() {
        QTest::addColumn<FailedWrite>("write");
        QTest::newRow("missing folder")
            << FailedWrite{"missing/picture.png", "", "", "No such file"};
        QTest::newRow("folder is a file")
            << FailedWrite{"file/picture.svg", "file", "", "Not a directory"};
        QTest::newRow("read-only folder") << FailedWrite{"locked/picture.pdf", "locked/picture.pdf",
                                                         "read-only", "Permission denied"};
        QTest::newRow("full disk, png") << FailedWrite{"a.png", "a.png", "full", "too large"};
        QTest::newRow("full disk, svg") << FailedWrite{"a.svg", "a.svg", "full", "too large"};
        QTest::newRow("full disk, pdf") << FailedWrite{"a.pdf", "a.pdf", "full", "too large"};
        QTest::newRow("/dev/full") << FailedWrite{"full.png", "", "/dev/full", "No space left"};
        QTest::newRow("unknown extension")
            << FailedWrite{"a.jpg", "a.jpg", "", ".png, .svg or .pdf"};
        QTest::newRow("only an extension")
            << FailedWrite{".png", "", "", "more than its extension"};
    }

    // A write that fails says why in one line naming the file, and leaves every byte of an old
    // file and no half-written one behind.
    void failedWriteLeavesTheOldFile() {
        QFETCH(FailedWrite, write);
        const auto& [target, oldFile, how, reason] = write;
        const QString path = folder_->filePath(target);
        const QString targetFolder = QFileInfo(path).path();
        if (how == "read-only") {
            QVERIFY(QDir().mkpath(targetFolder));
        }
        if (!oldFile.isEmpty()) {
            QVERIFY(putOldFile(folder_->filePath(oldFile)));
        }
        if (how == "/dev/full") {
            QVERIFY(QFile::link("/dev/full", path));
        }
        if (how == "read-only") {
            QVERIFY(QFile::setPermissions(targetFolder, QFile::ReadOwner | QFile::ExeOwner));
            if (QFileInfo(targetFolder).isWritable()) {
                QFile::setPermissions(targetFolder, kOwnerAll);
                QSKIP("this user writes into read-only folders");
            }
        }
        std::optional<std::string> error;
        {
            std::optional<FullDisk> fullDisk;
            if (how == "full") {
                fullDisk.emplace();
            }
            error = ui::writePicture(form_->Pic1(), path.toStdString());
        }
        if (how == "read-only") {
            QFile::setPermissions(targetFolder, kOwnerAll);
        }
        QVERIFY(error);
        const QString message = QString::fromStdString(*error);
        QVERIFY2(!message.contains('\n') && message.contains(path) && message.contains(reason),
                 qPrintable(message));
        QStringList expectedFiles;
        if (!oldFile.isEmpty()) {
            QCOMPARE(contentOf(folder_->filePath(oldFile)), QByteArray(kOldContent));
            expectedFiles.append(QFileInfo(folder_->filePath(oldFile)).fileName());
        }
        if (how == "/dev/full") {
            QVERIFY(!QFileInfo("/dev/full").isFile());
            expectedFiles.append(QFileInfo(path).fileName());
        }
        const QDir folder(targetFolder);
        if (folder.exists()) {
            QCOMPARE(folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                      QDir::NoDotAndDotDot),
                     expectedFiles);
        }
    }

private:
    std::unique_ptr<ui::Form1> form_;
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(PictureWriterTest)
#include "test_picture_writer.moc"
