// The main window's decoration windows: the pause picture, the display options
// and the window behind the title logo.
#pragma once
#include "ui/gamewindow.h"

// "This is NOT GOOD for your health!"
class TForm18 : public GameWindow {
public:
    TForm18() : GameWindow(QStringLiteral("This is NOT GOOD for your health!")) {}
};

// "Display Options" (nothing opens it)
class TForm25 : public GameWindow {
public:
    TForm25() : GameWindow(QStringLiteral("Display Options")) {}
};

// "G H V 2"
class TForm38 : public GameWindow {
public:
    TForm38() : GameWindow(QStringLiteral("G H V 2")) {}
};
