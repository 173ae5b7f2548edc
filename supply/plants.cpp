// SPDX-License-Identifier: GPL-3.0-or-later
// The crop: a new crop, the daily growth, water, drying, the grow window and
// the history window.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "supply/growwindow.h"
#include "ui/forms.h"
#include "ui/history.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QCheckBox>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace {

// Words for the crop's grade, 5 (best) to 18, as the grow status writes
// them. They are not the shop's and the wardrobe's labels (shop/grades.cpp):
// those say "Really bad quality" with a small q, these "Really bad Quality".
// Each set is as the player has always read it; neither is a typo of the other.
QString qualityText(double grade)
{
    static const char* const texts[] = {
        "You made GOD-Grass!",     // 5
        "HammerComaBongGrass",     // 6
        "Killer Grass",            // 7
        "Very good Quality",       // 8
        "Good Quality",            // 9
        "Nice Quality",            // 10
        "Ok Quality",              // 11
        "Average Quality",         // 12
        "Lowest Average Quality",  // 13
        "No good Quality",         // 14
        "Bad Quality",             // 15
        "Really bad Quality",      // 16
        "Really bad Quality",      // 17
        "Worst tobac quality",     // 18
    };
    const int index = std::clamp(int(grade) - 5, 0, 13);
    return QString::fromLatin1(texts[index]);
}

// The bar full, shown, and the aquasystem's slow-down cycle from its start.
void fillWater()
{
    Form2->ProgressBar1->setValue(100);
    Form2->ProgressBar1->show();
    game.waterState = 0;
}

// Luck of the day: if Random(n) hits `hit`, the potential becomes potential × f / 100.
void maybeRaisePotential(int n, int hit, double f)
{
    if (Random(n) == hit)
        game.yieldPotential = IntNear(game.yieldPotential * f / 100);
}

// Luck of the day: if Random(n) hits `hit`, the grade gets one better.
void maybeBetterGrade(int n, int hit)
{
    if (Random(n) == hit)
        game.plantQualityGrade -= 1;
}

} // namespace

void TForm2::newharvest()
{
    game.yieldPotential = Int(Random(120)) + 50;
    if (game.ownsGrowEnhancers == 1) {
        // Grow Enhancers last for one crop: the next one can have them again.
        game.ownsGrowEnhancers = 0;
        Form5->CheckBox3->setChecked(false);
        Form5->CheckBox3->setEnabled(true);
    }
    if (game.ownsSodiumLamp == 1)
        game.yieldPotential = IntNear(game.yieldPotential * 110 / 100);
    if (game.ownsReflector == 1)
        game.yieldPotential = IntNear(game.yieldPotential * 110 / 100);
    if (game.ownsAquasystem == 1)
        game.yieldPotential = IntNear(game.yieldPotential * 110 / 100);
    if (game.ownsHothouse == 1)
        game.yieldPotential = IntNear(game.yieldPotential * 125 / 100);
    // A new crop starts watered, also after a harvest from an empty bar: the
    // bar is full and visible and the aquasystem slows it down again.
    fillWater();
    game.plantGrowth = 1;
    game.plantQualityGrade = Int(Random(8)) + 11;
}

void TForm2::setthedaysnewborn()
{
    if (game.plantGrowth >= 100) {
        // Over-ripe: nothing grows any more and the crop loses a tenth a day.
        game.harvestYield = IntNear(game.harvestYield * 90 / 100);
    } else {
        game.plantGrowth += 2 + Int(Random(6));
        if (game.ownsGrowEnhancers == 1)
            game.plantGrowth += 4 + Int(Random(2));
        if (game.ownsSodiumLamp == 1) {
            game.plantGrowth += Int(Random(4));
            maybeBetterGrade(17, 5);
            maybeRaisePotential(30, 5, 105);
        }
        if (game.ownsReflector == 1 && game.ownsSodiumLamp == 1) {
            // a reflector needs a lamp to reflect
            game.plantGrowth += 3;
            maybeBetterGrade(15, 5);
            maybeRaisePotential(15, 5, 105);
        }
        if (game.ownsAquasystem == 1) {
            game.plantGrowth += Int(Random(6));
            if (Int(Random(85) / 10) == 5)
                game.plantQualityGrade -= 1;
            maybeRaisePotential(12, 5, 105);
        }
        if (game.ownsHothouse == 1) {
            game.plantGrowth += 3 + Int(Random(5));
            maybeBetterGrade(5, 3);
            maybeRaisePotential(7, 5, 104);
        }
        if (game.plantQualityGrade < 5)
            game.plantQualityGrade = 5;
        game.cropQualityText = qualityText(game.plantQualityGrade);
        game.harvestYield = IntNear(game.yieldPotential * game.plantGrowth / 100);
    }

    QString line = QStringLiteral("-Day : ") + (game.daysLeft < 10 ? QStringLiteral(" ") : QString())
                   + num(game.daysLeft) + QStringLiteral(" -> ");
    if (game.plantGrowth < 20)
        line += QStringLiteral("Nothing grows");
    else if (game.plantGrowth < 50)
        line += QStringLiteral("Something grows");
    else
        line += QStringLiteral("ca.") + num(game.harvestYield) + QStringLiteral("g ") + game.cropQualityText;
    Form8->Memo3->add(line);
    Form30->ListBox1->add(line);

    Form5->Button3->setEnabled(false);
    // From the day with 15 left on, the short history keeps its recent lines only.
    if (game.daysLeft < 16)
        delete Form30->ListBox1->takeItem(0);
}

void TForm2::Timer1Timer()
{
    if (game.timerHold == 1)
        return;
    int water = ProgressBar1->value();
    if (water > 0)
        water -= 1;
    if (game.ownsAquasystem == 1 && game.waterState == 2) {
        water += 1; // the aquasystem gives every second point back
        game.waterState = 0;
    }
    ProgressBar1->setValue(water);
    if (game.waterState == 1)
        game.waterState = 2;
    if (game.waterState == 0)
        game.waterState = 1;

    if (ProgressBar1->value() <= 0) {
        ProgressBar1->setVisible(ProgressBar1->isHidden()); // the empty bar blinks
        dry();
        if (ProgressBar1->value() <= 0)
            game.waterState = -1; // no give-back until the next watering
    }
    if (ProgressBar1->value() == 10) {
        // The box comes up after this tick: the bar goes on falling under it.
        afterThisEvent(this, [this] {
            autocentre();
            showmessage(QStringLiteral("do not forget to water your plants!"));
            playVideo();
        });
    }
}

void TForm2::dry()
{
    if (game.plantGrowth <= 0)
        return;
    if (game.plantGrowth > 20 && game.plantGrowth < 50)
        game.plantGrowth -= 3;
    if (game.plantGrowth < 20) {
        // The crop dies. The new one is in place before the message, which
        // comes up after this tick: the timer keeps ticking under the box and
        // finds a watered young crop.
        game.harvestYield = 0;
        newharvest();
        setupscreen();
        afterThisEvent(this, [this] {
            autocentre();
            showmessage(QStringLiteral("All your plants died a cruel death!"));
            playVideo();
        });
    } else if (game.plantGrowth > 49) {
        game.plantGrowth -= 3;
        game.harvestYield = IntNear(game.yieldPotential * game.plantGrowth / 100);
    }
    // An open grow window shows the crop as it is now: "Harvest Time !" only
    // while it is still ripe.
    if (Form5->isVisible())
        Form5->showGrowStatus();
}

void TForm2::Button4Click()
{
    fillWater();
    setupscreen();
}

void TForm2::Button5Click()
{
    Form5->centreOnScreen();
    Form5->showEquipment();
    Form5->showGrowStatus();
    showmodal(Form5);
    playVideo();
    setupscreen();
}

void TForm2::Button8Click()
{
    Form8->Edit6->clear();
    // No average before the first day is over; in training mode the day count
    // stands far above 30 and there is none either.
    const double daysPlayed = 30 - game.daysLeft;
    if (daysPlayed > 0)
        Form8->Edit6->setText(num(IntNear(game.customersTotal * 100 / daysPlayed) / 100));
    Form8->Edit7->setText(num(game.gramsSoldTotal / 1000) + QStringLiteral(" kg"));
    Form8->centreOnScreen();
    showmodal(Form8);
}
