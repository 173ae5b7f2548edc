// SPDX-License-Identifier: GPL-3.0-or-later
// The day specials' windows: time accident, gamble, surprise joint, sheep and
// the joint contest's intro.
#pragma once
#include "ui/kit/gamewindow.h"
#include <cstdint>

class Memo;
class Picture;
class QLabel;
class QPushButton;
class QTimer;

// "Time Accident. If you get trouble ask Dr.Who for help.": three holes in
// time, whichever the player enters, the same luck decides.
class TForm17 : public GameWindow {
public:
    TForm17();
    void whatnow();
    QLabel* Label1;
    QLabel* Label2;
    Picture* Image1;
    Picture* Image2;
    Picture* Image3;
};

// "Gamble": a day for a stake, one of three joints is pure weed.
class TForm22 : public GameWindow {
public:
    TForm22();
    void Button1Click();      // "Yes, gamble"
    void Button2Click();      // "No gambling"
    void gamble();
    void showStage(bool joints);
    QLabel* Label1;
    QLabel* Label2;           // the price line
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Button1;
    QPushButton* Button2;
    Picture* Image1;
    Picture* Image2;
    Picture* Image3;
    double gambleStake = 0;   // Gulden a lost gamble costs: 10, 20, ..., 70
};

// "Surprise, Surprise": a friend's 30 cm joint, smoked or sold.
class TForm23 : public GameWindow {
public:
    TForm23();
    void Button1Click();      // "Smoke it"
    void Button2Click();      // "Sell it"
    QLabel* Label1;
    Picture* Image1;
    QPushButton* Button1;
    QPushButton* Button2;
};

// "You got Sheep": buying a sheep, or selling the one the player has.
class TForm37 : public GameWindow {
public:
    TForm37();
    void Button1Click();      // "Yes"
    void Button2Click();      // "No"
    Picture* Image1;
    Memo* Memo1;              // the offer, two lines
    QPushButton* Button1;
    QPushButton* Button2;
    double sheepOffer = 0;    // Gulden offered for the player's sheep: 50..299
};

// The borderless intro before the joint building contest: two bands grow
// from the edges and a banner stretches across, then all shrink away again.
class TForm41 : public GameWindow {
public:
    TForm41();
    void reset();             // start sizes, counter 0, not running, start timer on
    void Timer1Timer();
    void Timer2Timer();
    void introEnd();          // the half second is over: on to the contest
    Picture* Image1;          // top band
    Picture* Image2;          // middle banner
    Picture* Image3;          // bottom band
    QTimer* Timer1;           // 100 ms: moves the pictures
    QTimer* Timer2;           // 1000 ms: starts the run once
    QTimer* closeDelay;       // the half second on the empty picture before closing
    uint8_t introRunning = 0;
    int32_t introTicks = 0;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void placePictures(int step);
};
