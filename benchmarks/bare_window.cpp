// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "benchmarks/bare_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "benchmarks/bare_picture.h"
#include "benchmarks/window_design.h"
#include "model/angles.h"
#include "model/groups/point_group_catalogue.h"
#include "model/operation_table.h"
#include "model/orbit.h"
#include "model/scene_load.h"
#include "view/elements/element_drawing.h"
#include "view/inspection.h"
#include "view/motion/motion_drawing.h"
#include "view/picture.h"
#include "view/point_readout.h"
#include "view/rotation.h"
#include "view/stereogram/stereogram_elements.h"

namespace bench {
namespace {

constexpr int kColumns = 12;
constexpr int kRows = 8;
constexpr char kCaption[] = TESSIVANE_CAPTION;
// The icon at each size, from the images the desktop gets.
constexpr char kIconFolder[] = ":/bare-icon";

constexpr double kBoxFontSize = 38;
constexpr double kLabelFontSize = 16;
const QColor kTextColour(40, 40, 40);
const QColor kLabelBackColour(255, 128, 128);

constexpr std::array<const char*, 3> kInputTexts{"2", "5", "1"};
constexpr std::array<const char*, 3> kAxisNames{"X", "Y", "Z"};
constexpr char kLabelFirstLine[] = "in   out\n";
constexpr char kZeroText[] = "0";

constexpr int kZoomMinimum = -1000;
constexpr int kZoomMaximum = 100;
constexpr int kZoomStart = -400;
constexpr int kZoomStep = 1;
// As our picture turns for a drag.
constexpr double kDragDegreesPerPixel = 0.5;
// As our play: one and a half seconds, eased in and out.
constexpr int kPlayMs = 1500;

// A box of the grid in cells, counted from the top-left corner.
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

// Left, Right, Up, Down, as the roll buttons are numbered.
constexpr std::array<Button, 4> kRollButtons{{
    {"Left &L", {3, 7, 3.5, 1}},
    {"Right &R", {6.5, 7, 3.5, 1}},
    {"Up &U", {10, 0, 1, 3.5}},
    {"Down &D", {10, 3.5, 1, 3.5}},
}};
constexpr Button kFixButton{"Fix &F", {0, 7, 1.5, 1}};
constexpr Button kExitButton{"Exit &X", {1.5, 7, 1.5, 1}};

constexpr Cells kPictureCells{3, 0, 7, 7};
constexpr Cells kZoomCells{11, 0, 1, 8};
constexpr Cells kPoleCheckCells{2, 3, 1, 1};
constexpr Cells kGroupCells{0, 3, 2, 1};
constexpr Cells kLineCheckCells{10, 7, 1, 1};

// Each edge rounded on its own, so that neighbours meet without gap or overlap.
int pixels(double cells, double dpi) {
    return static_cast<int>(std::lround(cells * kCellTwips * dpi / kTwipsPerInch));
}

QRect rectOf(const Cells& at, double dpi) {
    const int x = pixels(at.column, dpi);
    const int y = pixels(at.row, dpi);
    return {x, y, pixels(at.column + at.columns, dpi) - x, pixels(at.row + at.rows, dpi) - y};
}

void setPointSize(QWidget* widget, double points) {
    QFont font = widget->font();
    font.setPointSizeF(points);
    widget->setFont(font);
}

QLineEdit* textBox(QWidget* parent, const Cells& at, const QString& text) {
    auto* box = new QLineEdit(text, parent);
    box->setGeometry(rectOf(at, parent->logicalDpiX()));
    box->setTextMargins(0, 0, 0, 0);
    box->setContentsMargins(0, 0, 0, 0);
    setPointSize(box, kBoxFontSize);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, kTextColour);
    box->setPalette(palette);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QLabel* label(QWidget* parent, const Cells& at, const QString& text) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(rectOf(at, parent->logicalDpiX()));
    label->setAutoFillBackground(true);
    label->setFocusPolicy(Qt::NoFocus);
    setPointSize(label, kLabelFontSize);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kTextColour);
    palette.setColor(QPalette::Window, kLabelBackColour);
    label->setPalette(palette);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

QPushButton* button(QWidget* parent, const Button& design) {
    auto* button = new QPushButton(QString::fromLatin1(design.caption), parent);
    button->setGeometry(rectOf(design.at, parent->logicalDpiX()));
    // As ours: outside a dialog a focused button ignores Return unless it is auto-default.
    button->setAutoDefault(true);
    return button;
}

QCheckBox* checkBox(QWidget* parent, const Cells& at, const char* caption, bool checked) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setGeometry(rectOf(at, parent->logicalDpiX()));
    box->setToolTip(box->text());
    box->setChecked(checked);
    return box;
}

// As ours, the thumb as long as the bar is wide, which the style would draw a few pixels long: a
// copy of ui/look/zoom_bar.cpp, since a baseline uses none of our drawing code.
class SquareThumbStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (metric == PM_ScrollBarSliderMin && widget != nullptr) {
            return std::max(value, widget->width());
        }
        return value;
    }
};

}  // namespace

BareWindow::BareWindow() {
    // Loaded step by step here rather than through the window's own load: the baseline shares
    // the model's table, never our window's code paths.
    model::fillPalette(scene_, model::cubicAxes());
    model::buildOperationTable(scene_, model::cubicAxes());
    scene_.DegToRad = model::kDegToRad;
    elements_ = view::pictureElements(*group_, view::stereogram::stereogramElements(*group_));
    build();
    setFocusOrder();
    connectControls();
    play_.setStartValue(0.0);
    play_.setEndValue(1.0);
    play_.setDuration(kPlayMs);
    play_.setEasingCurve(QEasingCurve::InOutSine);
    connect(&play_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        playShare_ = value.toDouble();
        picture->update();
    });
    picture->setLayers(
        {[this](const view::Projection& projection, view::ScreenPoint centre,
                view::DrawingSurface& surface) { drawBeneath(projection, centre, surface); },
         [this](const view::Projection& projection, view::ScreenPoint,
                view::DrawingSurface& surface) { drawOver(projection, surface); }});
    restartFromInput();
}

void BareWindow::showElements(bool shown) {
    elementsShown_ = shown;
    picture->update();
}

bool BareWindow::relights(int from, int to) const {
    return elementsShown_ && view::elementOfEntry(elements_, *group_, from) !=
                                 view::elementOfEntry(elements_, *group_, to);
}

void BareWindow::startPlay(int entry) {
    playEntry_ = entry;
    motion_.emplace(*scene_.OperationFamily, entry, scene_.InVec);
    playShare_ = 0;
    play_.start();
    picture->update();
}

void BareWindow::stopPlay() {
    play_.stop();
    motion_.reset();
    picture->update();
}

void BareWindow::lightElementOf(int entry) {
    if (inspected_ && relights(*inspected_, entry)) {
        picture->update();
    }
    inspected_ = entry;
}

model::ColourValue BareWindow::highlight() const {
    const QColor colour = picture->palette().color(QPalette::Highlight);
    return model::colourValue(colour.red(), colour.green(), colour.blue());
}

// The played operation's element lit even with the others hidden, else the inspected entry's.
void BareWindow::drawBeneath(const view::Projection& projection, view::ScreenPoint centre,
                             view::DrawingSurface& surface) const {
    if (!elementsShown_ && !motion_) {
        return;
    }
    const std::optional<int> lit = motion_ ? std::optional<int>(playEntry_) : inspected_;
    const view::ElementsDrawn drawn{
        view::orbitRadius(scene_.OperationFamily->cartesian(scene_.InVec)),
        lit ? view::elementOfEntry(elements_, *group_, *lit) : view::stereogram::ElementRef{},
        highlight(), elementsShown_};
    view::drawElements(elements_, drawn, axes_, projection, centre, surface);
}

void BareWindow::drawOver(const view::Projection& projection, view::DrawingSurface& surface) const {
    if (motion_) {
        view::drawMotion(*motion_, playShare_, axes_, projection, highlight(), surface);
    }
}

void BareWindow::build() {
    const double dpi = logicalDpiX();
    setFixedSize(pixels(kColumns, dpi), pixels(kRows, dpi));
    setWindowTitle(QString::fromLatin1(kCaption));
    const QDir iconFolder(QString::fromLatin1(kIconFolder));
    QIcon icon;
    for (const QString& file : iconFolder.entryList(QDir::Files)) {
        icon.addFile(iconFolder.filePath(file));
    }
    setWindowIcon(icon);

    for (int k = 0; k < model::kMatrixElements; ++k) {
        const int row = k / kMatrixColumns;
        const int column = k % kMatrixColumns;
        matrix[k] = textBox(this, {double(column), double(row), 1, 1}, kZeroText);
        matrix[k]->setAccessibleName(
            QString("Matrix row %1 column %2").arg(row + 1).arg(column + 1));
    }
    poles = checkBox(this, kPoleCheckCells, "DispPolePoint", false);
    // A plain combo box of the groups' names where ours has its chooser.
    group = new QComboBox(this);
    for (const model::PointGroup& each : model::pointGroups()) {
        group->addItem(QString::fromStdString(each.name));
    }
    group->setGeometry(rectOf(kGroupCells, dpi));
    group->setAccessibleName("Point group");
    for (int i = 0; i < model::kDimensions; ++i) {
        const double row = kFirstInputRow + i;
        const QString axis = QString::fromLatin1(kAxisNames[i]);
        input[i] = textBox(this, {0, row, 1, 1}, QString::fromLatin1(kInputTexts[i]));
        input[i]->setAccessibleName("Input " + axis);
        labels[i] = label(this, {kLabelColumn, row, 1, 1}, kLabelFirstLine + axis);
        labels[i]->setAccessibleName("Axis label " + axis);
        image[i] = textBox(this, {kImageColumn, row, 1, 1}, kZeroText);
        image[i]->setAccessibleName("Image " + axis);
    }
    picture = new BarePicture(scene_, this);
    picture->setGeometry(rectOf(kPictureCells, dpi));
    picture->setAccessibleName("Picture");
    for (std::size_t i = 0; i < roll.size(); ++i) {
        roll[i] = button(this, kRollButtons[i]);
    }
    lines = checkBox(this, kLineCheckCells, "Center Lines", true);
    zoom = new QScrollBar(Qt::Vertical, this);
    auto* thumbStyle = new SquareThumbStyle;
    thumbStyle->setParent(zoom);
    zoom->setStyle(thumbStyle);
    zoom->setGeometry(rectOf(kZoomCells, dpi));
    zoom->setRange(kZoomMinimum, kZoomMaximum);
    zoom->setValue(kZoomStart);
    zoom->setSingleStep(kZoomStep);
    zoom->setPageStep(kZoomStep);
    zoom->setTracking(false);
    zoom->setFocusPolicy(Qt::StrongFocus);
    zoom->setAccessibleName("Zoom");
    fix = button(this, kFixButton);
    exit = button(this, kExitButton);
}

void BareWindow::setFocusOrder() {
    std::vector<QWidget*> order{picture};
    order.insert(order.end(), roll.begin(), roll.end());
    order.insert(order.end(), matrix.begin(), matrix.end());
    order.insert(order.end(), input.begin(), input.end());
    order.insert(order.end(), labels.begin(), labels.end());
    order.insert(order.end(), image.begin(), image.end());
    order.insert(order.end(), {zoom, fix, exit, lines, poles, group});
    for (std::size_t i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order[i - 1], order[i]);
    }
    picture->setFocus();
}

void BareWindow::connectControls() {
    connect(picture, &BarePicture::pointerMoved, this, &BareWindow::showPointNear);
    connect(picture, &BarePicture::dragged, this, &BareWindow::turnByDrag);
    for (std::size_t i = 0; i < roll.size(); ++i) {
        connect(roll[i], &QPushButton::clicked, this, [this, i] {
            view::turnView(scene_, static_cast<std::int16_t>(i));
            view::turnAxes(axes_, scene_.DegToRad, static_cast<std::int16_t>(i));
            shownNear_.reset();
            picture->update();
        });
    }
    connect(zoom, &QScrollBar::valueChanged, this, &BareWindow::redraw);
    connect(lines, &QCheckBox::toggled, this, &BareWindow::redraw);
    connect(poles, &QCheckBox::toggled, this, &BareWindow::redraw);
    connect(group, &QComboBox::currentIndexChanged, this, &BareWindow::chooseGroup);
    connect(fix, &QPushButton::clicked, this, &BareWindow::restartFromInput);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
}

void BareWindow::restartFromInput() {
    for (int k = 0; k < model::kDimensions; ++k) {
        scene_.InVec[k] = input[k]->text().toDouble();
    }
    model::computeOrbit(scene_);
    axes_ = view::axesFor(scene_.InVec, *scene_.OperationFamily);
    facts_ = view::orbitUnder(scene_, *group_);
    redraw();
}

void BareWindow::chooseGroup(int index) {
    group_ = &model::pointGroups()[static_cast<std::size_t>(index)];
    // A group of the other family takes its own table and axes, the turns undone, as ours does.
    if (group_->family != scene_.OperationFamily) {
        model::changeFamily(scene_, *group_->family);
        axes_ = view::axesFor(scene_.InVec, *scene_.OperationFamily);
    }
    members_ = view::groupMembers(scene_, group_->members);
    facts_ = view::orbitUnder(scene_, *group_);
    elements_ = view::pictureElements(*group_, view::stereogram::stereogramElements(*group_));
    redraw();
}

// The twelve texts and the label colour of the point nearest the pointer, and Qt's tool tip
// with what the point is beside its circle; nothing again while the same point stays nearest
// and its tip, which Qt hides on its own as the window loses the focus, is still up.
void BareWindow::showPointNear(QPointF at) {
    const double dpi = picture->logicalDpiX();
    const float x = static_cast<float>(at.x() * kTwipsPerInch / dpi);
    const float y = static_cast<float>(at.y() * kTwipsPerInch / dpi);
    const float side = static_cast<float>(kPictureSideTwips);
    const std::optional<std::int16_t> near = view::pointWithinReach(scene_, side, x, y, members_);
    if (shownNear_.has_value() && *shownNear_ == near &&
        (!near || (QToolTip::isVisible() && QToolTip::text() == shownTip_))) {
        return;
    }
    shownNear_ = near;
    const view::Inspection shown = view::inspectEntry(scene_, near.value_or(0));
    if (near) {
        const double reach = view::kCircleRadius * dpi / kTwipsPerInch;
        const QPointF corner(scene_.ScreenX[*near] * dpi / kTwipsPerInch + reach,
                             scene_.ScreenY[*near] * dpi / kTwipsPerInch + reach);
        shownTip_ =
            QString::fromStdString(view::pointReadout(scene_, facts_, *near, poles->isChecked()));
        QToolTip::showText(picture->mapToGlobal(corner.toPoint()), shownTip_, picture);
    } else {
        QToolTip::hideText();
    }
    for (std::size_t j = 0; j < matrix.size(); ++j) {
        matrix[j]->setText(QString::fromStdString(shown.matrixTexts[j]));
    }
    for (std::size_t j = 0; j < image.size(); ++j) {
        image[j]->setText(QString::fromStdString(shown.imageTexts[j]));
    }
    const QColor tint = qColourOf(shown.tint);
    for (QLabel* label : labels) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, tint);
        label->setPalette(palette);
    }
    lightElementOf(shown.entry);
    if (inspected) {
        inspected(shown.entry);
    }
}

// Across about the vertical axis, then down about the horizontal one, with no tip meanwhile.
void BareWindow::turnByDrag(QPointF way) {
    QToolTip::hideText();
    shownNear_.reset();
    for (const view::ViewTurn& turn :
         {view::ViewTurn{view::TurnAxis::Vertical, way.x() * kDragDegreesPerPixel},
          view::ViewTurn{view::TurnAxis::Horizontal, way.y() * kDragDegreesPerPixel}}) {
        view::turnView(scene_, turn);
        view::turnAxes(axes_, scene_.DegToRad, turn);
    }
    picture->update();
}

void BareWindow::redraw() {
    shownNear_.reset();
    picture->setSwitches({static_cast<std::int16_t>(zoom->value()), poles->isChecked(),
                          lines->isChecked(), members_});
}

}  // namespace bench
