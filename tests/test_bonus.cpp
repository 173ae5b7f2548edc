// SPDX-License-Identifier: GPL-3.0-or-later
// The bonus picture behind its key, saving it, and the training mode.
#include "core/account.h"
#include "core/gamestate.h"
#include "shop/shopwindow.h"
#include "tests/fixture.h"
#include "tests/scoretable.h"
#include "ui/bonus.h"
#include "ui/forms.h"
#include "ui/kit/controls.h"
#include "ui/kit/jpeg.h"
#include "ui/kit/platform.h"
#include "ui/mainwindow.h"
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

namespace {

// The files in a folder, apart from the settings file every new game writes.
QStringList filesIn(const QString& folder)
{
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    files.removeAll(QStringLiteral("ghv2.ini"));
    return files;
}

// Types `text` into the field key by key, as a player does.
void type(QWidget* field, const QString& text, const std::function<void()>& afterEach = {})
{
    for (QChar c : text) {
        int key = c.toUpper().unicode();
        Qt::KeyboardModifiers mods = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, mods, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
        if (afterEach)
            afterEach();
    }
}

QByteArray storedBonusPicture()
{
    QFile file(QStringLiteral(HERB_SOURCE_DIR "/assets/bonus.jpg"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the platform's save dialog back as the fixture had it when the test ends.
// The desktop's own folders for a test: a home of its own, and the pictures
// and documents folders its user-dirs.dirs names (made, or left missing).
class DesktopFolders {
public:
    DesktopFolders(const QString& pictures, const QString& documents)
        : oldHome(qgetenv("HOME")), oldConfig(qgetenv("XDG_CONFIG_HOME"))
    {
        QDir(home.path()).mkpath(QStringLiteral(".config"));
        writeBytes(home.filePath(QStringLiteral(".config/user-dirs.dirs")),
                   "XDG_PICTURES_DIR=\"" + pictures.toUtf8() + "\"\nXDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toUtf8());
    }
    ~DesktopFolders()
    {
        qputenv("HOME", oldHome);
        oldConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QString path(const QString& name) const { return home.filePath(name); }

private:
    QTemporaryDir home;
    QByteArray oldHome, oldConfig;
};

struct SaveDialogGuard {
    std::function<QString(const QString&, const QString&, const QString&)> saved = platform().savefilename;
    ~SaveDialogGuard() { platform().savefilename = saved; }
};

// Plays Qt's real save dialog as a player does, from its own timer while the
// dialog runs: types `typed` into the name field and presses Save; answers a
// question about replacing a file with Yes or No (`replace`), and after a No
// presses Cancel.
class SaveDialogPlayer {
public:
    SaveDialogPlayer(const QString& typed, bool replace) : typed(typed), replace(replace)
    {
        clock.start();
        QObject::connect(&timer, &QTimer::timeout, [this] { look(); });
        timer.start(10);
    }
    QStringList questions; // every question the dialog asked
    bool typedIn = false;

private:
    // Presses `button` once this timer's tick is over: a box it brings up
    // runs its own loop, in which this timer must go on looking.
    static void press(QAbstractButton* button)
    {
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }

    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box == answered)
                return;
            answered = box;
            questions << box->text();
            press(box->button(replace ? QMessageBox::Yes : QMessageBox::No));
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog)
            return;
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!buttons)
            return;
        QAbstractButton *save = nullptr, *cancel = nullptr;
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                save = button;
            else if (buttons->buttonRole(button) == QDialogButtonBox::RejectRole)
                cancel = button;
        }
        if (!save || !cancel)
            return;
        if (!typedIn) {
            typedIn = true;
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed);
            press(save);
        } else if (((!questions.isEmpty() && !replace) || clock.elapsed() > 5000) && !cancelled) {
            cancelled = true;
            press(cancel);
        }
    }

    QString typed;
    bool replace;
    bool cancelled = false;
    QObject* answered = nullptr;
    QTimer timer;
    QElapsedTimer clock;
};

} // namespace

class BonusTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Form32->Edit1->clear();
        Form43->Edit1->clear();
        fakes().modals.clear();
    }
};

TEST_F(BonusTest, TheKeyOpensThePictureTheMomentItIsComplete)
{
    Form2->show();
    script(Form27, [] { Form27->closeForm(); });
    QList<int> modalsAfterEachKey;
    script(Form32, [&] {
        type(Form32->Edit1, kBonusKey, [&] { modalsAfterEachKey << int(fakes().modals.size()); });
    });
    // The second time the key from the first is still in the field; typing replaces it.
    for (int time = 0; time < 2; ++time) {
        modalsAfterEachKey.clear();
        fakes().modals.clear();
        Form2->BonusBackgroundPicture1->trigger();
        // Form32 is up from the start; Form27 comes with the eighth key and not before.
        EXPECT_EQ(modalsAfterEachKey, (QList<int>{1, 1, 1, 1, 1, 1, 1, 2}));
        EXPECT_EQ(fakes().modals, (QList<QDialog*>{Form32, Form27}));
        EXPECT_FALSE(Form32->isVisible()); // closed after the picture
    }
    EXPECT_TRUE(fakes().messages.isEmpty());
}

TEST_F(BonusTest, OnlyTheExactKeyMatches)
{
    script(Form27, [] { Form27->closeForm(); });
    Form32->show();
    for (const char* text : {"R4T8J206", "r4t8j2067", " r4t8j206", "r4t8j20", "r4t8j206 ", ""}) {
        Form32->Edit1->setText(QString::fromLatin1(text));
        EXPECT_TRUE(fakes().modals.isEmpty()) << text;
        EXPECT_TRUE(Form32->isVisible()) << text; // no word, no limit on tries
    }
    Form32->Edit1->setText(kBonusKey); // pasted at once
    EXPECT_EQ(fakes().modals, QList<QDialog*>{Form27});
    EXPECT_TRUE(fakes().messages.isEmpty());
}

TEST_F(BonusTest, TheStoredPictureIsABigJpeg)
{
    const QByteArray bytes = bonusPicture();
    EXPECT_EQ(bytes, storedBonusPicture());
    EXPECT_EQ(decodeJpeg(bytes).size(), QSize(1024, 768));
    EXPECT_EQ(Form27->Image1->size(), QSize(249, 185));
    EXPECT_EQ(Form27->Memo1->lines().first(), QStringLiteral("You got the"));
    EXPECT_EQ(Form27->Memo1->lines().last(), QStringLiteral("(any changes are not allowed!)"));
}

TEST_F(BonusTest, SavingWritesThePictureByteForByte)
{
    SaveDialogGuard guard;
    QString offered, filter, suffix;
    QString answer;
    platform().savefilename = [&](const QString& name, const QString& f, const QString& s) {
        offered = name;
        filter = f;
        suffix = s;
        return withDefaultSuffix(answer, s);
    };
    const QString here = folder.path();
    struct Case {
        QString answer;   // what the player picks in the dialog
        QString written;  // the file that must hold the picture
        QString shown;    // the name the message gives
    };
    const Case cases[] = {
        {here + QStringLiteral("/weed.jpg"), here + QStringLiteral("/weed.jpg"), here + QStringLiteral("/weed.jpg")},
        // again, over the first
        {here + QStringLiteral("/weed.jpg"), here + QStringLiteral("/weed.jpg"), here + QStringLiteral("/weed.jpg")},
        // a name without a suffix gets the picture's
        {here + QStringLiteral("/desktop"), here + QStringLiteral("/desktop.jpg"), here + QStringLiteral("/desktop.jpg")},
        {QStringLiteral("relative.jpg"), here + QStringLiteral("/relative.jpg"), QStringLiteral("relative.jpg")},
    };
    for (const Case& c : cases) {
        answer = c.answer;
        fakes().messages.clear();
        Form27->show();
        Form27->Button1->click();
        EXPECT_EQ(offered, QStringLiteral("weed.jpg"));
        EXPECT_EQ(filter, QStringLiteral("Bilddatei (*.jpg)"));
        EXPECT_EQ(suffix, QStringLiteral("jpg"));
        QFile file(c.written);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(c.written);
        EXPECT_EQ(file.readAll(), storedBonusPicture());
        EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("Saved as : ") + c.shown});
        EXPECT_FALSE(Form27->isVisible());
    }
    EXPECT_EQ(filesIn(here), (QStringList{QStringLiteral("desktop.jpg"), QStringLiteral("relative.jpg"),
                                          QStringLiteral("weed.jpg")})); // nothing left over
}

TEST_F(BonusTest, ACancelOrAFailureWritesNothingAndKeepsTheWindow)
{
    SaveDialogGuard guard;
    const QString here = folder.path();
    const QString cases[] = {
        QString(),                                           // cancelled
        here + QStringLiteral("/no such folder/weed.jpg"),  // a folder that is not there
        here + QStringLiteral("/pictures.jpg"),             // a folder, not a file
    };
    ASSERT_TRUE(QDir(here).mkdir(QStringLiteral("pictures.jpg")));
    for (const QString& answer : cases) {
        platform().savefilename = [&](const QString&, const QString&, const QString&) { return answer; };
        fakes().messages.clear();
        Form27->show();
        Form27->Button1Click();
        EXPECT_TRUE(Form27->isVisible()) << qPrintable(answer);
        EXPECT_TRUE(filesIn(here).isEmpty()) << qPrintable(answer);
        if (answer.isEmpty()) {
            EXPECT_TRUE(fakes().messages.isEmpty());
        } else {
            ASSERT_EQ(fakes().messages.size(), 1) << qPrintable(answer);
            EXPECT_TRUE(fakes().messages[0].startsWith(QStringLiteral("The picture ")));
            EXPECT_FALSE(fakes().messages[0].contains(QStringLiteral("Saved as")));
        }
        Form27->hide();
    }
}

TEST_F(BonusTest, TheWorkingFolderIsTheSameAfterTheSave)
{
    SaveDialogGuard guard;
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // The dialog wanders off to another folder, as a real one may.
    platform().savefilename = [&](const QString&, const QString&, const QString&) {
        QDir::setCurrent(elsewhere.path());
        return elsewhere.path() + QStringLiteral("/weed.jpg");
    };
    Form27->show();
    Form27->Button1Click();
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_TRUE(QFile::exists(elsewhere.path() + QStringLiteral("/weed.jpg")));
    EXPECT_FALSE(QFile::exists(before + QStringLiteral("/weed.jpg")));
}

TEST(SaveDialogName, ANameTypedWithoutTheSuffixGetsIt)
{
    const struct {
        const char* typed;
        const char* suffix;
        const char* named;
    } cases[] = {
        {"mine", "jpg", "mine.jpg"},
        {"dot.", "jpg", "dot.jpg"},       // not "dot..jpg"
        {"dots...", "jpg", "dots.jpg"},
        {"mine.jpg", "jpg", "mine.jpg"},
        {"mine.png", "jpg", "mine.png"},  // the player's own suffix stays
        {"/home/a.b/mine", "jpg", "/home/a.b/mine.jpg"},
        {"pics.d/dot.", "jpg", "pics.d/dot.jpg"},
        {"...", "jpg", "..."},
        {"", "jpg", ""},                  // cancelled
        {"score", "", "score"},           // no suffix asked for: as typed
        {"score.", "", "score."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(withDefaultSuffix(QString::fromUtf8(c.typed), QString::fromLatin1(c.suffix)),
                  QString::fromUtf8(c.named))
            << c.typed;
}

// The real dialog adds the suffix to a name typed without it before it looks
// for a file of that name, so it asks before it replaces a picture.
TEST_F(BonusTest, TheRealDialogAsksBeforeReplacingAPictureTypedWithoutItsSuffix)
{
    SaveDialogGuard guard;
    platform().savefilename = qtPlatform().savefilename;
    const QString here = folder.path();
    const DesktopFolders desktop(here, here); // the dialog starts in the pictures folder: here
    const QByteArray old = "an older picture of the player's";
    const struct {
        const char* typed;
        const char* file;     // where the picture goes
        bool there;           // a file of that name is there before
        bool replace;         // the answer to the question, if one comes
    } cases[] = {
        {"mine", "mine.jpg", true, false},
        {"mine", "mine.jpg", true, true},
        {"dot.", "dot.jpg", true, false},
        {"fresh", "fresh.jpg", false, false},
        {"fresh.", "fresh.jpg", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + (c.replace ? ", replaced" : ""));
        const QString file = here + QLatin1Char('/') + QLatin1String(c.file);
        QFile::remove(file);
        if (c.there) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            out.write(old);
        }
        fakes().messages.clear();
        Form27->show();
        SaveDialogPlayer player(QString::fromLatin1(c.typed), c.replace);

        Form27->Button1Click();

        ASSERT_TRUE(player.typedIn) << "no save dialog came up";
        if (c.there) {
            ASSERT_EQ(player.questions.size(), 1);
            EXPECT_TRUE(player.questions[0].contains(QLatin1String(c.file))) << player.questions[0].toStdString();
        } else {
            EXPECT_TRUE(player.questions.isEmpty());
        }
        const bool saved = !c.there || c.replace;
        EXPECT_EQ(readBytes(file), saved ? storedBonusPicture() : old);
        EXPECT_EQ(fakes().messages,
                  saved ? QStringList{QStringLiteral("Saved as : ") + file} : QStringList{});
        EXPECT_EQ(Form27->isVisible(), !saved);
        Form27->hide();
    }
    QStringList files = filesIn(here);
    EXPECT_EQ(files, (QStringList{"dot.jpg", "fresh.jpg", "mine.jpg"})); // nothing else, such as "dot..jpg"
}

TEST_F(BonusTest, ThePictureIsNeverSavedOverTheGamesOwnFiles)
{
    writeTableFile(tensUpToHundred());
    {
        QFile clip(QStringLiteral("ghv.avi"));
        ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
        clip.write("the clip");
    }
    const QStringList own{"dontdel.res", "ghv.avi", "ghv2.ini"};
    QList<QByteArray> before;
    for (const QString& name : own)
        before << readBytes(name);
    // Other names for the same files: a link and a second name.
    ASSERT_TRUE(QFile::link(QStringLiteral("dontdel.res"), QStringLiteral("table.jpg")));
    ASSERT_EQ(::link("ghv.avi", "clip.jpg"), 0);
    QDir().mkdir(QStringLiteral("sub"));
    const struct {
        QString answer;
        const char* what;
    } cases[] = {
        {QStringLiteral("dontdel.res"), "the high-score table"},
        {QStringLiteral("ghv.avi"), "the game's clip ghv.avi"},
        {QStringLiteral("ghv2.ini"), "the game's settings file ghv2.ini"},
        {QStringLiteral("./sub/../dontdel.res"), "the high-score table"},
        {folder.filePath(QStringLiteral("ghv2.ini")), "the game's settings file ghv2.ini"},
        {QStringLiteral("table.jpg"), "the high-score table"},
        {QStringLiteral("clip.jpg"), "the game's clip ghv.avi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        fakes().messages.clear();
        fakes().saveAnswer = c.answer;
        Form27->show();
        Form27->Button1Click();
        EXPECT_TRUE(Form27->isVisible()); // the picture stays on offer
        ASSERT_EQ(fakes().messages.size(), 1);
        EXPECT_EQ(fakes().messages[0], QStringLiteral("That is %1 itself. Please choose another name for the picture.")
                                           .arg(QLatin1String(c.what)));
        for (qsizetype k = 0; k < own.size(); ++k)
            EXPECT_EQ(readBytes(own[k]), before[k]) << own[k].toStdString();
        Form27->hide();
    }
}

TEST_F(BonusTest, TheTrainingWordTypedSmallTurnsTheGameIntoPractice)
{
    game.daysLeft = 25;
    script(Form43, [] {
        type(Form43->Edit1, QStringLiteral("testrun"));
        EXPECT_EQ(Form43->Edit1->text(), QStringLiteral("TESTRUN"));
        EXPECT_TRUE(Form43->isVisible()); // it stays open until the player closes it
        Form43->closeForm();
    });
    Form2->TrainingMode1->trigger();
    EXPECT_EQ(game.trainingMode, 1);
    EXPECT_EQ(game.daysLeft, 100000.0);
    EXPECT_EQ(fakes().messages, QStringList{QStringLiteral("You will have unlimited days + be free from Mafias rising Tax. "
                                                           "IT IS NO MORE POSSIBLE TO GET A HIGHSCORE !!!")});
    EXPECT_EQ(Form2->Edit7->text(), QStringLiteral(" 100000"));

    // Once on, the menu entry does nothing.
    fakes().modals.clear();
    Form2->TrainingMode1->trigger();
    EXPECT_TRUE(fakes().modals.isEmpty());
}

TEST_F(BonusTest, TrainingNeedsMoreThanOneDayLeft)
{
    struct Case {
        double days;
        bool starts;
    };
    for (const Case& c : {Case{31, true}, Case{2, true}, Case{1.5, true}, Case{1, false}, Case{0, false}, Case{-4, false}}) {
        game.daysLeft = c.days;
        game.trainingMode = 0;
        fakes().messages.clear();
        Form43->Edit1->clear();
        Form43->Edit1->setText(QStringLiteral("TESTRUN"));
        EXPECT_EQ(game.trainingMode, c.starts ? 1 : 0) << c.days;
        EXPECT_EQ(game.daysLeft, c.starts ? 100000.0 : c.days) << c.days;
        ASSERT_EQ(fakes().messages.size(), 1) << c.days;
        if (!c.starts) {
            EXPECT_EQ(fakes().messages[0], QStringLiteral("You must have more than 1 Day left to start the Training Mode!!!"));
        }
    }
    // Other words do nothing.
    game.trainingMode = 0;
    game.daysLeft = 12;
    fakes().messages.clear();
    for (const char* word : {"TEST", "TESTRUNS", "TESTRUN!", "TEST RUN"}) {
        Form43->Edit1->setText(QString::fromLatin1(word));
        EXPECT_EQ(game.trainingMode, 0) << word;
    }
    EXPECT_TRUE(fakes().messages.isEmpty());
}

TEST_F(BonusTest, ATrainingDayStandsStillWithoutRisingTaxOrRazzia)
{
    game.daysLeft = 3;
    Form43->Edit1->setText(QStringLiteral("TESTRUN"));
    ASSERT_EQ(game.trainingMode, 1);
    QStringList account;
    script(Form7, [] { Form7->Button2Click(); });
    script(Form14, [&account] {
        account = Form14->Memo1->lines();
        Form14->Memo1Click();
        quietSpecial();
    });
    for (int day = 0; day < 3; ++day) {
        Form2->Button1Click();
        EXPECT_EQ(game.daysLeft, 100000.0);
        EXPECT_FALSE(account.join('\n').contains(QStringLiteral("rising"))) << day;
        EXPECT_FALSE(Form2->Button10->isEnabled()); // "Quit now!" never comes
        EXPECT_EQ(game.busted, 0);
    }
}

// Both save dialogs start where a player keeps such files, not in the game's
// hidden folder: the bonus picture in the desktop's pictures folder, the score
// file in its documents folder, with the suggested names; the home folder
// where the desktop names none that is there.
TEST_F(BonusTest, TheSaveDialogsStartInThePlayersOwnFolders)
{
    SaveDialogGuard guard;
    platform().savefilename = qtPlatform().savefilename;
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made ? "the desktop's folders are there" : "they are missing");
        QTemporaryDir places;
        const QString pictures = places.filePath(QStringLiteral("Bilder"));
        const QString documents = places.filePath(QStringLiteral("Dokumente"));
        if (made) {
            QDir().mkpath(pictures);
            QDir().mkpath(documents);
        }
        const DesktopFolders desktop(pictures, documents);
        const struct {
            const char* suggested;
            const char* filter;
            const char* suffix;
            QString folder;
        } cases[] = {
            {"weed.jpg", "Bilddatei (*.jpg)", "jpg", made ? pictures : desktop.path(QString())},
            {"nistory.txt", "Text files (*.txt);;All files (*)", "", made ? documents : desktop.path(QString())},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.suggested);
            QString shownFolder, shownName;
            QTimer look;
            QObject::connect(&look, &QTimer::timeout, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                shownFolder = dialog->directory().absolutePath();
                shownName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
                QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
            });
            look.start(10);
            const QString answer = savefilename(QString::fromLatin1(c.suggested), QString::fromLatin1(c.filter),
                                                QString::fromLatin1(c.suffix));
            EXPECT_TRUE(answer.isEmpty());
            EXPECT_EQ(QDir::cleanPath(shownFolder), QDir::cleanPath(c.folder));
            EXPECT_EQ(shownName, QString::fromLatin1(c.suggested));
        }
    }
}
