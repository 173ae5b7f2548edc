// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state display and the buy panel's order line.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QPushButton>
#include <QSpinBox>

class DisplayTest : public GameTest {
protected:
    // One offered kind at `price`, its row selected, the player asking for `amount`.
    void offer(double price, int amount)
    {
        // Both lists are emptied first, so the offered kind is always row 0 and nothing left from
        // an earlier call in a loop can be selected.
        Form2->ListBox1->clear();
        Form2->ListBox2->clear();
        Form2->ListBox1->add(QStringLiteral("White Widow"));
        Form2->ListBox2->add(num(price));
        Form2->ListBox1->setCurrentRow(0);
        Form2->ListBox2->setCurrentRow(0);
        Form2->SpinEdit1->setValue(amount);
        // setupscreen runs last, after money, selection and amount are set, because the tests read
        // the amount, cost and buttons it leaves behind.
        Form2->setupscreen();
    }
};

TEST_F(DisplayTest, ANewGameShowsItsStartingState)
{
    // A new game shows 550 money and 30 days, each after a blank, and both stock totals are zero
    // with no blank.
    EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" 550"));
    EXPECT_EQ(Form2->Edit7->text(), QStringLiteral(" 30"));
    EXPECT_EQ(Form2->Edit9->text(), QStringLiteral("0"));
    EXPECT_EQ(Form2->Edit8->text(), QStringLiteral("0"));
}

TEST_F(DisplayTest, AmountFallsToTheLargestAffordable)
{
    struct Case {
        double money, price;
        int asked, amount;
        const char* cost;
        bool buyEnabled;
    };
    // Worked case: 100 at 30 with 4 asked gives 3, since 4 × 30 = 120 is more than 100 and 3 × 30
    // = 90 is not. 100000 at 370 gives 270, costing 99900.
    const Case cases[] = {
        {550, 220, 3, 2, "440", true},  // 660 is too much
        {550, 220, 2, 2, "440", true},
        {100, 30, 4, 3, "90", true},
        {440, 220, 2, 2, "440", true},   // exactly affordable
        {219, 220, 1, 0, "0", false},    // nothing affordable
        {-5, 220, 3, 0, "0", false},     // in debt
        {0, 220, 1, 0, "0", false},
        {100000, 370, 500, 270, "99900", true},
        {550, 220, 0, 0, "0", false},
    };
    for (const Case& c : cases) {
        // Money is set before offer, so setupscreen sees it when it cuts the amount.
        game.money = c.money;
        offer(c.price, c.asked);
        EXPECT_EQ(Form2->SpinEdit1->value(), c.amount) << c.money << " at " << c.price;
        EXPECT_EQ(Form2->Edit3->text().toStdString(), c.cost) << c.money << " at " << c.price;
        // The total must equal amount × price exactly, so an amount of zero must give a total of
        // zero.
        EXPECT_EQ(game.purchaseTotal, c.amount * c.price);
        EXPECT_EQ(Form2->Button6->isEnabled(), c.buyEnabled) << c.money << " at " << c.price;
        // Button11 stays enabled while a row is selected, even when nothing is affordable and
        // Button6 is off.
        EXPECT_TRUE(Form2->Button11->isEnabled());
    }
}

TEST_F(DisplayTest, NoSelectedRowMeansNoOrder)
{
    offer(220, 2);
    ASSERT_TRUE(Form2->Button6->isEnabled());
    // Only ListBox1 loses its selection; ListBox2 keeps row 0. Even so, the amount drops to zero
    // and both buttons go off.
    Form2->ListBox1->setCurrentRow(-1);
    Form2->SpinEdit1->setValue(3);
    Form2->setupscreen();
    EXPECT_EQ(Form2->SpinEdit1->value(), 0);
    EXPECT_EQ(Form2->Edit3->text(), QStringLiteral("0"));
    EXPECT_FALSE(Form2->Button6->isEnabled());
    EXPECT_FALSE(Form2->Button11->isEnabled());
}

TEST_F(DisplayTest, DaysLeftCarryABlankUnlessNegative)
{
    // Only negative days lose the leading blank, so the minus sign takes its place: -2 shows as
    // "-2", 0 as " 0".
    const std::pair<double, const char*> cases[] = {
        {30, " 30"}, {10, " 10"}, {9, " 9"}, {1, " 1"}, {0, " 0"}, {-2, "-2"}, {-15, "-15"}, {100000, " 100000"}};
    for (const auto& [days, text] : cases) {
        game.daysLeft = days;
        Form2->setupscreen();
        EXPECT_EQ(Form2->Edit7->text().toStdString(), text);
    }
}

TEST_F(DisplayTest, MoneyIsShownAfterOneBlank)
{
    // Unlike days, money keeps its blank when negative: -49 shows as " -49".
    const std::pair<double, const char*> cases[] = {{550, " 550"}, {27.5, " 27.5"}, {-49, " -49"}, {0, " 0"}};
    for (const auto& [money, text] : cases) {
        game.money = money;
        Form2->setupscreen();
        EXPECT_EQ(Form2->Edit5->text().toStdString(), text);
    }
}

TEST_F(DisplayTest, StockTotalsCountHomegrownAsGrass)
{
    StrainCatalogue[1].stock = 300;   // White Widow, Grass
    StrainCatalogue[5].stock = 200;   // Malawi P, Piece
    StrainCatalogue[18].stock = 55;   // Kasa, Piece
    StrainCatalogue[23].stock = 120;  // Homegrown
    Form2->setupscreen();
    // Edit9 holds 420, the 300 grass plus the 120 homegrown, and Edit8 holds 255, the two pieces
    // of 200 and 55.
    EXPECT_EQ(Form2->Edit9->text(), QStringLiteral("420"));
    EXPECT_EQ(Form2->Edit8->text(), QStringLiteral("255"));
}
