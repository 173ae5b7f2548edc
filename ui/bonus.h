// The bonus picture with its key check, and the training mode.
#pragma once
#include "ui/gamewindow.h"

// "Bonus Background Size Picture"
class TForm27 : public GameWindow {
public:
    TForm27() : GameWindow(QStringLiteral("Bonus Background Size Picture")) {}
};

// "Keycheck"
class TForm32 : public GameWindow {
public:
    TForm32() : GameWindow(QStringLiteral("Keycheck")) {}
};

// "Training-Mode"
class TForm43 : public GameWindow {
public:
    TForm43() : GameWindow(QStringLiteral("Training-Mode")) {}
};
