// SPDX-License-Identifier: GPL-3.0-or-later
// The coded score files the game saves at the end of a good game ("Save" in
// "GHV2 INTERNET TOP 100") enter the internet ranking with the name, the
// score and the dope sold they show: over a table of scores and names, in a
// German locale as well, and a copy with "," as the decimal separator.
#include "core/gamestate.h"
#include "core/numbers.h"
#include "core/random.h"
#include "rank/ranking.h"
#include "scores/scoreentry.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/forms.h"
#include <QDate>
#include <QLocale>
#include <QProcess>
#include <clocale>

namespace {

// Switches the C library and Qt to German for as long as it lives. The
// locale is made from the system's locale sources when it is not installed.
class GermanLocale {
public:
    GermanLocale() : qtBefore_(QLocale())
    {
        const char* name = "de_DE.UTF-8";
        if (!std::setlocale(LC_ALL, name)) {
            if (!made_.isValid())
                return;
            QProcess localedef;
            localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                                                          QStringLiteral("UTF-8"), made_.filePath(QString::fromLatin1(name))});
            localedef.waitForFinished(60000);
            qputenv("LOCPATH", made_.path().toLocal8Bit());
            if (!std::setlocale(LC_ALL, name))
                return;
        }
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        active_ = true;
    }
    ~GermanLocale()
    {
        std::setlocale(LC_ALL, "C");
        QLocale::setDefault(qtBefore_);
    }
    bool active() const { return active_; }

private:
    QTemporaryDir made_;
    QLocale qtBefore_;
    bool active_ = false;
};

struct SavedFile {
    QString name;
    double money = 0;
    double grams = 0;
    QByteArray bytes;
};

} // namespace

class GameScoreFiles : public GameTest {
protected:
    // Plays the end of a good game: the name entry, "Save" and the name to
    // appear under, and reads back the file the game wrote.
    SavedFile save(const QString& name, double money, double grams)
    {
        game.money = money;
        game.gramsSoldTotal = grams;
        fakes().saveAnswer = QStringLiteral("nistory.txt");
        Form20->might->clear();
        script(Form21, [this, name] {
            script(Form33, [name] {
                Form33->Edit1->setText(name);
                Form33->Button1Click();
            });
            Form21->Button2Click();
        });
        Form20->might->insert(name);
        Form20->Button1Click();
        return {name, money, grams, readBytes(QStringLiteral("nistory.txt"))};
    }
};

TEST_F(GameScoreFiles, EnterTheRankingAsTheGameSavedThem)
{
    writeTableFile(tensUpToHundred());
    // The files as saved, and their copies with "," (the same games) in a ranking of their own.
    QString error;
    RankingStore store(*parseDatabaseUrl(QStringLiteral("sqlite:ranking.sqlite"), error));
    RankingStore commaStore(*parseDatabaseUrl(QStringLiteral("sqlite:comma.sqlite"), error));
    store.open();
    commaStore.open();
    Ranking plain(store);
    Ranking comma(commaStore);

    // The last two are written a hair off a whole number: the first as
    // that number and coded one below it, the second a hair below it and coded as it.
    const double scores[] = {5,       50,      500,     5000, 50000, 500000, 999999.99,
                             1234.56, 99999.99999999999, 131071.9999999993};
    const QString names[] = {QString(), QStringLiteral("Ann"), QStringLiteral("Jan de Vries"),
                             QString::fromUtf8("Jürgen Größe"), QStringLiteral("<script>")};
    int entered = 0;
    for (const bool german : {false, true}) {
        std::optional<GermanLocale> locale;
        if (german) {
            locale.emplace();
            ASSERT_TRUE(locale->active()) << "no German locale: sh tools/setup.sh installs the locale sources";
            fakes().shortDate = QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat);
            fakes().longTime = QStringLiteral("14:52:01");
        }
        for (double money : scores) {
            for (const QString& name : names) {
                SCOPED_TRACE((german ? "German, " : "") + name.toStdString() + ", " + num(money).toStdString());
                randSeed = uint32_t(money * 100) + uint32_t(name.size()) + (german ? 7 : 0);
                const SavedFile saved = save(name, money, money * 3 + 17);
                ASSERT_FALSE(saved.bytes.isEmpty());
                EXPECT_EQ(saved.bytes.count("\r\n"), 38);

                // The same file as a game with "," for the decimal point writes it.
                QStringList lines = QString::fromUtf8(saved.bytes).split(QStringLiteral("\r\n"));
                for (int i : {3, 7, 32, 33})
                    lines[i].replace(QLatin1Char('.'), QLatin1Char(','));
                const QByteArray commaCopy = lines.join(QStringLiteral("\r\n")).toUtf8();

                for (Ranking* ranking : {&plain, &comma}) {
                    const QByteArray& bytes = ranking == &plain ? saved.bytes : commaCopy;
                    const Submission s = ranking->submit(bytes);
                    ASSERT_EQ(s.status, 201) << s.reason.toStdString();
                    ++entered;
                    const auto kept = ranking->store().find(s.entry.scoreLine);
                    ASSERT_TRUE(kept);
                    EXPECT_EQ(kept->name, name.trimmed());
                    EXPECT_EQ(kept->score, num(money).toDouble());
                    EXPECT_EQ(kept->dopeSold, num(saved.grams / 1000).toDouble());
                    if (german) {
                        EXPECT_EQ(kept->date, QStringLiteral("13.12.26"));
                    }
                    EXPECT_EQ(ranking->submit(bytes).status, 409);
                }
            }
        }
    }
    EXPECT_EQ(entered, 2 * 2 * int(std::size(scores) * std::size(names)));
    EXPECT_EQ(store.stamp().entries + commaStore.stamp().entries, entered);
}
