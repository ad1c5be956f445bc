// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "model/groups/group_name.h"

class GroupNameTest : public QObject {
    Q_OBJECT

private slots:
    // What a user types for a group: the list's names, Schoenflies symbols in any case, the
    // older, spaced and full Hermann-Mauguin symbols and the true minus sign; an unknown name
    // chooses nothing but may suggest a close one.
    void typedNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("group");    // empty when refused
        QTest::addColumn<QString>("closest");  // the suggestion of a refusal
        QTest::newRow("the list's name") << "4/mmm" << "4/mmm" << "";
        QTest::newRow("a setting") << "mm2[110]" << "mm2[110]" << "";
        QTest::newRow("hexagonal axes") << "3:H" << "3:H" << "";
        QTest::newRow("hexagonal axes in small letters") << "mmm:h" << "mmm:H" << "";
        QTest::newRow("Oh") << "Oh" << "m-3m" << "";
        QTest::newRow("d4h in small letters") << "d4h" << "4/mmm" << "";
        QTest::newRow("D6h") << "D6h" << "6/mmm" << "";
        QTest::newRow("D3h names -6m2") << "D3h" << "-6m2" << "";
        QTest::newRow("D3 names 321") << "D3" << "321" << "";
        QTest::newRow("C3v names 3m1") << "C3v" << "3m1" << "";
        QTest::newRow("D3d names -3m1") << "D3d" << "-3m1" << "";
        QTest::newRow("C3 in hexagonal axes") << "C3" << "3:H" << "";
        QTest::newRow("S6 for C3i") << "S6" << "-3:H" << "";
        QTest::newRow("C2v in cubic axes") << "C2v" << "mm2" << "";
        QTest::newRow("D2d in cubic axes") << "D2d" << "-42m" << "";
        QTest::newRow("Td") << "TD" << "-43m" << "";
        QTest::newRow("older m3m") << "m3m" << "m-3m" << "";
        QTest::newRow("older m3") << "m3" << "m-3" << "";
        QTest::newRow("spaces") << "4/m m m" << "4/mmm" << "";
        QTest::newRow("full 4/m 2/m 2/m") << "4/m 2/m 2/m" << "4/mmm" << "";
        QTest::newRow("full 4/m -3 2/m") << "4/m -3 2/m" << "m-3m" << "";
        QTest::newRow("full 2/m 2/m 2/m") << "2/m 2/m 2/m" << "mmm" << "";
        QTest::newRow("full 6/m 2/m 2/m") << "6/m 2/m 2/m" << "6/mmm" << "";
        QTest::newRow("full -3 2/m 1") << "-3 2/m 1" << "-3m1" << "";
        QTest::newRow("true minus") << "\u22126m2" << "-6m2" << "";
        QTest::newRow("true minus, spaced") << "m \u22123 m" << "m-3m" << "";
        QTest::newRow("misspelt") << "4mmm" << "" << "4/mmm";
        QTest::newRow("nothing near") << "quartz" << "" << "";
        QTest::newRow("empty") << "" << "" << "";
    }

    void typedNames() {
        QFETCH(QString, typed);
        QFETCH(QString, group);
        QFETCH(QString, closest);
        const model::GroupNameReading read = model::readGroupName(typed.toStdString());
        QCOMPARE(read.group ? QString::fromStdString(read.group->name) : QString(), group);
        QCOMPARE(QString::fromStdString(read.closest.value_or("")), closest);
    }
};

QTEST_APPLESS_MAIN(GroupNameTest)
#include "test_group_name.moc"
