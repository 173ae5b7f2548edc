// "Shop open!": one customer group at a time.
#pragma once
#include "ui/gamewindow.h"

class Field;

class TForm7 : public GameWindow {
public:
    TForm7();
    Field* Edit1;   // grams of Grass offered
    Field* Edit2;   // grams of Piece offered
};
