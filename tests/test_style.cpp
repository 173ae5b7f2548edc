// SPDX-License-Identifier: GPL-3.0-or-later
// The game's look tells the player what can be used and where the keyboard
// is: a disabled control looks muted, a focused one is marked.
#include "tests/fixture.h"
#include "ui/kit/controls.h"
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QPushButton>
#include <QStyleFactory>
#include <QTabBar>
#include <QVBoxLayout>
#include <functional>
#include <memory>

namespace {

struct Control {
    const char* kind;
    std::function<QWidget*()> make;
};

// One of each kind of control the windows are built from, as they are used.
const Control kControls[] = {
    {"list", [] {
         auto* l = new ListBox;
         l->add(QStringLiteral("White Widow"));
         l->add(QStringLiteral("Sweet Jane"));
         l->setCurrentRow(0);
         return l;
     }},
    {"field", [] {
         auto* f = new Field(QStringLiteral("120"));
         f->setFocusPolicy(Qt::StrongFocus);
         return f;
     }},
    {"memo", [] {
         auto* m = new Memo;
         m->add(QStringLiteral("Grow Status: Something grows"));
         m->setFocusPolicy(Qt::StrongFocus);
         return m;
     }},
    {"button", [] { return new QPushButton(QStringLiteral("Buy that")); }},
    {"check box", [] { return new QCheckBox(QStringLiteral("Free Chips")); }},
    {"step box", [] { return new StepBox; }},
    {"tabs", [] {
         auto* t = new QTabBar;
         t->addTab(QStringLiteral("Asian"));
         t->addTab(QStringLiteral("Dutch"));
         t->setFocusPolicy(Qt::StrongFocus);
         return t;
     }},
};

// How far apart two pictures of the same control are: the mean distance of
// their pixels' colours, 0 to 441.
double difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 441;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            sum += std::hypot(p.red() - q.red(), p.green() - q.green(), p.blue() - q.blue());
        }
    return sum / (a.width() * a.height());
}

// How much a picture stands out from its own ground: the mean distance of its
// pixels' colours from its most common colour.
double contrast(const QImage& picture)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    const QColor g = QColor::fromRgb(ground);
    double sum = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            sum += std::hypot(p.red() - g.red(), p.green() - g.green(), p.blue() - g.blue());
        }
    return sum / (picture.width() * picture.height());
}

// A window with a button that takes the focus and the control under test.
struct Stage {
    QDialog window;
    QPushButton* other;
    QWidget* control;
    explicit Stage(const Control& c)
    {
        auto* box = new QVBoxLayout(&window);
        other = new QPushButton(QStringLiteral("elsewhere"));
        control = c.make();
        control->setFixedSize(180, control->sizeHint().height() > 60 ? 80 : control->sizeHint().height());
        box->addWidget(other);
        box->addWidget(control);
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        other->setFocus();
    }
    // The control as it stands on its window.
    QImage picture() { return window.grab(control->geometry()).toImage(); }
};

} // namespace

class LookTest : public GameTest {};

TEST_F(LookTest, ADisabledControlLooksMuted)
{
    for (const Control& c : kControls) {
        Stage stage(c);
        const QImage enabled = stage.picture();
        stage.control->setEnabled(false);
        const QImage disabled = stage.picture();
        EXPECT_GT(difference(enabled, disabled), 5) << c.kind << " looks the same disabled";
        EXPECT_LT(contrast(disabled), 0.8 * contrast(enabled)) << c.kind << " stands out as much disabled";
    }
}

TEST_F(LookTest, TheKeyboardFocusIsMarkedOnEveryControl)
{
    for (const Control& c : kControls) {
        Stage stage(c);
        const QImage unfocused = stage.picture();
        stage.control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(stage.control->hasFocus()) << c.kind;
        const QImage focused = stage.picture();
        EXPECT_GT(difference(unfocused, focused), 3) << c.kind << " shows no focus";
    }
}

// The menu bar's extension button (shown only on a menu bar too narrow for
// its menus) wears Fusion's own arrow, though the game reads that picture
// only when the button is painted.
TEST_F(LookTest, TheMenuBarsExtensionButtonWearsItsArrow)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon icon = QApplication::style()->standardIcon(which);
        const QIcon arrow = fusion->standardIcon(which);
        ASSERT_FALSE(arrow.isNull());
        EXPECT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(icon.availableSizes(), arrow.availableSizes()) << which;
        for (int side : {8, 16, 32}) {
            const QImage shown = icon.pixmap(side, side).toImage();
            EXPECT_FALSE(shown.isNull()) << which << " at " << side;
            EXPECT_EQ(shown, arrow.pixmap(side, side).toImage()) << which << " at " << side;
        }
    }
}
