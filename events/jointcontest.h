// SPDX-License-Identifier: GPL-3.0-or-later
// "Joint Building Contest": click the dope, then the joint, for 20 seconds.
#pragma once
#include "ui/kit/gamewindow.h"
#include <cstdint>

class Picture;
class QLabel;
class QTimer;

class TForm11 : public GameWindow {
public:
    TForm11();
    void FormShow() override; // the game shows the contest: the clock at 20, and running
    void Image1Click();       // the joint: scores a pair after the dope
    void Image2Click();       // the dope
    void Image3Click();       // the start picture: the run begins
    void Timer1Timer();       // the clock, every second while the window is up

    QLabel* Label1;
    QLabel* Label2;           // "Time : " + seconds left
    QLabel* Label3;           // "Price : " + result
    QLabel* Label4;           // best build
    Picture* Image1;          // the joint
    Picture* Image2;          // the dope
    Picture* Image3;          // start picture over the play area
    Picture* Image4;          // background behind the lines
    Picture* Image5;          // background of the play area
    QTimer* Timer1;

    uint8_t jointRunning = 0;
    uint8_t dopePicked = 0;
    uint8_t jointPractice = 0;   // a run from the menu pays nothing
    int32_t jointTimeLeft = 20;
    int32_t jointPoints = 0;
    int32_t jointCount = 0;
    int32_t bestBuild = 0;       // best result in Gulden; 0 = none yet

    static constexpr QRect startJoint{224, 104, 113, 17};

protected:
    void FormHide() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void endOfRun();
};
