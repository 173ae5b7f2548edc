// SPDX-License-Identifier: GPL-3.0-or-later
// The grow window "Here we go..." with the equipment, the crop's status and the
// harvest; the short grow history and the grow help.
#pragma once
#include "ui/kit/gamewindow.h"
#include <QColor>
#include <array>
#include <cstdint>
#include <vector>

class ListBox;
class Memo;
class Picture;
class QCheckBox;
class QPushButton;

// One piece of grow equipment as the shop sells it.
struct Equipment {
    QCheckBox* box;
    const char* name;      // the box's words before the price, with their blanks
    double price;          // Gulden
    int raise;             // a purchase raises the potential by Random(raise) percent
    const char* boughtLine;// the line in the bought/sold history
    uint8_t* owned;        // the owned flag in the game state
};

class TForm5 : public GameWindow {
public:
    TForm5();

    // The five items in on-screen order: Grow Enhancers, Sodium-Lamp, Reflector,
    // Hydrophobic Aquasystem, Indoor-Hothouse.
    std::vector<QCheckBox*> items() const;
    // The same five with their prices, raises and owned flags, in the order a
    // purchase handles them (which is the on-screen order).
    std::array<Equipment, 5> equipment() const;

    void somethingchecked();   // "Buy Equipment" only while something unowned is ticked
    void Button1Click();       // "Buy Equipment"
    void Button2Click();       // "Leave your weed alone"
    void Button3Click();       // "Harvest Time !"
    void Button4Click();       // "Grow History"
    void Button5Click();       // "Grow Help"
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox5Click();
    bool FormCloseQuery() override; // unticks what was not bought; the window always may close

    // Owned items ticked and locked, the rest free to tick.
    void showEquipment();
    // Rewrites the status memo from the crop and enables "Harvest Time !" only
    // for a harvestable crop.
    void showGrowStatus();
    const QColor& statusColour() const { return statusInk; }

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

private:
    // The window is made in these steps (supply/growwindow.cpp).
    QWidget* makeEquipment();
    void makeMemos();
    void makeButtons();
    void connectRules();

    void setStatusColour(const QColor& ink);
    QColor statusInk;
};

// "Short Grow History"
class TForm30 : public GameWindow {
public:
    TForm30();
    void Button1Click();     // "Close"
    ListBox* ListBox1;
    QPushButton* Button1;    // "Close"
};

// "Grow Help"
class TForm31 : public GameWindow {
public:
    TForm31();
    Memo* Memo1;
};
