// SPDX-License-Identifier: GPL-3.0-or-later
// A business day as tools/measure.sh counts it under callgrind: the morning's
// first day is played, then the second day, with a dozen groups served, runs
// inside measuredDay() alone. Here it also shows that a day of sales keeps its
// books: the takings go through the account into the money, the grams sold
// leave the stock.
#include "core/account.h"
#include "core/gamestate.h"
#include "shop/shopwindow.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QPushButton>

class MeasuredDay : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        game.day15EventDone = game.day5EventDone = 1;
        for (int k : {1, 4, 9, 14, 18})
            StrainCatalogue[k].stock = 2000;
        // Each group gets twenty grams of the first kind on each side it asked for.
        script(Form7, [this] {
            ++visits;
            for (ListBox* list : {Form7->ListBox1, Form7->ListBox2})
                if (list->isEnabled() && list->count() > 0) {
                    list->setCurrentRow(0);
                    list == Form7->ListBox1 ? Form7->ListBox1Click() : Form7->ListBox2Click();
                }
            if (Form7->ListBox1->isEnabled())
                Form7->Button11->click(), Form7->Button11->click();
            if (Form7->ListBox2->isEnabled())
                Form7->Button10->click(), Form7->Button10->click();
            Form7->Button1->click();
        });
        script(Form14, [] {
            Form14->Memo1Click();
            quietSpecial();
        });
    }
    void playDay()
    {
        game.reputation = 10;
        game.recommendations = 12;
        if (!Form2->Button1->isEnabled())
            Form2->Button3->click(), Form2->Button3->click(); // a look at a panel opens the first day
        Form2->Button1->click();
    }
    int visits = 0;
};

// Kept out of line, so that callgrind can count this call alone.
[[gnu::noinline]] void measuredDay(const std::function<void()>& day)
{
    day();
}

TEST_F(MeasuredDay, ASecondDayOfSalesKeepsItsBooks)
{
    playDay();
    const double money = game.money, days = game.daysLeft;
    double stock = 0;
    for (int k = 1; k <= 23; ++k)
        stock += StrainCatalogue[k].stock;
    visits = 0;
    measuredDay([this] { playDay(); });
    EXPECT_GE(visits, 6) << "a day of sales";
    EXPECT_EQ(game.daysLeft, days - 1);
    double after = 0;
    for (int k = 1; k <= 23; ++k)
        after += StrainCatalogue[k].stock;
    EXPECT_LT(after, stock);           // grams went over the counter
    EXPECT_NE(game.money, money);      // and the day's account was booked
}
