// SPDX-License-Identifier: GPL-3.0-or-later
// A player without a mouse, photographed: the keyboard's place must be plain
// to see on every kind of control (a list's current row, a spin field, check
// boxes, buttons, tabs, menus). The pictures go to build/screenshots/keys-*.
#include "core/gamestate.h"
#include "shop/shopwindow.h"
#include "supply/growwindow.h"
#include "tests/realwindows.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>

class RealWindowsKeys : public RealWindows {
protected:
    // The key goes where the keyboard is (an open menu first), as a key from
    // the X server would.
    static void key(int code)
    {
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard";
        pressKey(target, code);
        QApplication::processEvents();
    }
    static void active(QWidget* window)
    {
        window->activateWindow();
        waitFor([window] { return window->isActiveWindow(); }, "the window to take the keyboard");
    }
};

TEST_F(RealWindowsKeys, TheKeyboardsPlaceIsPlainToSee)
{
    active(Form2);
    Form2->Button2->click(); // the buy panel
    Form2->TabControl1->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    snap(QStringLiteral("keys-tabs"));
    Form2->ListBox1->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(Form2->ListBox1->currentRow(), 1);
    EXPECT_EQ(Form2->ListBox2->currentRow(), 1);
    snap(QStringLiteral("keys-buy-list"));
    Form2->SpinEdit1->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Up);
    snap(QStringLiteral("keys-spin-field"));
    Form2->Button2->click();

    Form2->Button3->click(); // the service panel
    Form2->CheckBox2->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    EXPECT_TRUE(Form2->CheckBox2->isChecked());
    snap(QStringLiteral("keys-check-box"));
    Form2->Button3->click();

    Form2->MainMenu1->setActiveAction(Form2->MainMenu1->actions().first());
    waitFor([] { return QApplication::activePopupWidget() != nullptr; }, "the game menu");
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->activeAction(), Form2->HighScore1);
    snap(QStringLiteral("keys-menu"));
    key(Qt::Key_Escape);
    key(Qt::Key_Escape);

    for (int k : {1, 2, 11, 5, 10})
        StrainCatalogue[k].stock = 100 + k;
    game.groupSize = 2;
    game.customerWantsGrass = 50;
    game.customerWantsPiece = 50;
    Form7->shopMayClose = false;
    Form2->makewindow();
    script(Form7, [this] {
        active(Form7);
        Form7->ListBox2->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        snap(QStringLiteral("keys-shop-list"));
        Form7->Button9->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Space); // +10
        EXPECT_EQ(Form7->Edit2->text(), QStringLiteral("10"));
        snap(QStringLiteral("keys-shop-button"));
        Form7->Button2->click();
    });
    showmodal(Form7);
}
