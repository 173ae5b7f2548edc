// SPDX-License-Identifier: GPL-3.0-or-later
// How the game's windows come up for the player: where the keyboard starts,
// which keys close them, how the panels lie.
#include "core/account.h"
#include "core/gamestate.h"
#include "core/launcher.h"
#include "shop/wardrobe.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/kit/video.h"
#include "ui/mainwindow.h"
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

using WindowTest = GameTest;

// A window starts with the keyboard on the same control every time it comes
// up, wherever the player left it the time before: in a second game, Tab and
// Space on the first-time question still answer "No, thanks.".
TEST_F(WindowTest, TheKeyboardStartsOnTheSameControlEveryTime)
{
    QList<QWidget*> starts;
    for (int round = 0; round < 3; ++round) {
        script(Form15, [&] {
            starts << Form15->focusWidget();
            Form15->Button2->setFocus(Qt::TabFocusReason); // Tab
            Form15->Button2->click();                     // Space
        });
        script(Form2, [] {
            game.allowClose = 1;
            Form2->closeForm();
        });
        Form1->Button1Click();
        Form24->hide();
    }
    EXPECT_EQ(starts, (QList<QWidget*>{Form15->Button1, Form15->Button1, Form15->Button1}));

    // The wardrobe starts on its default button, "Ok".
    StrainCatalogue[1].stock = 100;
    for (int round = 0; round < 2; ++round) {
        Form2->Edit9Click();
        EXPECT_EQ(Form4->focusWidget(), Form4->Button1);
        Form4->Button2->setFocus(Qt::TabFocusReason);
        Form4->Button1Click();
    }
}

// The daily account closes on Return and Enter as it does on a click.
TEST_F(WindowTest, TheAccountClosesOnReturn)
{
    for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
        script(Form14, [key] { pressKey(Form14->Memo1, key); });
        showmodal(Form14);
        EXPECT_FALSE(Form14->isVisible()) << key;
    }
}

// The service panel covers the whole picture it opens over, and its prices
// stand in one column.
TEST_F(WindowTest, TheServicePanelLiesOverThePictureWithItsPricesInAColumn)
{
    Form2->show();
    Form2->Button3Click(); // "Service"
    QApplication::processEvents();
    EXPECT_TRUE(Form2->servicePanel->geometry().contains(Form2->Animate1->geometry()));
    const QImage panel = Form2->servicePanel->grab().toImage();
    const QColor ground = panel.pixelColor(panel.width() - 3, 3);
    QList<int> rightEdges;
    for (QCheckBox* box : Form2->serviceBoxes) {
        const QRect at(box->mapTo(Form2->servicePanel, QPoint(0, 0)), box->size());
        int right = -1;
        for (int x = at.right(); x >= at.left() && right < 0; --x)
            for (int y = at.top(); y <= at.bottom(); ++y) {
                const QColor p = panel.pixelColor(x, y);
                if (std::hypot(p.red() - ground.red(), p.green() - ground.green(), p.blue() - ground.blue()) > 120) {
                    right = x;
                    break;
                }
            }
        rightEdges << right;
    }
    for (int edge : rightEdges)
        EXPECT_NEAR(edge, rightEdges.first(), 1) << "the prices end at different places";
    Form2->Button3Click();
}
