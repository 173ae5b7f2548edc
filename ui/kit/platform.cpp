// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/platform.h"
#include "ui/kit/accessible.h"
#include "ui/kit/palette.h"
#include <QApplication>
#include <QPainter>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QTimer>
#include <algorithm>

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

// Where the auto cursor puts the pointer: x = desktop width div 2, y = desktop
// height div 2 + desktop height div 30.
QPoint cursorSpot(const QRect& desk)
{
    return {desk.x() + desk.width() / 2, desk.y() + desk.height() / 2 + desk.height() / 30};
}

// The pieces of `text` that must stay on one line: from one place where a
// line may break to the next (the breaks a label's word wrap takes), without
// the blanks around them.
template <class Visit> void eachUnbreakable(const QString& text, Visit visit)
{
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype to = breaks.toNextBoundary(); to > from; from = to, to = breaks.toNextBoundary())
        visit(from, to);
}

// How wide the widest unbreakable piece of `text` is.
int widestUnbreakable(const QString& text, const QFontMetrics& metrics)
{
    int widest = 0;
    eachUnbreakable(text, [&](qsizetype from, qsizetype to) {
        widest = std::max(widest, metrics.horizontalAdvance(text.mid(from, to - from).trimmed()));
    });
    return widest;
}

// `text` with a break point (an invisible zero-width space) between every two
// letters of each piece wider than `width`, so that word wrap breaks such a
// piece where the line is full instead of letting it run out of the box.
QString breakableAnywhere(const QString& text, const QFontMetrics& metrics, int width)
{
    QString out;
    eachUnbreakable(text, [&](qsizetype from, qsizetype to) {
        const QString piece = text.mid(from, to - from);
        if (metrics.horizontalAdvance(piece.trimmed()) <= width) {
            out += piece;
            return;
        }
        QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, piece);
        qsizetype at = 0;
        for (qsizetype next = letters.toNextBoundary(); next > at; at = next, next = letters.toNextBoundary()) {
            if (at > 0 && !piece[at - 1].isSpace() && !piece[at].isSpace())
                out += QChar(0x200B);
            out += piece.mid(at, next - at);
        }
    });
    return out;
}

// The game's message box: the text over one OK button, the box centred on the
// screen and the button laid out so that the auto cursor's spot lies on it,
// however long the text is.
class MessageBox : public QDialog {
public:
    MessageBox(const QString& text, QWidget* parent) : QDialog(parent), text(text)
    {
        setObjectName(QStringLiteral("messageBox"));
        setWindowTitle(QStringLiteral("HerbHustle"));
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        label = new QLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignCenter);
        ok = new QPushButton(QStringLiteral("OK"), this);
        ok->setDefault(true);
        // A screen reader announces the box as an alert: its caption and its text
        // (the text as written, without the breaks place() may put into it).
        setAccessibleRole(this, QAccessible::AlertMessage);
        setAccessibleDescription(text);
        label->setAccessibleName(text);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    }

    void place()
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        ensurePolished();
        label->ensurePolished();
        ok->ensurePolished();
        const QRect desk = screen->geometry();
        const QPoint spot = cursorSpot(desk);
        const int margin = 18, gap = 14;
        // A short text takes a box of its own width, a long one wraps at 460
        // pixels; a word that cannot break (a long folder name) widens the box
        // to hold it whole, up to the screen's width, and breaks where the box
        // ends beyond that.
        const QFontMetrics metrics = label->fontMetrics();
        const int most = std::max(desk.width() - 4 * margin, 1);
        const int widestWord = widestUnbreakable(text, metrics) + 8;
        const int textWidth = std::min(
            std::max({std::min(metrics.horizontalAdvance(text) + 8, 460), widestWord, 220}), most);
        label->setText(widestWord > textWidth ? breakableAnywhere(text, metrics, textWidth - 8) : text);
        const int textHeight = label->heightForWidth(textWidth);
        const QSize button = ok->sizeHint().expandedTo(QSize(96, 30));
        const int width = textWidth + 2 * margin;
        // The smallest box, centred on the screen, whose button (below the text,
        // with a margin under it) has its middle on the spot's height.
        int height = margin + textHeight + gap + button.height() + margin;
        int top = 0, buttonTop = 0;
        for (;; ++height) {
            top = desk.y() + (desk.height() - height) / 2;
            buttonTop = spot.y() - button.height() / 2 - top;
            if (buttonTop >= margin + textHeight + gap && buttonTop + button.height() + margin <= height)
                break;
        }
        const int left = desk.x() + (desk.width() - width) / 2;
        label->setGeometry(margin, margin, textWidth, buttonTop - gap - margin);
        ok->setGeometry(spot.x() - left - button.width() / 2, buttonTop, button.width(), button.height());
        setFixedSize(width, height);
        setGeometry(left, top, width, height);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // A gold edge sets the box apart from the wood of the window under it.
        QPainter painter(this);
        painter.setPen(QPen(QColor(palette::kGold), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    const QString text;
    QLabel* label;
    QPushButton* ok;
};

void qtMessage(const QString& text)
{
    MessageBox box(text, QApplication::activeWindow());
    box.place();
    box.exec();
}

void qtCentreCursor()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QCursor::setPos(cursorSpot(screen->geometry()));
}

void qtPause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString qtLongTime()
{
    return longTimeText(QLocale::system(), QTime::currentTime());
}

// The save dialog. A name typed without the suffix gets it here, before the
// dialog looks for a file of that name and asks whether to replace it. The
// dialog is Qt's own on every desktop: a desktop's dialog would ask about the
// name as typed, and the suffix would come only after it has closed.
class SaveDialog : public QFileDialog {
public:
    SaveDialog(const QString& suggested, const QString& filter, const QString& suffix)
        : QFileDialog(QApplication::activeWindow(), QString(), suggested, filter), suffix(suffix)
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontUseNativeDialog);
    }

    void accept() override
    {
        // What the player typed (or picked) is in the name field; a folder
        // named there is opened, not saved to.
        auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (field && !field->text().startsWith(QLatin1Char('"'))
            && !QFileInfo(directory().absoluteFilePath(field->text())).isDir()) {
            const QString named = withDefaultSuffix(field->text(), suffix);
            if (named != field->text())
                field->setText(named);
        }
        QFileDialog::accept();
    }

private:
    QString suffix;
};

// Where a save dialog starts, for a suggested name without a folder: a
// picture in the desktop's pictures folder, any other file in its documents
// folder (their XDG places), the home folder where that folder is not there.
// Never the program's own hidden folder, where a player would not find it.
QString startFolder(const QString& suffix)
{
    static const QStringList pictures = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png")};
    const auto place = pictures.contains(suffix.toLower()) ? QStandardPaths::PicturesLocation
                                                           : QStandardPaths::DocumentsLocation;
    const QString folder = QStandardPaths::writableLocation(place);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString qtSaveFileName(const QString& suggested, const QString& filter, const QString& suffix)
{
    const QString start = suggested.contains(QLatin1Char('/'))
                              ? suggested
                              : QDir(startFolder(suffix)).filePath(suggested);
    SaveDialog dialog(start, filter, suffix);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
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

QString withDefaultSuffix(const QString& name, const QString& suffix)
{
    if (suffix.isEmpty() || name.isEmpty())
        return name;
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    QString folder = name.left(slash + 1);
    QString file = name.sliced(slash + 1);
    while (file.endsWith(QLatin1Char('.')))
        file.chop(1);
    if (file.isEmpty())
        return name; // only dots: not a name to add to
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + suffix;
    return folder + file;
}

void afterThisEvent(QObject* owner, std::function<void()> show)
{
    QMetaObject::invokeMethod(owner, std::move(show), Qt::QueuedConnection);
}

namespace {

// The locale's long time format with every unquoted run of 't' (the zone)
// turned into `mark`, quoted so that the locale writes it as it stands.
QString markedZone(const QString& format, QChar mark)
{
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
    return marked;
}

// The text with each mark taken out together with the brackets around it or
// the separator before it.
QString withoutMarks(QString text, QChar mark)
{
    for (qsizetype at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at)) {
        // The mark, with the brackets around it where it stands in a pair...
        qsizetype from = at, to = at + 1;
        qsizetype left = from, right = to;
        while (left > 0 && text[left - 1].isSpace())
            --left;
        while (right < text.size() && text[right].isSpace())
            ++right;
        if (left > 0 && right < text.size()
            && ((text[left - 1] == QLatin1Char('(') && text[right] == QLatin1Char(')'))
                || (text[left - 1] == QLatin1Char('[') && text[right] == QLatin1Char(']')))) {
            from = left - 1;
            to = right + 1;
        }
        // ...and the blanks and the one comma or semicolon before it.
        while (from > 0 && text[from - 1].isSpace())
            --from;
        if (from > 0 && (text[from - 1] == QLatin1Char(',') || text[from - 1] == QLatin1Char(';'))) {
            --from;
            while (from > 0 && text[from - 1].isSpace())
                --from;
        }
        text.replace(from, to - from, QLatin1Char(' '));
        at = from + 1;
    }
    return text;
}

// Runs of blanks become one.
QString singleBlanks(const QString& text)
{
    QString single;
    single.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype end = i;
        while (end < text.size() && text[end].isSpace())
            ++end;
        if (end - i >= 2) {
            single += QLatin1Char(' ');
            i = end - 1;
        } else {
            single += text[i];
        }
    }
    return single;
}

} // namespace

QString longTimeText(const QLocale& locale, const QTime& time)
{
    const QChar mark(0xE000);
    const QString text = locale.toString(time, markedZone(locale.timeFormat(QLocale::LongFormat), mark));
    return singleBlanks(withoutMarks(text, mark)).trimmed();
}
