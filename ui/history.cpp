// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/history.h"
#include "ui/chart.h"
#include "ui/kit/controls.h"
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

// The three logs stand side by side in row 1, under their labels in row 0; the summary row spans
// all three columns below them.
TForm8::TForm8() : GameWindow(QStringLiteral("History"))
{
    Memo1 = new Memo;
    Memo2 = new Memo;
    // The memo's text field uses this hint as its accessible description, as long as the memo has
    // none of its own.
    Memo2->setToolTip(QStringLiteral("Guest in your shop"));
    Memo3 = new Memo;
    Edit6 = new Field;
    Edit7 = new Field;
    // No wrapping, so each log entry keeps to a single line.
    for (Memo* m : {Memo1, Memo2, Memo3})
        m->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setMinimumSize(470, 280);
    Memo2->setMinimumSize(170, 280);
    Memo3->setMinimumSize(330, 280);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Bought / Sold History :")), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Customers per day :")), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("full time Grow History :")), 0, 2);
    grid->addWidget(Memo1, 1, 0);
    grid->addWidget(Memo2, 1, 1);
    grid->addWidget(Memo3, 1, 2);
    auto* summary = new QHBoxLayout;
    summary->addWidget(new QLabel(QStringLiteral("Average Customers per day :")));
    summary->addWidget(Edit6);
    summary->addSpacing(20);
    summary->addWidget(new QLabel(QStringLiteral("Dope sold :")));
    summary->addWidget(Edit7);
    summary->addStretch(1);
    chartButton = new QPushButton(QStringLiteral("Chart"));
    chartButton->setMinimumWidth(100);
    // Return does not press Chart on its own; GameWindow::keyPressEvent still clicks it with
    // Return while it has the focus.
    chartButton->setAutoDefault(false);
    summary->addWidget(chartButton);
    grid->addLayout(summary, 2, 0, 1, 3);
    connect(chartButton, &QPushButton::clicked, this, [] { showChartModally(); });
}

void TForm8::FormShow()
{
    // The newest lines are the ones the player looks for.
    for (Memo* memo : {Memo1, Memo2, Memo3}) {
        // A memo makes its text field only when it is first shown, so a memo that has not been
        // shown yet has none and is skipped.
        QPlainTextEdit* m = memo->textField(); // made as the memo came into view
        if (!m)
            continue;
        // Scrolled to the bottom and to the left edge, where the newest lines begin.
        m->verticalScrollBar()->setValue(m->verticalScrollBar()->maximum());
        m->horizontalScrollBar()->setValue(0);
    }
}
