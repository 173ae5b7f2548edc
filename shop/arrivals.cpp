// SPDX-License-Identifier: GPL-3.0-or-later
// Customer arrivals: how many groups come today, and who each group is.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "shop/shopwindow.h"
#include "supply/service.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCheckBox>

void TForm2::howmanycome()
{
    game.customersToday = 0;
    // With a draw of 0 and no recommendations this starts at 0.5; each 12 recommendations add 1
    // before the factors below multiply it.
    double v = (Random(16) + 5) / 10.0 + game.recommendations / 12.0;

    // A better reputation brings more people: one factor per threshold passed.
    struct Threshold {
        int32_t above;
        double factor;
    };
    static constexpr Threshold thresholds[] = {
        {2, 1.2},   {3, 1.2},   {5, 1.2},   {7, 1.15},  {9, 1.15},  {12, 1.15}, {15, 1.15}, {18, 1.15},
        {22, 1.15}, {25, 1.15}, {28, 1.15}, {30, 1.1},  {40, 1.1},  {50, 1.1},  {60, 1.1},  {70, 1.1},
        {80, 1.1},  {90, 1.1},  {100, 1.1}, {130, 1.3}, {160, 1.3}, {250, 1.3},
    };
    // The factors compound for every threshold passed. With reputation 10, the thresholds 2, 3 and
    // 5 (1.2 each) and 7 and 9 (1.15 each) pass, so v is multiplied by 1.728 × 1.3225, about 2.29.
    for (const Threshold& t : thresholds)
        if (game.reputation > t.above)
            v *= t.factor;
    // Each of the six service boxes that is checked multiplies v by the factor of the service at
    // the same index in kServices.
    for (int i = 0; i < 6; ++i)
        if (serviceBoxes[i]->isChecked())
            v *= kServices[i].factor;
    if (game.recommendations != 0)
        v += Random(game.recommendations);

    // However high the reputation, services and recommendations push v, no more than 18 groups
    // come in a day.
    game.customersToday = std::min(IntNear(v), 18.0);
    // The recommendations feed only this one count, both in the base and in the extra draw, so
    // they are used up here.
    game.recommendations = 0;
}

namespace {

// One step of a money cascade: it draws when the roll is below `below`
// (0 = always) and the day is none of the excluded ones.
struct MoneyStep {
    double below;
    int32_t n;
    double notOnDaysFrom; // excluded: daysLeft from this up to 30; 0 = no day excluded
};

// The steps are tried in order and a later step that passes overwrites the money, so the last
// passing step decides. The wish is always a multiple of 10.
double wishFor(const MoneyStep (&steps)[9])
{
    // With the grass table, a roll of 11 passes the steps below 16 and below 12 but not the one
    // below 10, so the money comes from Random(30). A step excluded from day 29 is skipped while
    // daysLeft is 29 or 30.
    const double roll = Random(30) + 1;
    double money = 0;
    for (const MoneyStep& s : steps) {
        const bool rollOk = s.below == 0 || roll < s.below;
        const bool dayOk = s.notOnDaysFrom == 0 || game.daysLeft < s.notOnDaysFrom || game.daysLeft > 30;
        if (rollOk && dayOk)
            money = (Random(s.n) + 1) * 10;
    }
    return money;
}

constexpr MoneyStep kGrassMoney[9] = {
    {0, 10, 0}, {16, 20, 0}, {12, 30, 0}, {10, 40, 0}, {8, 50, 0}, {5, 60, 0},
    {4, 70, 29}, {3, 100, 29}, {2, 120, 27},
};
constexpr MoneyStep kPieceMoney[9] = {
    {0, 10, 0}, {16, 20, 0}, {12, 30, 0}, {9, 40, 0}, {6, 50, 0}, {5, 60, 0},
    {4, 70, 0}, {3, 100, 29}, {2, 120, 26},
};

} // namespace

void TForm2::makemyday()
{
    Form7->recommendDivisor = 0;
    Form7->reputationDivisor = 0;

    game.groupSize = Random(3) + 1;
    const int32_t r = Random(30);
    // A smaller r passes more comparisons: r = 1 adds 3, r = 10 adds 1, and r of 15 or more adds
    // nothing.
    game.groupSize += (r < 15) + (r < 7) + (r < 2);

    game.customerWantsGrass = wishFor(kGrassMoney);
    game.customerWantsPiece = wishFor(kPieceMoney);

    // A good name makes the groups richer.
    struct Bonus {
        int32_t above, k;
    };
    static constexpr Bonus bonuses[] = {{5, 2}, {10, 3}, {15, 2}, {20, 2}};
    // The bonuses add up. With reputation 12, both the bonus above 5 and the bonus above 10 apply
    // to each wish.
    for (const Bonus& b : bonuses) {
        if (game.reputation > b.above) {
            game.customerWantsGrass += Random(b.k) * 10;
            game.customerWantsPiece += Random(b.k) * 10;
        }
    }

    const int32_t m = Random(10);
    // At most one wish is cleared: 0..3 drops the piece, 4..7 drops the grass, and higher draws
    // keep both.
    if (m <= 3)
        game.customerWantsPiece = 0;
    else if (m <= 7)
        game.customerWantsGrass = 0;

    makewindow();
}

void TForm2::makewindow()
{
    Memo* lines = Form7->Memo1;
    lines->clear();
    if (game.groupSize == 1) {
        static const char* const who[16] = {
            "No Way enters",         "An alien enters",        "A priest enters",
            "A black knight enters", "A dog enters",           "A chick enters",
            "A fullthrootle enters", "An unknown politican enters", "A blooming tree enters",
            "An army enters",        "A dog enters",           "A zombie enters",
            "A senior",              "A jedi enters",          "A disco guy enters",
            "A guy enters",
        };
        const int32_t roll = Random(40) + 1;
        // Rolls of 16 and above all pick the last entry, so it comes up far more often than the
        // others.
        lines->add(QString::fromLatin1(who[std::min(roll, 16) - 1]));
        lines->add(QStringLiteral("and wants to buy"));
    } else {
        static const char* const numbers[7] = {"", "", "Two", "Three", "Four", "Five", "Six"};
        static const char* const what[11] = {
            " nuclear Physicists enter", " Aliens land",       " Bugs enter",  " Ducks enter",
            " Doktors enter",            " Indian Gods appear", " Hot Gals enter", " Clowns enter",
            " Jazz Freaks enter",        " Strange Guys enter", " Guys enter",
        };
        const int32_t roll = Random(30) + 1;
        // The clamp keeps the index within the seven entries of numbers, so its two empty entries
        // are never used.
        const int size = std::clamp(int(game.groupSize), 2, 6);
        lines->add(QString::fromLatin1(numbers[size]) + QString::fromLatin1(what[std::min(roll, 11) - 1]));
        lines->add(QStringLiteral("and wanna buy"));
    }
    const QString grass = num(game.customerWantsGrass) + QStringLiteral(" Gulden Grass");
    const QString piece = num(game.customerWantsPiece) + QStringLiteral(" Gulden Piece.");
    // When neither wish is above zero, the piece line is shown.
    if (game.customerWantsGrass > 0 && game.customerWantsPiece > 0)
        lines->add(grass + QStringLiteral(" & ") + piece);
    else if (game.customerWantsGrass > 0)
        lines->add(grass + QStringLiteral("."));
    else
        lines->add(piece);

    const QStringList memo = lines->lines();
    // value() gives an empty string for a missing line, so the history line is still written.
    Form8->Memo1->add(QStringLiteral(" -") + memo.value(0) + QStringLiteral(" ") + memo.value(1) + QStringLiteral(" ")
                      + memo.value(2));

    TForm7* shop = Form7;
    const bool grassWanted = game.customerWantsGrass >= 1, pieceWanted = game.customerWantsPiece >= 1;
    for (QWidget* w : std::initializer_list<QWidget*>{shop->ListBox1, shop->ListBox5, shop->ListBox7, shop->Edit1})
        w->setEnabled(grassWanted);
    for (QWidget* w : std::initializer_list<QWidget*>{shop->ListBox2, shop->ListBox6, shop->ListBox8, shop->Edit2})
        w->setEnabled(pieceWanted);
    shop->Edit1->setText(QStringLiteral("0"));
    shop->Edit2->setText(QStringLiteral("0"));

    // clearall empties the kind lists that dopiece and dograss then rebuild. Reversing the order
    // would lose the rows just written.
    shop->clearall();
    shop->dopiece();
    shop->dograss();
}
