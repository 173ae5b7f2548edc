// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/account.h"
#include "ui/kit/controls.h"
#include <QFontDatabase>
#include <QKeyEvent>
#include <QVBoxLayout>

// Builds a fixed-pitch memo with no wrapping and no scroll bars, so the whole account must fit
// inside its fixed size.
TForm14::TForm14() : GameWindow(QStringLiteral("Taxes..."))
{
    Memo1 = new Memo;
    Memo1->setObjectName(QStringLiteral("account"));
    Memo1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Memo1->add(QStringLiteral("Memo1"));
    Memo1->add(QStringLiteral(" ----------------------------"));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPointer(Qt::PointingHandCursor);
    Memo1->setToolTip(QStringLiteral("Click to go on"));
    const QFontMetrics metrics(Memo1->font());
    // The memo holds 38 'x' advances plus 24 pixels across, and 9 line spacings plus 20 down. With
    // an 8-pixel 'x' and a 16-pixel line spacing, that is 38*8+24 = 328 by 9*16+20 = 164.
    Memo1->setFixedSize(metrics.horizontalAdvance(QLatin1Char('x')) * 38 + 24, metrics.lineSpacing() * 9 + 20);
    Memo1->onClick = [this] { Memo1Click(); };
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    // The layout gives the window the memo's fixed size, so the window cannot be resized.
    box->setSizeConstraint(QLayout::SetFixedSize);
    box->addWidget(Memo1);
}

void TForm14::Memo1Click()
{
    closeForm();
}

void TForm14::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Memo1Click();
        return;
    }
    // Every key other than Return and Enter goes to GameWindow's own handling.
    GameWindow::keyPressEvent(event);
}
