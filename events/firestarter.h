// SPDX-License-Identifier: GPL-3.0-or-later
// "Firestarter Contest": strike the lighter, take the money before it fails.
#pragma once
#include "ui/kit/gamewindow.h"
#include <cstdint>

class Memo;
class Picture;
class QLabel;
class QPushButton;
class QTimer;

class TForm35 : public GameWindow {
public:
    TForm35();
    void reset();             // the start state, before each showing
    void Button1Click();      // "Start the fire !": one strike
    void Button2Click();      // "Quit the contest, take the money."
    void Timer1Timer();       // the end of the pause after a strike

    QLabel* Label1;
    Memo* Memo1;              // the rules
    Picture* Image1;          // the lighter at rest
    Picture* Image2;          // with a flame
    Picture* Image3;          // without a flame
    Memo* Memo2;              // the bonus line
    QPushButton* Button1;
    QPushButton* Button2;
    QTimer* Timer1;           // single shot: 1.5 s after each strike

    double fireBonus = 0;
    int32_t fireStrikes = 0;

protected:
    void FormHide() override;

private:
    void showLighter(Picture* which);
};
