// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>

#include "model/words.h"
#include "point_group_fixture.h"
#include "view/stereogram/stereogram_description.h"

using model::Vec3;

Q_DECLARE_METATYPE(Vec3)

namespace {

std::string described(const QString& group, const Vec3& v) {
    const model::PointGroup& g = fixture::pointGroup(group.toStdString());
    const auto marks = view::stereogram::generalPosition(g, v);
    return view::stereogram::describeStereogram(group.toStdString(),
                                                view::stereogram::stereogramElements(g), marks);
}

// Marks every text that passes through the translation hook.
std::string bracketed(const char*, const char* text) {
    return std::string("<") + text + ">";
}

}  // namespace

class StereogramDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    // A screen reader hears the points, mirrors, axes by place and the centre of what is drawn.
    void description_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<Vec3>("vector");
        QTest::addColumn<QString>("text");
        QTest::newRow("4/mmm general")
            << "4/mmm" << Vec3{1, 2, 3}
            << QStringLiteral(
                   "4/mmm: 16 points, 8 above and 8 below; 5 mirrors, the primitive among them; "
                   "4-fold with a mirror normal to it at the centre along [0 0 1]; 2-fold with a "
                   "mirror normal to it on the primitive along [1 0 0], [0 1 0], [1 1 0] and "
                   "[1 −1 0]; a centre of inversion");
        QTest::newRow("m-3m, zero vector")
            << "m-3m" << Vec3{0, 0, 0}
            << QStringLiteral(
                   "m-3m: the vector is zero, and every image is the centre; 9 mirrors, the "
                   "primitive among them; "
                   "4-fold with a mirror normal to it at the centre along [0 0 1]; 4-fold with a "
                   "mirror normal to it on the primitive along [1 0 0] and [0 1 0]; 2-fold with "
                   "a mirror normal to it on the primitive along [1 1 0] and [1 −1 0]; 3-fold "
                   "rotoinversion inside the primitive along [1 1 1], [1 −1 −1], [−1 1 −1] and "
                   "[−1 −1 1]; 2-fold with a mirror normal to it inside the primitive along "
                   "[1 0 1], [0 1 1], [0 1 −1] and [−1 0 1]; a centre of inversion");
        QTest::newRow("mm2 on the primitive")
            << "mm2" << Vec3{1, 0, 0}
            << QStringLiteral(
                   "mm2: 2 points, 2 on the primitive; 2 mirrors; 2-fold at the centre "
                   "along [0 0 1]");
        QTest::newRow("m, one mirror")
            << "m" << Vec3{1, 2, 3}
            << QStringLiteral("m: 2 points, 1 above and 1 below; 1 mirror, the primitive");
        QTest::newRow("1") << "1" << Vec3{1, 2, 3}
                           << QStringLiteral("1: 1 point, 1 above; no mirrors");
    }

    void description() {
        QFETCH(QString, group);
        QFETCH(Vec3, vector);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(described(group, vector)), text);
    }

    // Every word reaches the user's language through the translation hook; the group's name and
    // the directions are notation and stay as they are.
    void wordsGoThroughTheTranslation() {
        model::setTranslator(bracketed);
        const std::string text = described("-4", {1, 2, 3});
        model::setTranslator(nullptr);
        QCOMPARE(QString::fromStdString(text),
                 QStringLiteral("-4: <4 points>, <<2 above> and <2 below>>; <no mirrors>; "
                                "<<4-fold rotoinversion> at the centre along [0 0 1]>"));
    }
};

QTEST_APPLESS_MAIN(StereogramDescriptionTest)
#include "test_stereogram_description.moc"
