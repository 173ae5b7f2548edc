// SPDX-License-Identifier: GPL-3.0-or-later
// Every window lays out its words in full: no label, button, check box or
// field is narrower than the text it shows. The CTest entry hidpi_at_2x runs
// this again with QT_SCALE_FACTOR=2.
#include "core/gamestate.h"
#include "core/launcher.h"
#include "tests/fixture.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/gamewindow.h"
#include "ui/mainwindow.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace {

// The widest line of a control's text, in its own font.
int textWidth(const QWidget* w, QString text)
{
    text.remove(QLatin1Char('&'));
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    return widest;
}

// What is cut from the text of `w`, in pixels; 0 when it shows whole.
int clipped(QWidget* w)
{
    if (auto* b = qobject_cast<QCheckBox*>(w)) {
        const int box = b->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b)
                        + b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        return std::max(0, box + textWidth(b, b->text()) - b->width());
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text().isEmpty() ? 0 : std::max(0, textWidth(b, b->text()) + 8 - b->width());
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText)
            return 0;
        return std::max(0, textWidth(l, l->text()) - l->contentsRect().width());
    }
    if (auto* f = qobject_cast<QLineEdit*>(w))
        return std::max(0, textWidth(f, f->text()) + 6 - f->contentsRect().width());
    return 0;
}

class Layouts : public GameTest {};

} // namespace

TEST_F(Layouts, NoWindowCutsTheTextItShows)
{
    // Numbers as wide as a long game makes them.
    game.money = -123456.5;
    Form2->setupscreen();
    int checked = 0;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!dynamic_cast<GameWindow*>(top))
            continue;
        top->show();
        QApplication::processEvents();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            ++checked;
            EXPECT_EQ(clipped(w), 0) << top->windowTitle().toStdString() << ": " << w->metaObject()->className()
                                     << " \"" << w->property("text").toString().toStdString() << "\"";
        }
        top->hide();
    }
    EXPECT_GT(checked, 100);
}

// Every window with a title bar is wide enough for the desktop to show its
// whole caption there ("Playin for the first time?" was cut). The backdrop is
// as wide as the screen; the high-score table's narrow form is checked with
// the table.
TEST_F(Layouts, EveryTitleBarHasRoomForItsCaption)
{
    int checked = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* window = dynamic_cast<GameWindow*>(w);
        if (!window || w == Form24 || (window->windowFlags() & Qt::FramelessWindowHint))
            continue;
        window->adjustSize();
        EXPECT_GE(window->width(), window->captionRoom()) << qPrintable(window->windowTitle());
        ++checked;
    }
    EXPECT_GT(checked, 30);
}
