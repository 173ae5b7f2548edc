// The day specials' windows: time accident, gamble, surprise joint, sheep and
// the joint contest's intro.
#pragma once
#include "ui/gamewindow.h"
#include <cstdint>

class QTimer;

// "Time Accident. If you get trouble ask Dr.Who for help."
class TForm17 : public GameWindow {
public:
    TForm17() : GameWindow(QStringLiteral("Time Accident. If you get trouble ask Dr.Who for help.")) { setNoCloseBox(); }
};

// "Gamble"
class TForm22 : public GameWindow {
public:
    TForm22() : GameWindow(QStringLiteral("Gamble")) { setNoCloseBox(); }
};

// "Surprise, Surprise"
class TForm23 : public GameWindow {
public:
    TForm23() : GameWindow(QStringLiteral("Surprise, Surprise")) {}
};

// "You got Sheep"
class TForm37 : public GameWindow {
public:
    TForm37() : GameWindow(QStringLiteral("You got Sheep")) {}
};

// The borderless intro animation before the joint building contest.
class TForm41 : public GameWindow {
public:
    TForm41();
    QTimer* Timer1;          // 100 ms: moves the pictures
    QTimer* Timer2;          // 1000 ms: starts the run once
    uint8_t introRunning = 0;
};
