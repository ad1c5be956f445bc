// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window/group_chooser.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <algorithm>

#include "model/groups/orientation_words.h"
#include "ui/look/list_popup_style.h"

namespace ui {
namespace {

enum Column { kName, kOrder, kSchoenflies, kOrientation, kColumns };

// Where a row keeps the index of its group; a header keeps none.
constexpr int kGroupRole = Qt::UserRole;
// Rows the open list shows at once; the rest scroll.
constexpr int kVisibleRows = 20;

QString familyHeader(const model::Family& family) {
    return family.kind() == model::AxesKind::Hexagonal
               ? QCoreApplication::translate("GroupChooser", "Hexagonal axes")
               : QCoreApplication::translate("GroupChooser", "Cubic axes");
}

QStandardItem* item(const QString& text, const QString& tip) {
    auto* cell = new QStandardItem(text);
    cell->setToolTip(tip);
    cell->setEditable(false);
    return cell;
}

QStandardItem* header(const QString& text, const QFont& font, const QPalette& palette) {
    auto* cell = new QStandardItem(text);
    QFont bold = font;
    bold.setBold(true);
    cell->setFont(bold);
    // Not chosen, and still drawn in the text colour rather than greyed.
    cell->setFlags(Qt::NoItemFlags);
    cell->setForeground(palette.text());
    return cell;
}

// Typing goes to the first group whose name or Schoenflies symbol starts with what was typed
// within the keyboard's interval: "D6" to 6/mmm's row, "4/m" to 4/mmm's.
class TypeAhead : public QObject {
public:
    TypeAhead(QComboBox* box, std::span<const model::PointGroup> groups)
        : QObject(box), box_(box), groups_(groups) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        if (text.isEmpty() || !text.at(0).isPrint() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0) {
            return false;
        }
        if (!typing_.isValid() || typing_.elapsed() > QApplication::keyboardInputInterval()) {
            typed_.clear();
        }
        typing_.start();
        typed_ += text;
        const int row = rowStartingWith(typed_);
        if (row < 0) {
            return true;
        }
        if (watched == box_->view()) {
            box_->view()->setCurrentIndex(box_->model()->index(row, kName));
        } else {
            box_->setCurrentIndex(row);
        }
        return true;
    }

private:
    int rowStartingWith(const QString& typed) const {
        for (int row = 0; row < box_->count(); ++row) {
            const QVariant group = box_->itemData(row, kGroupRole);
            if (!group.isValid()) {
                continue;
            }
            const model::PointGroup& g = groups_[group.toULongLong()];
            if (QString::fromStdString(g.name).startsWith(typed, Qt::CaseInsensitive) ||
                QString::fromStdString(g.type.schoenflies).startsWith(typed, Qt::CaseInsensitive)) {
                return row;
            }
        }
        return -1;
    }

    QComboBox* box_;
    std::span<const model::PointGroup> groups_;
    QString typed_;
    QElapsedTimer typing_;
};

}  // namespace

void fillGroupChooser(ComboBox& chooser, std::span<const model::PointGroup> groups) {
    QComboBox* box = chooser.widget();
    auto* rows = new QStandardItemModel(0, kColumns, box);
    std::vector<int> headerRows;
    const model::Family* family = nullptr;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const model::PointGroup& group = groups[i];
        if (group.family != family) {
            family = group.family;
            headerRows.push_back(rows->rowCount());
            rows->appendRow({header(familyHeader(*family), box->font(), box->palette())});
        }
        const QString orientation = QString::fromStdString(model::orientationWords(group));
        QStandardItem* name = item(QString::fromStdString(group.name), orientation);
        name->setData(QVariant::fromValue(static_cast<qulonglong>(i)), kGroupRole);
        rows->appendRow({name, item(QString::number(group.order()), orientation),
                         item(QString::fromStdString(group.type.schoenflies), orientation),
                         item(orientation, orientation)});
    }
    // A list this long scrolls, on every desktop, within the screen; the style is the box's
    // before its list is, since the list takes its scroll bar from it.
    auto* style = new ListPopupStyle;
    style->setParent(box);
    box->setStyle(style);
    // A list with columns, wider than the box, so that each row shows whole.
    auto* list = new QTreeView(box);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setAllColumnsShowFocus(true);
    list->setTextElideMode(Qt::ElideNone);
    box->setModel(rows);
    box->setView(list);
    box->setModelColumn(kName);
    box->setMaxVisibleItems(kVisibleRows);
    for (const int row : headerRows) {
        list->setFirstColumnSpanned(row, QModelIndex(), true);
    }
    int width = 0;
    for (int column = 0; column < kColumns; ++column) {
        list->resizeColumnToContents(column);
        width += list->columnWidth(column);
    }
    // As wide as its rows where the screen has room; else as wide as the screen, and the rows
    // scroll across.
    const int wanted =
        width + list->frameWidth() * 2 + list->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The popup's own frame stands round the list.
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const int room = box->screen()->availableGeometry().width() - 2 * frame;
    list->setMinimumWidth(std::min(wanted, room));
    auto* typeAhead = new TypeAhead(box, groups);
    box->installEventFilter(typeAhead);
    list->installEventFilter(typeAhead);
}

std::optional<std::size_t> chosenGroup(const ComboBox& chooser) {
    const QVariant group = chooser.widget()->currentData(kGroupRole);
    if (!group.isValid()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(group.toULongLong());
}

void chooseGroup(ComboBox& chooser, std::size_t group) {
    static_cast<void>(chooser.count());  // its list is made when first used
    const int row =
        chooser.widget()->findData(QVariant::fromValue(static_cast<qulonglong>(group)), kGroupRole);
    if (row >= 0) {
        chooser.widget()->setCurrentIndex(row);
    }
}

}  // namespace ui
