// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QAccessibleInterface>
#include <QtTest>
#include <map>

#include "form_fixture.h"

namespace {

struct Spoken {
    QString name;
    QAccessible::Role role;
    QString shortcut;
};

// Every control of the window's accessible tree by its design name, however deep it sits.
void collect(QAccessibleInterface* node, std::map<QString, Spoken>& found, QStringList& unnamed) {
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (child == nullptr) {
            continue;
        }
        const QString id = child->object() != nullptr ? child->object()->objectName() : QString();
        const QString name = child->text(QAccessible::Name);
        if (name.trimmed().isEmpty()) {
            unnamed << (id.isEmpty() ? QString("a child of %1").arg(node->text(QAccessible::Name))
                                     : id);
        }
        if (!id.isEmpty()) {
            found[id] = {name, child->role(), child->text(QAccessible::Accelerator)};
        }
        collect(child, found, unnamed);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        form_ = std::make_unique<ui::Form1>();
        QVERIFY(openAndWaitForFirstPicture(*form_));
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(form_->window().widget());
        QVERIFY(window != nullptr);
        collect(window, found_, unnamed_);
    }

    void cleanupTestCase() { form_.reset(); }

    // A screen reader announces the window by its caption.
    void windowIsNamedByItsCaption() {
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(form_->window().widget());
        QCOMPARE(window->text(QAccessible::Name), QString(TESSIVANE_CAPTION));
    }

    // No control is announced without a name.
    void noControlLacksAName() {
        QVERIFY2(unnamed_.isEmpty(), qPrintable(unnamed_.join(", ")));
        // The 28 controls of the design and the point group chooser, each once; the timer has
        // no place in the tree.
        QCOMPARE(found_.size(), std::size_t{29});
    }

    // Each control is announced by its role, or by its caption with its Alt shortcut.
    void names_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("shortcut");
        for (int k = 0; k < 9; ++k) {
            QTest::addRow("EM(%d)", k)
                << QString("EM(%1)").arg(k)
                << QString("Matrix row %1 column %2").arg(k / 3 + 1).arg(k % 3 + 1)
                << int(QAccessible::EditableText) << "";
        }
        const char* axis[] = {"X", "Y", "Z"};
        for (int i = 0; i < 3; ++i) {
            QTest::addRow("inXYZ(%d)", i)
                << QString("inXYZ(%1)").arg(i) << QString("Input %1").arg(axis[i])
                << int(QAccessible::EditableText) << "";
            QTest::addRow("inXYZdushLBL(%d)", i)
                << QString("inXYZdushLBL(%1)").arg(i) << QString("Axis label %1").arg(axis[i])
                << int(QAccessible::StaticText) << "";
            QTest::addRow("DushXYZ(%d)", i)
                << QString("DushXYZ(%1)").arg(i) << QString("Image %1").arg(axis[i])
                << int(QAccessible::EditableText) << "";
        }
        QTest::newRow("picture") << "Pic1"
                                 << "Picture" << int(QAccessible::Client) << "";
        QTest::newRow("zoom") << "ZoomHSB"
                              << "Zoom" << int(QAccessible::ScrollBar) << "";
        QTest::newRow("Left") << "RollBTN(0)"
                              << "Left L" << int(QAccessible::Button) << "Alt+L";
        QTest::newRow("Right") << "RollBTN(1)"
                               << "Right R" << int(QAccessible::Button) << "Alt+R";
        QTest::newRow("Up") << "RollBTN(2)"
                            << "Up U" << int(QAccessible::Button) << "Alt+U";
        QTest::newRow("Down") << "RollBTN(3)"
                              << "Down D" << int(QAccessible::Button) << "Alt+D";
        QTest::newRow("Fix") << "XYZreflexBTN"
                             << "Fix F" << int(QAccessible::Button) << "Alt+F";
        QTest::newRow("Exit") << "ExitBTN"
                              << "Exit X" << int(QAccessible::Button) << "Alt+X";
        QTest::newRow("lines") << "LinePermitCHK"
                               << "Center Lines" << int(QAccessible::CheckBox) << "";
        QTest::newRow("poles") << "XYZpolepointpermitCHK"
                               << "DispPolePoint" << int(QAccessible::CheckBox) << "";
        QTest::newRow("point group") << "PointGroupCMB"
                                     << "Point group" << int(QAccessible::ComboBox) << "";
    }

    void names() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, shortcut);
        QVERIFY2(found_.count(control) == 1, qPrintable(control + " is not in the tree"));
        const Spoken& spoken = found_.at(control);
        QCOMPARE(spoken.name, name);
        QCOMPARE(int(spoken.role), role);
        QCOMPARE(spoken.shortcut, shortcut);
    }

private:
    std::unique_ptr<ui::Form1> form_;
    std::map<QString, Spoken> found_;
    QStringList unnamed_;
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
