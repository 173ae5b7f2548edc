// Buying dope in the buy panel.
#include "ui/mainwindow.h"

void TForm2::Button2Click() {}
void TForm2::showbuyin() {}
void TForm2::hidebuyin() {}
void TForm2::clearbuywindows() {}
void TForm2::selectactivedopes() {}
void TForm2::machdieicons() {}
void TForm2::TabControl1Change() {}
void TForm2::ListBox1Click() {}
void TForm2::ListBox2Click() {}
void TForm2::ListBox3Click() {}
void TForm2::SpinEdit1Change() {}
void TForm2::Button6Click() {}
void TForm2::Button11Click() {}
