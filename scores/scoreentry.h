// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of a new high score, the offer of the internet score file
// and the name shown in it.
#pragma once
#include "ui/kit/gamewindow.h"

class Field;
class Memo;
class Picture;
class QLabel;
class RestingClock;
class QLineEdit;
class QPushButton;
class QTimer;

// The score file's suggested name.
extern const QString kScoreFileName;

// "That was good."
class TForm20 : public GameWindow {
public:
    TForm20();

    void Button1Click();           // "Save my name"
    // Pads the name in the field to eight characters and codes name and money
    // into pendingScoreLine, setting scoreMarker.
    void encodeScoreLine();
    void Timer1Timer();            // the banner, every 1250 ms
    void showhs1();
    void showhs2();
    void showhs3();
    void showhs4();

    QLabel* Label1;                // "CONGRATULATIONS, YOU GOT A HIGH SCORE"
    QLabel* Label2;                // "Please enter your Name :"
    QLineEdit* might;              // the name; every letter typed becomes a capital
    QPushButton* Button1;          // "Save my name"
    Picture* Image1;               // four banner pictures on one spot
    Picture* Image2;
    Picture* Image3;
    Picture* Image4;
    QTimer* Timer1;
    // The banner runs from the start on the real time's beat, but only wakes
    // the game while the window is on screen.
    RestingClock* bannerClock;

private:
    void showBanner(int number);
    Picture* banners[4];
};

// "GHV2 INTERNET TOP 100"
class TForm21 : public GameWindow {
public:
    TForm21();

    void Button2Click();           // "Save": the coded score file
    void Button1Click();           // "Do not save"

    Memo* Memo1;                   // the notice
    Picture* Image1;
    QPushButton* Button2;          // "Save"
    QPushButton* Button1;          // "Do not save"
    QPushButton* Button3;          // "What?" does nothing
};

// "Your Name"
class TForm33 : public GameWindow {
public:
    TForm33();

    void Button1Click();           // "That Name"

    Field* Edit2;                  // "How would you like to appear in the Internet-Score"
    QLineEdit* Edit1;              // the name shown in the score file
    QPushButton* Button1;          // "That Name"
};
