// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/toolkit/combo_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QSignalBlocker>

namespace ui {
namespace {

class NamedComboBoxAccess : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccess(NamedComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return static_cast<const QComboBox*>(widget())->currentText();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* namedComboBoxAccess(const QString& className, QObject* object) {
    if (className == QLatin1String("ui::NamedComboBox") && object->isWidgetType()) {
        return new NamedComboBoxAccess(static_cast<NamedComboBox*>(object));
    }
    return nullptr;
}

}  // namespace

NamedComboBox::NamedComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(namedComboBoxAccess);
        return true;
    }();
    static_cast<void>(installed);
}

ComboBox::ComboBox(Window& window, const std::string& name) : ControlOf(window, name) {
    widget()->setFocusPolicy(Qt::StrongFocus);
}

void ComboBox::fillWhenFirstUsed(const std::string& first, std::function<void()> fill) {
    {
        const QSignalBlocker quiet(widget());
        widget()->clear();
        widget()->addItem(QString::fromStdString(first));
    }
    fill_ = std::move(fill);
    first_ = first;
    widget()->installEventFilter(this);
}

void ComboBox::fillNow() const {
    if (!fill_) {
        return;
    }
    const std::function<void()> fill = std::move(fill_);
    fill_ = nullptr;
    widget()->removeEventFilter(const_cast<ComboBox*>(this));
    const QSignalBlocker quiet(widget());
    fill();
    const int chosen = widget()->findText(QString::fromStdString(first_));
    widget()->setCurrentIndex(chosen >= 0 ? chosen : 0);
}

bool ComboBox::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
            fillNow();
            break;
        default:
            break;
    }
    return false;
}

int ComboBox::count() const {
    fillNow();
    return widget()->count();
}

std::int16_t ComboBox::listIndex() const {
    return static_cast<std::int16_t>(widget()->currentIndex());
}

void ComboBox::setListIndex(std::int16_t index) {
    fillNow();
    widget()->setCurrentIndex(index);
}

}  // namespace ui
