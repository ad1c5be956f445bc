// SPDX-FileCopyrightText: 2026 The Tessivane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QtTest>
#include <vector>

#include "model/operation_table.h"
#include "model/scene_load.h"
#include "view/inspection.h"
#include "view/pick_memo.h"
#include "view/picture.h"
#include "view/rotation.h"

Q_DECLARE_METATYPE(model::Vec3)
Q_DECLARE_METATYPE(view::EntrySet)

namespace {

constexpr float kSide = 7000;
constexpr std::int16_t kFirstZoom = -400;
// The first picture's pole 48, and the last place right of it from which it is picked.
constexpr float kPole48X = 4375;
constexpr float kCentre = 3500;
constexpr float kLastPickOfPole48 = 4639;
// Turns of 5 degrees in a whole turn.
constexpr std::uint64_t kTurnsAround = 72;

// A surface that only has a size, on which a picture stores where its points are.
class SizeOnly : public view::DrawingSurface {
public:
    void clear() override {}
    float outerWidth() const override { return kSide; }
    float outerHeight() const override { return kSide; }
    void circle(float, float, float, model::ColourValue) override {}
    void line(float, float, float, float, model::ColourValue) override {}
    void polygon(std::span<const view::SurfacePoint>, const view::PolygonLook&) override {}
    void text(float, float, float, const std::string&, model::ColourValue) override {}
};

void draw(model::SceneState& state) {
    SizeOnly surface;
    view::drawPicture(state, surface, {kFirstZoom, false, true});
}

model::SceneState drawnScene(const model::Vec3& input) {
    model::SceneState state = model::sceneWithOrbit(input);
    draw(state);
    return state;
}

// The table of `family` put in place of the drawn cubic one, and drawn: past its last entry the
// cubic picture's positions stay, as in the window after a change of family.
model::SceneState drawnAfterCubic(const model::Vec3& input, const model::Family& family) {
    model::SceneState state = drawnScene(input);
    model::changeFamily(state, family);
    draw(state);
    return state;
}

struct Place {
    float x;
    float y;
};

// From `from` in `steps` steps of (dx, dy), the start included.
std::vector<Place> walk(Place from, float dx, float dy, int steps) {
    std::vector<Place> places;
    for (int k = 0; k <= steps; ++k) {
        places.push_back({from.x + k * dx, from.y + k * dy});
    }
    return places;
}

// A twip to and fro beside each point in turn, as a hand resting on it moves.
std::vector<Place> restingOnEachPoint(const model::SceneState& state) {
    std::vector<Place> places;
    for (int i = 0; i < model::entryCount(state); ++i) {
        const auto x = static_cast<float>(state.ScreenX[static_cast<std::size_t>(i)]);
        const auto y = static_cast<float>(state.ScreenY[static_cast<std::size_t>(i)]);
        for (const float aside : {0.0f, 1.0f, 0.0f, -1.0f, 0.0f}) {
            places.push_back({x + aside, y});
        }
    }
    return places;
}

// Beside each place where the cubic picture had a point and the table in use has none.
std::vector<Place> restingWhereTheTableHasNoEntry(const model::SceneState& state) {
    std::vector<Place> places;
    for (auto i = static_cast<std::size_t>(model::entryCount(state)); i < model::kMostEntries;
         ++i) {
        const auto x = static_cast<float>(state.ScreenX[i]);
        const auto y = static_cast<float>(state.ScreenY[i]);
        for (const float aside : {0.0f, 1.0f}) {
            places.push_back({x + aside, y});
        }
    }
    return places;
}

// Every third entry, and the poles, of the cubic table.
view::EntrySet someEntries() {
    const model::SceneState cubic = model::sceneWithOrbit({1, 0, 0});
    view::EntrySet some;
    for (int i = 0; i < model::entryCount(cubic); ++i) {
        some.set(static_cast<std::size_t>(i), i % 3 == 0 || i >= model::firstPoleEntry(cubic));
    }
    return some;
}

}  // namespace

// The pointer's pick without a search while it stays near where the last search was made:
// always the point a search would pick.
class PickMemoTest : public QObject {
    Q_OBJECT

private slots:
    void picksAsTheSearchDoes_data() {
        QTest::addColumn<model::Vec3>("input");
        QTest::addColumn<view::EntrySet>("members");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("hexagonal");
        const model::Vec3 first{2, 5, 1};
        QTest::newRow("resting on each point") << first << view::kAllEntries << "resting" << false;
        QTest::newRow("over pole 48 and out of its reach, by a twip")
            << first << view::kAllEntries << "pole 48" << false;
        QTest::newRow("through the centre, where poles 50 and 51 are as near")
            << first << view::kAllEntries << "centre" << false;
        QTest::newRow("across the whole picture")
            << first << view::kAllEntries << "across" << false;
        QTest::newRow("(1, 1, 1): six entries on every point")
            << model::Vec3{1, 1, 1} << view::kAllEntries << "across" << false;
        QTest::newRow("(1, 1, 1), resting on each point")
            << model::Vec3{1, 1, 1} << view::kAllEntries << "resting" << false;
        QTest::newRow("some entries only") << first << someEntries() << "across" << false;
        QTest::newRow("no entry at all") << first << view::EntrySet() << "across" << false;
        // The hexagonal table's 30 entries after the cubic picture, whose other 24 stay behind.
        QTest::newRow("6/mmm, resting on each point")
            << first << view::kAllEntries << "resting" << true;
        QTest::newRow("6/mmm, across the whole picture")
            << first << view::kAllEntries << "across" << true;
        QTest::newRow("6/mmm, where only the cubic table had points")
            << first << view::kAllEntries << "past the table" << true;
    }

    // Along each path the pointer picks, at every place, the point a search there picks.
    void picksAsTheSearchDoes() {
        QFETCH(model::Vec3, input);
        QFETCH(view::EntrySet, members);
        QFETCH(QString, path);
        QFETCH(bool, hexagonal);
        const model::SceneState state =
            hexagonal ? drawnAfterCubic(input, model::hexagonalAxes()) : drawnScene(input);
        const std::vector<Place> places =
            path == "resting"          ? restingOnEachPoint(state)
            : path == "past the table" ? restingWhereTheTableHasNoEntry(state)
            : path == "pole 48"        ? walk({kPole48X - 300, kCentre}, 1, 0, 620)
            : path == "centre"         ? walk({kCentre - 40, kCentre - 40}, 1, 1, 80)
                                       : walk({0, 0}, 7, 6.5f, 1000);
        view::PickMemo memo;
        for (const Place& at : places) {
            QCOMPARE(memo.pick(state, kSide, at.x, at.y, members, 1),
                     view::pointWithinReach(state, kSide, at.x, at.y, members));
        }
    }

    // The very edge of the reach holds after a search nearby: pole 48 from 264 twips, nothing
    // from 265.
    void pickEndsAtTheEdgeOfTheReach() {
        const model::SceneState state = drawnScene({2, 5, 1});
        view::PickMemo memo;
        QCOMPARE(memo.pick(state, kSide, kLastPickOfPole48 - 1, kCentre, view::kAllEntries, 1),
                 std::optional<std::int16_t>(48));
        QCOMPARE(memo.pick(state, kSide, kLastPickOfPole48, kCentre, view::kAllEntries, 1),
                 std::optional<std::int16_t>(48));
        QCOMPARE(memo.pick(state, kSide, kLastPickOfPole48 + 1, kCentre, view::kAllEntries, 1),
                 std::nullopt);
    }

    // Under other members, as another point group has, the point of a non-member is passed over.
    void otherMembersAreSearchedAnew() {
        const model::SceneState state = drawnScene({2, 5, 1});
        const auto x = static_cast<float>(state.ScreenX[13]);
        const auto y = static_cast<float>(state.ScreenY[13]);
        view::EntrySet without13 = view::kAllEntries;
        without13.reset(13);
        view::PickMemo memo;
        QCOMPARE(memo.pick(state, kSide, x, y, view::kAllEntries, 1),
                 std::optional<std::int16_t>(13));
        QCOMPARE(memo.pick(state, kSide, x + 1, y, without13, 1),
                 view::pointWithinReach(state, kSide, x + 1, y, without13));
    }

    void newPictureIsSearchedAnew_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("otherFamily");
        QTest::newRow("turned to the left") << 13 << false;
        // Where the cubic pole 48 stood, the hexagonal table's pole is entry 24.
        QTest::newRow("the hexagonal table in place of the cubic one") << 48 << true;
    }

    // After a new picture, counted anew, another point stands under the pointer resting where
    // it was: the pointer picks that one.
    void newPictureIsSearchedAnew() {
        QFETCH(int, entry);
        QFETCH(bool, otherFamily);
        model::SceneState state = drawnScene({2, 5, 1});
        const auto x = static_cast<float>(state.ScreenX[static_cast<std::size_t>(entry)]);
        const auto y = static_cast<float>(state.ScreenY[static_cast<std::size_t>(entry)]);
        view::PickMemo memo;
        QCOMPARE(memo.pick(state, kSide, x, y, view::kAllEntries, 1),
                 std::optional<std::int16_t>(entry));
        const auto anotherPoint = [&] {
            const std::optional<std::int16_t> near = view::pointWithinReach(state, kSide, x + 1, y);
            return near && *near != entry;
        };
        std::uint64_t picture = 1;
        if (otherFamily) {
            model::changeFamily(state, model::hexagonalAxes());
            draw(state);
            ++picture;
        }
        // Turned to the left until another point is under the pointer.
        while (!anotherPoint()) {
            QVERIFY(picture < kTurnsAround);
            view::turnView(state, 0);
            draw(state);
            ++picture;
        }
        QCOMPARE(memo.pick(state, kSide, x + 1, y, view::kAllEntries, picture),
                 view::pointWithinReach(state, kSide, x + 1, y));
    }
};

QTEST_MAIN(PickMemoTest)
#include "test_pick_memo.moc"
