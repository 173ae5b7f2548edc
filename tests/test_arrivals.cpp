// SPDX-License-Identifier: GPL-3.0-or-later
// Customer arrivals: the day's visits and each group's size, money and wishes.
#include "core/gamestate.h"
#include "core/random.h"
#include "shop/shopwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QLineEdit>

using ArrivalsTest = GameTest;

// Sets reputation, the six service boxes and the recommendations, then fixes the seed so the
// random draws come out as the case says. It checks the visit count howmanycome stores and that
// the recommendations are used up.
TEST_F(ArrivalsTest, TheVisitCountFollowsReputationServicesAndRecommendations)
{
    // first and extra are the two draws the count depends on. extra is drawn only when
    // recommendations is nonzero, so it is ignored otherwise.
    struct Case {
        int32_t reputation;
        std::vector<int> services;
        int32_t recommendations;
        int32_t first;      // Random(16)
        int32_t extra;      // Random(recommendations), when there are any
        double visits;
    };
    // The expected visits are the trailing products cut down, not rounded: 3.97 gives 3, 4.57
    // gives 4, 15.57 gives 15 and 0.9 gives 0. For the same reason, 1.9999999999999998 would give
    // 1 where 2 is expected.
    const Case cases[] = {
        {0, {}, 0, 15, 0, 2},                    // 2.0
        {0, {}, 0, 5, 0, 1},                     // 1.0
        {0, {}, 0, 4, 0, 0},                     // 0.9
        {3, {}, 8, 5, 0, 2},                     // (1 + 8/12) x 1.2 is 2, not 1.9999999999999998
        {3, {}, 8, 5, 5, 7},
        {6, {}, 0, 15, 0, 3},                    // 2 x 1.2^3
        {8, {}, 0, 15, 0, 3},                    // 2 x 1.2^3 x 1.15 = 3.97
        {10, {}, 0, 15, 0, 4},                   // 2 x 1.2^3 x 1.15^2 = 4.57
        {0, {0, 1, 2, 3, 4, 5}, 0, 15, 0, 4},    // 2 x 2.004
        {0, {5}, 0, 15, 0, 2},                   // 2.38
        {12, {}, 12, 5, 11, 15},                 // (1 + 1) x 1.2^3 x 1.15^2 + 11 = 15.57
        {300, {0, 1, 2, 3, 4, 5}, 0, 0, 0, 18},  // never more than 18
        {300, {}, 200, 15, 199, 18},
    };
    for (const Case& c : cases) {
        game.reputation = c.reputation;
        // Each box is checked only when its index is listed, so a case never inherits the boxes of
        // the one before.
        for (int i = 0; i < 6; ++i)
            Form2->serviceBoxes[i]->setChecked(std::count(c.services.begin(), c.services.end(), i) > 0);
        // The predicate draws Random(16) and then, only when there are recommendations,
        // Random(recommendations). The chosen seed carries over only if howmanycome draws in that
        // same order.
        seedWhere([&] {
            if (Random(16) != c.first)
                return false;
            return c.recommendations == 0 || Random(c.recommendations) == c.extra;
        });
        // This must be set again for every case, because howmanycome leaves it at 0.
        game.recommendations = c.recommendations;
        Form2->howmanycome();
        EXPECT_EQ(game.customersToday, c.visits) << "reputation " << c.reputation << " first " << c.first;
        EXPECT_EQ(game.recommendations, 0);
    }
}

// Runs makemyday 2500 times for each number of days left and checks that the largest grass and
// piece wishes seen stay at or below a cap and rise above a floor. The caps grow from 600/700 at
// 30 and 29 days to 1000/1000 at 28 and 27, and reach 1200/1200 from 25 days down, with 100000
// days also at 1200.
TEST_F(ArrivalsTest, TheGroupsMoneyDependsOnTheDay)
{
    struct Case {
        double days;
        double grassMax, pieceMax;     // never more (reputation 0)
        double grassOver, pieceOver;   // and something above these comes
    };
    const Case cases[] = {
        {30, 600, 700, 500, 600},   {29, 600, 700, 500, 600},   {28, 1000, 1000, 700, 700},
        {27, 1000, 1000, 700, 700}, {26, 1200, 1000, 1000, 700}, {25, 1200, 1200, 1000, 1000},
        {100000, 1200, 1200, 1000, 1000},
    };
    // A fixed seed makes the maxima reproducible; the floors are only known to hold for this
    // sequence of draws.
    randSeed = 4711;
    for (const Case& c : cases) {
        game.daysLeft = c.days;
        double grassSeen = 0, pieceSeen = 0;
        for (int visit = 0; visit < 2500; ++visit) {
            if (visit % 500 == 0)
                Form8->Memo1->clear(); // a short history keeps the loop quick
            Form2->makemyday();
            grassSeen = std::max(grassSeen, game.customerWantsGrass);
            pieceSeen = std::max(pieceSeen, game.customerWantsPiece);
            // Every wish is a multiple of 10, and every group has 1 to 6 members.
            ASSERT_EQ(std::fmod(game.customerWantsGrass, 10), 0);
            ASSERT_EQ(std::fmod(game.customerWantsPiece, 10), 0);
            ASSERT_GE(game.groupSize, 1);
            ASSERT_LE(game.groupSize, 6);
        }
        EXPECT_LE(grassSeen, c.grassMax) << c.days;
        EXPECT_LE(pieceSeen, c.pieceMax) << c.days;
        EXPECT_GT(grassSeen, c.grassOver) << c.days;
        EXPECT_GT(pieceSeen, c.pieceOver) << c.days;
    }
}

// Each group wants grass only, piece only or both, never neither, in about a 40/40/20 split. The
// group sizes follow the draws given below.
TEST_F(ArrivalsTest, GroupsWantGrassPieceOrBothFortyFortyTwenty)
{
    game.daysLeft = 20;
    randSeed = 17;
    int grassOnly = 0, pieceOnly = 0, both = 0, sizes[7] = {};
    const int n = 6000;
    for (int i = 0; i < n; ++i) {
        if (i % 500 == 0)
            Form8->Memo1->clear();
        Form2->makemyday();
        const bool g = game.customerWantsGrass > 0, p = game.customerWantsPiece > 0;
        ASSERT_TRUE(g || p);
        grassOnly += g && !p;
        pieceOnly += p && !g;
        both += g && p;
        sizes[int(game.groupSize)] += 1;
    }
    EXPECT_NEAR(grassOnly / double(n), 0.4, 0.02);
    EXPECT_NEAR(pieceOnly / double(n), 0.4, 0.02);
    EXPECT_NEAR(both / double(n), 0.2, 0.02);
    // Random(3) + 1, then +1 for each of r < 15, r < 7, r < 2 with r = Random(30)
    EXPECT_NEAR(sizes[1] / double(n), (1.0 / 3) * (15.0 / 30), 0.015);
    EXPECT_NEAR(sizes[6] / double(n), (1.0 / 3) * (2.0 / 30), 0.01);
}

TEST_F(ArrivalsTest, AGoodNameMakesGroupsRicher)
{
    // The bonus adds Random(k) x 10 per row: a group keeps the smallest wish of
    // 10 Gulden only when every bonus draw is 0, so that wish grows rare.
    game.daysLeft = 20;
    // The seed is reset on each call, so every reputation starts from the same sequence of draws.
    // Only the reputation changes what makemyday does with them.
    auto smallestWishes = [](int32_t reputation) {
        game.reputation = reputation;
        randSeed = 2024;
        int count = 0;
        for (int i = 0; i < 4000; ++i) {
            if (i % 500 == 0)
                Form8->Memo1->clear();
            Form2->makemyday();
            count += game.customerWantsGrass == 10;
            count += game.customerWantsPiece == 10;
        }
        return double(count);
    };
    const double plain = smallestWishes(0);
    // A baseline above 100 wishes of 10 keeps the ratios below from resting on a handful of
    // samples.
    ASSERT_GT(plain, 100);
    // One row: about 1 in 2 (the generator's draws are not quite independent).
    const double oneRow = smallestWishes(6) / plain;
    EXPECT_GT(oneRow, 0.3);
    EXPECT_LT(oneRow, 0.8);
    EXPECT_LT(smallestWishes(21) / plain, 0.12); // four rows: about 1 in 24
}

// makewindow writes the greeting in the shop window and appends it to the history after " -", with
// its three lines joined by spaces. A group of one takes its phrase from Random(40) + 1, and
// larger groups from Random(30) + 1. Single guests use "enters" and "wants", while groups use
// "enter" or "appear" and "wanna".
TEST_F(ArrivalsTest, TheShopWindowTellsWhoCameAndWhatTheyWant)
{
    struct Case {
        double size;
        int32_t roll;
        double grass, piece;
        QStringList lines;
    };
    const Case cases[] = {
        {1, 5, 40, 0, {"A dog enters", "and wants to buy", "40 Gulden Grass."}},
        {1, 11, 0, 30, {"A dog enters", "and wants to buy", "30 Gulden Piece."}},
        {1, 13, 20, 10, {"A senior", "and wants to buy", "20 Gulden Grass & 10 Gulden Piece."}},
        {1, 1, 10, 0, {"No Way enters", "and wants to buy", "10 Gulden Grass."}},
        {1, 40, 10, 0, {"A guy enters", "and wants to buy", "10 Gulden Grass."}},
        {3, 9, 250, 40, {"Three Jazz Freaks enter", "and wanna buy", "250 Gulden Grass & 40 Gulden Piece."}},
        {2, 1, 0, 70, {"Two nuclear Physicists enter", "and wanna buy", "70 Gulden Piece."}},
        {4, 6, 0, 70, {"Four Indian Gods appear", "and wanna buy", "70 Gulden Piece."}},
        {6, 30, 1200, 0, {"Six Guys enter", "and wanna buy", "1200 Gulden Grass."}},
    };
    for (const Case& c : cases) {
        game.groupSize = c.size;
        game.customerWantsGrass = c.grass;
        game.customerWantsPiece = c.piece;
        // The seed is chosen so that the first draw makewindow makes is this case's roll.
        seedWhere([&] { return Random(c.size == 1 ? 40 : 30) + 1 == c.roll; });
        Form2->makewindow();
        EXPECT_EQ(Form7->Memo1->lines(), c.lines);
        EXPECT_EQ(Form8->Memo1->lines().last(), QStringLiteral(" -") + c.lines.join(QLatin1Char(' ')));
        // a side the group does not want is closed
        EXPECT_EQ(Form7->ListBox1->isEnabled(), c.grass > 0);
        EXPECT_EQ(Form7->ListBox5->isEnabled(), c.grass > 0);
        EXPECT_EQ(Form7->Edit1->isEnabled(), c.grass > 0);
        EXPECT_EQ(Form7->ListBox2->isEnabled(), c.piece > 0);
        EXPECT_EQ(Form7->ListBox8->isEnabled(), c.piece > 0);
        EXPECT_EQ(Form7->Edit2->isEnabled(), c.piece > 0);
        // Whatever the group wants, the grass amount field starts at "0".
        EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("0"));
    }
}
