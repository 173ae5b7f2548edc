// The high-score table: reading, merging, sorting, showing and rewriting
// "dontdel.res", and its window.
#include "scores/highscore.h"
#include "core/gamestate.h"
#include "scores/scoreline.h"
#include "ui/controls.h"
#include "ui/platform.h"
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSaveFile>
#include <utility>

const QString kScoreTableFile = QStringLiteral("dontdel.res");

namespace {

constexpr int kKept = 10;

const char* const kPlaces[11] = {"   1.", " ", "   2.", "   3.", "   4.", "   5.",
                                 "   6.", "   7.", "   8.", "   9.", " 10."};

// A list of eleven bold rows without border or scroll bars that takes no
// clicks: the three lists stand side by side, row k of each is one entry.
ListBox* tableList(int width, int rowHeight, const char* colour, Qt::Alignment align)
{
    auto* list = new ListBox;
    list->setEnabled(false);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFocusPolicy(Qt::NoFocus);
    list->setUniformItemSizes(true);
    list->setFixedSize(width, rowHeight * 11);
    list->setProperty("align", int(align));
    list->setStyleSheet(QStringLiteral("QListWidget { background: transparent; border: none; font-weight: bold;"
                                       " color: %1; }"
                                       "QListWidget::item { height: %2px; padding: 0px 2px; }"
                                       "QListWidget::item:disabled { color: %1; }")
                            .arg(QLatin1String(colour))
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

} // namespace

TableRead readScoreTable(QStringList& lines, QString& problem)
{
    lines.clear();
    TableRead how = TableRead::Read;
    QFile file(kScoreTableFile);
    QByteArray bytes;
    if (!file.exists()) {
        how = TableRead::Missing;
    } else if (!file.open(QIODevice::ReadOnly)) {
        how = TableRead::Unreadable;
    } else {
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            how = TableRead::Unreadable;
    }
    if (how == TableRead::Unreadable) {
        problem = QStringLiteral("The high-score table %1 cannot be read (%2).\n"
                                 "It is left as it is; this game's score is not added to it.")
                      .arg(kScoreTableFile, QFileInfo(file).isDir() ? QStringLiteral("it is a folder")
                                                                         : file.errorString());
        bytes.clear();
    }
    for (QByteArray line : bytes.split('\n')) {
        if (lines.size() == kKept)
            break;
        if (line.endsWith('\r'))
            line.chop(1);
        lines << tidyScoreLine(QString::fromLatin1(line));
    }
    // Lines the file lacks (and the empty piece after its last line break) are placeholders.
    while (lines.size() < kKept)
        lines << placeholderScoreLine();
    return how;
}

bool saveWhole(const QString& name, const QByteArray& bytes, QString& error)
{
    QSaveFile file(name);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    error = file.errorString();
    return false;
}

TForm13::TForm13() : GameWindow(QStringLiteral("The highest scores on this CPU"))
{
    setNoCloseBox();
    setObjectName(QStringLiteral("highScores"));

    QFont bold = font();
    bold.setBold(true);
    const int rowHeight = QFontMetrics(bold).height() + 4;

    Image2 = new Picture(QStringLiteral("hs_title"), QSize(245, 60));
    Image1 = new Picture(QStringLiteral("hs_large"), QSize(300, 400));
    ListBox3 = tableList(36, rowHeight, "#8fdc66", Qt::AlignLeft | Qt::AlignVCenter);
    ListBox1 = tableList(131, rowHeight, "#fbf3e2", Qt::AlignLeft | Qt::AlignVCenter);
    ListBox2 = tableList(70, rowHeight, "#fbf3e2", Qt::AlignRight | Qt::AlignVCenter);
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
    grid->addWidget(Button1, 3, 0, 1, 3, Qt::AlignHCenter);

    // The large picture fills the right half from edge to edge.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(leftHalf);
    row->addWidget(Image1, 0, Qt::AlignTop);
    row->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, &TForm13::Button1Click);
}

void TForm13::setAutoSize(bool on)
{
    autoSizing = on;
    if (on) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        adjustSize();
    } else {
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm13::report(const QString& problem)
{
    if (problem != lastProblem)
        showmessage(problem);
    lastProblem = problem;
}

void TForm13::hiloadin()
{
    game.newEntryMerged = 0;
    if (!game.pendingScoreLine.isEmpty())
        game.newEntryMerged = 1;
    else
        game.pendingScoreLine = placeholderScoreLine();

    QStringList fileLines;
    QString problem;
    const TableRead how = readScoreTable(fileLines, problem);

    // Slots 1..10 hold the file's lines, slot 11 the new entry (or a placeholder).
    ScoreLine entry[12];
    for (int i = 1; i <= 11; ++i) {
        QString line;
        if (i <= kKept) {
            line = fileLines[i - 1];
        } else {
            line = game.pendingScoreLine;
            game.pendingScoreLine.clear();
        }
        entry[i] = readScoreLine(line);
    }

    // Ascending by score. With the file in ascending order a new entry ends up
    // above every older entry of the same score.
    for (int i = 1; i <= 10; ++i)
        for (int j = 11; j >= i; --j)
            if (entry[j].score < entry[i].score)
                std::swap(entry[i], entry[j]);

    // Best first; entry 1, the lowest of the eleven, is not shown.
    ListBox1->clear();
    ListBox2->clear();
    for (int i = 11; i >= 2; --i) {
        addRow(ListBox1, shownName(entry[i].name));
        addRow(ListBox2, QString::number(entry[i].score));
    }
    insertBlankSecondRow(ListBox1);
    insertBlankSecondRow(ListBox2);

    game.lowestListedScore = entry[2].score;

    // The ten kept lines, ascending. A file that could not be read is left as
    // it is: writing over it would lose the scores it holds.
    if (how != TableRead::Unreadable) {
        QByteArray bytes;
        for (int i = 2; i <= 11; ++i)
            bytes += entry[i].line.toLatin1() + "\r\n";
        QString error;
        if (!saveWhole(kScoreTableFile, bytes, error))
            problem = QStringLiteral("The high-score table %1 cannot be saved (%2).\n"
                                     "The table on disk stays as it was.")
                          .arg(kScoreTableFile, error);
    }
    if (problem.isEmpty())
        lastProblem.clear();
    else
        report(problem);

    if (game.newEntryMerged == 1) {
        game.newEntryMerged = 0;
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
