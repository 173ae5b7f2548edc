// "Firestarter Contest": strike the lighter, take the money before it fails.
#pragma once
#include "ui/gamewindow.h"

class TForm35 : public GameWindow {
public:
    TForm35() : GameWindow(QStringLiteral("Firestarter Contest")) { setNoCloseBox(); }
};
