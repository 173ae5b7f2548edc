// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's decoration windows: the pause picture, the display options
// and the window behind the title logo.
#pragma once
#include "ui/kit/gamewindow.h"

class Picture;
class QCheckBox;
class QPushButton;

// The caption table's row `number` (1..90). Row 11 has no text (the caption
// stays) and row 28 is today's date; both give an empty text here.
QString captionRow(int number);

// "This is NOT GOOD for your health!": the pause picture.
class TForm18 : public GameWindow {
public:
    TForm18();
    Picture* Image1;
};

// "Display Options" (nothing opens it)
class TForm25 : public GameWindow {
public:
    TForm25();
    void Button1Click();       // "Ok": the backdrop and the animation area as ticked
    QCheckBox* CheckBox1;      // "Full Screen"
    QCheckBox* CheckBox2;      // "Animation"
    QPushButton* Button1;
};

// "G H V 2": the title logo's window, empty.
class TForm38 : public GameWindow {
public:
    TForm38();
};
