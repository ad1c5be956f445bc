// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <string>
#include <vector>

#include "model/closest_name.h"

// The "did you mean" of a refused name: the near known name it offers, or none.
class ClosestNameTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before offersTheNearestName and feeds that slot one row at a time, pairing
    // the two by the _data suffix.
    void offersTheNearestName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("known");
        QTest::addColumn<QString>("offered");  // empty for none

        const QStringList groups{"m-3m", "4/mmm", "4mm", "432", "23", "-43m", "mm2[110]"};
        QTest::newRow("a known name, nothing to offer") << "4mm" << groups << QString();
        QTest::newRow("another case") << "M-3M" << groups << "m-3m";
        // From "4mmm", inserting the slash and dropping an m both take one edit, so "4/mmm" wins
        // over "4mm" by standing earlier in the list.
        QTest::newRow("a letter dropped, the first of two as near") << "4mmm" << groups << "4/mmm";
        QTest::newRow("two neighbours swapped") << "m3-m" << groups << "m-3m";
        QTest::newRow("a letter added") << "mm2[1100]" << groups << "mm2[110]";
        // "polts" is one replaced letter from "poles" but two edits from "points", so a search
        // that stops at the first near name fails here.
        QTest::newRow("the nearer of two, listed second")
            << "polts" << QStringList{"points", "poles"} << "poles";
        QTest::newRow("too far for a short name") << "6" << groups << QString();
        QTest::newRow("a third of a long name apart")
            << "ponts" << QStringList{"poles", "points"} << "points";
        QTest::newRow("nothing typed") << "" << groups << QString();
        QTest::newRow("a long text, compared with none")
            << QString(100000, 'm') << groups << QString();
    }

    void offersTheNearestName() {
        QFETCH(QString, typed);
        QFETCH(QStringList, known);
        QFETCH(QString, offered);
        std::vector<std::string> names;
        for (const QString& name : known) {
            names.push_back(name.toStdString());
        }
        const std::optional<std::string> closest = model::closestName(typed.toStdString(), names);
        // Presence is compared first: a failed QCOMPARE leaves the slot, and the dereference below
        // needs a value.
        QCOMPARE(closest.has_value(), !offered.isEmpty());
        if (closest) {
            QCOMPARE(QString::fromStdString(*closest), offered);
        }
    }
};

// The class sits in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(ClosestNameTest)
#include "test_closest_name.moc"
