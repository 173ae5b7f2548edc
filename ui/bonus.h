// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus picture with its key check, and the training mode.
#pragma once
#include "ui/kit/gamewindow.h"

class Memo;
class Picture;
class QLabel;
class QLineEdit;
class QPushButton;

// The key that opens the bonus picture; the joint building contest shows it
// to a player who reaches its top level.
extern const QString kBonusKey;
// The word that starts the training mode.
extern const QString kTrainingWord;
// The bonus picture's bytes as the program holds them (a 1024 x 768 JPEG).
QByteArray bonusPicture();

// "Bonus Background Size Picture"
class TForm27 : public GameWindow {
public:
    TForm27();
    void Button1Click();       // "Save to file"
    Picture* Image1;           // the bonus picture, shrunk
    Memo* Memo1;
    QPushButton* Button1;
};

// "Keycheck"
class TForm32 : public GameWindow {
public:
    TForm32();
    void Edit1Change();        // after every change of the key field
    QLabel* Label1;            // "Enter the secret key : "
    QLineEdit* Edit1;
    QLabel* Label2;
    QLabel* Label3;
};

// "Training-Mode"
class TForm43 : public GameWindow {
public:
    TForm43();
    void Edit1Change();        // after every change of the word field
    QLineEdit* Edit1;          // every letter typed becomes a capital
};
