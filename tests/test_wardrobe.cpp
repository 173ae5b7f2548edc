// SPDX-License-Identifier: GPL-3.0-or-later
// Stock and quality: the grade labels and the wardrobe's two views.
#include "core/gamestate.h"
#include "shop/grades.h"
#include "shop/wardrobe.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCoreApplication>

// Each row pairs a grade with its expected shop label and wardrobe label; the table includes a
// fractional grade and grades well past 18, and some neighbouring grades share one label, so the
// case list, not the label strings, shows where each band starts.
TEST(GradeLabels, EveryGradeFromFiveHasOneLabelInEachList)
{
    struct Case {
        double grade;
        const char* shop;
        const char* wardrobe;
    };
    const Case cases[] = {
        {5, "You made GOD-Grass!", "You made GOD-Grass!"},
        {6, "HammerComaBongGrass", "HammerComaBongGrass"},
        {7.9, "Killer Grass", "Killer Grass"},
        {8, "Very good grass", "Very good Quality"},
        {9, "Good grass", "Good Quality"},
        {10, "Nice Grass", "Nice Quality"},
        {11, "Ok Grass", "Ok Quality"},
        {12, "Low Average Grass", "Average Quality"},
        {13, "Subway-Quality", "Lowest Average Quality"},
        {14, "Really no good grass", "No good Quality"},
        {15, "Bad Quality grass", "Bad Quality"},
        {16, "Awesome bad quality", "Really bad quality"},
        {17, "Awesome bad quality", "Really bad quality"},
        {18, "Worst tobac quality", "Worst tobac quality"},
        {23, "Worst tobac quality", "Worst tobac quality"},
    };
    for (const Case& c : cases) {
        // Streaming the grade into the failure message names the row that broke, since every case
        // runs in one test.
        EXPECT_EQ(shopGradeLabel(c.grade).toStdString(), c.shop) << c.grade;
        EXPECT_EQ(wardrobeGradeLabel(c.grade).toStdString(), c.wardrobe) << c.grade;
    }
}

// The wardrobe window's three list boxes are read as plain row text: kind names, grams in stock
// and average buying prices.
class WardrobeTest : public GameTest {
protected:
    QStringList names() const { return Form4->ListBox1->rows(); }
    QStringList grams() const { return Form4->ListBox2->rows(); }
    QStringList prices() const { return Form4->ListBox3->rows(); }
};

TEST_F(WardrobeTest, TheGrassViewEndsWithTheHomegrownBlock)
{
    // Kinds 1 and 22 are Grass with stock and a buying price; kind 5 is a Piece, so it must not
    // appear in the Grass view.
    StrainCatalogue[1].stock = 300;
    StrainCatalogue[1].avgBuyPrice = 27.5;
    StrainCatalogue[22].stock = 45;
    StrainCatalogue[22].avgBuyPrice = 210;
    StrainCatalogue[5].stock = 100; // Piece: not in this view
    StrainCatalogue[5].avgBuyPrice = 190;
    StrainCatalogue[kHomegrown].stock = 120;
    StrainCatalogue[kHomegrown].qualityGrade = 9;
    Form2->Edit9Click();
    EXPECT_EQ(Form4->windowTitle(), QStringLiteral("Grass in ya wardrobe"));
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral(" Grass"));
    EXPECT_TRUE(Form4->isVisible());
    // After the bought kinds comes a blank row, a "Homegrown:" header and the grade label of the
    // home-grown stock, here grade 9 giving "Good Quality".
    EXPECT_EQ(names(), (QStringList{" White Widow", " Silver Haze", "", "Homegrown:", "Good Quality"}));
    // The grams column pads the blank and header rows with " " so that 120 lines up with the
    // home-grown label row.
    EXPECT_EQ(grams(), (QStringList{" 300", " 45", " ", " ", " 120"}));
    // Prices have only the two bought kinds, because the home-grown stock has no buying price row.
    EXPECT_EQ(prices(), (QStringList{" 27.5", " 210"}));

    // without home-grown stock the view ends with the last bought kind
    StrainCatalogue[kHomegrown].stock = 0;
    // Opening the view again rebuilds the lists instead of appending, so only the two bought kinds
    // remain.
    Form2->Edit9Click();
    EXPECT_EQ(names(), (QStringList{" White Widow", " Silver Haze"}));
}

TEST_F(WardrobeTest, APieceOnceBoughtStaysListedWhenSoldOut)
{
    // A kind with a buying price but no stock is still listed in the Piece view, showing " 0"
    // grams.
    StrainCatalogue[5].avgBuyPrice = 190;  // bought once, all sold
    StrainCatalogue[9].stock = 70;
    StrainCatalogue[9].avgBuyPrice = 300;
    // With a buying price but no stock, kind 1 is left out of the Grass view.
    StrainCatalogue[1].avgBuyPrice = 240;  // Grass sold out: gone from the Grass view
    Form2->Edit8Click();
    EXPECT_EQ(Form4->windowTitle(), QStringLiteral("Piece in ya wardrobe"));
    EXPECT_EQ(Form4->Edit1->text(), QStringLiteral(" Piece"));
    EXPECT_EQ(names(), (QStringList{" Malawi P", " Nepal Gold"}));
    EXPECT_EQ(grams(), (QStringList{" 0", " 70"}));
    EXPECT_EQ(prices(), (QStringList{" 190", " 300"}));
    // Button2 switches between the two views on each click, rebuilding all three lists.
    Form4->Button2Click(); // "Change"
    EXPECT_EQ(Form4->windowTitle(), QStringLiteral("Grass in ya wardrobe"));
    EXPECT_TRUE(names().isEmpty());
    Form4->Button2Click();
    EXPECT_EQ(Form4->windowTitle(), QStringLiteral("Piece in ya wardrobe"));
    EXPECT_EQ(names(), (QStringList{" Malawi P", " Nepal Gold"}));
}

// Each view sets its own colour in the list's style sheet, and the Piece view also colours Edit2.
TEST_F(WardrobeTest, TheViewsHaveTheirColours)
{
    Form2->Edit9Click();
    EXPECT_TRUE(Form4->ListBox1->styleSheet().contains(QStringLiteral("#008000")));
    Form4->Button2Click();
    EXPECT_TRUE(Form4->ListBox1->styleSheet().contains(QStringLiteral("#800000")));
    EXPECT_TRUE(Form4->Edit2->styleSheet().contains(QStringLiteral("#800000")));
}

TEST_F(WardrobeTest, ItClosesOnOkAndWhenAnotherWindowIsActivated)
{
    StrainCatalogue[1].stock = 300;
    Form2->Edit9Click();
    Form4->ListBox1->setCurrentRow(0);
    // A click on a row clears the current row at once.
    Form4->ListBox1Click();
    EXPECT_EQ(Form4->ListBox1->currentRow(), -1);
    Form4->Button1Click();
    EXPECT_FALSE(Form4->isVisible());

    Form2->Edit9Click();
    // Sending the event directly runs the handler synchronously, as if another window had been
    // activated.
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(Form4, &deactivate);
    EXPECT_FALSE(Form4->isVisible());
}

// The wardrobe's list shows no chosen row, whatever the player does to it.
TEST_F(WardrobeTest, NoRowStaysChosenWhateverThePlayerDoes)
{
    StrainCatalogue[1].stock = 300;
    StrainCatalogue[2].stock = 200;
    Form2->Edit9Click();
    // Every mouse button is tried; the button is streamed into the message to name the one that
    // left a row chosen.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        clickRow(Form4->ListBox1, 1, button);
        EXPECT_EQ(Form4->ListBox1->currentRow(), -1) << button;
        EXPECT_TRUE(Form4->ListBox1->selectedItems().isEmpty()) << button;
    }
    // These keys would normally move the current row, so after each one the list must still show
    // no current row and no selection.
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Up}) {
        pressKey(Form4->ListBox1, key);
        EXPECT_EQ(Form4->ListBox1->currentRow(), -1) << key;
        EXPECT_TRUE(Form4->ListBox1->selectedItems().isEmpty()) << key;
    }
}
