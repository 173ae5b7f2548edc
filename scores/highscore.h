// "The highest scores on this CPU"
#pragma once
#include "ui/gamewindow.h"

class TForm13 : public GameWindow {
public:
    TForm13() : GameWindow(QStringLiteral("The highest scores on this CPU")) { setNoCloseBox(); }
};
