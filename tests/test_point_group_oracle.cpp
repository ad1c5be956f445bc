// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <spglib.h>

#include <QtTest>
#include <vector>

#include "model/groups/point_group_catalogue.h"

namespace {

// The symbol spglib gives the group, from its integer matrices in the family's own axes.
QString spglibSymbol(const model::PointGroup& group) {
    std::vector<std::array<std::array<int, 3>, 3>> rotations;
    for (int k = 0; k < group.order(); ++k) {
        const model::ExactMatrix& w = group.operation(k);
        rotations.push_back({{{w[0], w[1], w[2]}, {w[3], w[4], w[5]}, {w[6], w[7], w[8]}}});
    }
    char symbol[6] = {};
    int transformation[3][3] = {};
    // spglib's rows of three are laid out as the arrays here are.
    spg_get_pointgroup(symbol, transformation, reinterpret_cast<int(*)[3][3]>(rotations.data()),
                       static_cast<int>(rotations.size()));
    return QString::fromLatin1(symbol).trimmed();
}

}  // namespace

class PointGroupOracleTest : public QObject {
    Q_OBJECT

private slots:
    // Every class of both families is the type an independent library finds for its operations.
    void everyClassHasSpglibsType_data() {
        QTest::addColumn<QString>("group");
        for (const model::PointGroup& g : model::pointGroups()) {
            QTest::newRow(g.name.c_str()) << QString::fromStdString(g.name);
        }
    }

    void everyClassHasSpglibsType() {
        QFETCH(QString, group);
        const model::PointGroup& g = model::findPointGroup(group.toStdString());
        QCOMPARE(spglibSymbol(g), QString::fromStdString(g.type.symbol));
    }

    // The two families between them hold all 32 types.
    void bothFamiliesHoldAllThirtyTwoTypes() {
        QSet<QString> types;
        for (const model::PointGroup& g : model::pointGroups()) {
            types.insert(spglibSymbol(g));
        }
        QCOMPARE(types.size(), 32);
    }
};

QTEST_APPLESS_MAIN(PointGroupOracleTest)
#include "test_point_group_oracle.moc"
