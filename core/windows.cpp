// SPDX-License-Identifier: GPL-3.0-or-later
// Program start: every window is created once, in this order, and kept to the end.
#include "core/account.h"
#include "core/launcher.h"
#include "core/razzia.h"
#include "events/areyouhigh.h"
#include "events/firestarter.h"
#include "events/jointcontest.h"
#include "events/specials.h"
#include "scores/highscore.h"
#include "scores/scoreentry.h"
#include "shop/shopwindow.h"
#include "shop/wardrobe.h"
#include "supply/growwindow.h"
#include "ui/bonus.h"
#include "ui/chart.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/history.h"
#include "ui/idlewindows.h"
#include "ui/kit/accessible.h"
#include "ui/kit/style.h"
#include "ui/mainwindow.h"
#include "ui/presentation.h"
#include "ui/screenreader.h"
#include <QApplication>
#include <QPointer>

TForm1* Form1;   TForm2* Form2;   TForm3* Form3;   TForm4* Form4;   TForm5* Form5;
TForm6* Form6;   TForm7* Form7;   TForm8* Form8;   TForm9* Form9;   TForm10* Form10;
TForm11* Form11; TForm12* Form12; TForm13* Form13; TForm14* Form14; TForm15* Form15;
TForm16* Form16; TForm17* Form17; TForm18* Form18; TForm19* Form19; TForm20* Form20;
TForm21* Form21; TForm22* Form22; TForm23* Form23; TForm24* Form24; TForm25* Form25;
TForm26* Form26; TForm27* Form27; TForm28* Form28; TForm29* Form29; TForm30* Form30;
TForm31* Form31; TForm32* Form32; TForm33* Form33; TForm34* Form34; TForm35* Form35;
TForm36* Form36; TForm37* Form37; TForm38* Form38; TForm39* Form39; TForm40* Form40;
TForm41* Form41; TForm42* Form42; TForm43* Form43;

namespace {

// The launcher: the one window the player sees at start-up.
void createLauncher()
{
    // The game ends when the launcher closes, not when the last window is hidden:
    // during a shop visit the main window is hidden and only the shop is up.
    QApplication::setQuitOnLastWindowClosed(false);
    applyGameStyle();
    installAccessibleControls();
    Form1 = new TForm1;
}

} // namespace

void createTheRest()
{
    if (Form2)
        return;
    Form2 = new TForm2;   Form3 = new TForm3;   Form4 = new TForm4;
    Form5 = new TForm5;   Form6 = new TForm6;   Form7 = new TForm7;   Form8 = new TForm8;
    Form9 = new TForm9;   Form10 = new TForm10; Form11 = new TForm11; Form12 = new TForm12;
    Form13 = new TForm13; Form14 = new TForm14; Form15 = new TForm15; Form16 = new TForm16;
    Form17 = new TForm17; Form18 = new TForm18; Form19 = new TForm19; Form20 = new TForm20;
    Form21 = new TForm21; Form22 = new TForm22; Form23 = new TForm23; Form24 = new TForm24;
    Form25 = new TForm25; Form26 = new TForm26; Form27 = new TForm27; Form28 = new TForm28;
    Form29 = new TForm29; Form30 = new TForm30; Form31 = new TForm31; Form32 = new TForm32;
    Form33 = new TForm33; Form34 = new TForm34; Form35 = new TForm35; Form36 = new TForm36;
    Form37 = new TForm37; Form38 = new TForm38; Form39 = new TForm39; Form40 = new TForm40;
    Form41 = new TForm41; Form42 = new TForm42; Form43 = new TForm43;
    nameControlsForScreenReaders();
    Form1->windowsReady();
}

void createwindows()
{
    createLauncher();
    createTheRest();
}

void startWindows()
{
    createLauncher();
    showLauncher();
}

namespace {

// Deletes the windows in reverse order and forgets every one of them. A window
// another one has taken in as its child (the wardrobe) goes with its owner,
// and the guard skips it then.
template <typename... Window>
void deleteInReverse(Window*&... windows)
{
    QList<QPointer<QWidget>> guarded{QPointer<QWidget>(windows)...};
    for (qsizetype i = guarded.size() - 1; i >= 0; --i)
        delete guarded[i].data();
    ((windows = nullptr), ...);
}

} // namespace

void destroyWindows()
{
    destroyChartWindow();
    // The next createwindows() makes them all anew.
    deleteInReverse(Form1, Form2, Form3, Form4, Form5, Form6, Form7, Form8, Form9, Form10, Form11, Form12, Form13,
                    Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21, Form22, Form23, Form24, Form25,
                    Form26, Form27, Form28, Form29, Form30, Form31, Form32, Form33, Form34, Form35, Form36, Form37,
                    Form38, Form39, Form40, Form41, Form42, Form43);
}

void showLauncher()
{
    Form1->centreOnScreen();
    Form1->show();
    Form1->activateWindow();
}
