// The crop: growth, water, drying and harvest.
#include "ui/mainwindow.h"

void TForm2::newharvest() {}
void TForm2::setthedaysnewborn() {}
void TForm2::Timer1Timer() {}
void TForm2::dry() {}
void TForm2::Button4Click() {}
void TForm2::Button5Click() {}
void TForm2::Button8Click() {}
