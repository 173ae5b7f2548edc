// SPDX-License-Identifier: GPL-3.0-or-later
// "Are you high": seven digits flash by, one every 800 ms; type them back.
#pragma once
#include "ui/kit/gamewindow.h"
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TForm34 : public GameWindow {
public:
    TForm34();
    void reset();             // the start state, before each showing
    void Button1Click();      // "Begin", later "This is it"
    void Timer1Timer();

    QLabel* Label1;
    QLabel* Label2;           // the big digit
    QLabel* Label3;
    QLineEdit* Edit1;         // the answer
    QPushButton* Button1;
    QTimer* Timer1;           // 800 ms, runs while the digits are shown

    double shownDigit = 0;
    double previousDigit = 99;
    int32_t digitCount = 0;
    QString digitSequence;    // the digits to remember, in the order shown

protected:
    void FormHide() override;
};
