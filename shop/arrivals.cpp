// Customer arrivals: how many groups come, and who they are.
#include "ui/mainwindow.h"

void TForm2::howmanycome() {}

void TForm2::makemyday() {}

void TForm2::makewindow() {}
