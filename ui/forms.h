// SPDX-License-Identifier: GPL-3.0-or-later
// The game's 43 windows: created once at start-up by createwindows(), in this
// order, and kept until the program ends. Include the header of a window's
// class (named beside it) to use its members.
#pragma once

class TForm1;  class TForm2;  class TForm3;  class TForm4;  class TForm5;
class TForm6;  class TForm7;  class TForm8;  class TForm9;  class TForm10;
class TForm11; class TForm12; class TForm13; class TForm14; class TForm15;
class TForm16; class TForm17; class TForm18; class TForm19; class TForm20;
class TForm21; class TForm22; class TForm23; class TForm24; class TForm25;
class TForm26; class TForm27; class TForm28; class TForm29; class TForm30;
class TForm31; class TForm32; class TForm33; class TForm34; class TForm35;
class TForm36; class TForm37; class TForm38; class TForm39; class TForm40;
class TForm41; class TForm42; class TForm43;

extern TForm1* Form1;   // core/launcher.h      launcher, the application's main window
extern TForm2* Form2;   // ui/mainwindow.h      the game's main window
extern TForm3* Form3;   // ui/help.h            credits
extern TForm4* Form4;   // shop/wardrobe.h      stock by kind
extern TForm5* Form5;   // supply/growwindow.h  grow equipment and harvest
extern TForm6* Form6;   // ui/idlewindows.h     notepad (nothing opens it)
extern TForm7* Form7;   // shop/shopwindow.h    the shop, one visit at a time
extern TForm8* Form8;   // ui/history.h         the three logs
extern TForm9* Form9;   // ui/idlewindows.h
extern TForm10* Form10; // ui/idlewindows.h
extern TForm11* Form11; // events/jointcontest.h
extern TForm12* Form12; // core/razzia.h
extern TForm13* Form13; // scores/highscore.h
extern TForm14* Form14; // core/account.h       the daily account
extern TForm15* Form15; // core/launcher.h      first-time question
extern TForm16* Form16; // ui/help.h            introduction
extern TForm17* Form17; // events/specials.h    time accident
extern TForm18* Form18; // ui/presentation.h    pause picture
extern TForm19* Form19; // ui/idlewindows.h
extern TForm20* Form20; // scores/scoreentry.h  name entry
extern TForm21* Form21; // scores/scoreentry.h  internet score
extern TForm22* Form22; // events/specials.h    gamble
extern TForm23* Form23; // events/specials.h    surprise joint
extern TForm24* Form24; // core/launcher.h      full-screen backdrop
extern TForm25* Form25; // ui/presentation.h    display options (nothing opens it)
extern TForm26* Form26; // ui/help.h            known problems
extern TForm27* Form27; // ui/bonus.h           bonus picture
extern TForm28* Form28; // ui/idlewindows.h
extern TForm29* Form29; // ui/idlewindows.h
extern TForm30* Form30; // supply/growwindow.h  short grow history
extern TForm31* Form31; // supply/growwindow.h  grow help
extern TForm32* Form32; // ui/bonus.h           key check
extern TForm33* Form33; // scores/scoreentry.h  the name shown
extern TForm34* Form34; // events/areyouhigh.h
extern TForm35* Form35; // events/firestarter.h
extern TForm36* Form36; // ui/help.h            how to sell
extern TForm37* Form37; // events/specials.h    sheep
extern TForm38* Form38; // ui/presentation.h    "G H V 2"
extern TForm39* Form39; // ui/idlewindows.h
extern TForm40* Form40; // ui/help.h            "Important !"
extern TForm41* Form41; // events/specials.h    joint contest intro
extern TForm42* Form42; // ui/idlewindows.h
extern TForm43* Form43; // ui/bonus.h           training mode

// Creates all windows once, in the order above.
void createwindows();
// The program's start: the launcher is made and shown at once; windows 2 to 43
// follow, in their order, as soon as the launcher has painted its first frame,
// and in any case before the launcher's activation sets up a game or it takes
// a key or a click. Nothing a player or a rule can see finds a window missing.
void startWindows();
// Windows 2 to 43, unless they are there already.
void createTheRest();
// Deletes all windows; the tests start every case from a new set.
void destroyWindows();
// Shows the launcher; its activation prepares the first game.
void showLauncher();
