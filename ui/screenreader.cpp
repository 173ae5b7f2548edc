// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenreader.h"
#include "core/account.h"
#include "core/razzia.h"
#include "events/areyouhigh.h"
#include "events/firestarter.h"
#include "events/jointcontest.h"
#include "events/specials.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "shop/shopwindow.h"
#include "shop/wardrobe.h"
#include "supply/growwindow.h"
#include "ui/bonus.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/history.h"
#include "ui/idlewindows.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace {

void name(QWidget* control, const char* words)
{
    // The words are read as UTF-8 and become the control's accessible name.
    control->setAccessibleName(QString::fromUtf8(words));
}

// A caption spaced out to line up its price ("Sodium-Lamp        50 Gulden")
// is read with single blanks.
void nameByCaption(QAbstractButton* box)
{
    // simplified() also trims leading and trailing blanks, besides joining each run of them into
    // one.
    box->setAccessibleName(box->text().simplified());
}

void nameMainWindow()
{
    // All the left pictures share one name.
    for (Picture* p : Form2->leftPictures)
        name(p, "Show another picture");
    name(Form2->Image2, "Open G H V 2");
    name(Form2->Edit5, "Money");
    name(Form2->Edit7, "Days left");
    name(Form2->Edit9, "Grass in stock (g), click for details");
    name(Form2->Edit8, "Piece in stock (g), click for details");
    name(Form2->TabControl1, "Regions");
    name(Form2->ListBox1, "Kinds on offer");
    name(Form2->ListBox2, "Prices per 100g");
    name(Form2->ListBox3, "Grass or Piece");
    name(Form2->SpinEdit1, "You wanna buy (per 100g)");
    name(Form2->Edit3, "This will cost you");
    name(Form2->ProgressBar1, "Water for your plants");
    // The service boxes are named from their own captions, so a price in a caption is read out
    // too.
    for (QCheckBox* box : Form2->serviceBoxes)
        nameByCaption(box);
}

void nameShop()
{
    name(Form7->Memo1, "The group in your shop");
    name(Form7->ListBox1, "Sort of Grass");
    name(Form7->ListBox5, "Grass: quantity");
    name(Form7->ListBox7, "Grass: average price");
    name(Form7->ListBox9, "Grass: grade");
    name(Form7->ListBox2, "Sort of Piece");
    name(Form7->ListBox6, "Piece: quantity");
    name(Form7->ListBox8, "Piece: average price");
    name(Form7->ListBox10, "Piece: grade");
    name(Form7->Edit1, "Grass offered (gram)");
    name(Form7->Edit2, "Piece offered (gram)");
    name(Form7->Edit3, "What the Grass offered costs you");
    name(Form7->Edit4, "What the Piece offered costs you");
    name(Form7->Button4, "10 gram less Grass");
    name(Form7->Button6, "1 gram less Grass");
    name(Form7->Button5, "1 gram more Grass");
    name(Form7->Button11, "10 gram more Grass");
    name(Form7->Button10, "10 gram less Piece");
    name(Form7->Button8, "1 gram less Piece");
    name(Form7->Button7, "1 gram more Piece");
    name(Form7->Button9, "10 gram more Piece");
    name(Form7->ProgressBar1, "Water for your plants");
}

void nameWardrobe()
{
    name(Form4->Edit1, "Kind");
    name(Form4->Edit2, "Gramms");
    name(Form4->Edit3, "Price 100g");
    name(Form4->ListBox1, "Kinds in ya wardrobe");
    name(Form4->ListBox2, "Gramms of each kind");
    name(Form4->ListBox3, "Price 100g of each kind");
}

void nameGrowWindow()
{
    // Each grow item is named from its caption, like the service boxes.
    for (QCheckBox* item : Form5->items())
        nameByCaption(item);
    name(Form5->Memo1, "Hints");
    name(Form5->Memo2, "Grow Status");
}

void nameHistory()
{
    name(Form8->Memo1, "Bought / Sold History");
    name(Form8->Memo2, "Customers per day");
    name(Form8->Memo3, "full time Grow History");
    name(Form8->Edit6, "Average Customers per day");
    name(Form8->Edit7, "Dope sold");
}

void nameJointContest()
{
    name(Form11->Image3, "Start the Joint Building Contest");
    name(Form11->Image1, "The joint");
    name(Form11->Image2, "The dope");
}

void nameTimeHoles()
{
    name(Form17->Image1, "Enter the first time hole");
    name(Form17->Image2, "Enter the second time hole");
    name(Form17->Image3, "Enter the third time hole");
}

void nameGamble()
{
    name(Form22->Image1, "Smoke the first joint");
    name(Form22->Image2, "Smoke the second joint");
    name(Form22->Image3, "Smoke the third joint");
}

void nameFirestarter()
{
    name(Form35->Memo1, "The rules");
    name(Form35->Memo2, "Your bonus");
    name(Form35->Image1, "The lighter");
    name(Form35->Image2, "The lighter burns");
    name(Form35->Image3, "The lighter is out");
}

void nameRazzia()
{
    // The three razzia pictures share one name.
    for (Picture* p : {Form12->Image1, Form12->Image2, Form12->Image3})
        name(p, "Police razzia!");
}

void nameHighScores()
{
    name(Form13->ListBox3, "Places");
    name(Form13->ListBox1, "Names");
    name(Form13->ListBox2, "Scores");
}

void nameInternetScore()
{
    name(Form33->Edit2, "How would you like to appear in the Internet-Score");
    name(Form33->Edit1, "Your name in the Internet-Score");
}

void nameBonusPicture()
{
    name(Form27->Image1, "The Bonus Background Picture");
    name(Form27->Memo1, "You got the Bonus Background Picture !");
}

} // namespace

void nameControlsForScreenReaders()
{
    // Each window is paired with the function that names its controls. Every Form pointer here and
    // below is dereferenced at once, so this must run only after all these windows exist.
    const std::pair<GameWindow*, void (*)()> windows[] = {
        {Form2, nameMainWindow}, {Form7, nameShop}, {Form4, nameWardrobe}, {Form5, nameGrowWindow},
        {Form8, nameHistory}, {Form11, nameJointContest}, {Form17, nameTimeHoles}, {Form22, nameGamble},
        {Form35, nameFirestarter}, {Form12, nameRazzia}, {Form13, nameHighScores}, {Form33, nameInternetScore},
        {Form27, nameBonusPicture},
    };
    // The naming is only handed to the window here; the names are set later, just before its first
    // showing.
    for (const auto& [window, names] : windows)
        window->beforeFirstShowing(names);
    // Windows with one control to name.
    const std::pair<QWidget*, const char*> single[] = {
        {Form30->ListBox1, "Short Grow History"}, {Form31->Memo1, "Grow Help"},
        {Form14->Memo1, "PROFIT TODAY, click to go on"}, {Form37->Memo1, "The offer"},
        {Form34->Edit1, "The 7 digits"}, {Form21->Memo1, "GHV2 INTERNET TOP 100"},
        {Form3->Memo1, "Credits"}, {Form26->Memo1, "Known problems"}, {Form36->Memo1, "How to sell"},
        {Form40->Memo1, "Important: Read !"}, {Form6->Memo1, "Notepad"}, {Form9->Memo1, "Notes"},
        {Form42->Memo1, "How to get into the internet score"}, {Form43->Edit1, "Training word"},
    };
    // The owning window is the control's top-level window, cast to GameWindow. Each control listed
    // must therefore sit in a GameWindow. The lambda keeps the control pointer and the string
    // literal, which lives as long as the program.
    for (const auto& [control, words] : single)
        static_cast<GameWindow*>(control->window())->beforeFirstShowing([control, words] { name(control, words); });
    // Form16 gets its own lambda because it has two memos to name.
    Form16->beforeFirstShowing([] {
        name(Form16->Memo1, "Introduction, Deutsch");
        name(Form16->Memo2, "Introduction, English");
    });
}
