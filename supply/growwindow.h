// The grow window "Here we go..." with the equipment, the crop's status and the
// harvest; the short grow history and the grow help.
#pragma once
#include "ui/gamewindow.h"
#include <vector>

class ListBox;
class Memo;
class Picture;
class QCheckBox;
class QPushButton;

class TForm5 : public GameWindow {
public:
    TForm5();

    // The five items in on-screen order: Grow Enhancers, Sodium-Lamp, Reflector,
    // Hydrophobic Aquasystem, Indoor-Hothouse.
    std::vector<QCheckBox*> items() const;

    Picture* Image1;         // header picture
    QCheckBox* CheckBox1;    // Sodium-Lamp
    QCheckBox* CheckBox2;    // Hydrophobic Aquasystem
    QCheckBox* CheckBox3;    // Grow Enhancers
    QCheckBox* CheckBox4;    // Indoor-Hothouse
    QCheckBox* CheckBox5;    // Reflector
    Memo* Memo1;             // hints
    Memo* Memo2;             // grow status
    QPushButton* Button1;    // "Buy Equipment"
    QPushButton* Button2;    // "Leave your weed alone"
    QPushButton* Button3;    // "Harvest Time !"
    QPushButton* Button4;    // "Grow History"
    QPushButton* Button5;    // "Grow Help"
};

// "Short Grow History"
class TForm30 : public GameWindow {
public:
    TForm30();
    ListBox* ListBox1;
    QPushButton* Button1;    // "Close"
};

// "Grow Help"
class TForm31 : public GameWindow {
public:
    TForm31();
    Memo* Memo1;
};
