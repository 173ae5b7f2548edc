// SPDX-License-Identifier: GPL-3.0-or-later
// The help and information windows.
#pragma once
#include "ui/kit/gamewindow.h"

class Memo;
class Picture;
class QPushButton;

// "Credits": shown by "Quit" just before the program ends.
class TForm3 : public GameWindow {
public:
    TForm3();
    Memo* Memo1;
    Picture* Image1;

protected:
    void FormClose() override;     // however the window closes, the freeware message follows
};

// "General Introduction", in English and German on the same spot.
class TForm16 : public GameWindow {
public:
    TForm16();
    void Button1Click();     // "English"
    void Button2Click();     // "Deutsch"
    Memo* Memo1;             // German
    Memo* Memo2;             // English, shown first
    QPushButton* Button1;
    QPushButton* Button2;
};

// "Nobody is perfect": the known problems.
class TForm26 : public GameWindow {
public:
    TForm26();
    Memo* Memo1;
};

// "How to sell": selling hints beside a picture.
class TForm36 : public GameWindow {
public:
    TForm36();
    Picture* Image1;
    Memo* Memo1;
};

// "Important !": what the game is not, and who should not play it.
class TForm40 : public GameWindow {
public:
    TForm40();
    Memo* Memo1;
};
