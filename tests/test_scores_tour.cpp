// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged high-score table as the player meets it, in real windows: the
// one message that tells what was kept and where the old file is, then the
// repaired table. Photographed into build/screenshots/.
#include "scores/highscore.h"
#include "tests/realwindows.h"
#include "tests/scoretable.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include <QLabel>
#include <QPushButton>
#include <QTimer>

class RealWindowsDamagedTable : public RealWindows {};

TEST_F(RealWindowsDamagedTable, TheRepairIsToldOnceAndTheTableShowsWhatWasKept)
{
    // Twelve entries with lone CR line ends, and a line of junk.
    QList<NamedScore> entries;
    for (int s = 10; s <= 120; s += 10)
        entries << NamedScore(QStringLiteral("P%1").arg(s), s * 7);
    QByteArray bytes = "junk\r";
    QString marker;
    for (const NamedScore& e : entries)
        bytes += makeScoreLine(e.first, e.second, marker).toLatin1() + "\r";
    QFile file(kScoreTableFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    // The real message box; photographed, then closed with its own button.
    const auto fake = platform().showmessage;
    platform().showmessage = qtPlatform().showmessage;
    QStringList told;
    QTimer::singleShot(300, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        ASSERT_EQ(box->objectName(), QStringLiteral("messageBox"));
        told << box->findChild<QLabel*>()->text();
        snap(QStringLiteral("table-repaired-message"));
        box->findChild<QPushButton*>()->click();
    });
    Form13->forgetReportedTrouble();
    Form13->hiloadin();
    platform().showmessage = fake;

    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("It keeps the ten best of the 12 entries found in it.")));
    EXPECT_EQ(tableOnDisk(), entries.mid(2));

    Form13->Image1->hide();
    Form13->centreOnScreen();
    Form13->show();
    snap(QStringLiteral("table-repaired"));
    EXPECT_EQ(Form13->ListBox2->row(0), QStringLiteral("840"));
    Form13->hide();
}

TEST_F(RealWindowsDamagedTable, ATableThatCannotBeReadShowsNoEntries)
{
    ASSERT_TRUE(QDir().mkdir(kScoreTableFile));
    Form13->forgetReportedTrouble();
    Form13->hiloadin();
    ASSERT_EQ(fakes().messages.size(), 1);
    EXPECT_TRUE(fakes().messages[0].contains(QStringLiteral("cannot be read (it is a folder)")));

    Form13->Image1->hide();
    Form13->centreOnScreen();
    Form13->show();
    snap(QStringLiteral("table-unreadable"));
    EXPECT_EQ(Form13->ListBox2->rows(), QStringList(11, QString()));
    Form13->hide();
    QDir().rmdir(kScoreTableFile);
}
