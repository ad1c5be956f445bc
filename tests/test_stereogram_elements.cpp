// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include "model/groups/point_group_catalogue.h"
#include "point_group_fixture.h"
#include "view/stereogram/general_position.h"
#include "view/stereogram/stereogram_elements.h"

using model::ExactMatrix;
using model::ExactVec;
using view::stereogram::AxisElement;
using view::stereogram::AxisSymbol;
using view::stereogram::ElementKind;
using view::stereogram::MirrorTrace;
using view::stereogram::PagePoint;
using view::stereogram::StereogramElements;
using view::stereogram::SymbolKind;
using view::stereogram::SymbolPlace;
using view::stereogram::SymbolShape;
using view::stereogram::TraceShape;

Q_DECLARE_METATYPE(ExactMatrix)
Q_DECLARE_METATYPE(ExactVec)
Q_DECLARE_METATYPE(TraceShape)
Q_DECLARE_METATYPE(ElementKind)

namespace {

constexpr double kTolerance = 1e-9;
constexpr double kPi = std::numbers::pi;
// Points along a trace at which it is checked against its plane.
constexpr int kTraceSamples = 16;

const double kHalfRoot2 = std::sqrt(0.5);
const double kTan22_5 = std::sqrt(2.0) - 1;
const double kBodyDiagonal = (std::sqrt(3.0) - 1) / 2;

bool near(double a, double b) {
    return std::abs(a - b) < kTolerance;
}

bool samePlace(const PagePoint& a, const PagePoint& b) {
    return near(a.right, b.right) && near(a.down, b.down);
}

// Whether two angles differ by a whole number of steps.
bool sameModulo(double a, double b, double step) {
    const double steps = (a - b) / step;
    return near(steps, std::round(steps));
}

StereogramElements elementsOf(const QString& group) {
    return view::stereogram::stereogramElements(fixture::pointGroup(group.toStdString()));
}

QString kindName(SymbolKind kind) {
    switch (kind) {
        case SymbolKind::TwoFold:
            return "2";
        case SymbolKind::TwoOverM:
            return "2/m";
        case SymbolKind::ThreeFold:
            return "3";
        case SymbolKind::ThreeBar:
            return "-3";
        case SymbolKind::FourFold:
            return "4";
        case SymbolKind::FourOverM:
            return "4/m";
        case SymbolKind::FourBar:
            return "-4";
        case SymbolKind::SixFold:
            return "6";
        case SymbolKind::SixOverM:
            return "6/m";
        case SymbolKind::SixBar:
            return "-6";
        case SymbolKind::InversionCentre:
            return "-1";
    }
    return {};
}

QString placeName(SymbolPlace place) {
    switch (place) {
        case SymbolPlace::Centre:
            return "centre";
        case SymbolPlace::Primitive:
            return "primitive";
        case SymbolPlace::Inside:
            return "inside";
    }
    return {};
}

// "-3 inside 4/4; 4/m centre 1/1": axes and symbols of each kind at each place, by name.
QString axesSummary(const StereogramElements& elements) {
    std::map<QString, std::pair<int, int>> counts;
    for (const AxisElement& axis : elements.axes) {
        auto& [axes, symbols] = counts[kindName(axis.symbols.front().kind) + " " +
                                       placeName(axis.symbols.front().place)];
        ++axes;
        symbols += static_cast<int>(axis.symbols.size());
    }
    QStringList parts;
    for (const auto& [key, count] : counts) {
        parts << QString("%1 %2/%3").arg(key).arg(count.first).arg(count.second);
    }
    return parts.join("; ");
}

QString centreSummary(const StereogramElements& elements) {
    if (!elements.centre) {
        return "none";
    }
    return elements.centre->drawnAlone ? "alone" : "in the centre's symbol";
}

// The unit direction whose stereographic projection is p, on or above the plane.
std::array<double, 3> unproject(const PagePoint& p) {
    const double x = p.down;
    const double y = p.right;
    const double s = x * x + y * y;
    return {2 * x / (1 + s), 2 * y / (1 + s), (1 - s) / (1 + s)};
}

double dotWith(const ExactVec& n, const std::array<double, 3>& u) {
    return (n[0] * u[0] + n[1] * u[1] + n[2] * u[2]) / std::hypot(n[0], n[1], n[2]);
}

// The directions in which the traces through p run there, in radians from right toward down.
std::vector<double> traceDirectionsAt(const StereogramElements& elements, const PagePoint& p) {
    std::vector<double> directions;
    for (const auto& mirror : elements.mirrors) {
        const MirrorTrace& t = mirror.trace;
        if (!near(dotWith(mirror.normal, unproject(p)), 0)) {
            continue;
        }
        switch (t.shape) {
            case TraceShape::Primitive:
                directions.push_back(std::atan2(p.down, p.right) + kPi / 2);
                break;
            case TraceShape::Diameter:
                directions.push_back(
                    std::atan2(t.to.down - t.from.down, t.to.right - t.from.right));
                break;
            case TraceShape::Arc:
                directions.push_back(std::atan2(p.down - t.centre.down, p.right - t.centre.right) +
                                     kPi / 2);
                break;
        }
    }
    return directions;
}

// The angle between a symbol's mirror lines: it looks the same turned by any multiple of it.
double symmetryStep(SymbolShape shape) {
    switch (shape) {
        case SymbolShape::Lens:
            return kPi / 2;
        case SymbolShape::Triangle:
            return kPi / 3;
        case SymbolShape::Square:
            return kPi / 4;
        case SymbolShape::Hexagon:
            return kPi / 6;
        case SymbolShape::Circle:
            return 0;
    }
    return 0;
}

int indexOf(const std::vector<ExactMatrix>& group, const ExactMatrix& m) {
    return static_cast<int>(std::find(group.begin(), group.end(), m) - group.begin());
}

}  // namespace

class StereogramElementsTest : public QObject {
    Q_OBJECT

private slots:
    // The hexagonal groups as the Tables draw them down c: their mirrors, the primitive heavy
    // or thin, the symbol at the centre, the 2-fold lenses on the primitive, and the marks of
    // (2, 5, 1).
    void hexagonalStereograms_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("mirrors");
        QTest::addColumn<bool>("heavyPrimitive");
        QTest::addColumn<QString>("centre");
        QTest::addColumn<int>("lenses");
        QTest::addColumn<int>("dots");
        QTest::addColumn<int>("circles");
        QTest::addColumn<int>("dotsInCircles");
        QTest::newRow("6/mmm") << "6/mmm" << 7 << true << "6/m" << 12 << 0 << 0 << 12;
        QTest::newRow("-6m2") << "-6m2" << 4 << true << "-6" << 6 << 0 << 0 << 6;
        QTest::newRow("321") << "321" << 0 << false << "3" << 6 << 3 << 3 << 0;
        QTest::newRow("6mm") << "6mm" << 6 << false << "6" << 0 << 12 << 0 << 0;
        QTest::newRow("-3m1") << "-3m1" << 3 << false << "-3" << 6 << 6 << 6 << 0;
    }

    void hexagonalStereograms() {
        QFETCH(QString, group);
        QFETCH(int, mirrors);
        QFETCH(bool, heavyPrimitive);
        QFETCH(QString, centre);
        QFETCH(int, lenses);
        QFETCH(int, dots);
        QFETCH(int, circles);
        QFETCH(int, dotsInCircles);
        const model::PointGroup& g = model::findPointGroup(group.toStdString());
        const StereogramElements elements = view::stereogram::stereogramElements(g);
        QCOMPARE(static_cast<int>(elements.mirrors.size()), mirrors);
        QCOMPARE(elements.heavyPrimitive, heavyPrimitive);
        QString atCentre;
        int onPrimitive = 0;
        for (const AxisElement& axis : elements.axes) {
            for (const AxisSymbol& symbol : axis.symbols) {
                if (symbol.place == SymbolPlace::Centre) {
                    atCentre = kindName(symbol.kind);
                }
                onPrimitive += symbol.place == SymbolPlace::Primitive &&
                               symbol.look.shape == SymbolShape::Lens;
            }
        }
        QCOMPARE(atCentre, centre);
        QCOMPARE(onPrimitive, lenses);
        int dotsAlone = 0;
        int circlesAlone = 0;
        int both = 0;
        for (const auto& mark : view::stereogram::generalPosition(g, {2, 5, 1})) {
            both += mark.dot && mark.circle;
            dotsAlone += mark.dot && !mark.circle;
            circlesAlone += mark.circle && !mark.dot;
        }
        QCOMPARE(dotsAlone, dots);
        QCOMPARE(circlesAlone, circles);
        QCOMPARE(both, dotsInCircles);
    }

    // Each group shows the Tables' mirrors and axis symbols, by kind, count and place.
    void elementsOfTheGroup_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("heavyPrimitive");
        QTest::addColumn<int>("diameters");
        QTest::addColumn<int>("arcs");
        QTest::addColumn<QString>("axes");
        QTest::addColumn<QString>("centre");
        QTest::newRow("m-3m") << "m-3m" << true << 4 << 4
                              << "-3 inside 4/4; 2/m inside 4/4; 2/m primitive 2/4; "
                                 "4/m centre 1/1; 4/m primitive 2/4"
                              << "in the centre's symbol";
        QTest::newRow("4/mmm") << "4/mmm" << true << 4 << 0 << "2/m primitive 4/8; 4/m centre 1/1"
                               << "in the centre's symbol";
        QTest::newRow("23: lenses along x, y and z")
            << "23" << false << 0 << 0 << "2 centre 1/1; 2 primitive 2/4; 3 inside 4/4"
            << "none";
        QTest::newRow("m-3: lenses along x, y and z")
            << "m-3" << true << 2 << 0 << "-3 inside 4/4; 2/m centre 1/1; 2/m primitive 2/4"
            << "in the centre's symbol";
        QTest::newRow("mm2") << "mm2" << false << 2 << 0 << "2 centre 1/1"
                             << "none";
        QTest::newRow("1: a thin primitive alone") << "1" << false << 0 << 0 << ""
                                                   << "none";
        QTest::newRow("-1") << "-1" << false << 0 << 0 << ""
                            << "alone";
        QTest::newRow("m") << "m" << true << 0 << 0 << ""
                           << "none";
        QTest::newRow("2/m along y, the centre apart")
            << "2/m" << false << 1 << 0 << "2/m primitive 1/2"
            << "alone";
        QTest::newRow("-4") << "-4" << false << 0 << 0 << "-4 centre 1/1"
                            << "none";
        QTest::newRow("4/m") << "4/m" << true << 0 << 0 << "4/m centre 1/1"
                             << "in the centre's symbol";
        QTest::newRow("-42m: -4 and 2 make -4")
            << "-42m" << false << 2 << 0 << "-4 centre 1/1; 2 primitive 2/4"
            << "none";
        QTest::newRow("-3 along [111], the centre apart")
            << "-3" << false << 0 << 0 << "-3 inside 1/1"
            << "alone";
        QTest::newRow("432") << "432" << false << 0 << 0
                             << "2 inside 4/4; 2 primitive 2/4; 3 inside 4/4; 4 centre 1/1; "
                                "4 primitive 2/4"
                             << "none";
        QTest::newRow("-43m") << "-43m" << false << 2 << 4
                              << "-4 centre 1/1; -4 primitive 2/4; 3 inside 4/4"
                              << "none";
    }

    void elementsOfTheGroup() {
        QFETCH(QString, group);
        QFETCH(bool, heavyPrimitive);
        QFETCH(int, diameters);
        QFETCH(int, arcs);
        QFETCH(QString, axes);
        QFETCH(QString, centre);
        const StereogramElements elements = elementsOf(group);
        auto traces = [&](TraceShape shape) {
            return std::count_if(elements.mirrors.begin(), elements.mirrors.end(),
                                 [&](const auto& m) { return m.trace.shape == shape; });
        };
        QCOMPARE(elements.heavyPrimitive, heavyPrimitive);
        QCOMPARE(traces(TraceShape::Primitive), heavyPrimitive ? 1 : 0);
        QCOMPARE(traces(TraceShape::Diameter), diameters);
        QCOMPARE(traces(TraceShape::Arc), arcs);
        QCOMPARE(axesSummary(elements), axes);
        QCOMPARE(centreSummary(elements), centre);
    }

    // A mirror's trace is where its plane meets the upper hemisphere: the primitive, a diameter
    // along the plane, or the arc of it inside the primitive through the plane's highest point.
    void mirrorTrace_data() {
        QTest::addColumn<ExactVec>("normal");
        QTest::addColumn<TraceShape>("shape");
        QTest::addColumn<double>("throughRight");  // a place the trace passes through
        QTest::addColumn<double>("throughDown");
        QTest::newRow("normal to z") << ExactVec{0, 0, 1} << TraceShape::Primitive << 0.0 << 1.0;
        QTest::newRow("normal to x, left to right")
            << ExactVec{1, 0, 0} << TraceShape::Diameter << 1.0 << 0.0;
        QTest::newRow("normal to y, top to bottom")
            << ExactVec{0, 1, 0} << TraceShape::Diameter << 0.0 << 1.0;
        QTest::newRow("x,x,z along the diagonal")
            << ExactVec{1, -1, 0} << TraceShape::Diameter << kHalfRoot2 << kHalfRoot2;
        QTest::newRow("-x,y,x above the centre")
            << ExactVec{1, 0, 1} << TraceShape::Arc << 0.0 << -kTan22_5;
        QTest::newRow("x,y,-y left of the centre")
            << ExactVec{0, 1, 1} << TraceShape::Arc << -kTan22_5 << 0.0;
        QTest::newRow("x,y,y right of the centre")
            << ExactVec{0, 1, -1} << TraceShape::Arc << kTan22_5 << 0.0;
    }

    void mirrorTrace() {
        QFETCH(ExactVec, normal);
        QFETCH(TraceShape, shape);
        QFETCH(double, throughRight);
        QFETCH(double, throughDown);
        const MirrorTrace t = view::stereogram::mirrorTrace({static_cast<double>(normal[0]),
                                                             static_cast<double>(normal[1]),
                                                             static_cast<double>(normal[2])});
        QCOMPARE(t.shape, shape);
        std::vector<PagePoint> along;
        for (int i = 0; i <= kTraceSamples; ++i) {
            const double f = static_cast<double>(i) / kTraceSamples;
            if (shape == TraceShape::Diameter) {
                along.push_back({t.from.right + f * (t.to.right - t.from.right),
                                 t.from.down + f * (t.to.down - t.from.down)});
            } else {
                const double a = t.startAngle + f * t.sweepAngle;
                along.push_back({t.centre.right + t.radius * std::cos(a),
                                 t.centre.down + t.radius * std::sin(a)});
            }
        }
        QVERIFY(samePlace(along.front(), t.from));
        QVERIFY(samePlace(along.back(), t.to));
        for (const PagePoint& p : along) {
            QVERIFY2(std::hypot(p.right, p.down) <= 1 + kTolerance, "outside the primitive");
            QVERIFY2(near(dotWith(normal, unproject(p)), 0), "off the plane");
        }
        const PagePoint through{throughRight, throughDown};
        QVERIFY(std::any_of(along.begin(), along.end(),
                            [&](const PagePoint& p) { return samePlace(p, through); }));
    }

    // A mirror plane needs a normal.
    void mirrorTraceOfNoNormal() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, view::stereogram::mirrorTrace({0, 0, 0}));
    }

    // Where an axis symbol stands and how it is turned, as the Tables draw it.
    void symbolPlaceAndAngle_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<ExactVec>("direction");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("angle");
        QTest::newRow("m-3m 4/m at the centre") << "m-3m" << ExactVec{0, 0, 1} << 0.0 << 0.0 << 0.0;
        QTest::newRow("m-3m 4/m along x, at the bottom")
            << "m-3m" << ExactVec{1, 0, 0} << 0.0 << 1.0 << kPi / 2;
        QTest::newRow("m-3m 2/m along [110], bottom right")
            << "m-3m" << ExactVec{1, 1, 0} << kHalfRoot2 << kHalfRoot2 << kPi / 4;
        QTest::newRow("m-3m 2/m along [101], below the centre")
            << "m-3m" << ExactVec{1, 0, 1} << 0.0 << kTan22_5 << kPi / 2;
        QTest::newRow("m-3m -3 along [111], a corner at the centre")
            << "m-3m" << ExactVec{1, 1, 1} << kBodyDiagonal << kBodyDiagonal << -3 * kPi / 4;
        QTest::newRow("m-3m -3 along [-1-11], a corner at the centre")
            << "m-3m" << ExactVec{-1, -1, 1} << -kBodyDiagonal << -kBodyDiagonal << kPi / 4;
        QTest::newRow("23 lens at the centre, left to right")
            << "23" << ExactVec{0, 0, 1} << 0.0 << 0.0 << 0.0;
        QTest::newRow("23 lens along y, at the right")
            << "23" << ExactVec{0, 1, 0} << 1.0 << 0.0 << 0.0;
        QTest::newRow("4/mmm 2/m along [1-10], top right")
            << "4/mmm" << ExactVec{1, -1, 0} << kHalfRoot2 << -kHalfRoot2 << -kPi / 4;
    }

    void symbolPlaceAndAngle() {
        QFETCH(QString, group);
        QFETCH(ExactVec, direction);
        QFETCH(double, right);
        QFETCH(double, down);
        QFETCH(double, angle);
        const StereogramElements elements = elementsOf(group);
        const auto axis =
            std::find_if(elements.axes.begin(), elements.axes.end(),
                         [&](const AxisElement& a) { return a.direction == direction; });
        QVERIFY(axis != elements.axes.end());
        const auto symbol =
            std::find_if(axis->symbols.begin(), axis->symbols.end(), [&](const AxisSymbol& s) {
                return samePlace(s.at, {right, down});
            });
        QVERIFY(symbol != axis->symbols.end());
        QVERIFY2(sameModulo(symbol->angle, angle, 2 * kPi),
                 qPrintable(QString::number(symbol->angle)));
    }

    // Every symbol shares its mirror lines with the great circles of the mirrors through its
    // point, so that it sits square on the lines drawn through it.
    void symbolsSitSquareOnTheirTraces_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("m-3m") << "m-3m";
        QTest::newRow("4/mmm") << "4/mmm";
        QTest::newRow("m-3") << "m-3";
        QTest::newRow("-43m") << "-43m";
        QTest::newRow("-42m") << "-42m";
    }

    void symbolsSitSquareOnTheirTraces() {
        QFETCH(QString, group);
        const StereogramElements elements = elementsOf(group);
        int checked = 0;
        for (const AxisElement& axis : elements.axes) {
            for (const AxisSymbol& s : axis.symbols) {
                const double step = symmetryStep(s.look.shape);
                for (const double direction : traceDirectionsAt(elements, s.at)) {
                    QVERIFY2(sameModulo(s.angle, direction, step),
                             qPrintable(QString("%1 at (%2, %3) turned %4, a trace at %5")
                                            .arg(kindName(s.kind))
                                            .arg(s.at.right)
                                            .arg(s.at.down)
                                            .arg(s.angle)
                                            .arg(direction)));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 0);
    }

    // Away from the centre a lens and a square face along the radius and a triangle points a
    // corner at the centre.
    void symbolsFaceTheCentre_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("m-3m") << "m-3m";
        QTest::newRow("23") << "23";
        QTest::newRow("432") << "432";
    }

    void symbolsFaceTheCentre() {
        QFETCH(QString, group);
        for (const AxisElement& axis : elementsOf(group).axes) {
            for (const AxisSymbol& s : axis.symbols) {
                if (s.place == SymbolPlace::Centre) {
                    QCOMPARE(s.angle, 0.0);
                    continue;
                }
                const double radial = std::atan2(s.at.down, s.at.right);
                if (s.look.shape == SymbolShape::Triangle) {
                    const double corner = 0.01;
                    const PagePoint tip{s.at.right + corner * std::cos(s.angle),
                                        s.at.down + corner * std::sin(s.angle)};
                    QVERIFY(std::hypot(tip.right, tip.down) < std::hypot(s.at.right, s.at.down));
                    QVERIFY(sameModulo(s.angle, radial + kPi, 2 * kPi));
                } else {
                    QVERIFY(sameModulo(s.angle, radial, 2 * kPi));
                }
            }
        }
    }

    // Every operation but the identity has exactly one element, which lists it.
    void everyOperationHasItsElement_data() {
        QTest::addColumn<QString>("group");
        QTest::newRow("m-3m") << "m-3m";
        QTest::newRow("-43m") << "-43m";
        QTest::newRow("-3") << "-3";
        QTest::newRow("1") << "1";
    }

    void everyOperationHasItsElement() {
        QFETCH(QString, group);
        const model::PointGroup& g = fixture::pointGroup(group.toStdString());
        const std::vector<ExactMatrix> ops = fixture::operationsOf(g);
        const StereogramElements elements = view::stereogram::stereogramElements(g);
        QCOMPARE(elements.elementOf.size(), ops.size());
        std::vector<int> listings(ops.size());
        auto count = [&](const std::vector<int>& listed) {
            for (const int op : listed) {
                ++listings[op];
            }
        };
        for (const auto& m : elements.mirrors) {
            count(m.operations);
        }
        for (const auto& a : elements.axes) {
            count(a.operations);
        }
        if (elements.centre) {
            count(elements.centre->operations);
        }
        for (std::size_t op = 0; op < ops.size(); ++op) {
            const bool identity = ops[op] == model::kExactIdentity;
            QCOMPARE(listings[op], identity ? 0 : 1);
            QCOMPARE(elements.elementOf[op].kind == ElementKind::None, identity);
        }
    }

    // Inspecting one operation highlights its own element: its plane, its axis or the centre.
    void operationsOwnElement_data() {
        QTest::addColumn<ExactMatrix>("operation");
        QTest::addColumn<ElementKind>("kind");
        QTest::addColumn<ExactVec>("direction");  // the axis, or the mirror's normal
        QTest::newRow("identity") << model::kExactIdentity << ElementKind::None << ExactVec{};
        QTest::newRow("4+ about z")
            << fixture::kFourPlusZ << ElementKind::Axis << ExactVec{0, 0, 1};
        QTest::newRow("2 about z, the 4-fold's square")
            << fixture::kTwoZ << ElementKind::Axis << ExactVec{0, 0, 1};
        QTest::newRow("-4+ about z, the 4-fold's square")
            << fixture::kFourBarPlusZ << ElementKind::Axis << ExactVec{0, 0, 1};
        QTest::newRow("3+ about [111]")
            << fixture::kThreePlus111 << ElementKind::Axis << ExactVec{1, 1, 1};
        QTest::newRow("2 about [110]")
            << ExactMatrix{0, 1, 0, 1, 0, 0, 0, 0, -1} << ElementKind::Axis << ExactVec{1, 1, 0};
        QTest::newRow("m x,y,0, the primitive")
            << fixture::kMirrorZ << ElementKind::Mirror << ExactVec{0, 0, 1};
        QTest::newRow("m x,x,z") << ExactMatrix{0, 1, 0, 1, 0, 0, 0, 0, 1} << ElementKind::Mirror
                                 << ExactVec{1, -1, 0};
        QTest::newRow("m -x,y,x") << ExactMatrix{0, 0, -1, 0, 1, 0, -1, 0, 0} << ElementKind::Mirror
                                  << ExactVec{1, 0, 1};
        QTest::newRow("-1, the centre") << fixture::kInversion << ElementKind::Centre << ExactVec{};
    }

    void operationsOwnElement() {
        QFETCH(ExactMatrix, operation);
        QFETCH(ElementKind, kind);
        QFETCH(ExactVec, direction);
        const model::PointGroup& g = fixture::pointGroup("m-3m");
        const std::vector<ExactMatrix> ops = fixture::operationsOf(g);
        const StereogramElements elements = view::stereogram::stereogramElements(g);
        const int op = indexOf(ops, operation);
        QVERIFY(op < static_cast<int>(ops.size()));
        const auto element = elements.elementOf[op];
        QCOMPARE(element.kind, kind);
        if (kind == ElementKind::Axis) {
            QCOMPARE(elements.axes[element.index].direction, direction);
        } else if (kind == ElementKind::Mirror) {
            QCOMPARE(elements.mirrors[element.index].normal, direction);
        } else if (kind == ElementKind::Centre) {
            QVERIFY(elements.centre);
            QCOMPARE(elements.centre->symbol.place, SymbolPlace::Centre);
        }
    }
};

QTEST_APPLESS_MAIN(StereogramElementsTest)
#include "test_stereogram_elements.moc"
