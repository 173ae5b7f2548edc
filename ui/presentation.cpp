// The main window's changing decoration: captions, the left picture, the title
// logo and the clip, and the options menu.
#include "core/gamestate.h"
#include "core/random.h"
#include "ui/controls.h"
#include "ui/mainwindow.h"
#include "ui/video.h"

void TForm2::captiones() {}

void TForm2::captionchanger() {}

void TForm2::picturechanger()
{
    for (Picture* p : leftPictures)
        p->hide();
    // One of Image4..Image17; Image1 only comes back on a game's first day.
    const int pick = Random(14) + 1;
    leftPictures[pick]->show();
}

void TForm2::playvideo()
{
    Animate1->play();
}

void TForm2::logonr0() {}
void TForm2::logonr1() {}
void TForm2::logonr2() {}
void TForm2::logonr3() {}
void TForm2::logonr4() {}
void TForm2::Timer2Timer() {}
void TForm2::Image2Click() {}
void TForm2::Pause1Click() {}
void TForm2::AutoCursoronoff1Click() {}
void TForm2::FullScreenonoff1Click() {}
