#include "ui/bonus.h"
#include "ui/mainwindow.h"

void TForm2::BonusBackgroundPicture1Click() {}

void TForm2::TrainingMode1Click() {}
