// "In ya wardrobe": the stock by kind.
#pragma once
#include "ui/gamewindow.h"

class TForm4 : public GameWindow {
public:
    TForm4() : GameWindow(QStringLiteral("In ya wardrobe")) {}
};
