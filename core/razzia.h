// "Oh,Oh.": the police razzia in three pictures.
#pragma once
#include "ui/gamewindow.h"

class TForm12 : public GameWindow {
public:
    TForm12() : GameWindow(QStringLiteral("Oh,Oh.")) { setNoCloseBox(); }
};
