// The paid shop services.
#include "ui/mainwindow.h"

void TForm2::Button3Click() {}
void TForm2::showservice() {}
void TForm2::hideservice() {}
