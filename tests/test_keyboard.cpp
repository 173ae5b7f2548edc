// SPDX-License-Identifier: GPL-3.0-or-later
// Playing without a mouse: every control with a click rule takes the focus and
// clicks with Space or Return, Return presses the focused button, every menu
// opens with its Alt letter, and a day can be bought and sold with the keys
// alone (with real X key presses, under Xvfb).
#include "core/gamestate.h"
#include "shop/shopwindow.h"
#include "shop/wardrobe.h"
#include "tests/realwindows.h"
#include "ui/kit/controls.h"
#include "ui/kit/gamewindow.h"
#include "ui/mainwindow.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QVBoxLayout>
#include <memory>

namespace {

// One clickable control of each kind, with a name for the failure messages.
struct ClickableCase {
    const char* kind;
    std::function<QWidget*(QWidget* parent, std::function<void()> rule, bool mouseOnly)> make;
};

template <class Control>
QWidget* makeControl(Control* control, QWidget* parent, std::function<void()> rule, bool mouseOnly)
{
    control->setParent(parent);
    control->onClick = std::move(rule);
    control->mouseOnly = mouseOnly;
    parent->layout()->addWidget(control);
    return control;
}

const ClickableCase kClickables[] = {
    {"picture", [](QWidget* p, auto rule, bool m) { return makeControl(new Picture(QStringLiteral("credits"), QSize(20, 20)), p, rule, m); }},
    {"label", [](QWidget* p, auto rule, bool m) { return makeControl(new Label(QStringLiteral("hint")), p, rule, m); }},
    {"field", [](QWidget* p, auto rule, bool m) { return makeControl(new Field(QStringLiteral("60")), p, rule, m); }},
    {"memo", [](QWidget* p, auto rule, bool m) { return makeControl(new Memo, p, rule, m); }},
};

} // namespace

TEST(KeyboardClicks, AControlWithARuleTakesTabAndClicksWithSpaceOrReturn)
{
    for (const ClickableCase& c : kClickables) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        new QVBoxLayout(&window);
        int clicks = 0;
        QWidget* control = c.make(&window, [&] { ++clicks; }, false);
        window.show();
        EXPECT_TRUE(control->focusPolicy() & Qt::TabFocus);
        pressKey(control, Qt::Key_Space);
        pressKey(control, Qt::Key_Return);
        pressKey(control, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks, 3);
        pressKey(control, Qt::Key_Return, Qt::ShiftModifier);
        pressKey(control, Qt::Key_Space, Qt::ControlModifier);
        pressKey(control, Qt::Key_A);
        EXPECT_EQ(clicks, 3) << "only a plain Space or Return clicks";
    }
}

TEST(KeyboardClicks, AMouseSkillTargetStaysWithTheMouse)
{
    for (const ClickableCase& c : kClickables) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        new QVBoxLayout(&window);
        int clicks = 0;
        QWidget* target = c.make(&window, [&] { ++clicks; }, true);
        QWidget* plain = c.make(&window, nullptr, false); // no rule: keeps its own focus policy
        const Qt::FocusPolicy before = plain->focusPolicy();
        window.show();
        EXPECT_EQ(plain->focusPolicy(), before);
        pressKey(target, Qt::Key_Space);
        pressKey(target, Qt::Key_Return);
        EXPECT_EQ(clicks, 0);
    }
    Picture target(QStringLiteral("credits"), QSize(20, 20));
    target.onClick = [] {};
    target.mouseOnly = true;
    target.show();
    EXPECT_EQ(target.focusPolicy(), Qt::NoFocus);
}

TEST(KeyboardClicks, ReturnPressesTheFocusedButtonOnceAndOtherwiseTheDefault)
{
    GameWindow window(QStringLiteral("keys"));
    auto* layout = new QVBoxLayout(&window);
    auto* plain = new QPushButton(QStringLiteral("plain")); // as the game's windows make most buttons
    plain->setAutoDefault(false);
    auto* automatic = new QPushButton(QStringLiteral("auto default"));
    auto* byDefault = new QPushButton(QStringLiteral("default"));
    byDefault->setAutoDefault(false);
    byDefault->setDefault(true);
    auto* list = new ListBox;
    list->add(QStringLiteral("White Widow"));
    for (QWidget* w : {static_cast<QWidget*>(plain), static_cast<QWidget*>(automatic), static_cast<QWidget*>(byDefault),
                       static_cast<QWidget*>(list)})
        layout->addWidget(w);
    std::map<QPushButton*, int> clicks;
    for (QPushButton* b : {plain, automatic, byDefault})
        QObject::connect(b, &QPushButton::clicked, [&clicks, b] { ++clicks[b]; });
    window.show();

    struct Case {
        QWidget* focus;
        int key;
        QPushButton* pressed;
    };
    const Case cases[] = {
        {plain, Qt::Key_Return, plain},
        {plain, Qt::Key_Enter, plain},
        {automatic, Qt::Key_Return, automatic},
        {byDefault, Qt::Key_Return, byDefault},
        {list, Qt::Key_Return, byDefault}, // a list leaves Return to the window
    };
    for (const Case& c : cases) {
        clicks.clear();
        c.focus->setFocus();
        pressKey(c.focus, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        int total = 0;
        for (const auto& [button, n] : clicks)
            total += n;
        EXPECT_EQ(total, 1) << c.pressed->text().toStdString();
        EXPECT_EQ(clicks[c.pressed], 1) << c.pressed->text().toStdString();
    }
    plain->setFocus();
    plain->setEnabled(false); // the focus moves on; a disabled button is never pressed
    clicks.clear();
    pressKey(&window, Qt::Key_Return);
    EXPECT_EQ(clicks[plain], 0);
}

// Menu titles and entries open with Alt and a letter of their own.
TEST(KeyboardMenus, EveryMenuTitleAndEntryHasItsOwnAltLetter)
{
    auto letter = [](const QString& text) {
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    auto checkUnique = [&](const QList<QAction*>& actions, const QString& where) {
        QString used;
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            const QChar c = letter(a->text());
            EXPECT_TRUE(c.isLetterOrNumber()) << where.toStdString() << ": " << a->text().toStdString();
            EXPECT_FALSE(used.contains(c)) << where.toStdString() << ": " << a->text().toStdString();
            used += c;
        }
    };
    int menus = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QMenuBar* bar : top->findChildren<QMenuBar*>()) {
            checkUnique(bar->actions(), top->windowTitle());
            for (QAction* title : bar->actions())
                if (title->menu()) {
                    checkUnique(title->menu()->actions(), title->text());
                    ++menus;
                }
        }
    }
    EXPECT_GE(menus, 4); // the main window's three, the shop's help
}

// Every control a player can use in any window is on the way of the Tab key.
// Lists are left out here: a list's columns follow its first column, and the
// day below is played through them with the keys.
TEST(KeyboardReach, EveryControlOfEveryWindowTakesTheFocusWithTab)
{
    int checked = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!dynamic_cast<GameWindow*>(top))
            continue;
        for (QWidget* w : top->findChildren<QWidget*>()) {
            QWidget* parent = w->parentWidget();
            if (qobject_cast<QTabBar*>(parent) || qobject_cast<QMenuBar*>(parent) || qobject_cast<QAbstractSpinBox*>(parent))
                continue; // Qt's own parts of a tab bar, menu bar or spin box
            w->ensurePolished();
            bool usable = qobject_cast<QAbstractButton*>(w) || qobject_cast<QTabBar*>(w)
                          || qobject_cast<QAbstractSpinBox*>(w);
            if (auto* p = dynamic_cast<Picture*>(w))
                usable = p->onClick && !p->mouseOnly;
            else if (auto* l = dynamic_cast<Label*>(w))
                usable = l->onClick && !l->mouseOnly;
            else if (auto* f = dynamic_cast<Field*>(w))
                usable = f->onClick && !f->mouseOnly;
            else if (auto* m = dynamic_cast<Memo*>(w))
                usable = m->onClick && !m->mouseOnly;
            if (!usable)
                continue;
            ++checked;
            EXPECT_TRUE(w->focusPolicy() & Qt::TabFocus)
                << top->windowTitle().toStdString() << ": " << w->metaObject()->className() << " "
                << w->objectName().toStdString()
                << (qobject_cast<QAbstractButton*>(w) ? qobject_cast<QAbstractButton*>(w)->text().toStdString() : "");
        }
    }
    EXPECT_GT(checked, 50);
}

class KeyboardStart : public GameTest {};

TEST_F(KeyboardStart, TheMainWindowStartsAtBuyingAndEveryVisitAtTheKinds)
{
    for (int showing = 0; showing < 2; ++showing) {
        Form2->show();
        EXPECT_EQ(Form2->focusWidget(), Form2->Button2) << showing;
        Form2->Button8->setFocus(); // the player moved on, to "History"
        Form2->hide();
    }
    StrainCatalogue[1].stock = 100;
    game.groupSize = 2;
    game.customerWantsGrass = 50;
    for (int visit = 0; visit < 2; ++visit) {
        Form2->makewindow();
        Form7->show();
        EXPECT_EQ(Form7->focusWidget(), Form7->ListBox1) << visit;
        Form7->Button1->setFocus(); // the last visit ended on "S E L L   I T"
        Form7->hide();
    }
}

// A morning and a sale, with key presses sent through the X server as a
// player's keyboard would send them.
class RealWindowsKeyboard : public RealWindows {
protected:
    void SetUp() override
    {
        RealWindows::SetUp();
        if (IsSkipped())
            return;
        if (QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("version")}) != 0)
            GTEST_SKIP() << "needs xdotool";
    }
    // Presses keys (xdotool names: "Tab", "shift+Tab", "Return", "alt+g").
    static void keys(const QString& names)
    {
        QStringList args{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("30")};
        args << names.split(QLatin1Char(' '));
        ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0);
        QApplication::processEvents();
    }
    static void activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(spinUntil([window] { return QApplication::activeWindow() == window; }, 5000))
            << "the window did not get the keyboard: " << window->windowTitle().toStdString();
    }
    // Tabs on until `target` has the focus: it must be on the Tab key's way.
    static void tabTo(QWidget* target)
    {
        for (int i = 0; i < 40 && QApplication::focusWidget() != target; ++i) {
            QWidget* before = QApplication::focusWidget();
            keys(QStringLiteral("Tab"));
            spinUntil([before] { return QApplication::focusWidget() != before; }, 1000);
        }
        ASSERT_EQ(QApplication::focusWidget(), target) << "Tab never reached it";
    }
};

TEST_F(RealWindowsKeyboard, AMorningsPurchaseAndASaleWithTheKeysAlone)
{
    activate(Form2);
    Form2->Button2->setFocus();
    const double money = game.money;

    // "Buy dope", the Dutch tab, the first kind, one unit, "Buy that".
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(spinUntil([] { return !Form2->buyPanel->isHidden(); }, 5000));
    keys(QStringLiteral("Tab"));
    ASSERT_TRUE(spinUntil([] { return QApplication::focusWidget() == Form2->TabControl1; }, 5000));
    keys(QStringLiteral("Right Right"));
    ASSERT_TRUE(spinUntil([] { return Form2->TabControl1->currentIndex() == 2; }, 5000));
    keys(QStringLiteral("Tab Down"));
    ASSERT_TRUE(spinUntil([] { return Form2->ListBox1->currentRow() == 0; }, 5000));
    const QString kind = Form2->ListBox1->row(0);
    int k = 1;
    while (StrainCatalogue[k].name != kind)
        ++k;
    const double price = StrainCatalogue[k].price;
    keys(QStringLiteral("Tab Up"));
    ASSERT_TRUE(spinUntil([] { return Form2->SpinEdit1->value() == 1; }, 5000));
    tabTo(Form2->Button6);
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(spinUntil([k] { return StrainCatalogue[k].stock == 100; }, 5000)) << "nothing bought";
    EXPECT_DOUBLE_EQ(game.money, money - price);

    // The stock total opens the wardrobe; Return there is its "Ok".
    tabTo(Form2->Edit9);
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(spinUntil([] { return Form4->isVisible(); }, 5000));
    activate(Form4);
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(spinUntil([] { return !Form4->isVisible(); }, 5000));

    // The menus open with their Alt letters.
    activate(Form2);
    keys(QStringLiteral("alt+g"));
    ASSERT_TRUE(spinUntil([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 5000));
    keys(QStringLiteral("Escape Escape"));
    ASSERT_TRUE(spinUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000));

    // A group wants 50 Gulden of Grass: the first kind, 50 grams, sold.
    game.groupSize = 2;
    game.customerWantsGrass = 50;
    game.customerWantsPiece = 0;
    game.dayIncome = 0;
    Form7->shopMayClose = false;
    Form2->makewindow();
    Form7->show();
    activate(Form7);
    EXPECT_EQ(QApplication::focusWidget(), Form7->ListBox1) << "a visit starts at the kinds";
    keys(QStringLiteral("Down"));
    ASSERT_TRUE(spinUntil([] { return Form7->ListBox1->currentRow() == 0 && Form7->ListBox5->currentRow() == 0; }, 5000));
    tabTo(Form7->Button11); // "+10"
    keys(QStringLiteral("space Return space Return space"));
    ASSERT_TRUE(spinUntil([] { return Form7->Edit1->text() == QStringLiteral("50"); }, 5000));
    tabTo(Form7->Button1); // "S E L L   I T"
    keys(QStringLiteral("Return"));
    ASSERT_TRUE(spinUntil([] { return !Form7->isVisible(); }, 5000)) << "the sale did not end the visit";
    EXPECT_EQ(StrainCatalogue[k].stock, 50);
    EXPECT_DOUBLE_EQ(game.dayIncome, 50);
}
