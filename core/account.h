// "Taxes...": the daily account.
#pragma once
#include "ui/gamewindow.h"

class TForm14 : public GameWindow {
public:
    TForm14() : GameWindow(QStringLiteral("Taxes...")) {}
};
