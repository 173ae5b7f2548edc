// "Joint Building Contest": click the dope, then the joint, for 20 seconds.
#pragma once
#include "ui/gamewindow.h"

class Picture;
class QLabel;
class QTimer;

class TForm11 : public GameWindow {
public:
    TForm11();
    QLabel* Label1;
    QLabel* Label2;     // "Time : " + seconds left
    QLabel* Label3;     // "Price : " + result
    QLabel* Label4;     // best build
    Picture* Image1;    // the joint
    Picture* Image2;    // the dope
    Picture* Image3;    // start picture over the play area
    QTimer* Timer1;
};
