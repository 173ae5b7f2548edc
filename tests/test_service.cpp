// SPDX-License-Identifier: GPL-3.0-or-later
// The paid shop services.
#include "core/gamestate.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QPushButton>

using ServiceTest = GameTest;

// The expected costs are sums of the prices in the box captions: boxes 1 and 5 give 7 + 40 = 47,
// all six give 98, and boxes 0 and 1 give 4 + 7 = 11. A balance of 0 or 1 still keeps such a bill.
// Only the case with money at -5 is refused, and there the tick and the cost are cleared.
TEST_F(ServiceTest, ClosingThePanelFixesTheCostPerDay)
{
    struct Case {
        std::vector<int> ticked; // 0..5
        double money;
        const char* message;     // empty: no message
        double cost;
        // Whether the ticked boxes are still ticked after the panel closes.
        bool keepsTicks;
    };
    const Case cases[] = {
        {{1, 5}, 550, "Total per day : 47 Gulden", 47, true},
        {{}, 550, "", 0, true},
        {{0}, -5, "You can afford no service anymore!", 0, false},
        {{0, 1, 2, 3, 4, 5}, 0, "Total per day : 98 Gulden", 98, true},
        {{0, 1}, 1, "Total per day : 11 Gulden", 11, true},
    };
    for (const Case& c : cases) {
        // Ticks carry over from the previous case, so every box is cleared before the panel opens.
        for (QCheckBox* box : Form2->serviceBoxes)
            box->setChecked(false);
        game.money = c.money;
        // Button3 toggles the panel: the first click opens it, and the second closes it and fixes
        // the cost.
        Form2->Button3Click(); // open
        for (int i : c.ticked)
            Form2->serviceBoxes[i]->setChecked(true);
        // Cleared only now, so that just the messages of closing are compared.
        fakes().messages.clear();
        Form2->Button3Click(); // close
        if (*c.message) {
            EXPECT_EQ(fakes().messages, QStringList{QString::fromLatin1(c.message)}) << c.money;
        } else {
            EXPECT_TRUE(fakes().messages.isEmpty());
        }
        EXPECT_EQ(game.serviceCost, c.cost);
        for (int i : c.ticked)
            EXPECT_EQ(Form2->serviceBoxes[i]->isChecked(), c.keepsTicks);
    }
}

TEST_F(ServiceTest, TheOpenPanelHoldsTheDayBack)
{
    Form2->Button3Click();
    EXPECT_FALSE(Form2->servicePanel->isHidden());
    EXPECT_EQ(Form2->Button3->text(), QStringLiteral("Ok"));
    // While the panel is open, these five buttons are disabled, and closing it enables them again.
    for (QPushButton* b : {Form2->Button1, Form2->Button2, Form2->Button4, Form2->Button5, Form2->Button8})
        EXPECT_FALSE(b->isEnabled());
    Form2->Button3Click();
    EXPECT_TRUE(Form2->servicePanel->isHidden());
    EXPECT_EQ(Form2->Button3->text(), QStringLiteral("Service"));
    for (QPushButton* b : {Form2->Button1, Form2->Button2, Form2->Button4, Form2->Button5, Form2->Button8})
        EXPECT_TRUE(b->isEnabled());
}

TEST_F(ServiceTest, TicksOnlyCostWhenThePanelCloses)
{
    Form2->Button3Click();
    Form2->CheckBox4->setChecked(true);
    // Ticking alone charges nothing. The 15 is the fourth box's price, charged when the panel
    // closes.
    EXPECT_EQ(game.serviceCost, 0);
    Form2->Button3Click();
    EXPECT_EQ(game.serviceCost, 15);
    EXPECT_EQ(fakes().cursorCentred, 1); // the pointer waits on the box's button
}

// Each check box says its service's price: the caption is made from the same
// row of the table the day's bill is made from.
TEST_F(ServiceTest, EachBoxShowsItsPrice)
{
    // The spacing inside each caption is part of the expected text, including the space after the
    // last one's 40G.
    const char* const captions[6] = {"Free Orange-Juice      4G", "Free Chips                 7G",
                                     "Test Joints              12G", "Free Videogames      15G",
                                     "Free Shop T-Shirts    20G", "a cleaning lady          40G "};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Form2->serviceBoxes[i]->text(), QString::fromLatin1(captions[i]));
}
