#include "benchmarks/bare_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

namespace bench {
namespace {

// One cell of the window's grid is 1000 twips, at 15 twips a pixel.
constexpr double kCellPixels = 1000.0 / 15;
constexpr int kColumns = 12;
constexpr int kRows = 8;
constexpr char kCaption[] = "Tessivane on 3D Ver0.01";

constexpr double kBoxFontSize = 38;
constexpr double kLabelFontSize = 16;
const QColor kBoxTextColour(40, 40, 40);
const QColor kLabelBackColour(255, 128, 128);

constexpr std::array<const char*, 3> kInputTexts{"2", "5", "1"};
constexpr std::array<const char*, 3> kLabelTexts{"in   out\nX", "in   out\nY", "in   out\nZ"};
constexpr char kZeroText[] = "0";

constexpr int kZoomMinimum = -1000;
constexpr int kZoomMaximum = 100;
constexpr int kZoomStart = -400;

struct Cells {
    double column;
    double row;
    double columns;
    double rows;
};

struct Button {
    const char* caption;
    Cells at;
};

constexpr std::array<Button, 6> kButtons{{
    {"Left &L", {3, 7, 3.5, 1}},
    {"Right &R", {6.5, 7, 3.5, 1}},
    {"Up &U", {10, 0, 1, 3.5}},
    {"Down &D", {10, 3.5, 1, 3.5}},
    {"Fix &F", {0, 7, 1.5, 1}},
    {"Exit &X", {1.5, 7, 1.5, 1}},
}};

constexpr Cells kPictureCells{3, 0, 7, 7};
constexpr Cells kZoomCells{11, 0, 1, 8};
constexpr Cells kPoleCheckCells{2, 3, 1, 1};
constexpr Cells kLineCheckCells{10, 7, 1, 1};
constexpr int kFirstInputRow = 4;
constexpr int kLabelColumn = 1;
constexpr int kImageColumn = 2;

int pixels(double cells) {
    return static_cast<int>(std::lround(cells * kCellPixels));
}

QRect rectOf(const Cells& at) {
    const int x = pixels(at.column);
    const int y = pixels(at.row);
    return {x, y, pixels(at.column + at.columns) - x, pixels(at.row + at.rows) - y};
}

void setPointSize(QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

QLineEdit* textBox(QWidget* parent, const Cells& at, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(rectOf(at));
    box->setTextMargins(0, 0, 0, 0);
    setPointSize(box, kBoxFontSize);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, kBoxTextColour);
    box->setPalette(palette);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* label(QWidget* parent, const Cells& at, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(rectOf(at));
    label->setAutoFillBackground(true);
    setPointSize(label, kLabelFontSize);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, kLabelBackColour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QCheckBox* checkBox(QWidget* parent, const Cells& at, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setGeometry(rectOf(at));
    box->setChecked(checked);
    return box;
}

}  // namespace

BareWindow::BareWindow() {
    window.setFixedSize(pixels(kColumns), pixels(kRows));
    window.setWindowTitle(QString::fromLatin1(kCaption));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            matrix[3 * i + j] = textBox(&window, {double(j), double(i), 1, 1}, kZeroText);
        }
    }
    checks[0] = checkBox(&window, kPoleCheckCells, "DispPolePoint", false);
    for (int i = 0; i < 3; ++i) {
        const double row = kFirstInputRow + i;
        input[i] = textBox(&window, {0, row, 1, 1}, QString::fromLatin1(kInputTexts[i]));
        labels[i] = label(&window, {kLabelColumn, row, 1, 1}, QString::fromLatin1(kLabelTexts[i]));
        image[i] = textBox(&window, {kImageColumn, row, 1, 1}, kZeroText);
    }
    picture = new QWidget(&window);
    picture->setGeometry(rectOf(kPictureCells));
    QPalette black = picture->palette();
    black.setColor(QPalette::Window, Qt::black);
    picture->setPalette(black);
    picture->setAutoFillBackground(true);
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        buttons[i] = new QPushButton(QString::fromLatin1(kButtons[i].caption), &window);
        buttons[i]->setGeometry(rectOf(kButtons[i].at));
    }
    checks[1] = checkBox(&window, kLineCheckCells, "Center Lines", true);
    zoom = new QScrollBar(Qt::Vertical, &window);
    zoom->setGeometry(rectOf(kZoomCells));
    zoom->setRange(kZoomMinimum, kZoomMaximum);
    zoom->setValue(kZoomStart);
}

}  // namespace bench
