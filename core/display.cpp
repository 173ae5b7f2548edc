// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's state display and the buy panel's order line.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "ui/kit/controls.h"
#include "ui/mainwindow.h"
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

void TForm2::setupscreen()
{
    showMoney();
    Edit7->setText(game.daysLeft >= 0 ? QStringLiteral(" ") + num(game.daysLeft) : num(game.daysLeft));

    Edit8->setText(num(stockTotal(1)));
    Edit9->setText(num(stockTotal(0)));

    userchangedspinedit();

    const bool rowSelected = ListBox1->currentRow() != -1;
    Button6->setEnabled(rowSelected && SpinEdit1->value() >= 1);
    Button11->setEnabled(rowSelected);
}

void TForm2::showMoney()
{
    Edit5->setText(QStringLiteral(" ") + num(game.money));
}

void TForm2::userchangedspinedit()
{
    // The amount is set here without running the field's change handler again:
    // the result is the largest affordable amount not above the one asked for.
    const QSignalBlocker quiet(SpinEdit1);
    if (ListBox1->currentRow() == -1) {
        SpinEdit1->setValue(0);
        Edit3->setText(QStringLiteral("0"));
        return;
    }
    const double price = ListBox2->row(ListBox1->currentRow()).toDouble();
    double amount = SpinEdit1->value();
    game.purchaseTotal = amount * price;
    if (game.purchaseTotal > game.money && amount > 0) {
        amount = price > 0 ? std::max(0.0, std::min(amount, std::floor(game.money / price))) : amount;
        while (amount > 0 && amount * price > game.money)
            amount -= 1;
        SpinEdit1->setValue(int(amount));
        game.purchaseTotal = amount * price;
    }
    Edit3->setText(num(game.purchaseTotal));
}
