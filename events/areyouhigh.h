// "Are you high": remember seven digits.
#pragma once
#include "ui/gamewindow.h"

class TForm34 : public GameWindow {
public:
    TForm34() : GameWindow(QStringLiteral("Are you high")) { setNoCloseBox(); }
};
