// SPDX-License-Identifier: GPL-3.0-or-later
// Buying dope: the region tabs, the lists and their icons, the order, the purchase.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/video.h"
#include "ui/mainwindow.h"
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

// Each test starts with the buy panel already open, since the first Button2Click opens it.
// Messages that opening raised are cleared, so a test sees only its own.
class BuyingTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Form2->Button2Click(); // open the panel
        fakes().messages.clear();
    }
    void tab(int index)
    {
        // Qt emits no change when the index is already current. The explicit handler call below
        // still refills the lists in that case.
        Form2->TabControl1->setCurrentIndex(index); // runs TabControl1Change
        Form2->TabControl1Change();
    }
    // setCurrentRow alone runs no click handler. ListBox1Click is what lines the other two lists
    // up with this row and resets the amount.
    void row(int r)
    {
        Form2->ListBox1->setCurrentRow(r);
        Form2->ListBox1Click();
    }
    void buy(int tabIndex, int r, int amount)
    {
        tab(tabIndex);
        row(r);
        Form2->SpinEdit1->setValue(amount);
        Form2->Button6Click();
    }
    // Gives one letter per slot: "G" when the grass icon shows, else "P" when the piece icon
    // shows, else "-". The grass icon is checked first.
    QStringList icons() const
    {
        QStringList shown;
        for (int i = 0; i < 4; ++i)
            shown << (!Form2->grassIcons[i]->isHidden() ? QStringLiteral("G")
                      : !Form2->pieceIcons[i]->isHidden() ? QStringLiteral("P")
                                                          : QStringLiteral("-"));
        return shown;
    }
};

// Visits all eight tabs. For each it checks the names, types and catalogue prices in the three
// lists, then the kind code of every slot.
TEST_F(BuyingTest, TheEightRegionsListTheirKindsOnTheFirstDay)
{
    struct Region {
        const char* caption;
        QStringList names;
        QStringList types;
    };
    // The "Latin " caption is compared exactly, trailing blank included.
    const Region regions[8] = {
        {"Asian", {"Kali Black Mist", "Nepal Gold", "Siam", "Mild New Zee"}, {"Piece", "Piece", "Piece", "Grass"}},
        {"Russian", {"Russian Ruderalis", "Kasa"}, {"Grass", "Piece"}},
        {"Dutch", {"White Widow", "Sweet Jane", "Northern Lights", "K2"}, {"Grass", "Grass", "Grass", "Grass"}},
        {"African", {"Malawi P", "Jamaica Export", "Durban Poison"}, {"Piece", "Piece", "Grass"}},
        {"Latin ", {"Silver Haze"}, {"Grass"}},
        {"Marroc", {"Egg Marroc", "Highlander", "Asanti"}, {"Piece", "Piece", "Grass"}},
        {"Turk", {"Super Turk", "Standart", "Krisl Grass"}, {"Piece", "Piece", "Grass"}},
        {"Arabian", {"Afghan Indica", "Oily Egg"}, {"Piece", "Piece"}},
    };
    ASSERT_EQ(Form2->TabControl1->count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Form2->TabControl1->tabText(i).toStdString(), regions[i].caption);
        tab(i);
        EXPECT_EQ(Form2->ListBox1->rows(), regions[i].names) << regions[i].caption;
        EXPECT_EQ(Form2->ListBox3->rows(), regions[i].types) << regions[i].caption;
        for (int r = 0; r < Form2->ListBox1->count(); ++r) {
            const QString name = Form2->ListBox1->row(r);
            // The catalogue is indexed 1 to 22 and searched by name. A listed name with no
            // catalogue entry gets no price check.
            for (int k = 1; k <= 22; ++k) {
                if (StrainCatalogue[k].name == name) {
                    EXPECT_EQ(Form2->ListBox2->row(r), num(StrainCatalogue[k].price)) << name.toStdString();
                }
            }
        }
        for (int slot = 0; slot < 4; ++slot) {
            // value() gives an empty string past the end of the list, which maps to 0. For
            // example, Russian has two kinds, so slots 2 and 3 expect 0.
            const QString type = regions[i].types.value(slot);
            EXPECT_EQ(game.buyKinds[slot], type == "Grass" ? 1 : type == "Piece" ? 2 : 0) << regions[i].caption;
        }
    }
    // By now ListBox1 holds the last tab's rows.
    EXPECT_EQ(Form2->ListBox1->rows().contains(QStringLiteral("Homegrown")), false);
}

TEST_F(BuyingTest, SoldOutKindsLeaveNoRowAndTheIconsFollowTheRows)
{
    // A day past the first.
    game.daysLeft = 20;
    StrainCatalogue[9].soldOut = 1; // Nepal Gold
    tab(0);
    // The rows close up: the three remaining kinds take slots 0 to 2. Mild New Zee's grass icon
    // moves to slot 2, following its row.
    EXPECT_EQ(Form2->ListBox1->rows(), (QStringList{"Kali Black Mist", "Siam", "Mild New Zee"}));
    EXPECT_EQ(icons(), (QStringList{"P", "P", "G", "-"}));
    EXPECT_EQ(game.buyKindCount, 3);

    // After this only Mild New Zee stays on the Asian tab, so 8 and 10 are the other two pieces
    // there.
    StrainCatalogue[8].soldOut = 1;
    StrainCatalogue[10].soldOut = 1;
    // Switching away and back makes the Asian list refill from the catalogue.
    tab(1);
    tab(0);
    EXPECT_EQ(Form2->ListBox1->rows(), (QStringList{"Mild New Zee"}));
    EXPECT_EQ(icons(), (QStringList{"G", "-", "-", "-"}));

    // These are the two Russian kinds, which empties that tab.
    StrainCatalogue[17].soldOut = StrainCatalogue[18].soldOut = 1;
    tab(1); // Russian: nothing on offer today
    EXPECT_EQ(Form2->ListBox1->count(), 0);
    EXPECT_EQ(icons(), (QStringList{"-", "-", "-", "-"}));
    EXPECT_EQ(game.buyKindCount, 0);
}

// The recorded price is the mean of the two unit prices, not weighted by grams: (24 + 31) / 2 =
// 27.5. A weighted mean would be (3 * 24 + 31) / 4 = 25.75.
TEST_F(BuyingTest, TheAveragePriceRunsAndTheHistoryNamesIt)
{
    StrainCatalogue[1].price = 24; // White Widow, first row of "Dutch"
    buy(2, 0, 3);
    EXPECT_EQ(StrainCatalogue[1].avgBuyPrice, 24);
    EXPECT_EQ(StrainCatalogue[1].stock, 300);
    // Three units at 24 cost 72 out of the 550 the game starts with.
    EXPECT_EQ(game.money, 550 - 72);
    EXPECT_EQ(Form8->Memo1->lines().last(),
              QStringLiteral("-You bought 300g Dutch White Widow for a price of 24 Gulden per 100g"));

    StrainCatalogue[1].price = 31;
    buy(2, 0, 1);
    EXPECT_EQ(StrainCatalogue[1].avgBuyPrice, 27.5);
    EXPECT_EQ(StrainCatalogue[1].stock, 400);
    EXPECT_EQ(game.money, 550 - 72 - 31);
    EXPECT_EQ(Form8->Memo1->lines().last(),
              QStringLiteral("-You bought 100g Dutch White Widow for a price of 27.5 Gulden per 100g"));
    // after a purchase the order is cleared
    EXPECT_EQ(Form2->SpinEdit1->value(), 0);
    // Edit3 shows the order's cost as text.
    EXPECT_EQ(Form2->Edit3->text(), QStringLiteral("0"));
    EXPECT_FALSE(Form2->Button6->isEnabled());
}

// Each unit is 100 g. Edit9 totals the grass and Edit8 the piece. Edit5 shows money with a leading
// blank: 5000 - 5 * 230 = 3850.
TEST_F(BuyingTest, FiveUnitsRaiseTheTotalByFiveHundredGrams)
{
    game.money = 5000;
    StrainCatalogue[22].price = 230;
    buy(4, 0, 5); // "Latin ": Silver Haze
    EXPECT_EQ(Form2->Edit9->text(), QStringLiteral("500"));
    EXPECT_EQ(Form2->Edit8->text(), QStringLiteral("0"));
    EXPECT_EQ(Form2->Edit5->text(), QStringLiteral(" 3850"));
    // the tab caption's trailing blank gives two blanks before the name
    EXPECT_EQ(Form8->Memo1->lines().last(),
              QStringLiteral("-You bought 500g Latin  Silver Haze for a price of 230 Gulden per 100g"));
    buy(7, 1, 2); // "Arabian": Oily Egg, Piece
    EXPECT_EQ(Form2->Edit8->text(), QStringLiteral("200"));
}

// The fourth stepUp is refused because 4 * 30 = 120 exceeds the 100 in hand. The amount stays at
// 3, costing 90.
TEST_F(BuyingTest, TheAmountStopsAtWhatTheMoneyPays)
{
    game.money = 100;
    StrainCatalogue[17].price = 30;
    tab(1);
    row(0);
    for (int step = 1; step <= 4; ++step)
        Form2->SpinEdit1->stepUp();
    EXPECT_EQ(Form2->SpinEdit1->value(), 3);
    EXPECT_EQ(Form2->Edit3->text(), QStringLiteral("90"));
    EXPECT_TRUE(Form2->Button6->isEnabled());
    // it is stepped, never typed into
    const QLineEdit* typing = Form2->SpinEdit1->findChild<QLineEdit*>();
    ASSERT_NE(typing, nullptr);
    // The spin box's line edit is read-only, so amounts come only from stepping.
    EXPECT_TRUE(typing->isReadOnly());
    Form2->SpinEdit1->setValue(0);
    // A zero amount disables Buy.
    EXPECT_FALSE(Form2->Button6->isEnabled());
}

// A click in the price column or the type column moves all three lists to that row and zeroes the
// amount. With a row chosen, Button11 is enabled.
TEST_F(BuyingTest, ARowClickedInAnyListSelectsItInAllAndResetsTheAmount)
{
    tab(2);
    row(0);
    Form2->SpinEdit1->setValue(1);
    Form2->ListBox2->setCurrentRow(2);
    Form2->ListBox2Click();
    EXPECT_EQ(Form2->ListBox1->currentRow(), 2);
    EXPECT_EQ(Form2->ListBox3->currentRow(), 2);
    EXPECT_EQ(Form2->SpinEdit1->value(), 0);
    Form2->ListBox3->setCurrentRow(3);
    Form2->ListBox3Click();
    EXPECT_EQ(Form2->ListBox1->currentRow(), 3);
    EXPECT_EQ(Form2->ListBox2->currentRow(), 3);
    EXPECT_TRUE(Form2->Button11->isEnabled());
}

// A way to cheat the panel: choose Asanti for 150 with the left button, set
// three units, then point at Egg Marroc for 210 with another button. Only the
// left button and the keys choose, and every choice clears the amount.
TEST_F(BuyingTest, OnlyTheLeftButtonAndTheKeysChooseAKind)
{
    StrainCatalogue[14].price = 210; // Egg Marroc, row 0 of "Marroc"
    StrainCatalogue[16].price = 150; // Asanti, row 2
    tab(5);
    // clickRow with no button given is the left click that chooses Asanti.
    clickRow(Form2->ListBox1, 2);
    for (int step = 0; step < 3; ++step)
        Form2->SpinEdit1->stepUp();
    ASSERT_EQ(Form2->Edit3->text(), QStringLiteral("450"));
    auto rows = [] {
        return QList<int>{Form2->ListBox1->currentRow(), Form2->ListBox2->currentRow(), Form2->ListBox3->currentRow()};
    };
    // Right and middle clicks on row 0 in each of the three columns must leave every list on row 2
    // and the amount at 3.
    for (ListBox* column : {Form2->ListBox1, Form2->ListBox2, Form2->ListBox3}) {
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            clickRow(column, 0, button);
            EXPECT_EQ(rows(), (QList<int>{2, 2, 2})) << button;
            EXPECT_EQ(Form2->SpinEdit1->value(), 3);
        }
    }
    // Three units of Asanti at 150 cost 450, which leaves 100 of the 550.
    Form2->Button6->click();
    EXPECT_EQ(StrainCatalogue[16].stock, 300);
    EXPECT_EQ(StrainCatalogue[14].stock, 0);
    EXPECT_EQ(game.money, 100);

    Form2->SpinEdit1->stepUp();
    // The Up key in the price column moves all three lists from row 2 to row 1, and choosing
    // clears the amount.
    pressKey(Form2->ListBox2, Qt::Key_Up);
    EXPECT_EQ(rows(), (QList<int>{1, 1, 1}));
    EXPECT_EQ(Form2->SpinEdit1->value(), 0);
}

// However the panel got out of step, a purchase costs its amount times the
// price of the kind it buys, and never more than the money in hand.
TEST_F(BuyingTest, APurchaseCostsTheAmountTimesThePriceOfWhatItBuys)
{
    StrainCatalogue[14].price = 210;
    StrainCatalogue[16].price = 150;
    tab(5);
    row(2);
    Form2->SpinEdit1->setValue(3); // 450 for Asanti
    // setCurrentRow runs no handler, so the lists point at Egg Marroc while the order was made for
    // Asanti.
    Form2->ListBox1->setCurrentRow(0); // Egg Marroc under the same order, past every rule
    Form2->Button6->click();
    // Neither kind changes stock and the money stays whole: the out-of-step order buys nothing.
    EXPECT_EQ(StrainCatalogue[14].stock, 0);
    EXPECT_EQ(StrainCatalogue[16].stock, 0);
    EXPECT_EQ(game.money, 550);
    // the panel shows the order as it stands now: what the money pays of Egg Marroc
    EXPECT_EQ(Form2->SpinEdit1->value(), 2);
    EXPECT_EQ(Form2->Edit3->text(), QStringLiteral("420"));
    Form2->Button6->click();
    // The second click buys the 200 g for 420, leaving 550 - 420 = 130.
    EXPECT_EQ(StrainCatalogue[14].stock, 200);
    EXPECT_EQ(game.money, 130);
}

// While the panel is open, five buttons are off and Animate1 is hidden. Closing the panel restores
// both.
TEST_F(BuyingTest, TheOpenPanelHoldsTheDayBack)
{
    EXPECT_FALSE(Form2->buyPanel->isHidden());
    EXPECT_EQ(Form2->Button2->text(), QStringLiteral("Ok"));
    for (QPushButton* b : {Form2->Button1, Form2->Button3, Form2->Button4, Form2->Button5, Form2->Button8})
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_TRUE(Form2->Animate1->isHidden());

    Form2->Button2Click(); // close
    EXPECT_TRUE(Form2->buyPanel->isHidden());
    EXPECT_EQ(Form2->Button2->text(), QStringLiteral("Buy"));
    for (QPushButton* b : {Form2->Button1, Form2->Button3, Form2->Button4, Form2->Button5, Form2->Button8})
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(Form2->Animate1->isHidden());
}

TEST_F(BuyingTest, TheFirstDayRemindsToStockBoth)
{
    // The reminder comes only when daysLeft is 30 and kind 1 (grass) or kind 5 (piece) has no
    // stock.
    const QString reminder = QStringLiteral("It is important to have both on Stock, Grass and Piece");
    struct Case {
        double days, grass, piece;
        bool reminded;
    };
    const Case cases[] = {
        {30, 0, 0, true}, {30, 300, 0, true}, {30, 0, 200, true}, {30, 300, 200, false},
        {29, 0, 0, false}, {29, 300, 0, false},
    };
    for (const Case& c : cases) {
        game.daysLeft = c.days;
        StrainCatalogue[1].stock = c.grass;
        StrainCatalogue[5].stock = c.piece;
        // The fixture left the panel open, so the first press closes it and the second opens it
        // again.
        for (int press = 0; press < 2; ++press) { // on every press, opening and closing alike
            fakes().messages.clear();
            Form2->Button2Click();
            EXPECT_EQ(fakes().messages.contains(reminder), c.reminded) << c.days << " " << c.grass << " " << c.piece;
        }
    }
}

// The table puts the classes at 5 to 8.6 Better, above 8.6 to 11 Average, and above 11 to 50
// Worse. A grade outside 5 to 50 shows nothing. Grass and piece use the same bounds.
TEST_F(BuyingTest, DopeFactsNameTheQualityClass)
{
    struct Case {
        int kind;
        double grade;
        const char* text; // empty: nothing is shown
    };
    const Case cases[] = {
        {1, 7, "White Widow is know as Grass of \"Better Quality\". But this is just a estimated value."},
        {1, 5, "White Widow is know as Grass of \"Better Quality\". But this is just a estimated value."},
        {1, 8.6, "White Widow is know as Grass of \"Better Quality\". But this is just a estimated value."},
        {1, 8.61, "White Widow is know as Grass of \"Average Quality\". But this is just a estimated value."},
        {1, 11, "White Widow is know as Grass of \"Average Quality\". But this is just a estimated value."},
        {1, 11.01, "White Widow is know as Grass of \"Worse Quality\". But this is just a estimated value."},
        {1, 50, "White Widow is know as Grass of \"Worse Quality\". But this is just a estimated value."},
        {1, 50.5, ""},
        {1, 4.9, ""},
        {5, 11, "Malawi P is know as Piece of \"Average Quality\". But this is just a estimated value."},
        {5, 6.5, "Malawi P is know as Piece of \"Better Quality\". But this is just a estimated value."},
        {5, 15.5, "Malawi P is know as Piece of \"Worse Quality\". But this is just a estimated value."},
    };
    for (const Case& c : cases) {
        StrainCatalogue[c.kind].qualityGrade = c.grade;
        // Kind 1 is row 0 of the Dutch tab and kind 5 is row 0 of the African tab.
        tab(c.kind == 1 ? 2 : 3);
        row(0);
        fakes().messages.clear();
        Form2->Button11Click();
        if (*c.text) {
            EXPECT_EQ(fakes().messages, QStringList{QString::fromLatin1(c.text)}) << c.grade;
        } else {
            EXPECT_TRUE(fakes().messages.isEmpty()) << c.grade;
        }
    }
    // with no row chosen there is nothing to tell
    row(-1);
    fakes().messages.clear();
    Form2->Button11Click();
    EXPECT_TRUE(fakes().messages.isEmpty());
}

TEST_F(BuyingTest, NewPricesShowTheNextTimeThePanelFills)
{
    tab(2);
    StrainCatalogue[2].price = 190;
    // While the panel stays open the list keeps the old price. Closing and reopening it refills
    // the list.
    EXPECT_NE(Form2->ListBox2->row(1), QStringLiteral("190")); // not before
    Form2->Button2Click();
    Form2->Button2Click();
    EXPECT_EQ(Form2->ListBox2->row(1), QStringLiteral("190"));
}
