// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/idlewindows.h"
#include "ui/kit/controls.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lines of TForm42's memo, read through QString::fromUtf8.
const char* const kInternetScoreHelp[] = {
    "The all-time internet score of GHV 2 is on",
    "www.example.org/herbhustle",
    "",
    "How to get into it:",
    "1. When a game has ended, save your score file \"nistory.txt\".",
    "2. Send it as an e-mail attachment to scores@example.org",
    "",
    "The score file holds only your coded score, nothing else.",
};

void borderless(QDialog* window)
{
    // This replaces all the flags set by GameWindow's constructor, so the window loses its title
    // bar and its close button too.
    window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

} // namespace

TForm6::TForm6() : GameWindow(QStringLiteral("Notepad"))
{
    Memo1 = new Memo;
    // Editable: once its field exists, Memo::changed() brings an editable memo up to date even
    // while it is hidden.
    Memo1->setReadOnly(false);
    Memo1->setLines({QStringLiteral("Notes")});
    auto* box = new QVBoxLayout(this);
    box->addWidget(Memo1);
    resize(320, 240);
}

TForm9::TForm9() : GameWindow(QStringLiteral("Form9"))
{
    // The memo gets no lines, so it stays empty.
    Memo1 = new Memo;
    auto* box = new QVBoxLayout(this);
    box->addWidget(Memo1);
    resize(320, 240);
}

TForm10::TForm10() : GameWindow(QStringLiteral("Form10"))
{
    resize(320, 240);
}

TForm19::TForm19() : GameWindow(QStringLiteral("Form19"))
{
    resize(320, 240);
}

TForm28::TForm28() : GameWindow(QStringLiteral("Form28"))
{
    // The flags are set before the resize, while the window is still hidden.
    borderless(this);
    resize(320, 240);
}

TForm29::TForm29() : GameWindow(QStringLiteral("Form29"))
{
    borderless(this);
    resize(320, 240);
}

TForm39::TForm39() : GameWindow(QStringLiteral("Form39"))
{
    resize(320, 240);
}

TForm42::TForm42() : GameWindow(QStringLiteral("Form42"))
{
    Memo1 = new Memo;
    for (const char* line : kInternetScoreHelp)
        Memo1->add(QString::fromUtf8(line));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // A minimum size only; the layout may make the memo larger.
    Memo1->setMinimumSize(440, 190);
    Button1 = new QPushButton(QStringLiteral("Close this window")); // has no action
    auto* box = new QVBoxLayout(this);
    box->addWidget(Memo1);
    box->addWidget(Button1, 0, Qt::AlignRight);
}
