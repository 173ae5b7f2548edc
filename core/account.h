// SPDX-License-Identifier: GPL-3.0-or-later
// "Taxes...": the daily account, white on green; a click on it closes it.
#pragma once
#include "ui/kit/gamewindow.h"

class Memo;

class TForm14 : public GameWindow {
public:
    TForm14();
    void Memo1Click();
    Memo* Memo1;

protected:
    void keyPressEvent(QKeyEvent* event) override; // Return and Enter go on, as a click does
};
