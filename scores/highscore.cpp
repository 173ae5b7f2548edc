// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table: reading, merging, sorting, showing and rewriting
// "dontdel.res", and its window.
#include "scores/highscore.h"
#include "core/gamefiles.h"
#include "core/gamestate.h"
#include "scores/scoreline.h"
#include "ui/chart.h"
#include "ui/kit/controls.h"
#include "ui/kit/palette.h"
#include "ui/kit/platform.h"
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <utility>

namespace {

const char* const kPlaces[kTableEntries + 1] = {"   1.", " ", "   2.", "   3.", "   4.", "   5.",
                                 "   6.", "   7.", "   8.", "   9.", " 10."};

// A list of eleven bold rows without border or scroll bars that takes no
// clicks: the three lists stand side by side, row k of each is one entry.
ListBox* tableList(int width, int rowHeight, unsigned colour, Qt::Alignment align)
{
    auto* list = new ListBox;
    list->setEnabled(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setUniformItemSizes(true);
    list->setFixedSize(width, rowHeight * (kTableEntries + 1));
    list->setProperty("align", int(align));
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; border: none; font-weight: bold;"
                                       " color: %1; }"
                                       "QListWidget::item { height: %2px; padding: 0px 2px; }"
                                       "QListWidget::item:disabled { color: %1; }")
                            .arg(palette::css(colour))
                            .arg(rowHeight));
    return list;
}

void addRow(ListBox* list, const QString& text)
{
    list->add(text);
    list->item(list->count() - 1)->setTextAlignment(Qt::Alignment(list->property("align").toInt()));
}

void insertBlankSecondRow(ListBox* list)
{
    list->insertItem(1, QString());
}

// The table file's place, for telling the player where to look.
QString whereIs(const QString& name)
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(name));
}

// The messages about a table file in trouble. Each is the same whenever the
// same trouble is met, so that it is told once while it lasts.
QString tableUnreadable(const QString& why)
{
    return QStringLiteral("The high-score table %1 cannot be read (%2).\n"
                          "It is left as it is, and no score can be added to it.")
        .arg(whereIs(kScoreTableFile), why);
}

QString tableDamagedNotKept(const QString& why)
{
    return QStringLiteral("The high-score table %1 is damaged, and no copy of it could be kept (%2).\n"
                          "It is left as it is, and no score can be added to it.")
        .arg(whereIs(kScoreTableFile), why);
}

QString tableNotSaved(const QString& why)
{
    return QStringLiteral("The high-score table %1 cannot be saved (%2).\n"
                          "The table on disk stays as it was, and no new score is added to it.")
        .arg(whereIs(kScoreTableFile), why);
}

QString tableKeptAs(const QString& copy)
{
    return QStringLiteral("\nThe damaged file is kept as %1.").arg(whereIs(copy));
}

QString tableRepaired(const ScoreTable& read, const QString& copy)
{
    QString kept;
    if (read.entries == 0)
        kept = QStringLiteral("No entry could be read from it, so it starts again as an empty table.");
    else if (read.entries == 1)
        kept = QStringLiteral("It keeps the one entry found in it.");
    else if (read.entries <= kTableEntries)
        kept = QStringLiteral("It keeps all %1 entries found in it.").arg(read.entries);
    else
        kept = QStringLiteral("It keeps the ten best of the %1 entries found in it.").arg(read.entries);
    if (read.strayLines == 1)
        kept += QStringLiteral(" One line held no entry.");
    else if (read.strayLines > 1)
        kept += QStringLiteral(" %1 lines held no entry.").arg(read.strayLines);
    if (read.cut)
        kept += QStringLiteral(" The file was far too long: only its first %1 KiB were read.").arg(kTableReadLimit / 1024);
    return QStringLiteral("The high-score table %1 was damaged and has been repaired.\n")
        .arg(whereIs(kScoreTableFile)) + kept + tableKeptAs(copy);
}

} // namespace

TForm13::TForm13() : GameWindow(QStringLiteral("The highest scores on this CPU"))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("highScores"));

    QFont bold = font();
    bold.setBold(true);
    const int rowHeight = QFontMetrics(bold).height() + 4;

    Image2 = new Picture(QStringLiteral("hs_title"), QSize(245, 60));
    Image1 = new Picture(QStringLiteral("hs_large"), QSize(300, 400));
    ListBox3 = tableList(36, rowHeight, palette::kBrightLeaf, Qt::AlignLeft | Qt::AlignVCenter);
    ListBox1 = tableList(131, rowHeight, palette::kCream, Qt::AlignLeft | Qt::AlignVCenter);
    ListBox2 = tableList(70, rowHeight, palette::kCream, Qt::AlignRight | Qt::AlignVCenter);
    for (const char* place : kPlaces)
        addRow(ListBox3, QString::fromLatin1(place));
    Button1 = new QPushButton(QStringLiteral("Whow."));
    Button1->setDefault(true);
    Button1->setMinimumWidth(100);

    // The left half is exactly as wide as the narrow form of the window.
    auto* leftHalf = new QWidget;
    leftHalf->setFixedWidth(kNarrowWidth);
    auto* grid = new QGridLayout(leftHalf);
    grid->setContentsMargins(10, 10, 10, 10);
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(10);
    grid->addWidget(Image2, 0, 0, 1, 3);
    grid->addWidget(ListBox3, 1, 0);
    grid->addWidget(ListBox1, 1, 1);
    grid->addWidget(ListBox2, 1, 2);
    grid->setRowStretch(2, 1); // beside the large picture "Whow." stands at the bottom
    // At the end of a game the chart of it is offered beside "Whow.".
    chartButton = new QPushButton(QStringLiteral("Chart"));
    chartButton->setMinimumWidth(100);
    chartButton->setAutoDefault(false);
    chartButton->hide();
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(chartButton);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 3);

    // The large picture fills the right half from edge to edge.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(leftHalf);
    row->addWidget(Image1, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
    connect(chartButton, &QPushButton::clicked, this, [] { showChartModally(); });
}

void TForm13::setAutoSize(bool on)
{
    autoSizing = on;
    if (on) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    } else {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        // Never narrower than its caption needs in the title bar.
        setMinimumSize(captionRoom(), 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm13::report(const QString& problem)
{
    if (problem != lastProblem)
        showmessage(problem);
    lastProblem = problem;
}

void TForm13::showTable(const QStringList& lines)
{
    ListBox1->clear();
    ListBox2->clear();
    for (int i = kTableEntries - 1; i >= 0; --i) {
        if (lines.isEmpty()) {
            addRow(ListBox1, QString());
            addRow(ListBox2, QString());
            continue;
        }
        const ScoreLine entry = readScoreLine(lines[i]);
        addRow(ListBox1, shownName(entry.name));
        addRow(ListBox2, QString::number(entry.score));
    }
    insertBlankSecondRow(ListBox1);
    insertBlankSecondRow(ListBox2);
    game.lowestListedScore = lines.isEmpty() ? 0 : readScoreLine(lines[0]).score;
}

namespace {

// The table's lines with the waiting entry (or a placeholder) taken in: ten of
// the eleven kept, ascending by score; the lowest goes.
QStringList mergedEntry(const QStringList& lines)
{
    // Slots 1..10 hold the file's lines, slot 11 the new entry.
    constexpr int kSlots = kTableEntries + 1;
    ScoreLine entry[kSlots + 1];
    for (int i = 1; i <= kSlots; ++i) {
        QString line;
        if (i <= kTableEntries) {
            line = lines[i - 1];
        } else {
            line = game.pendingScoreLine;
            game.pendingScoreLine.clear();
        }
        entry[i] = readScoreLine(line);
    }
    // Ascending by score. With the file in ascending order a new entry ends up
    // above every older entry of the same score.
    for (int i = 1; i <= kTableEntries; ++i)
        for (int j = kSlots; j >= i; --j)
            if (entry[j].score < entry[i].score)
                std::swap(entry[i], entry[j]);
    // Entry 1, the lowest of the eleven, is dropped.
    QStringList kept;
    for (int i = 2; i <= kSlots; ++i)
        kept << entry[i].line;
    return kept;
}

} // namespace

void TForm13::hiloadin()
{
    game.newEntryMerged = 0;
    if (!game.pendingScoreLine.isEmpty())
        game.newEntryMerged = 1;
    else
        game.pendingScoreLine = placeholderScoreLine();

    // Read without waiting and made sense of: ten lines, ascending. A missing
    // file is an empty table and is written afresh.
    const TableBytes file = readTableFile();
    const ScoreTable read = parseScoreTable(file.bytes);
    // A damaged file is kept aside before a repaired table replaces it; one
    // that cannot be read is left alone, as writing over it could lose scores.
    const bool damaged = file.how == TableRead::Read && read.damaged;
    QString copy, error;
    if (damaged)
        copy = keepDamagedCopy(kScoreTableFile, error);
    const bool mayWrite = file.how != TableRead::Unreadable && (!damaged || !copy.isEmpty());

    const QStringList kept = mergedEntry(read.lines);
    // Lines the file already holds as they are need no writing.
    const QByteArray bytes = tableBytes(kept);
    bool saved = false;
    if (mayWrite)
        saved = (file.how == TableRead::Read && file.bytes == bytes) || saveWhole(kScoreTableFile, bytes, error, SaveTo::GameFolder);

    QString problem;
    if (file.how == TableRead::Unreadable)
        problem = tableUnreadable(file.problem);
    else if (damaged && copy.isEmpty())
        problem = tableDamagedNotKept(error);
    else if (!saved)
        problem = tableNotSaved(error) + (damaged ? tableKeptAs(copy) : QString());
    else if (damaged)
        problem = tableRepaired(read, copy);

    // The window shows what the file holds now: a new entry only once it is stored.
    if (saved)
        showTable(kept);
    else if (file.how == TableRead::Unreadable)
        showTable({});
    else
        showTable(read.lines);

    if (problem.isEmpty())
        lastProblem.clear();
    else
        report(problem);

    if (game.newEntryMerged == 1) {
        game.newEntryMerged = 0;
        if (saved)
            hisstory();
    }
}

void TForm13::hisstory()
{
    showmessage(QStringLiteral("!!!!!!!!!!!!!!!!!!!!!!"));
}

void TForm13::Button1Click()
{
    game.pendingScoreLine.clear();
    closeForm();
}
