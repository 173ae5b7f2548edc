// SPDX-License-Identifier: GPL-3.0-or-later
// Whole games played by a scripted player through the windows, with the
// books checked after every visit and every day, and every special of the
// day met on the way.
#include "core/account.h"
#include "core/daybook.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/numbers.h"
#include "core/razzia.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "shop/shopwindow.h"
#include "supply/growwindow.h"
#include "tests/eventplay.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QDir>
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

void PrintTo(const DayRow& r, std::ostream* out)
{
    *out << "{day " << r.daysLeft << ", money " << r.money << ", takings " << r.takings << ", Mafia " << r.mafia
         << ", services " << r.services << ", visits " << r.visits << ", grams " << r.grams << ", reputation "
         << r.reputation << '}';
}

// A game: the clock time that seeds it, and how many overtime days the player risks.
using GameSetting = std::pair<qint64, int>;

class WholeGameTest : public GameTest {
protected:
    // What happened today, as the player saw it.
    struct Day {
        double takings = 0;
        double grams = 0;
        int visits = 0;
        bool razzia = false;
        QStringList account;
        int draw = -1;           // the special's row, as the draw will give it
        bool sheepOffer = false; // a sheep row brings an offer
        double whiteWidow = 0;   // White Widow in stock when the shop closed
        QStringList came;        // the special's windows, in order
        double specialMoney = 0, specialDays = 0, specialWidow = 0; // its changes, as the player read them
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
            peekSpecial();
        });
        scriptSpecials();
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
            today.grams += grass.grams + piece.grams;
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

    // The account has been read: the day's special is drawn next. The player
    // looks ahead at that draw (without taking it) to know what must come.
    void peekSpecial()
    {
        const uint32_t seed = randSeed;
        today.draw = Random(60);
        today.sheepOffer = game.ownsSheep == 1 || Random(40) < 3;
        randSeed = seed;
        if (game.daysLeft == 15 && game.day15EventDone == 0)
            today.draw = 1, met << QStringLiteral("the joint contest forced on day 15");
        if (game.daysLeft == 5 && game.day5EventDone == 0)
            today.draw = 12, met << QStringLiteral("the firestarter forced on day 5");
        if (game.daysLeft == -2 && game.ownsSheep == 1)
            today.draw = 17, met << QStringLiteral("the sheep's sale forced on day -2");
        today.whiteWidow = StrainCatalogue[1].stock;
    }

    // The row of the special's table a draw falls in.
    static QString rowOf(int draw)
    {
        const int starts[] = {0, 1, 4, 6, 7, 8, 9, 10, 12, 14, 17, 31, 60};
        for (int i = 0; i < 12; ++i)
            if (draw < starts[i + 1])
                return QStringLiteral("draw %1..%2").arg(starts[i]).arg(starts[i + 1] - 1);
        return QString();
    }

    // The windows the day's row must bring up.
    static QStringList windowsFor(int draw, bool sheepOffer)
    {
        if (draw <= 3)
            return {"intro", "joint contest"};
        if (draw <= 5)
            return {"time accident"};
        if (draw == 8)
            return {"surprise"};
        if (draw == 10 || draw == 11)
            return {"are you high"};
        if (draw == 12 || draw == 13)
            return {"firestarter"};
        if (draw >= 14 && draw <= 16)
            return {"gamble"};
        if (draw >= 17 && draw <= 30 && sheepOffer)
            return {"sheep"};
        return {};
    }

    // What the player does in each special's window, a little differently each
    // time, reading what it costs or brings from what the window shows. The
    // lazy player takes nothing a special offers.
    void scriptSpecials()
    {
        script(Form41, [this] {
            today.came << "intro";
            watchIntro();
        });
        script(Form11, [this] {
            const bool practice = Form11->jointPractice == 1;
            if (!practice)
                today.came << "joint contest";
            const int pairs = lazy ? 0 : (contests++ * 7) % 25; // known pairs: 0, 7, 14, 21, 3, ...
            const double result = pairs * (pairs + 3) / 2 / 2;
            const QStringList before = fakes().messages;
            buildJoints(pairs);
            EXPECT_FALSE(Form11->isVisible());
            const QString rating = fakes().messages.value(before.size());
            EXPECT_TRUE(rating.contains(QStringLiteral("got ") + num(result) + QStringLiteral(" Gulden!"))) << rating.toStdString();
            if (!practice)
                today.specialMoney += result;
            met << (practice ? QStringLiteral("a practice run") : QStringLiteral("the joint contest"));
        });
        script(Form17, [this] {
            today.came << "time accident";
            Picture* holes[] = {Form17->Image1, Form17->Image2, Form17->Image3};
            mouseClick(holes[accidents++ % 3]);
            const QString said = fakes().messages.value(fakes().messages.size() - 1);
            if (said == QStringLiteral("Your shop got sucked one day to the future."))
                today.specialDays -= 1, met << QStringLiteral("a time hole to the future");
            else if (said == QStringLiteral("Your shop got sucked one day to the past."))
                today.specialDays += 1, met << QStringLiteral("a time hole to the past");
            else if (said == QStringLiteral("Nothing happend."))
                met << QStringLiteral("a time hole to nowhere");
            else
                ADD_FAILURE() << said.toStdString();
        });
        script(Form23, [this] {
            today.came << "surprise";
            if (lazy || surprises++ % 2 == 0) {
                Form23->Button1->click(); // smoke it
                today.specialDays -= 1;
                met << QStringLiteral("the friend's joint smoked");
            } else {
                Form23->Button2->click(); // sell it
                today.specialWidow += 30;
                met << QStringLiteral("the friend's joint sold");
            }
        });
        script(Form34, [this] {
            today.came << "are you high";
            const bool right = !lazy && memoryTests++ % 2 == 0;
            rememberDigits([right](const QString& digits) { return right ? digits : digits.left(6); });
            const QString said = fakes().messages.value(fakes().messages.size() - 1);
            EXPECT_EQ(said, right ? QStringLiteral("RIGHT! You got 40 Gulden.") : QStringLiteral("WRONG! stupid."));
            if (right)
                today.specialMoney += 40;
            met << (right ? QStringLiteral("Are you high: right") : QStringLiteral("Are you high: wrong"));
        });
        script(Form35, [this] {
            today.came << "firestarter";
            // every other time the player takes two flames' worth; else plays on to the end
            const int most = lazy ? 0 : fires++ % 2 == 0 ? 2 : 9;
            for (int k = 0; k < most && Form35->isVisible(); ++k)
                strike();
            if (!Form35->isVisible()) {
                EXPECT_EQ(fakes().messages.value(fakes().messages.size() - 1), QStringLiteral("You lost all money. "));
                met << QStringLiteral("the firestarter lost");
                return;
            }
            const double bonus = Form35->Memo2->lines().value(0).section(' ', 0, 0).toDouble();
            Form35->Button2->click();
            EXPECT_EQ(fakes().messages.value(fakes().messages.size() - 1), QStringLiteral("You got ") + num(bonus) + QStringLiteral(" Gulden."));
            today.specialMoney += bonus;
            met << QStringLiteral("the firestarter quit");
        });
        script(Form22, [this] {
            today.came << "gamble";
            const double stake = Form22->Label2->text().section(' ', 5, 5).toDouble();
            EXPECT_EQ(Form22->Label2->text(), QStringLiteral("It will only cost you ") + num(stake) + QStringLiteral(" Gulden."));
            const int choice = lazy ? 0 : gambles++ % 3;
            if (choice == 0) {
                Form22->Button2->click();
                met << QStringLiteral("a gamble declined");
                return;
            }
            Form22->Button1->click();
            mouseClick(choice == 1 ? Form22->Image1 : Form22->Image3);
            const QString said = fakes().messages.value(fakes().messages.size() - 1);
            if (said == QStringLiteral("You got the right one! You won a extra day.")) {
                today.specialDays += 1;
                met << QStringLiteral("a gamble won");
            } else {
                EXPECT_EQ(said, QStringLiteral("Bah, tobacco! This did cost you ") + num(stake) + QStringLiteral(" Gulden."));
                today.specialMoney -= stake;
                met << QStringLiteral("a gamble lost");
            }
        });
        script(Form37, [this] {
            today.came << "sheep";
            const QStringList offer = Form37->Memo1->lines();
            if (offer.value(0) == QStringLiteral("Do you want to BUY a sheep")) {
                if (lazy || sheepDeals++ % 3 == 2) {
                    Form37->Button2->click();
                    met << QStringLiteral("a sheep not bought");
                    return;
                }
                Form37->Button1->click();
                today.specialMoney -= 29;
                met << QStringLiteral("a sheep bought");
                return;
            }
            EXPECT_EQ(offer.value(0), QStringLiteral("Do you want to SELL your sheep"));
            const double price = offer.value(1).section(' ', 1, 1).toDouble();
            EXPECT_EQ(offer.value(1), QStringLiteral("for ") + num(price) + QStringLiteral(" Gulden ?"));
            if (!lazy && (price >= 200 || game.daysLeft <= -2)) {
                Form37->Button1->click();
                today.specialMoney += price;
                met << QStringLiteral("the sheep sold");
            } else {
                Form37->Button2->click();
                met << QStringLiteral("the sheep kept");
            }
        });
    }

    bool playDays(int overtime);
    QList<DayRow> books; // the day book as the player kept it
    void playGame(const GameSetting& setting);

    int harvests = 0;
    bool lazy = false; // sends every group away and lets the money run out
    bool practised = false;
    int contests = 0, accidents = 0, surprises = 0, memoryTests = 0, fires = 0, gambles = 0, sheepDeals = 0;
    QSet<QString> met; // the specials' outcomes met in all the games
};

// Plays day after day until "Quit now!" is released and a few overtime days
// have passed; false when a razzia ended the game first.
bool WholeGameTest::playDays(int overtime)
{
    for (int dayNo = 1; dayNo <= 90; ++dayNo) {
        const double days = game.daysLeft;
        if (!lazy) {
            restock();
            if (days == 28)
                setServices({0, 1});  // orange juice and chips
            if (days == 20)
                setServices({});
            if (days == 14)
                setServices({2});     // test joints
            if (days == 26 && !practised) {
                // a practice run from the menu: it pays nothing
                practised = true;
                const double money = game.money;
                Form2->PracticeJointContest1->trigger();
                EXPECT_EQ(game.money, money);
                EXPECT_EQ(game.timerHold, 0);
                met << QStringLiteral("a practice run");
            }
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
        // The clock moves on while the player prepares the day; the day's
        // captions reseed the generator from it.
        fakes().msSinceMidnight += 61 * 1000 + 7;
        Form2->Button1->click(); // "Begin Day"

        if (today.razzia) {
            EXPECT_TRUE(dayBook().isEmpty()); // a new game's book
            EXPECT_TRUE(today.account.isEmpty());
            EXPECT_EQ(game.money, 550);
            EXPECT_EQ(game.daysLeft, 30);
            EXPECT_LE(days, -1);
            return false;
        }
        const double risingTax = std::fabs(IntNear((days - 30) / 2.1));
        const double net = today.takings / 2 - risingTax - serviceCost;
        EXPECT_DOUBLE_EQ(game.money, moneyBefore + net + today.specialMoney) << "days left " << days;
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

        // the day's special: the windows its draw stands for, and its changes
        // counted in before the new day dawned
        EXPECT_GE(today.draw, 0);
        EXPECT_EQ(today.came, windowsFor(today.draw, today.sheepOffer)) << "draw " << today.draw;
        const char* tips[] = {"TIP: Check the history to see how many days your weed is blooming! Harvest the right time!",
                              "TIP: Mild New Zee is the best weed.",
                              "TIP: Highlander is a good piece and sometimes cheap to have."};
        const int tipDraw[] = {6, 7, 9};
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(fakes().messages.contains(QString::fromLatin1(tips[t])), today.draw == tipDraw[t]);
        met << rowOf(today.draw);
        EXPECT_EQ(game.daysLeft, days - 1 + today.specialDays);
        EXPECT_EQ(StrainCatalogue[1].stock, today.whiteWidow + today.specialWidow);
        for (int k = 1; k <= kHomegrown; ++k)
            EXPECT_GE(StrainCatalogue[k].stock, 0) << k;
        EXPECT_LE(StrainCatalogue[kHomegrown].stock, homegrownBefore); // it only grows by a harvest
        EXPECT_EQ(StrainCatalogue[kHomegrown].qualityGrade, homegrownGrade); // and only a harvest changes its grade
        EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" ") + num(game.money));

        // the day book has the day as the account and the shop had it
        books << DayRow{days, game.money, today.takings, today.takings / 2, serviceCost, double(today.visits),
                        today.grams, double(game.reputation)};
        EXPECT_EQ(dayBook(), books) << "days left " << days;

        if (Form2->Button10->isEnabled()) {
            EXPECT_LT(game.daysLeft, 1);
            if (game.daysLeft <= -overtime)
                return true;
        }
    }
    ADD_FAILURE() << "\"Quit now!\" was never released";
    return false;
}

// One game, then a second one played lazily into debt.
void WholeGameTest::playGame(const GameSetting& setting)
{
    fakes().msSinceMidnight = setting.first; // each clock time is another game
    Form1->restarter();
    books.clear();
    EXPECT_TRUE(dayBook().isEmpty());
    if (!playDays(setting.second))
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
    EXPECT_TRUE(dayBook().isEmpty());

    // A second game, played lazily into debt: below every listed score, no name entry.
    const QList<NamedScore> tableBefore = tableOnDisk();
    lazy = true;
    visitsServed = 0;
    books.clear();
    ASSERT_TRUE(playDays(0));
    EXPECT_LT(game.money, 0);
    named = false;
    Form2->Button10->click();
    EXPECT_FALSE(named);
    EXPECT_EQ(tableOnDisk(), tableBefore);
}

// The games of the test, each in a folder of its own; together they meet
// every row of the day's special and every way through each contest.
TEST_F(WholeGameTest, ThirtyDaysAndBeyondWithTheBooksInOrder)
{
    const GameSetting games[] = {{4242, 0},     {77777, 0},    {31337, 1},    {1234567, 0},   {5550123, 4},
                                 {86399999, 4}, {42000000, 8}, {2718281, 4}, {16180339, 6}, {60000000, 3},
                                 {48514, 4}};
    for (const GameSetting& setting : games) {
        SCOPED_TRACE(testing::Message() << "game " << setting.first);
        QTemporaryDir own;
        QDir::setCurrent(own.path());
        lazy = false;
        practised = false;
        visitsServed = harvests = 0;
        playGame(setting);
        QDir::setCurrent(folder.path());
        Form1->hide();
    }
    QStringList expected;
    for (int draw : {0, 1, 4, 6, 7, 8, 9, 10, 12, 14, 17, 31})
        expected << rowOf(draw);
    expected << "the joint contest" << "a practice run" << "the joint contest forced on day 15"
             << "a time hole to the future" << "a time hole to the past" << "a time hole to nowhere"
             << "the friend's joint smoked" << "the friend's joint sold" << "Are you high: right" << "Are you high: wrong"
             << "the firestarter quit" << "the firestarter lost" << "the firestarter forced on day 5"
             << "a gamble won" << "a gamble lost" << "a gamble declined" << "a sheep bought" << "the sheep sold"
             << "the sheep kept" << "the sheep's sale forced on day -2";
    for (const QString& outcome : expected)
        EXPECT_TRUE(met.contains(outcome)) << "never met: " << outcome.toStdString();
}
