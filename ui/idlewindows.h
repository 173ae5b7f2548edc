// SPDX-License-Identifier: GPL-3.0-or-later
// Windows that exist but that nothing in the game opens.
#pragma once
#include "ui/kit/gamewindow.h"

class Memo;
class QPushButton;

// "Notepad": one editable memo.
class TForm6 : public GameWindow {
public:
    TForm6();
    Memo* Memo1;
};

// An empty memo.
class TForm9 : public GameWindow {
public:
    TForm9();
    Memo* Memo1;
};

class TForm10 : public GameWindow {
public:
    TForm10();
};

class TForm19 : public GameWindow {
public:
    TForm19();
};

// Borderless and empty.
class TForm28 : public GameWindow {
public:
    TForm28();
};

// Borderless and empty.
class TForm29 : public GameWindow {
public:
    TForm29();
};

class TForm39 : public GameWindow {
public:
    TForm39();
};

// Help on the internet score; its button does nothing.
class TForm42 : public GameWindow {
public:
    TForm42();
    Memo* Memo1;
    QPushButton* Button1;      // "Close this window"
};
