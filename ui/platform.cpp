#include "ui/platform.h"
#include "core/gamestate.h"
#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

namespace {

// Runs a window modally until it is closed (QDialog::done). Unlike exec(), hiding
// the window does not end its modal loop: the main window is hidden during every
// shop visit and shown again, and its game goes on.
int runModal(QDialog* dialog)
{
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setResult(0);
    QEventLoop loop;
    const auto done = QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    loop.exec(QEventLoop::DialogExec);
    QObject::disconnect(done);
    // Shown normally later (the main window at the next game's start), it is an ordinary window again.
    dialog->setWindowModality(Qt::NonModal);
    return dialog->result();
}

void qtMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("HerbHustle"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void qtCentreCursor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desk = screen->geometry();
    const int w = desk.width(), h = desk.height();
    QCursor::setPos(desk.x() + w / 2, desk.y() + h / 2 + h / 30);
}

void qtPause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString qtLongTime()
{
    return longtimetext(QLocale::system(), QTime::currentTime());
}

QString qtSaveFileName(const QString& suggested, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), suggested, filter);
}

} // namespace

Platform qtPlatform()
{
    Platform p;
    p.showmessage = qtMessage;
    p.showmodal = runModal;
    p.centrecursor = qtCentreCursor;
    p.beep = [] { QApplication::beep(); };
    p.pause = qtPause;
    p.timeofday = [] { return QTime::currentTime().msecsSinceStartOfDay() / 86400000.0; };
    p.msSinceMidnight = [] {
        return qint64(QDateTime::currentDateTimeUtc().time().msecsSinceStartOfDay());
    };
    p.shortdate = [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); };
    p.longtime = qtLongTime;
    p.savefilename = qtSaveFileName;
    return p;
}

Platform& platform()
{
    static Platform current = qtPlatform();
    return current;
}

void autocentre()
{
    if (game.autoCursor == 1)
        centrecursor();
}

void afterthisevent(QObject* owner, std::function<void()> show)
{
    QMetaObject::invokeMethod(owner, std::move(show), Qt::QueuedConnection);
}

QString longtimetext(const QLocale& locale, const QTime& time)
{
    // Every unquoted run of 't' (the zone) becomes a mark of our own, quoted
    // so that the locale writes it as it stands; the mark then goes together
    // with the brackets around it or the separator before it.
    const QChar mark(0xE000);
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString marked;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted; // '' inside or outside quotes toggles twice
        } else if (!quoted && c == QLatin1Char('t')) {
            while (i + 1 < format.size() && format[i + 1] == QLatin1Char('t'))
                ++i;
            marked += QLatin1Char('\'') + mark + QLatin1Char('\'');
            continue;
        }
        marked += c;
    }
    QString text = locale.toString(time, marked);
    static const QRegularExpression zone(QStringLiteral(R"(\s*[,;]?\s*(\(\s*\x{E000}\s*\)|\[\s*\x{E000}\s*\]|\x{E000}))"));
    static const QRegularExpression blanks(QStringLiteral(R"(\s{2,})"));
    text.replace(zone, QStringLiteral(" "));
    text.replace(blanks, QStringLiteral(" "));
    return text.trimmed();
}
