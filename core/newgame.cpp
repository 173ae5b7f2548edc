// SPDX-License-Identifier: GPL-3.0-or-later
// A new game: the full reset of state, catalogue and windows, and the settings file.
#include "core/daybook.h"
#include "core/gamefiles.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "core/random.h"
#include "events/jointcontest.h"
#include "events/specials.h"
#include "scores/scoreentry.h"
#include "supply/growwindow.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/kit/restingclock.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The settings file is written at every new game and never read.
constexpr const char* kSettingsLines[47] = {
    "{GHV 2 ini-file unchangable",
    " sureupdown by DuVeK}",
    "",
    "path:string;",
    "",
    "%integritycheck;",
    "%err_017 occ- break;",
    "",
    "{main_settings}",
    "%set ghv2.language := \"basic\";",
    "%set ghv2.fullanimation := false;",
    "%set ghv2.level := 0;",
    "%set ghv2.nfiles := true;",
    "%set ghv2.errorlevel := 0;",
    "%set ghv2.minimize := false;",
    "%set ghv2.sound := \"dontgetonmynerves\";",
    "%set ghv2.cheats := false;",
    "%set ghv2.previev := false;",
    "%if err_002 occ+ set ghv2.setcomplete := true;",
    "",
    "{initialization}",
    "%testini;",
    "%checkpath_acutual > path;",
    "%set ghv2.string_1 < output(path);",
    "%assign(ghv2.markedfiles);",
    "%loadin resource.dat;",
    "%if err_008 occ- break;",
    "%if ghv2.nfiles = true loadin nfiles.dat;",
    "%if err_008 occ- break;",
    "%loadhi resources.rs < (dontdel.res,retail.res);",
    "%set resources.ingame := true;",
    "%if err_011 occ- resources.ingame := false;",
    "%initialize;",
    "%if err_001 occ- work(%ghv2.show.errlev_1;%break;);",
    "%if err_004 occ- work(%ghv2.show.errlev_1;%break;);",
    "%if err_009 occ- work(%ghv2.show.errlev_1;%break;);",
    "",
    "",
    "",
    "{quitting}",
    "%reduce;",
    "%unname;",
    "%deload resources.rs;",
    "%if err_001 occ-",
    "work(%ghv2.harderror;%ghv2.show.errlev_0;%if errlev_0.canclose = true break;%if errlev_0.canclose = false",
    "try(&forcedbreak.soft&avikill&forcedbreak.hard) occ- work(%ghv2.show.sorry;);",
    "% redo(try(&forcedbreak.soft&avikill&forcedbreak.hard)) occ- -> errlev_0.canclose = true;",
};

} // namespace

void TForm1::inischreiber()
{
    QByteArray bytes;
    for (const char* line : kSettingsLines) {
        bytes += line;
        bytes += "\r\n";
    }
    QString error;
    if (!saveWhole(kSettingsFile, bytes, error, SaveTo::GameFolder) && !settingsErrorShown) {
        settingsErrorShown = true;
        showmessage(QStringLiteral("Cannot write the settings file %1: %2\nThe game goes on without it.")
                        .arg(kSettingsFile, error));
    }
}

namespace {

// The game record as a new game starts it: no events yet, no sheep, no
// equipment, 550 Gulden and the days to come.
void freshRecord()
{
    game.trainingMode = 0;
    game.day5EventDone = 0;
    game.day15EventDone = 0;
    game.ownsSheep = 0;
    // The logo's and the banner's clocks first play the ticks they missed
    // while their windows were hidden, so that they count from 0 from here.
    Form2->logoClock->catchup();
    Form20->bannerClock->catchup();
    game.logoTick = 0;
    game.bannerTick = 0;
    game.customersTotal = 0;
    game.gramsSoldTotal = 0;
    game.allowClose = 0;
    for (int& k : game.buyKinds)
        k = 0;
    game.newEntryMerged = 0;
    game.pendingScoreLine.clear();
    game.timerHold = 1;
    game.razziaFrame = 0;
    game.waterState = 0;
    game.launcherTicks = 0;
    game.customersToday = 0;
    game.busted = 0;
    game.money = 550;
    game.daysLeft = 31;
    game.recommendations = 0;
    game.reputation = 0;
    game.ownsGrowEnhancers = 0;
    game.ownsSodiumLamp = 0;
    game.ownsReflector = 0;
    game.ownsAquasystem = 0;
    game.ownsHothouse = 0;
}

// What the last game left in the windows: the histories, the contest's lines,
// the equipment and the service ticks.
void freshWindows()
{
    Form30->ListBox1->clear();
    Form11->Label2->setText(QStringLiteral("Time : 20"));
    Form11->Label3->setText(QStringLiteral("Price : 0"));
    Form11->Image3->show();
    Form8->Memo2->clear();
    Form8->Memo1->clear();
    Form8->Memo1->add(QStringLiteral("-This is your Shops History. It might be helpful."));
    Form8->Memo1->add(QStringLiteral("-"));
    Form8->Memo3->clear();
    Form8->Memo3->add(QStringLiteral("-This is to check your grow status over the days."));
    for (QCheckBox* item : Form5->items()) {
        item->setChecked(false);
        item->setEnabled(true);
    }
    for (QCheckBox* service : Form2->serviceBoxes)
        service->setChecked(false);
    Form41->Timer2->stop();
    Form41->introRunning = 0;
}

} // namespace

void TForm1::restarter()
{
    inischreiber();
    // A new game needs every window: the launcher waits for them before it
    // sets one up.
    Q_ASSERT(Form2 && Form43);
    freshRecord();
    clearDayBook();
    freshWindows();
    // The new game's luck: the catalogue, the crop, the first prices and the
    // first new dawn.
    Randomize();
    thedopes();
    Form2->newharvest();
    Form2->setthedaysprices();
    Form2->hidebuyin();
    Form2->hideservice();
    Form2->newdawn();
    Form2->Button10->setEnabled(false);
    Form2->Button1->setEnabled(false);
}
