// The player's way out of a game: "Quit now!" with its rating, "Restart", "Quit", "HighScore".
#include "core/gamestate.h"
#include "ui/mainwindow.h"

bool TForm2::FormCloseQuery()
{
    return game.allowClose == 1;
}

void TForm2::Button10Click() {}

void TForm2::Restart1Click() {}

void TForm2::Quit1Click() {}

void TForm2::HighScore1Click() {}
