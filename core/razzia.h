// SPDX-License-Identifier: GPL-3.0-or-later
// "Oh,Oh.": the police razzia in three pictures, 3 s, 3 s and 6 s.
#pragma once
#include "ui/kit/gamewindow.h"

class Picture;
class QTimer;

class TForm12 : public GameWindow {
public:
    TForm12();
    void Timer1Timer();
    Picture* Image1;
    Picture* Image2;
    Picture* Image3;
    QTimer* Timer1;     // 1000 ms, runs while the window is up

protected:
    void FormShow() override;
    void FormHide() override;
};
