// Windows that exist but that nothing in the game opens.
#pragma once
#include "ui/gamewindow.h"

class TForm6 : public GameWindow {
public:
    TForm6() : GameWindow(QStringLiteral("Notepad")) {}
};
class TForm9 : public GameWindow {
public:
    TForm9() : GameWindow(QStringLiteral("Form9")) {}
};
class TForm10 : public GameWindow {
public:
    TForm10() : GameWindow(QStringLiteral("Form10")) {}
};
class TForm19 : public GameWindow {
public:
    TForm19() : GameWindow(QStringLiteral("Form19")) {}
};
class TForm28 : public GameWindow {
public:
    TForm28() : GameWindow(QStringLiteral("Form28")) { setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint); }
};
class TForm29 : public GameWindow {
public:
    TForm29() : GameWindow(QStringLiteral("Form29")) { setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint); }
};
class TForm39 : public GameWindow {
public:
    TForm39() : GameWindow(QStringLiteral("Form39")) {}
};
class TForm42 : public GameWindow {
public:
    TForm42() : GameWindow(QStringLiteral("Form42")) {}
};
