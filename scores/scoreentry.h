// The name entry, the internet score offer and the name shown there.
#pragma once
#include "ui/gamewindow.h"

// "That was good."
class TForm20 : public GameWindow {
public:
    TForm20() : GameWindow(QStringLiteral("That was good.")) { setNoCloseBox(); }
};

// "GHV2 INTERNET TOP 100"
class TForm21 : public GameWindow {
public:
    TForm21() : GameWindow(QStringLiteral("GHV2 INTERNET TOP 100")) { setNoCloseBox(); }
};

// "Your Name"
class TForm33 : public GameWindow {
public:
    TForm33() : GameWindow(QStringLiteral("Your Name")) { setNoCloseBox(); }
};
