// SPDX-License-Identifier: GPL-3.0-or-later
// The game as a screen reader learns it through Qt's accessibility
// interfaces: a name and a usable role for every control a player can use in
// every window, the pictures and the game's own controls as they are meant to
// be heard, the lists' rows, the message box and the windows' words; and the
// contrast of every text on its ground. (tests/screenreader.py hears the same
// over the real AT-SPI bus.)
#include "core/account.h"
#include "core/gamestate.h"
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
#include "tests/fixture.h"
#include "ui/bonus.h"
#include "ui/chart.h"
#include "ui/forms.h"
#include "ui/help.h"
#include "ui/history.h"
#include "ui/idlewindows.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include "ui/presentation.h"
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTimer>
#include <cmath>
#include <set>

namespace {

// Every window of the game: the 43 and the chart.
QList<QDialog*> everyWindow()
{
    return {Form1,  Form2,  Form3,  Form4,  Form5,  Form6,  Form7,  Form8,  Form9,  Form10, Form11,
            Form12, Form13, Form14, Form15, Form16, Form17, Form18, Form19, Form20, Form21, Form22,
            Form23, Form24, Form25, Form26, Form27, Form28, Form29, Form30, Form31, Form32, Form33,
            Form34, Form35, Form36, Form37, Form38, Form39, Form40, Form41, Form42, Form43, chartWindow()};
}

// The controls of a window, its own (not those of a window it holds).
QList<QWidget*> controlsOf(QDialog* window)
{
    QList<QWidget*> out;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window)
            out << w;
    return out;
}

QString describe(QWidget* w)
{
    const QString name = w->objectName().isEmpty() ? QString() : QStringLiteral(" ") + w->objectName();
    return QString::fromLatin1(typeid(*w).name()) + name + QStringLiteral(" in \"") + w->window()->windowTitle()
           + QLatin1Char('"');
}

// Shows a control and whatever hides it, its window included.
void showWithItsParents(QWidget* w)
{
    for (; w; w = w->parentWidget())
        w->show();
}

QAccessibleInterface* heard(QWidget* w)
{
    return QAccessible::queryAccessibleInterface(w);
}

// The relative luminance of a colour and the contrast of two, as the
// guidelines for readable text define them.
double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class ScreenReader : public GameTest {
protected:
    // Shows each window as the game would (not modally), lets `look` at it, and puts it away.
    static void eachWindowShown(const std::function<void(QDialog*)>& look)
    {
        for (QDialog* window : everyWindow()) {
            SCOPED_TRACE(window->windowTitle().toStdString());
            window->show();
            QCoreApplication::processEvents();
            look(window);
            window->hide();
            QCoreApplication::processEvents();
        }
    }
};

// A control the player can reach (with the keyboard or the mouse) has a
// name a screen reader can say and a role it knows what to do with.
TEST_F(ScreenReader, EveryControlAPlayerCanUseHasANameAndAUsableRole)
{
    const std::set<QAccessible::Role> usable{
        QAccessible::Button,      QAccessible::CheckBox,    QAccessible::List,     QAccessible::ListItem,
        QAccessible::EditableText, QAccessible::PageTab,    QAccessible::PageTabList, QAccessible::MenuItem,
        QAccessible::ProgressBar, QAccessible::SpinBox};
    QStringList problems;
    int checked = 0;
    eachWindowShown([&](QDialog* window) {
        for (QWidget* w : controlsOf(window)) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            QWidget* control = w;
            if (auto* memo = dynamic_cast<Memo*>(w)) {
                // the memo's text field takes the keyboard, by the memo's name
                if (!memo->textField()) {
                    if (memo->accessibleName().trimmed().isEmpty())
                        problems << describe(w) + QStringLiteral(": a memo without a name");
                    continue;
                }
                control = memo->textField();
            }
            if (control->focusProxy())
                continue; // the control it hands the keyboard to is checked
            QAccessibleInterface* i = heard(control);
            ++checked;
            if (!i || i->text(QAccessible::Name).trimmed().isEmpty())
                problems << describe(control) + QStringLiteral(": no name");
            else if (!usable.count(i->role()))
                problems << describe(control) + QStringLiteral(" \"") + i->text(QAccessible::Name)
                                + QStringLiteral("\": role %1").arg(int(i->role()), 0, 16);
        }
    });
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();

    // the menus' entries
    for (QAction* item : Form2->MainMenu1->actions()) {
        ASSERT_NE(item->menu(), nullptr);
        for (QAction* entry : item->menu()->actions())
            EXPECT_TRUE(entry->isSeparator() || !entry->text().remove(QLatin1Char('&')).trimmed().isEmpty());
    }
}

// The pictures and the game's own controls as a screen reader hears them:
// a picture that acts is a button saying what it does, a picture that only
// decorates is passed over, a picture worth seeing is named.
TEST_F(ScreenReader, PicturesAndTheGamesOwnControls)
{
    const struct Case {
        const char* what;
        QWidget* control;
        QAccessible::Role role;
        QString name;
        bool announced;
        bool pressable;
    } cases[] = {
        {"a time hole", Form17->Image1, QAccessible::Button, "Enter the first time hole", true, true},
        {"another time hole", Form17->Image3, QAccessible::Button, "Enter the third time hole", true, true},
        {"a joint to gamble on", Form22->Image2, QAccessible::Button, "Smoke the second joint", true, true},
        {"the main window's picture", Form2->Image1, QAccessible::Button, "Show another picture", true, true},
        {"the logo", Form2->Image2, QAccessible::Button, "Open G H V 2", true, true},
        {"the contest's start", Form11->Image3, QAccessible::Button, "Start the Joint Building Contest", true, true},
        {"the contest's joint", Form11->Image1, QAccessible::Button, "The joint", true, true},
        {"a Grass mark in the buy list", Form2->grassIcons[0], QAccessible::Graphic, "", false, false},
        {"the high scores' title", Form13->Image2, QAccessible::Graphic, "", false, false},
        {"the shop's background", Form7->Image1, QAccessible::Graphic, "", false, false},
        {"the bonus picture", Form27->Image1, QAccessible::Graphic, "The Bonus Background Picture", true, false},
        {"the shop's tax hint", Form7->Label1, QAccessible::Button, Form7->Label1->text(), true, true},
        {"the shop's word \"gram\"", Form7->Edit5, QAccessible::StaticText, "gram", true, false},
        {"the water bar", Form2->ProgressBar1, QAccessible::ProgressBar, "Water for your plants", true, false},
        {"the amount to buy", Form2->SpinEdit1, QAccessible::SpinBox, "You wanna buy (per 100g)", true, false},
        {"the Grass in stock", Form2->Edit9, QAccessible::EditableText, "Grass in stock (g), click for details", true, false},
        {"the chart", chartWindow()->chart, QAccessible::Chart, "Chart of the business", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        showWithItsParents(c.control);
        QAccessibleInterface* i = heard(c.control);
        ASSERT_NE(i, nullptr);
        EXPECT_EQ(i->role(), c.role);
        EXPECT_EQ(i->text(QAccessible::Name), c.name);
        EXPECT_EQ(!i->state().invisible, c.announced);
        const QStringList actions = i->actionInterface() ? i->actionInterface()->actionNames() : QStringList();
        EXPECT_EQ(actions.contains(QAccessibleActionInterface::pressAction()), c.pressable);
        c.control->window()->hide();
    }
    // the contest's joint takes Space like any control (the keyboard plays the contest too)
    EXPECT_EQ(heard(Form11->Image1)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Space")});
    EXPECT_EQ(heard(Form17->Image1)->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
              QStringList{QStringLiteral("Space")});
    // the water bar says how full it is
    Form2->ProgressBar1->setValue(64);
    ASSERT_NE(heard(Form2->ProgressBar1)->valueInterface(), nullptr);
    EXPECT_EQ(heard(Form2->ProgressBar1)->valueInterface()->currentValue().toInt(), 64);
}

// A screen reader's press is the player's click: it runs the picture's rule,
// once the screen reader's call is answered.
TEST_F(ScreenReader, APressRunsThePicturesRuleAsAClickDoes)
{
    Form2->show();
    ASSERT_FALSE(Form2->Image1->isHidden());
    heard(Form2->Image1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(Form2->Image1->isHidden()); // not yet: the call is answered first
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form2->Image1->isHidden()); // another picture took its place
    int shown = 0;
    for (Picture* p : Form2->leftPictures)
        shown += p->isHidden() ? 0 : 1;
    EXPECT_EQ(shown, 1);

    // a picture without a rule does nothing when pressed
    Form2->grassIcons[0]->show();
    heard(Form2->grassIcons[0])->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
}

TEST_F(ScreenReader, AListsRowsReadAsTheirText)
{
    Form2->show();
    Form2->Button2->click(); // the buy panel
    const QStringList rows = Form2->ListBox1->rows();
    ASSERT_FALSE(rows.isEmpty());
    for (ListBox* list : {Form2->ListBox1, Form2->ListBox2, Form2->ListBox3}) {
        QAccessibleInterface* i = heard(list);
        ASSERT_EQ(i->childCount(), list->count());
        for (int r = 0; r < list->count(); ++r) {
            EXPECT_EQ(i->child(r)->role(), QAccessible::ListItem);
            EXPECT_EQ(i->child(r)->text(QAccessible::Name), list->row(r));
        }
    }
}

// The game's message box is an alert: its caption and its text, the text as
// written even where the box breaks a word too long for it.
TEST_F(ScreenReader, TheMessageBoxIsAnAlertWithItsText)
{
    const QString texts[] = {
        QStringLiteral("Nobody came to your shop"),
        QStringLiteral("The picture /home/player/") + QString(120, QLatin1Char('x'))
            + QStringLiteral("/chart.png cannot be saved (No such file or directory)."),
    };
    for (const QString& text : texts) {
        QString caption, said, labelSays;
        QAccessible::Role role = QAccessible::NoRole;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            QAccessibleInterface* i = heard(box);
            role = i->role();
            caption = i->text(QAccessible::Name);
            said = i->text(QAccessible::Description);
            for (int c = 0; c < i->childCount(); ++c)
                if (i->child(c)->role() == QAccessible::StaticText)
                    labelSays = i->child(c)->text(QAccessible::Name);
            for (QPushButton* ok : box->findChildren<QPushButton*>())
                ok->click();
        });
        qtPlatform().showmessage(text);
        EXPECT_EQ(role, QAccessible::AlertMessage);
        EXPECT_EQ(caption, QStringLiteral("HerbHustle"));
        EXPECT_EQ(said, text);
        EXPECT_EQ(labelSays, text);
    }
}

// A window opens with its caption and its words: its labels and its short
// memos as they stand when it opens, but not a long log.
TEST_F(ScreenReader, AWindowOpensWithItsCaptionAndWords)
{
    Form37->Memo1->setLines({QStringLiteral("Do you want to BUY a sheep"), QStringLiteral("for 29 Gulden ?")});
    for (int line = 0; line < 40; ++line)
        Form8->Memo1->add(QStringLiteral("-You bought 100g Dutch Skunk #%1").arg(line));
    const struct Case {
        QDialog* window;
        const char* words;  // what the screen reader says after the caption
        const char* unsaid; // what it leaves to the player to read
    } cases[] = {
        {Form17, "You smoked so much weed that three time holes opened!\nWhich one do you enter?", ""},
        {Form37, "Do you want to BUY a sheep for 29 Gulden ?", ""},
        {Form15, "Need a short intoduction?", ""},
        {Form8, "Bought / Sold History :\nCustomers per day :", "Dutch Skunk"},
        {chartWindow(), "No business day yet.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window->windowTitle().toStdString());
        c.window->show();
        QAccessibleInterface* i = heard(c.window);
        EXPECT_EQ(i->role(), QAccessible::Dialog);
        EXPECT_EQ(i->text(QAccessible::Name), c.window->windowTitle());
        EXPECT_TRUE(i->text(QAccessible::Description).startsWith(QString::fromUtf8(c.words)))
            << i->text(QAccessible::Description).toStdString();
        if (*c.unsaid) {
            EXPECT_FALSE(i->text(QAccessible::Description).contains(QString::fromUtf8(c.unsaid)));
        }
        c.window->hide();
    }
    // the words are those of this showing: the next offer is read anew
    Form37->Memo1->setLines({QStringLiteral("Do you want to SELL your sheep"), QStringLiteral("for 240 Gulden ?")});
    Form37->show();
    EXPECT_TRUE(heard(Form37)->text(QAccessible::Description).startsWith(QStringLiteral("Do you want to SELL your sheep")));
}

namespace {

// The colour a widget's text stands on: its own ground where it paints one
// (a field, a list, a button, a widget that fills its background), otherwise
// the ground of the nearest one under it, up to its window's.
QColor groundOf(QWidget* w, QPalette::ColorGroup group)
{
    for (QWidget* under = w; under; under = under->parentWidget()) {
        QColor ground;
        if (under == w && (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w)
                           || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)))
            ground = w->palette().color(group, QPalette::Base);
        else if (under == w && qobject_cast<QPushButton*>(w))
            ground = w->palette().color(group, QPalette::Button);
        else if (under->autoFillBackground() || under->isWindow() || under->testAttribute(Qt::WA_StyledBackground))
            ground = under->palette().color(group, under->backgroundRole());
        if (ground.isValid() && ground.alpha() == 255)
            return ground;
    }
    return {};
}

// The colour of a widget's text.
QColor inkOf(QWidget* w, QPalette::ColorGroup group)
{
    QPalette::ColorRole role = w->foregroundRole();
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w)
        || qobject_cast<QAbstractSpinBox*>(w))
        role = QPalette::Text;
    else if (qobject_cast<QPushButton*>(w))
        role = QPalette::ButtonText;
    return w->palette().color(group, role);
}

bool showsText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().trimmed().isEmpty();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return !button->text().trimmed().isEmpty() && !qobject_cast<QTabBar*>(w->parentWidget());
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w) || qobject_cast<QPlainTextEdit*>(w)
           || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QGroupBox*>(w);
}

} // namespace

// Every text of every window stands out from the ground it is written on by
// at least 4.5 : 1, whether its control can be used now or not.
TEST_F(ScreenReader, EveryTextStandsOutFromItsGround)
{
    QStringList problems;
    int texts = 0;
    eachWindowShown([&](QDialog* window) {
        for (QWidget* w : controlsOf(window)) {
            if (!showsText(w))
                continue;
            // A control that draws its own way (a style sheet's colours) is
            // seen in the state it is in; one the game's style draws may be
            // seen enabled and disabled.
            QList<QPalette::ColorGroup> groups{w->isEnabled() ? QPalette::Active : QPalette::Disabled};
            if (w->styleSheet().isEmpty() && window->styleSheet().isEmpty() && w->isEnabled())
                groups << QPalette::Disabled;
            for (QPalette::ColorGroup group : groups) {
                ++texts;
                const QColor ink = inkOf(w, group), ground = groundOf(w, group);
                const double ratio = contrast(ink, ground);
                if (ratio < 4.5)
                    problems << describe(w) + QStringLiteral(": %1 on %2 is %3 : 1%4")
                                                  .arg(ink.name(), ground.name())
                                                  .arg(ratio, 0, 'f', 2)
                                                  .arg(group == QPalette::Disabled ? QStringLiteral(", disabled") : QString());
            }
        }
    });
    EXPECT_GT(texts, 200);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// The grounds the game's style and its own drawings paint, with the text on them.
TEST(Contrast, TheStylesOwnGroundsAndTheirTexts)
{
    using namespace palette;
    const struct Pair {
        const char* where;
        QColor ink, ground;
    } pairs[] = {
        {"a button", Qt::white, kLeaf},
        {"a button under the pointer", Qt::white, kLeafLight},
        {"a pressed button", Qt::white, kLeafDark},
        {"a button that cannot be used", kMutedButtonText, kMutedButton},
        {"a region's tab", kInk, kTab},
        {"the chosen tab", kInk, kCream},
        {"a tab that cannot be used", kMutedTabText, kMutedTab},
        {"the chosen row", Qt::white, kLeaf},
        {"the chosen row with the keyboard on it", Qt::white, kLeafDark},
        {"the chosen row of a list that cannot be used", kMutedChosenText, kMutedChosen},
        {"the menu bar", kPaper, kDarkWood},
        {"a menu", kInk, kCream},
        {"the message box", kPaper, kPanelWood},
        {"the tax hint", kGold, kWood},
        {"the chart's names and key", kPaper, kWood},
        {"the chart without a day", kInk, kCream},
        {"the daily account", Qt::white, kAccountGreen},
        {"the shop's header row", kInk, kHeaderCream},
        {"the wardrobe's Grass", kGrassText, kCream},
        {"the wardrobe's Piece", kPieceText, kCream},
        {"a crop ready for harvest", kRipeGreen, kCream},
        {"the contest's digit", kGold, kNight},
        {"the first-time question", kPaper, kFelt},
        {"the high scores' places", kBrightLeaf, kWood},
        {"the high scores' names", kCream, kWood},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(contrast(p.ink, p.ground), 4.5) << p.where << ": " << p.ink.name().toStdString() << " on "
                                                  << p.ground.name().toStdString();
}
