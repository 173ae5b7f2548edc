/*
 * Gives the game's controls their behaviour: pictures loaded from embedded JPEG assets, list
 * boxes, memos, fields and labels that run an onClick rule after the player's own clicks or keys,
 * a number box changed only by stepping, and a field that turns its text into capitals. Picture
 * decodes its image lazily in image() and keeps it for the current pixel ratio; paintEvent draws
 * it, then the gold focus frame that Label shares. Memo keeps its lines in store and rebuilds the
 * shown text from them whenever appending alone would lose an empty line.
 */
#include "ui/controls.h"
#include "ui/jpeg.h"
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QValidator>

namespace {

QImage decodeAsset(const QString& file)
{
    // A resource that cannot be opened gives a null image rather than an error.
    QFile in(QStringLiteral(":/assets/") + file + QStringLiteral(".jpg"));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(in.readAll());
}

} // namespace

QImage loadPicture(const QString& name, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1) {
        QImage sharp = decodeAsset(name + QStringLiteral("@2x"));
        if (!sharp.isNull())
            return sharp;
    }
    return decodeAsset(name);
}

bool isClickKey(const QKeyEvent* event)
{
    const int key = event->key();
    // The keypad flag is masked off so that Enter on the number pad still counts; Shift+Space or
    // Ctrl+Return does not.
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void drawFocusFrame(QPainter& painter, const QWidget* widget)
{
    if (!widget->hasFocus())
        return;
    // The gold of the focused buttons' frame.
    painter.save();
    painter.setPen(QPen(QColor(0xf2, 0xc1, 0x4e), 3));
    painter.setBrush(Qt::NoBrush);
    // The rectangle is inset so that the 3-pixel pen's line stays inside the widget.
    painter.drawRect(widget->rect().adjusted(1, 1, -2, -2));
    painter.restore();
}

Picture::Picture(const QString& name_, QSize size, QWidget* parent) : Clickable<QWidget>(parent), name(name_)
{
    setFixedSize(size);
}

Picture::Picture(const QString& name_, QWidget* parent) : Clickable<QWidget>(parent), name(name_)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

const QImage& Picture::image()
{
    // Decoded again only when the window moves to a screen of another density.
    const qreal ratio = devicePixelRatioF();
    // tried also covers a failed decode, so a missing picture is not looked for again on every
    // paint at the same ratio.
    if (!tried || ratio != decodedRatio) {
        tried = true;
        decodedRatio = ratio;
        decoded = loadPicture(name, ratio);
    }
    return decoded;
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& img = image();
    if (img.isNull()) {
        // With no picture, a dark fill still covers the spot.
        painter.fillRect(rect(), QColor(0x3b, 0x2a, 0x1a));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), img);
    }
    drawFocusFrame(painter, this);
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must land inside the picture: a press dragged off before release runs nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
        onClick();
}

ListBox::ListBox(QWidget* parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
}

QString ListBox::row(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

QStringList ListBox::rows() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << item(i)->text();
    return out;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    pressed = true;
    // pressed is set before the early return, so a click on the empty part still runs the rule on
    // release even though Qt never sees the press.
    if (!indexAt(event->position().toPoint()).isValid() && !clearOnEmptyClick)
        return; // the empty part of the list: keep the player's row
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    // Clearing pressed means one press runs the rule at most once.
    if (pressed && event->button() == Qt::LeftButton) {
        pressed = false;
        if (onClick)
            onClick();
    }
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Qt would make the first row current on the way in; the game's lists
    // wait for the player to choose.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    QListWidget::keyPressEvent(event);
    // Only a key that moved the row runs the rule: Down from row 2 to 3 runs it, Down on the last
    // row does not.
    if (currentRow() != before && onClick)
        onClick();
}

Memo::Memo(QWidget* parent) : Clickable<QPlainTextEdit>(parent)
{
    setReadOnly(true);
}

void Memo::add(const QString& line)
{
    store << line;
    // Appending only works when there is already text; an empty document is rebuilt from store.
    // With store ["", "a"], the first empty line leaves the document empty, so "\na" is set whole
    // and keeps the blank line.
    if (store.size() > 1 && !document()->isEmpty())
        appendPlainText(line);
    else
        setPlainText(store.join(QLatin1Char('\n')));
}

void Memo::clear()
{
    store.clear();
    QPlainTextEdit::clear();
}

void Memo::deleteFirstLine()
{
    if (!store.isEmpty()) {
        store.removeFirst();
        // The whole text is rebuilt from store.
        setPlainText(store.join(QLatin1Char('\n')));
    }
}

void Memo::setLines(const QStringList& all)
{
    store = all;
    setPlainText(store.join(QLatin1Char('\n')));
}

void Memo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

Field::Field(const QString& text, QWidget* parent) : Clickable<QLineEdit>(text, parent)
{
    setReadOnly(true);
}

void Field::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && onClick)
        onClick();
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter painter(this);
    drawFocusFrame(painter, this);
}

StepBox::StepBox(QWidget* parent) : QSpinBox(parent)
{
    // A read-only line edit without focus leaves only the arrows to change the value, while the
    // box itself still takes focus.
    lineEdit()->setReadOnly(true);
    lineEdit()->setFocusPolicy(Qt::NoFocus);
    setFocusPolicy(Qt::StrongFocus);
}

namespace {

// Capitals letter by letter, so that a letter without a one-letter capital
// ("ß") stays as it is and the cursor keeps its place.
class CapitalsValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        // Upper-casing each character on its own keeps the length, so the cursor position stays
        // valid; every input is accepted.
        for (QChar& c : input)
            c = c.toUpper();
        return Acceptable;
    }
};

} // namespace

CapitalsField::CapitalsField(QWidget* parent) : QLineEdit(parent)
{
    setValidator(new CapitalsValidator(this));
}
