#include "shop/wardrobe.h"
#include "ui/mainwindow.h"

void TForm2::Edit9Click() {}

void TForm2::Edit8Click() {}
