// SPDX-License-Identifier: GPL-3.0-or-later
// The shop window: choosing kinds and grams, the verdicts, the deal and its mood.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "shop/shopwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

class ShopTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        game.dayIncome = 0; // as "Begin Day" starts it; a new game leaves the last day's takings
        // Grass: White Widow (grade 7), Sweet Jane (10), Mild New Zee (6); Piece: Malawi P (11), Siam (9), Kasa (15.5)
        for (int k : {1, 2, 11, 5, 10, 18}) {
            StrainCatalogue[k].stock = 100 + k;
            StrainCatalogue[k].avgBuyPrice = 200 + k;
        }
    }
    // A group with this money enters; the shop window fills as Begin Day fills it.
    void visit(double grass, double piece)
    {
        game.groupSize = 2;
        game.customerWantsGrass = grass;
        game.customerWantsPiece = piece;
        Form7->shopMayClose = false;
        Form2->makewindow();
        Form7->show();
    }
    void chooseGrass(int row)
    {
        Form7->ListBox1->setCurrentRow(row);
        Form7->ListBox1Click();
    }
    void choosePiece(int row)
    {
        Form7->ListBox2->setCurrentRow(row);
        Form7->ListBox2Click();
    }
    // The grams end up in the field however the player got there with the buttons.
    void offerGrass(double grams) { Form7->Edit1->setText(num(grams)); }
    void offerPiece(double grams) { Form7->Edit2->setText(num(grams)); }
    void sell()
    {
        fakes().messages.clear();
        Form7->Button1Click();
    }
};

TEST_F(ShopTest, TheListsShowEachSidesStockWithHomegrownLast)
{
    StrainCatalogue[kHomegrown].stock = 120;
    StrainCatalogue[kHomegrown].qualityGrade = 9;
    StrainCatalogue[2].stock = 0; // sold out: no row
    visit(100, 100);
    EXPECT_EQ(Form7->ListBox1->rows(), (QStringList{"White Widow", "Mild New Zee", "Good grass"}));
    EXPECT_EQ(Form7->ListBox5->rows(), (QStringList{"101", "111", "120"}));
    EXPECT_EQ(Form7->ListBox7->rows(), (QStringList{"201", "211", "0"}));
    EXPECT_EQ(Form7->ListBox9->rows(), (QStringList{"7", "6", "9"}));
    EXPECT_EQ(Form7->ListBox2->rows(), (QStringList{"Malawi P", "Siam", "Kasa"}));
    EXPECT_EQ(Form7->ListBox6->rows(), (QStringList{"105", "110", "118"}));
    EXPECT_EQ(Form7->ListBox10->rows(), (QStringList{"11", "9", "15.5"}));
    EXPECT_TRUE(Form7->ListBox9->isHidden());
    EXPECT_TRUE(Form7->ListBox10->isHidden());
    EXPECT_EQ(Form7->ListBox3->row(0), QStringLiteral("  Sort of Grass                            Quantity  Av.Price"));
    EXPECT_EQ(Form7->ListBox4->row(0), QStringLiteral("  Sort of Piece                            Quantity  Av.Price"));
}

TEST_F(ShopTest, ARowChosenInOneColumnIsChosenInAll)
{
    visit(100, 100);
    offerGrass(12);
    Form7->ListBox7->setCurrentRow(2);
    Form7->ListBox7Click();
    EXPECT_EQ(Form7->ListBox1->currentRow(), 2);
    EXPECT_EQ(Form7->ListBox5->currentRow(), 2);
    EXPECT_EQ(Form7->ListBox9->currentRow(), 2);
    EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("0"));
    Form7->ListBox6->setCurrentRow(1);
    Form7->ListBox6Click();
    EXPECT_EQ(Form7->ListBox2->currentRow(), 1);
    EXPECT_EQ(Form7->ListBox10->currentRow(), 1);
}

TEST_F(ShopTest, TheGramButtonsStayWithinTheStock)
{
    StrainCatalogue[1].stock = 25;
    visit(100, 100);
    chooseGrass(0); // White Widow, 25 g at 201 per 100 g
    struct Step {
        QPushButton* button;
        const char* grams;
        const char* cost;
    };
    const Step steps[] = {
        {Form7->Button6, "0", "You payed 0 Gulden for that."},       // "-" at 0
        {Form7->Button5, "1", "You payed 2.01 Gulden for that."},    // "+"
        {Form7->Button11, "11", "You payed 22.11 Gulden for that."}, // "+10"
        {Form7->Button11, "21", "You payed 42.21 Gulden for that."},
        {Form7->Button11, "25", "You payed 50.25 Gulden for that."}, // only 4 more in stock
        {Form7->Button5, "25", "You payed 50.25 Gulden for that."},  // none more
        {Form7->Button4, "15", "You payed 30.15 Gulden."},           // "-10" ends differently
        {Form7->Button6, "14", "You payed 28.14 Gulden for that."},
        {Form7->Button4, "4", "You payed 8.04 Gulden."},
        {Form7->Button4, "0", "You payed 0 Gulden."},
    };
    for (const Step& s : steps) {
        s.button->click();
        EXPECT_EQ(Form7->Edit1->text().toStdString(), s.grams) << s.button->text().toStdString();
        EXPECT_EQ(Form7->Edit3->text().toStdString(), s.cost) << s.button->text().toStdString();
    }
    choosePiece(1); // Siam, 110 g
    for (QPushButton* b : {Form7->Button9, Form7->Button9, Form7->Button7, Form7->Button8, Form7->Button10})
        b->click();
    EXPECT_EQ(Form7->Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(Form7->Edit4->text(), QStringLiteral("You payed 21 Gulden for that."));
    // without a chosen row the buttons do nothing
    choosePiece(-1);
    Form7->Button9Click();
    EXPECT_EQ(Form7->Edit2->text(), QStringLiteral("0"));
}

TEST_F(ShopTest, TheMassDiscountLadder)
{
    const std::pair<double, double> cases[] = {
        {10, 0.9},   {50, 0.9},   {60, 1.0},   {100, 1.0},  {110, 1.1},  {150, 1.1},  {160, 1.15},
        {200, 1.15}, {210, 1.2},  {300, 1.2},  {310, 1.3},  {400, 1.3},  {500, 1.4},  {510, 1.5},
        {700, 1.5},  {710, 1.6},  {900, 1.6},  {1200, 1.7}, {1210, 1.8}, {1500, 1.8}, {1510, 1.9},
        {2000, 1.9}, {2010, 2.0}, {2500, 2.0},
    };
    for (const auto& [value, factor] : cases) {
        visit(value, 0);
        sell();
        EXPECT_EQ(Form7->orderValue, value);
        EXPECT_DOUBLE_EQ(Form7->volumeFactor, factor) << value;
    }
}

TEST_F(ShopTest, EachSideIsJudgedByItsGradeAndTheDiscount)
{
    // 100 Gulden (factor 1.0): Sweet Jane (grade 10) needs 10 g, Siam (grade 9) 9 g.
    struct Case {
        bool grass;
        double offered;
        int32_t verdict;
    };
    const Case cases[] = {
        {true, 10, 1},  {true, 14, 1}, {true, 9, 2},  {true, 8.1, 2}, {true, 8, 3},  {true, 2.1, 3},
        {true, 2, 4},   {true, 0, 4},  {false, 9, 1}, {false, 7.3, 2}, {false, 7.2, 3},
        {false, 1.8, 3}, // a fifth of the Piece is an insult, not a joke
        {false, 0, 4},
    };
    for (const Case& c : cases) {
        visit(c.grass ? 100 : 0, c.grass ? 0 : 100);
        if (c.grass) {
            chooseGrass(1);
            offerGrass(c.offered);
        } else {
            choosePiece(1);
            offerPiece(c.offered);
        }
        sell();
        const int32_t verdict = c.grass ? Form7->grassVerdict : Form7->pieceVerdict;
        EXPECT_EQ(verdict, c.verdict) << (c.grass ? "grass " : "piece ") << c.offered;
        const QString shortfall = c.grass ? QStringLiteral("It was too little Grass.") : QStringLiteral("It was too little Piece.");
        EXPECT_EQ(fakes().messages.contains(shortfall), c.verdict > 1);
    }
}

TEST_F(ShopTest, NoChosenKindIsAJoke)
{
    visit(100, 0);
    offerGrass(0);
    sell();
    EXPECT_EQ(Form7->grassVerdict, 4);
    EXPECT_DOUBLE_EQ(Form7->grassRequired, 9999.99);
}

TEST_F(ShopTest, ExactlyEnoughIsEnoughDespiteRounding)
{
    // Mild New Zee (grade 6), 750 Gulden (factor 1.6): 72 g, which doubles compute as 72.00000000000001
    visit(750, 0);
    chooseGrass(2);
    offerGrass(72);
    StrainCatalogue[11].stock = 200;
    sell();
    EXPECT_EQ(Form7->grassVerdict, 1);
    EXPECT_EQ(fakes().messages.first(), QStringLiteral("They took it and left without a word"));
    EXPECT_EQ(StrainCatalogue[11].stock, 128);
    EXPECT_EQ(game.dayIncome, 750);
}

TEST_F(ShopTest, TheMoodFollowsHowGenerousTheDealWas)
{
    struct Case {
        double offered; // against 10 g expected
        int32_t recommend, reputation;
        const char* message;
        const char* history;
    };
    const Case cases[] = {
        {10, 0, 0, "They took it and left without a word", "-They took it and left without a word"},
        {11, 0, 30, "They took it and left without a word", "-They took it and left without a word"},
        {12, 40, 20, "The deal seemed to be ok.", "-The deal seemed to be ok."},
        {14, 10, 11, "They seemed to feel comfortable.", "-They seemed to feel comfortable."},
        {15, 8, 8, "They left and said: See you!", "-They left and said: See you!"},
        {16, 7, 7, "They left and said: See you!", "-They left and said: See you!"},
        {17, 6, 7, "They left smiling and said: See you!", "-They left smiling and said: See you soon!"},
        {20, 5, 4, "They left smiling and said: See you soon!", "-They left smiling and said: See you soon!"},
        {25, 5, 3, "They were so happy, they will come back", "They were so happy, they will come back"},
    };
    for (const Case& c : cases) {
        StrainCatalogue[2].stock = 102; // enough for every offer
        visit(100, 0);
        chooseGrass(1); // Sweet Jane, grade 10: 10 g expected
        offerGrass(c.offered);
        sell();
        EXPECT_EQ(Form7->recommendDivisor, c.recommend) << c.offered;
        EXPECT_EQ(Form7->reputationDivisor, c.reputation) << c.offered;
        EXPECT_EQ(fakes().messages, QStringList{QString::fromLatin1(c.message)}) << c.offered;
        EXPECT_EQ(Form8->Memo1->lines().last().toStdString(), c.history);
        EXPECT_EQ(Form7->gramsExpected, 0);
    }
}

TEST_F(ShopTest, AHugeRequirementCountsForNothing)
{
    // 2500 Gulden on Kasa (15.5) expects 775 g: more than 500 g adds nothing to
    // the expectation, so any offer that satisfies the group delights it.
    StrainCatalogue[18].stock = 900;
    visit(0, 2500);
    choosePiece(2);
    offerPiece(775);
    sell();
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("They were so happy, they will come back")});
    EXPECT_EQ(StrainCatalogue[18].stock, 125);
}

TEST_F(ShopTest, TheDivisorsDrawRecommendationsAndReputation)
{
    for (uint32_t seed : {1u, 2u, 3u, 7u, 11u, 40u, 99u, 12345u}) {
        game.reputation = 10;
        game.recommendations = 0;
        StrainCatalogue[2].stock = 102;
        visit(100, 0);
        chooseGrass(1);
        offerGrass(25); // the happiest row: divisors 5 and 3
        // what the three draws will be
        randSeed = seed;
        const bool recommended = Random(5) < 1.8;
        const int32_t first = Random(3), second = Random(3);
        randSeed = seed;
        sell();
        EXPECT_EQ(game.recommendations, recommended ? 1 : 0) << seed;
        EXPECT_LT(first, 3); // a divisor of 3 always gives the first point
        EXPECT_EQ(game.reputation, 11 + (second == 0 ? 1 : 0)) << seed;
    }
    // a deal without divisors draws nothing
    visit(100, 0);
    chooseGrass(1);
    offerGrass(10);
    randSeed = 5;
    sell();
    EXPECT_EQ(randSeed, 5u);
}

TEST_F(ShopTest, RejectionsCostReputationDownToNothing)
{
    struct Case {
        double offered; // against 10 g
        int32_t before, after;
        const char* message;
        const char* history;
    };
    const Case cases[] = {
        {9, 2, 0, "The proposal was not good enough to them. They leave.", "-Your proposal was not good enough! They left your shop."},
        {9, 3, 2, "The proposal was not good enough to them. They leave.", "-Your proposal was not good enough! They left your shop."},
        {5, 4, 1, "They were insulted by your proposal and left the shop", "-You made a proposal that insulted them! They left your shop."},
        {5, 3, 0, "They were insulted by your proposal and left the shop", "-You made a proposal that insulted them! They left your shop."},
        {1, 6, 1, "Shall that be a joke??? They leave your shop with a big FUCK YOU!", "-What was that! They left your shop with a big FUCK YOU."},
        {1, 5, 0, "Shall that be a joke??? They leave your shop with a big FUCK YOU!", "-What was that! They left your shop with a big FUCK YOU."},
    };
    for (const Case& c : cases) {
        game.reputation = c.before;
        game.dayIncome = 0;
        visit(100, 0);
        chooseGrass(1);
        offerGrass(c.offered);
        sell();
        EXPECT_EQ(game.reputation, c.after) << c.offered << " from " << c.before;
        EXPECT_EQ(fakes().messages.last().toStdString(), c.message);
        EXPECT_EQ(Form8->Memo1->lines().last().toStdString(), c.history);
        EXPECT_EQ(game.dayIncome, 0);
        EXPECT_EQ(StrainCatalogue[2].stock, 102);
        EXPECT_FALSE(Form7->isVisible());
    }
}

TEST_F(ShopTest, BothSidesShortIsARejectionByTheWorse)
{
    game.reputation = 10;
    visit(100, 100);
    chooseGrass(1);
    offerGrass(9);  // not good enough
    choosePiece(1);
    offerPiece(5);  // an insult
    sell();
    EXPECT_EQ(fakes().messages, (QStringList{"It was too little Grass.", "It was too little Piece.",
                                             "They were insulted by your proposal and left the shop"}));
    EXPECT_EQ(game.reputation, 7);
    EXPECT_EQ(game.dayIncome, 0);
}

TEST_F(ShopTest, TheGramsComeOutOfTheKindOnTheChosenRow)
{
    StrainCatalogue[3].stock = 50;            // Northern Lights, between the others
    StrainCatalogue[kHomegrown].stock = 80;
    StrainCatalogue[kHomegrown].qualityGrade = 8;
    struct Case {
        int grassRow, pieceRow;
        int grassKind, pieceKind;
    };
    // Grass rows: White Widow, Sweet Jane, Northern Lights, Mild New Zee, Homegrown;
    // Piece rows: Malawi P, Siam, Kasa.
    const Case cases[] = {{0, 0, 1, 5}, {2, 2, 3, 18}, {3, 1, 11, 10}, {4, 0, kHomegrown, 5}};
    for (const Case& c : cases) {
        const double grassBefore = StrainCatalogue[c.grassKind].stock;
        const double pieceBefore = StrainCatalogue[c.pieceKind].stock;
        const double soldBefore = game.gramsSoldTotal;
        visit(50, 50);
        chooseGrass(c.grassRow);
        choosePiece(c.pieceRow);
        offerGrass(20);
        offerPiece(20);
        sell();
        ASSERT_EQ(fakes().messages.size(), 1) << fakes().messages.join(" | ").toStdString();
        EXPECT_EQ(StrainCatalogue[c.grassKind].stock, grassBefore - 20) << c.grassRow;
        EXPECT_EQ(StrainCatalogue[c.pieceKind].stock, pieceBefore - 20) << c.pieceRow;
        EXPECT_EQ(game.gramsSoldTotal, soldBefore + 40);
    }
    EXPECT_EQ(game.dayIncome, 400);
}

// The player's own hand: only a left click or a key chooses a kind, and every
// choice resets the grams; the other buttons leave the offer as it stands.
TEST_F(ShopTest, OnlyTheLeftButtonAndTheKeysChooseAKind)
{
    StrainCatalogue[1].stock = 200; // White Widow, row 0
    StrainCatalogue[2].stock = 0;
    StrainCatalogue[11].stock = 5;  // Mild New Zee, row 1
    const double sold = game.gramsSoldTotal;
    visit(100, 0);
    auto rowsOfGrass = [] {
        return QList<int>{Form7->ListBox1->currentRow(), Form7->ListBox5->currentRow(), Form7->ListBox7->currentRow(),
                          Form7->ListBox9->currentRow()};
    };
    clickRow(Form7->ListBox1, 0);
    ASSERT_TRUE(Form7->Button11->isEnabled());
    for (int i = 0; i < 10; ++i)
        Form7->Button11->click(); // +10
    ASSERT_EQ(Form7->Edit1->text(), QStringLiteral("100"));
    for (ListBox* column : {Form7->ListBox1, Form7->ListBox5, Form7->ListBox7}) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            clickRow(column, 1, button);
            EXPECT_EQ(rowsOfGrass(), (QList<int>{0, 0, 0, 0})) << button;
            EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("100"));
        }
    }
    pressKey(Form7->ListBox7, Qt::Key_Down);
    EXPECT_EQ(rowsOfGrass(), (QList<int>{1, 1, 1, 1}));
    EXPECT_EQ(Form7->Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(Form7->Edit3->text(), QString());
    clickRow(Form7->ListBox5, 0);
    EXPECT_EQ(rowsOfGrass(), (QList<int>{0, 0, 0, 0}));
    for (int i = 0; i < 10; ++i)
        Form7->Button11->click();
    clickRow(Form7->ListBox1, 1, Qt::RightButton);
    sell(); // 100 g of White Widow, as offered
    EXPECT_EQ(StrainCatalogue[1].stock, 100);
    EXPECT_EQ(StrainCatalogue[11].stock, 5);
    EXPECT_EQ(game.gramsSoldTotal, sold + 100);
}

// Moving through a long list with the keys or the wheel keeps the chosen row
// in sight and level across the name, stock and price columns.
TEST_F(ShopTest, TheChosenRowStaysInSightAndLevelAcrossTheColumns)
{
    for (int k = 1; k <= kBuyableKinds; ++k)
        if (StrainCatalogue[k].kind == 0)
            StrainCatalogue[k].stock = 10 + k;
    StrainCatalogue[kHomegrown].stock = 50;
    StrainCatalogue[kHomegrown].qualityGrade = 9;
    visit(100, 0);
    ASSERT_EQ(Form7->ListBox1->count(), 11);
    auto rowTop = [](ListBox* list, int row) {
        const QRect r = list->visualItemRect(list->item(row));
        EXPECT_TRUE(list->viewport()->rect().contains(r)) << "row " << row << " out of sight";
        return r.top();
    };
    clickRow(Form7->ListBox1, 0);
    for (int key : {Qt::Key_End, Qt::Key_PageUp, Qt::Key_Down, Qt::Key_End}) {
        pressKey(Form7->ListBox1, key);
        const int row = Form7->ListBox1->currentRow();
        const int top = rowTop(Form7->ListBox1, row);
        EXPECT_EQ(rowTop(Form7->ListBox5, row), top) << key;
        EXPECT_EQ(rowTop(Form7->ListBox7, row), top) << key;
    }
    EXPECT_EQ(Form7->ListBox1->currentRow(), 10);
    // the wheel over the stock column moves all three
    const QPoint at(10, 10);
    QWheelEvent wheel(QPointF(at), Form7->ListBox5->viewport()->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 240),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Form7->ListBox5->viewport(), &wheel);
    const int shown = Form7->ListBox1->verticalScrollBar()->value();
    EXPECT_LT(shown, Form7->ListBox1->verticalScrollBar()->maximum());
    EXPECT_EQ(Form7->ListBox5->verticalScrollBar()->value(), shown);
    EXPECT_EQ(Form7->ListBox7->verticalScrollBar()->value(), shown);
}

// However the grams got into the field, a deal never takes more than the kind
// on the chosen row holds: the group gets, and judges, what is there.
TEST_F(ShopTest, TheDealNeverTakesMoreThanTheChosenKindHolds)
{
    StrainCatalogue[11].stock = 5; // Mild New Zee, grade 6, Grass row 2
    StrainCatalogue[10].stock = 3; // Siam, grade 9, Piece row 1
    const double sold = game.gramsSoldTotal;
    visit(50, 30); // 80 Gulden: 3.6 g of Grass and 2.16 g of Piece expected
    chooseGrass(2);
    choosePiece(1);
    offerGrass(100);
    offerPiece(40);
    sell();
    EXPECT_EQ(StrainCatalogue[11].stock, 0);
    EXPECT_EQ(StrainCatalogue[10].stock, 0);
    EXPECT_EQ(game.gramsSoldTotal, sold + 8);
    EXPECT_TRUE(Form8->Memo1->lines().contains(QStringLiteral("-You gave 5g grass.")));
    EXPECT_TRUE(Form8->Memo1->lines().contains(QStringLiteral("-You gave 3g piece.")));
    EXPECT_EQ(game.dayIncome, 80);
}

TEST_F(ShopTest, AGroupThatWantsOnlyOneSide)
{
    // Only Piece, served well: the Grass side counts as satisfied and pays its 0.
    visit(0, 60);
    EXPECT_FALSE(Form7->ListBox1->isEnabled());
    choosePiece(1);
    offerPiece(6); // 5.4 g expected
    sell();
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("The deal seemed to be ok.")});
    EXPECT_EQ(game.dayIncome, 60);
    EXPECT_EQ(Form8->Memo1->lines().mid(Form8->Memo1->lines().size() - 2, 1),
              QStringList{QStringLiteral("-You gave 6g piece.")});

    // Only Grass, but the player clicks the empty part of an empty Grass list:
    // the group still wanted Grass and got none, so it does not pay.
    for (int k : {1, 2, 11})
        StrainCatalogue[k].stock = 0;
    game.dayIncome = 0;
    visit(80, 0);
    Form7->ListBox1Click();
    EXPECT_FALSE(Form7->Edit1->isEnabled());
    sell();
    EXPECT_EQ(Form7->grassVerdict, 4);
    EXPECT_EQ(game.dayIncome, 0);
    EXPECT_TRUE(Form8->Memo1->lines().contains(QStringLiteral("-You gave 0g grass.")));
}

TEST_F(ShopTest, SendingThemAwayHonestly)
{
    for (const auto& [before, after] : {std::pair{2, 0}, std::pair{3, 2}, std::pair{40, 39}}) {
        game.reputation = before;
        visit(100, 100);
        fakes().messages.clear();
        Form7->Button2Click();
        EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("They were sad, but you were true.")});
        EXPECT_EQ(Form8->Memo1->lines().last(), QStringLiteral("  You told them that you do not have enough."));
        EXPECT_EQ(game.reputation, after);
        EXPECT_EQ(game.dayIncome, 0);
        EXPECT_FALSE(Form7->isVisible());
    }
}

TEST_F(ShopTest, AVisitEndsOnlyThroughItsTwoButtons)
{
    visit(100, 0);
    Form7->close(); // the system's close command
    EXPECT_TRUE(Form7->isVisible());
    QMetaObject::invokeMethod(Form7, "reject"); // Escape
    EXPECT_TRUE(Form7->isVisible());
    Form7->shopMayClose = true; // not even once the shop may close
    Form7->close();
    EXPECT_TRUE(Form7->isVisible());
    Form7->Button2Click();
    EXPECT_FALSE(Form7->isVisible());
}

TEST_F(ShopTest, DopeFactsForTheChosenKinds)
{
    StrainCatalogue[kHomegrown].stock = 40;
    StrainCatalogue[kHomegrown].qualityGrade = 7;
    visit(100, 100);
    chooseGrass(0);
    choosePiece(2);
    fakes().messages.clear();
    Form7->Button12Click();
    EXPECT_EQ(fakes().messages,
              (QStringList{"White Widow is know as Grass of \"Better Quality\". But this is just a estimated value.",
                           "Kasa is know as Piece of \"Worse Quality\". But this is just a estimated value."}));
    // the home-grown row, named by its label, matches no kind
    chooseGrass(3);
    choosePiece(-1);
    fakes().messages.clear();
    Form7->Button12Click();
    EXPECT_TRUE(fakes().messages.isEmpty());
}

TEST_F(ShopTest, TheTaxHintBlinksOnlyOnTheFirstDay)
{
    visit(100, 0);
    Form7->Label1->show();
    Form7->hintTicks = 0;
    QString seen;
    for (int tick = 1; tick <= 40; ++tick) {
        Form7->Timer2Timer();
        seen += Form7->Label1->isHidden() ? QLatin1Char('-') : QLatin1Char('#');
    }
    // 18 blinking ticks, then shown from tick 21 on; the counter then cycles 22..30
    EXPECT_EQ(seen, QStringLiteral("-#").repeated(9) + QString(22, QLatin1Char('#')));
    EXPECT_GE(Form7->hintTicks, 22);
    // Later the hint keeps the state the player left it in.
    Form7->Label1Click();
    for (int tick = 0; tick < 40; ++tick)
        Form7->Timer2Timer();
    EXPECT_TRUE(Form7->Label1->isHidden());

    game.daysLeft = 29;
    Form7->hintTicks = 0;
    Form7->Label1->show();
    for (int tick = 1; tick <= 20; ++tick) {
        Form7->Timer2Timer();
        EXPECT_FALSE(Form7->Label1->isHidden()) << tick;
    }
}

// The hint's own clock, on a real timer made quick: the first day's visit sees
// the same blink as tick by tick, then the clock rests, since nothing it does
// later shows. A hint the player hid stays hidden; a counter set back to 0, as
// a first day's Begin Day does, has the clock running at the next visit.
TEST_F(ShopTest, TheHintClockRestsOnceTheHintIsSettled)
{
    Form7->hintTicks = 0;
    visit(100, 0);
    ASSERT_TRUE(Form7->Timer2->isActive());
    Form7->Label1->show();
    Form7->Timer2->setInterval(2);
    QString seen;
    QObject::connect(Form7->Timer2, &QTimer::timeout, Form7,
                     [&] { seen += Form7->Label1->isHidden() ? QLatin1Char('-') : QLatin1Char('#'); });
    spinUntil([] { return !Form7->Timer2->isActive(); }, 5000);
    EXPECT_FALSE(Form7->Timer2->isActive());
    EXPECT_EQ(seen, QStringLiteral("-#").repeated(9) + QStringLiteral("###"));

    Form7->Label1Click();
    Form7->hide();
    visit(100, 0); // a later visit of the same day
    EXPECT_FALSE(Form7->Timer2->isActive());
    EXPECT_TRUE(Form7->Label1->isHidden());

    Form7->hide();
    Form7->hintTicks = 0;
    visit(100, 0);
    EXPECT_TRUE(Form7->Timer2->isActive());
}

TEST_F(ShopTest, TheWaterBarIsMirroredAndHelpIsAtHand)
{
    visit(100, 0);
    Form2->ProgressBar1->setValue(37);
    Form7->Timer1Timer();
    EXPECT_EQ(Form7->ProgressBar1->value(), 37);
    bool helped = false;
    script(Form36, [&] {
        helped = Form36->Memo1->lines().contains(QStringLiteral("100   Gulden  :=  ca. 14g average dope"));
        Form36->closeForm();
    });
    Form7->Howtoselltherightway1Click();
    EXPECT_TRUE(helped);
    Form7->Button2Click();
}

// The shop's lists speak in the window's own size of letters, like the rest
// of the shop; their header row still fits its side, its words over their
// columns.
TEST_F(ShopTest, TheListsUseTheWindowsOwnFontSize)
{
    const qreal size = Form7->font().pointSizeF();
    for (ListBox* list : {Form7->ListBox1, Form7->ListBox2, Form7->ListBox3, Form7->ListBox4, Form7->ListBox5,
                          Form7->ListBox6, Form7->ListBox7, Form7->ListBox8})
        EXPECT_EQ(list->font().pointSizeF(), size) << qPrintable(list->toolTip());
    // The header's three words fit over their columns.
    const QFontMetrics fm(Form7->font());
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Sort of Grass")), Form7->ListBox1->width() - 10);
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Quantity")), Form7->ListBox5->width() - 5);
    EXPECT_LE(fm.horizontalAdvance(QStringLiteral("Av.Price")), Form7->ListBox7->width() - 5);
}
