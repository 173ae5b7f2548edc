// A whole game played by a scripted player through the windows, with the
// books checked after every visit and every day.
#include "core/account.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/numbers.h"
#include "core/razzia.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "shop/shopwindow.h"
#include "supply/growwindow.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/controls.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabBar>

namespace {

// The catalogue entry a list row names: a bought kind by its name, otherwise
// the home-grown stock, which the shop names by its grade label.
int kindNamed(const QString& name)
{
    for (int k = 1; k <= kBuyableKinds; ++k)
        if (StrainCatalogue[k].name == name)
            return k;
    return kHomegrown;
}

std::array<double, 24> stocks()
{
    std::array<double, 24> s{};
    for (int k = 1; k <= kHomegrown; ++k)
        s[size_t(k)] = StrainCatalogue[k].stock;
    return s;
}

} // namespace

// A game: the clock time that seeds it, and how many overtime days the player risks.
using GameSetting = std::pair<qint64, int>;

class WholeGameTest : public GameTest, public ::testing::WithParamInterface<GameSetting> {
protected:
    // What happened today, as the player saw it.
    struct Day {
        double takings = 0;
        int visits = 0;
        bool razzia = false;
        QStringList account;
    };
    Day today;
    int visitsServed = 0;

    void SetUp() override
    {
        GameTest::SetUp();
        script(Form7, [this] { serve(); });
        script(Form14, [this] {
            today.account = Form14->Memo1->lines();
            Form14->Memo1Click();
        });
        script(Form12, [this] {
            today.razzia = true;
            for (int tick = 0; tick < 12; ++tick)
                Form12->Timer1Timer();
        });
        script(Form5, [this] { tendGrowWindow(); });
    }

    // One visit: the player picks the kind with the most stock on each side the
    // group wants and weighs out grams by the "10 Gulden, about 1 g" rule of
    // thumb, sometimes generously, sometimes too little; every fifth group is
    // sent away honestly.
    void serve()
    {
        ++today.visits;
        const int mode = lazy ? 4 : visitsServed++ % 5;
        const auto before = stocks();
        const double incomeBefore = game.dayIncome, soldBefore = game.gramsSoldTotal;
        const double wantsGrass = game.customerWantsGrass, wantsPiece = game.customerWantsPiece;
        if (mode == 4) {
            Form7->Button2->click();
            EXPECT_EQ(stocks(), before);
            EXPECT_EQ(game.dayIncome, incomeBefore);
            return;
        }
        const double share[4] = {4.0, 3.0, 2.0, 0.5};
        struct Offer {
            int kind = 0;
            double grams = 0;
        };
        auto weighOut = [&](ListBox* names, ListBox* amounts, Field* grams, QPushButton* plus, QPushButton* plus10,
                            double wants) {
            Offer offer;
            if (wants < 1 || names->count() == 0)
                return offer;
            int best = 0;
            for (int r = 1; r < amounts->count(); ++r)
                if (amounts->row(r).toDouble() > amounts->row(best).toDouble())
                    best = r;
            names->setCurrentRow(best);
            names->onClick(); // the player's click on the row
            const double target = std::floor(wants / 10 * share[mode]);
            for (int press = 0; press < 400 && grams->text().toDouble() + 10 <= target; ++press)
                plus10->click();
            for (int press = 0; press < 10 && grams->text().toDouble() < target; ++press)
                plus->click();
            offer.kind = kindNamed(names->row(best));
            offer.grams = grams->text().toDouble();
            EXPECT_LE(offer.grams, before[size_t(offer.kind)]);
            return offer;
        };
        const Offer grass = weighOut(Form7->ListBox1, Form7->ListBox5, Form7->Edit1, Form7->Button5, Form7->Button11, wantsGrass);
        const Offer piece = weighOut(Form7->ListBox2, Form7->ListBox6, Form7->Edit2, Form7->Button7, Form7->Button9, wantsPiece);
        Form7->Button1->click();

        auto expected = before;
        if (game.dayIncome != incomeBefore) {
            // a deal: the group paid all it brought and took exactly what was weighed out
            EXPECT_EQ(game.dayIncome - incomeBefore, wantsGrass + wantsPiece);
            expected[size_t(grass.kind)] -= grass.grams;
            expected[size_t(piece.kind)] -= piece.grams;
            EXPECT_EQ(game.gramsSoldTotal - soldBefore, grass.grams + piece.grams);
            today.takings += wantsGrass + wantsPiece;
        } else {
            EXPECT_EQ(game.gramsSoldTotal, soldBefore);
        }
        expected[0] = 0;
        EXPECT_EQ(stocks(), expected);
    }

    // Keeps Grass and Piece in stock: of the missing type, the kind whose price
    // times grade is lowest (the grams a group expects grow with the grade).
    void restock()
    {
        if (game.daysLeft < 1 || game.money < 200)
            return;
        const bool needGrass = stockTotal(0) < 150, needPiece = stockTotal(1) < 150;
        if (!needGrass && !needPiece && game.daysLeft != 30)
            return;
        Form2->Button2->click(); // open the buy panel
        for (const char* type : {"Grass", "Piece"}) {
            if (game.daysLeft != 30 && !(QString::fromLatin1(type) == "Grass" ? needGrass : needPiece))
                continue;
            int bestTab = -1, bestRow = -1;
            double bestPrice = 0, bestCost = 1e12;
            for (int t = 0; t < Form2->TabControl1->count(); ++t) {
                Form2->TabControl1->setCurrentIndex(t);
                for (int r = 0; r < Form2->ListBox1->count(); ++r) {
                    const double price = Form2->ListBox2->row(r).toDouble();
                    const double cost = price * StrainCatalogue[kindNamed(Form2->ListBox1->row(r))].qualityGrade;
                    if (Form2->ListBox3->row(r) == QString::fromLatin1(type) && cost < bestCost) {
                        bestCost = cost;
                        bestPrice = price;
                        bestTab = t;
                        bestRow = r;
                    }
                }
            }
            if (bestTab < 0)
                continue;
            Form2->TabControl1->setCurrentIndex(bestTab);
            Form2->ListBox1->setCurrentRow(bestRow);
            Form2->ListBox1->onClick();
            const int k = kindNamed(Form2->ListBox1->row(bestRow));
            const double moneyBefore = game.money, stockBefore = StrainCatalogue[k].stock;
            // on the first day one unit of each type; later up to three, keeping some cash
            const int most = game.daysLeft == 30 ? 1 : 3;
            for (int unit = 0; unit < most && (Form2->SpinEdit1->value() + 1) * bestPrice <= game.money - 80; ++unit)
                Form2->SpinEdit1->stepUp();
            const int units = Form2->SpinEdit1->value();
            if (units == 0)
                continue;
            Form2->Button6->click(); // "Buy that"
            EXPECT_EQ(game.money, moneyBefore - units * bestPrice);
            EXPECT_EQ(StrainCatalogue[k].stock, stockBefore + units * 100);
        }
        Form2->Button2->click(); // close it
    }

    void setServices(const std::vector<int>& ticked)
    {
        Form2->Button3->click();
        for (int i = 0; i < 6; ++i) {
            const bool want = std::count(ticked.begin(), ticked.end(), i) > 0;
            if (Form2->serviceBoxes[i]->isChecked() != want)
                Form2->serviceBoxes[i]->click();
        }
        Form2->Button3->click();
    }

    // In the grow window: harvest what is ripe, buy some equipment on the way.
    void tendGrowWindow()
    {
        if (Form5->Button3->isEnabled()) {
            const double stock = StrainCatalogue[kHomegrown].stock, grade = StrainCatalogue[kHomegrown].qualityGrade;
            const double cropGrade = game.plantQualityGrade;
            fakes().messages.clear();
            Form5->Button3->click();
            const QRegularExpression harvest(QStringLiteral("^Harvest Time: You got (\\d+)g of "));
            double grams = -1;
            for (const QString& m : fakes().messages)
                if (const auto match = harvest.match(m); match.hasMatch())
                    grams = match.captured(1).toDouble();
            ASSERT_GE(grams, 0) << fakes().messages.join(" | ").toStdString();
            EXPECT_EQ(StrainCatalogue[kHomegrown].stock, stock + grams);
            const double mixed = stock < 1 ? cropGrade : IntNear((grade * stock + cropGrade * grams) / (stock + grams));
            EXPECT_EQ(StrainCatalogue[kHomegrown].qualityGrade, mixed);
            ++harvests;
        }
        if (game.daysLeft == 24 && game.money > 400 && !game.ownsSodiumLamp) {
            const double money = game.money;
            Form5->CheckBox1->click(); // Sodium-Lamp
            Form5->CheckBox5->click(); // Reflector
            Form5->Button1->click();
            EXPECT_EQ(game.money, money - 120);
            EXPECT_EQ(game.ownsSodiumLamp + game.ownsReflector, 2);
        }
        Form5->Button2->click(); // "Leave your weed alone"
    }

    bool playDays(int overtime);

    int harvests = 0;
    bool lazy = false; // sends every group away and lets the money run out
};

// Plays day after day until "Quit now!" is released and a few overtime days
// have passed; false when a razzia ended the game first.
bool WholeGameTest::playDays(int overtime)
{
    for (int dayNo = 1; dayNo <= 60; ++dayNo) {
        const double days = game.daysLeft;
        if (!lazy) {
            restock();
            if (days == 28)
                setServices({0, 1});  // orange juice and chips
            if (days == 20)
                setServices({});
            if (days == 14)
                setServices({2});     // test joints
        } else if (days == 30) {
            setServices({0, 1, 2, 3, 4, 5}); // everything, every day, until the money is gone
        }
        if (!Form2->Button1->isEnabled())
            Form2->Button3->click(), Form2->Button3->click(); // a new game starts with a visit to a panel

        // The plants: real time passes, the player waters, now and then
        // looks after them; one day they are forgotten and dry out.
        game.timerHold = 0;
        const int ticks = days == 12 ? 95 : 30;
        for (int tick = 0; tick < ticks; ++tick) {
            Form2->Timer1Timer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall); // its boxes
        }
        if (days != 12)
            Form2->Button4->click(); // "Water"
        if (!lazy && (int(days) % 3 == 0 || days < 0))
            Form2->Button5->click(); // "Growin"
        const double homegrownBefore = StrainCatalogue[kHomegrown].stock;
        const double homegrownGrade = StrainCatalogue[kHomegrown].qualityGrade;

        const double moneyBefore = game.money, serviceCost = game.serviceCost;
        const int guestLines = Form8->Memo2->lines().size();
        today = Day{};
        fakes().messages.clear();
        EXPECT_TRUE(Form2->Button1->isEnabled());
        Form2->Button1->click(); // "Begin Day"

        if (today.razzia) {
            EXPECT_TRUE(today.account.isEmpty());
            EXPECT_EQ(game.money, 550);
            EXPECT_EQ(game.daysLeft, 30);
            EXPECT_LE(days, -1);
            return false;
        }
        const double risingTax = std::fabs(IntNear((days - 30) / 2.1));
        const double net = today.takings / 2 - risingTax - serviceCost;
        EXPECT_DOUBLE_EQ(game.money, moneyBefore + net) << "days left " << days;
        EXPECT_EQ(today.account.size(), 8);
        EXPECT_EQ(today.account.value(2), QStringLiteral(" Total Income        : ") + num(today.takings));
        EXPECT_EQ(today.account.value(5), QStringLiteral(" Service             : ") + num(-serviceCost));
        EXPECT_EQ(today.account.value(7), QStringLiteral(" Total               : ") + num(net));

        // one guests line, an X for each group that came in
        const QStringList guests = Form8->Memo2->lines();
        EXPECT_EQ(guests.size(), guestLines + 1);
        const QString prefix = days < 10 && days >= 0 ? QStringLiteral("0") : QString();
        EXPECT_EQ(guests.last(), prefix + num(days) + QStringLiteral(": ") + QString(today.visits, QLatin1Char('X')));
        EXPECT_EQ(today.visits, days == 30 ? std::max(1, int(game.customersToday)) : int(game.customersToday));
        EXPECT_EQ(today.visits == 0 && days != 30, fakes().messages.contains(QStringLiteral("Nobody came to your shop")));

        EXPECT_EQ(game.daysLeft, days - 1);
        for (int k = 1; k <= kHomegrown; ++k)
            EXPECT_GE(StrainCatalogue[k].stock, 0) << k;
        EXPECT_LE(StrainCatalogue[kHomegrown].stock, homegrownBefore); // it only grows by a harvest
        EXPECT_EQ(StrainCatalogue[kHomegrown].qualityGrade, homegrownGrade); // and only a harvest changes its grade
        EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(game.money));

        if (Form2->Button10->isEnabled()) {
            EXPECT_LT(game.daysLeft, 1);
            if (game.daysLeft <= -overtime)
                return true;
        }
    }
    ADD_FAILURE() << "\"Quit now!\" was never released";
    return false;
}

TEST_P(WholeGameTest, ThirtyDaysAndBeyondWithTheBooksInOrder)
{
    fakes().msSinceMidnight = GetParam().first; // each clock time is another game
    Form1->restarter();
    if (!playDays(GetParam().second))
        return; // busted: the game is over without a score

    EXPECT_GT(visitsServed, 15);
    EXPECT_GT(harvests, 0);
    EXPECT_GT(game.gramsSoldTotal, 0);

    // "Quit now!": the rating, a name, the coded score file, the table.
    const double score = game.money;
    bool named = false;
    QStringList shownNames, shownScores;
    script(Form20, [&] {
        named = true;
        script(Form21, [this] {
            script(Form33, [] { Form33->Button1Click(); });
            fakes().saveAnswer = QStringLiteral("nistory.txt");
            Form21->Button2->click();
        });
        Form20->might->setText(QStringLiteral("TESTER"));
        Form20->Button1->click();
    });
    script(Form13, [&] {
        shownNames = Form13->ListBox1->rows();
        shownScores = Form13->ListBox2->rows();
        Form13->Button1->click();
    });
    Form2->Button10->click();

    // no table file yet: ten placeholders, so any score above 0 is listed
    EXPECT_EQ(named, score > 0);
    if (named) {
        EXPECT_EQ(shownNames.value(0).trimmed(), QStringLiteral("TESTER"));
        EXPECT_EQ(shownScores.value(0), num(Int(score >= 1000000 ? 999999 : score)).left(shownScores.value(0).size()));
        EXPECT_TRUE(shownNames.value(1).isEmpty()); // the best stands apart
        EXPECT_EQ(tableOnDisk().last().first, QStringLiteral("TESTER"));
        const QStringList file = crlfLines(QStringLiteral("nistory.txt"));
        EXPECT_EQ(file.size(), 38);
        EXPECT_EQ(file.value(0), QStringLiteral("Grasshaven  2  Highscore :"));
        EXPECT_EQ(file.value(3), QStringLiteral("Score : ") + num(score));
    }
    // back at the launcher with a new game
    EXPECT_EQ(game.money, 550);
    EXPECT_EQ(game.daysLeft, 30);
    EXPECT_EQ(game.allowClose, 1);
    EXPECT_TRUE(Form1->isVisible());

    // A second game, played lazily into debt: below every listed score, no name entry.
    const QList<NamedScore> tableBefore = tableOnDisk();
    lazy = true;
    visitsServed = 0;
    ASSERT_TRUE(playDays(0));
    EXPECT_LT(game.money, 0);
    named = false;
    Form2->Button10->click();
    EXPECT_FALSE(named);
    EXPECT_EQ(tableOnDisk(), tableBefore);
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest,
                         ::testing::Values(GameSetting{4242, 0}, GameSetting{77777, 0}, GameSetting{31337, 1},
                                           GameSetting{1234567, 0}, GameSetting{5550123, 4},
                                           GameSetting{86399999, 4}, GameSetting{42000000, 8}));
