// SPDX-License-Identifier: GPL-3.0-or-later
// "History": the game's three running logs and two summary fields.
#pragma once
#include "ui/kit/gamewindow.h"

class Field;
class Memo;
class QPushButton;

class TForm8 : public GameWindow {
public:
    TForm8();
    Memo* Memo1;   // "Bought / Sold History :"
    Memo* Memo2;   // "Customers per day :"
    Memo* Memo3;   // "full time Grow History :"
    Field* Edit6;  // "Average Customers per day :"
    Field* Edit7;  // "Dope sold :"
    QPushButton* chartButton; // "Chart": the day book drawn (ui/chart.h)

protected:
    void FormShow() override;
};
