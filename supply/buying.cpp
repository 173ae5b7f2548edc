// SPDX-License-Identifier: GPL-3.0-or-later
// Buying dope in the buy panel of the main window.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "shop/grades.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/kit/video.h"
#include "ui/mainwindow.h"
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

namespace {
// The catalogue numbers each region tab lists, in tab order.
struct Region {
    int first, last;
};
constexpr Region kRegions[8] = {
    {8, 11},  // "Asian"
    {17, 18}, // "Russian"
    {1, 4},   // "Dutch"
    {5, 7},   // "African"
    {22, 22}, // "Latin "
    {14, 16}, // "Marroc"
    {19, 21}, // "Turk"
    {12, 13}, // "Arabian"
};

// The type icons beside the rows go before the lists are filled again.
void hideIcons(TForm2* w)
{
    for (int i = 0; i < 4; ++i) {
        w->grassIcons[i]->hide();
        w->pieceIcons[i]->hide();
    }
}

// The buyable kind whose name is exactly `name`, or 0.
int kindByName(const QString& name)
{
    for (int k = 1; k <= kBuyableKinds; ++k)
        if (StrainCatalogue[k].name == name)
            return k;
    return 0;
}
} // namespace

void TForm2::Button2Click()
{
    Button1->setEnabled(true);
    hideIcons(this);
    Animate1->hide();
    if (game.daysLeft == 30 && (stockTotal(0) == 0 || stockTotal(1) == 0)) {
        autocentre();
        showmessage(QStringLiteral("It is important to have both on Stock, Grass and Piece"));
    }
    if (!buyPanel->isHidden())
        hidebuyin();
    else
        showbuyin();
    SpinEdit1->setValue(0);
    clearbuywindows();
    selectactivedopes();
    setupscreen();
}

void TForm2::showbuyin()
{
    buyPanel->show();
    for (QPushButton* b : {Button1, Button3, Button4, Button5, Button8})
        b->setEnabled(false);
    Button2->setText(QStringLiteral("Ok"));
}

void TForm2::hidebuyin()
{
    buyPanel->hide();
    Animate1->show();
    playVideo();
    for (QPushButton* b : {Button1, Button3, Button4, Button5, Button8})
        b->setEnabled(true);
    Button2->setText(QStringLiteral("Buy"));
}

void TForm2::clearbuywindows()
{
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
}

void TForm2::selectactivedopes()
{
    const Region& region = kRegions[std::max(0, TabControl1->currentIndex())];
    game.buyKindCount = 0;
    for (int& k : game.buyKinds)
        k = 0;
    for (int k = region.first; k <= region.last; ++k) {
        const StrainEntry& e = StrainCatalogue[k];
        if (e.soldOut != 0)
            continue; // the rows close up
        ListBox1->add(e.name);
        ListBox2->add(num(e.price));
        if (e.kind == 0 || e.kind == 1) {
            ListBox3->add(e.kind == 0 ? QStringLiteral("Grass") : QStringLiteral("Piece"));
            game.buyKindCount += 1;
            if (game.buyKindCount <= 4)
                game.buyKinds[game.buyKindCount - 1] = e.kind == 0 ? 1 : 2;
        } else {
            ListBox3->add(QStringLiteral("Skuff"));
        }
    }
    machdieicons();
}

void TForm2::machdieicons()
{
    for (int i = 0; i < 4; ++i) {
        if (game.buyKinds[i] == 1)
            grassIcons[i]->show();
        if (game.buyKinds[i] == 2)
            pieceIcons[i]->show();
    }
}

void TForm2::TabControl1Change()
{
    hideIcons(this);
    clearbuywindows();
    selectactivedopes();
    SpinEdit1->setValue(0);
    setupscreen();
}

namespace {
// A click in one of the three lists selects the same row in all of them.
void selectRow(TForm2* w, int row)
{
    for (ListBox* list : {w->ListBox1, w->ListBox2, w->ListBox3})
        list->setCurrentRow(row);
}
} // namespace

void TForm2::ListBox1Click()
{
    selectRow(this, ListBox1->currentRow());
    SpinEdit1->setValue(0);
    setupscreen();
}

void TForm2::ListBox2Click()
{
    selectRow(this, ListBox2->currentRow());
    SpinEdit1->setValue(0);
    setupscreen();
}

void TForm2::ListBox3Click()
{
    selectRow(this, ListBox3->currentRow());
    SpinEdit1->setValue(0);
    setupscreen();
}

void TForm2::SpinEdit1Change()
{
    userchangedspinedit();
    setupscreen();
}

void TForm2::Button6Click()
{
    const int k = kindByName(ListBox1->row(ListBox1->currentRow()));
    if (k == 0)
        return;
    StrainEntry& e = StrainCatalogue[k];
    const double cost = Edit3->text().toDouble();
    const double amount = SpinEdit1->value();
    if (amount < 1)
        return;
    // The order is bought as shown only while it is what it says: the amount
    // times the price of the kind on the chosen row, paid from the money in
    // hand. Otherwise the panel shows the order as it stands now, to buy again.
    if (std::abs(cost - amount * e.price) > kTolerance || cost > game.money + kTolerance) {
        setupscreen();
        return;
    }
    if (e.avgBuyPrice != 0)
        e.avgBuyPrice = Int(cost / amount + e.avgBuyPrice) / 2;
    else
        e.avgBuyPrice = Int(cost / amount);
    e.stock += amount * 100;
    game.money -= cost;
    Form8->Memo1->add(QStringLiteral("-You bought ") + num(amount * 100) + QStringLiteral("g ")
                      + TabControl1->tabText(TabControl1->currentIndex()) + QStringLiteral(" ") + e.name
                      + QStringLiteral(" for a price of ") + num(e.avgBuyPrice) + QStringLiteral(" Gulden per 100g"));
    Edit3->setText(QStringLiteral("0"));
    SpinEdit1->setValue(0);
    setupscreen();
}

void TForm2::Button11Click()
{
    if (ListBox1->currentRow() == -1)
        return;
    const int k = kindByName(ListBox1->row(ListBox1->currentRow()));
    if (k == 0)
        return;
    autocentre();
    const QString facts = dopeFacts(StrainCatalogue[k].name, StrainCatalogue[k].kind, StrainCatalogue[k].qualityGrade);
    if (!facts.isEmpty())
        showmessage(facts);
}
