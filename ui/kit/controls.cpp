// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/controls.h"
#include "ui/kit/accessible.h"
#include "ui/kit/palette.h"
#include "ui/kit/picture.h"
#include "ui/kit/platform.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>
#include <algorithm>

bool isClickKey(const QKeyEvent* event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
           && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void drawFocusFrame(QPainter& painter, const QWidget* widget)
{
    if (!widget->hasFocus())
        return;
    // The gold of the focused buttons' frame.
    painter.save();
    painter.setPen(QPen(QColor(palette::kGold), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(widget->rect().adjusted(1, 1, -2, -2));
    painter.restore();
}

namespace {

class ReachWatch : public QObject {
public:
    ReachWatch(QWidget* control, std::function<void()> prepare) : QObject(control), prepare(std::move(prepare))
    {
        control->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)
            prepare();
        return false;
    }

private:
    std::function<void()> prepare;
};

} // namespace

void onReachFor(QWidget* control, std::function<void()> prepare)
{
    new ReachWatch(control, std::move(prepare));
}

Picture::Picture(const QString& name_, QSize size, QWidget* parent) : Clickable<QWidget>(parent), name(name_)
{
    paintsWholeArea();
    setFixedSize(size);
    if (parent) // a picture made without one has told nothing yet
        renewAccessibleInterface(this);
}

Picture::Picture(const QString& name_, QWidget* parent) : Clickable<QWidget>(parent), name(name_)
{
    paintsWholeArea();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    if (parent)
        renewAccessibleInterface(this);
}

// A picture covers its whole area with opaque pixels (the empty wooden box
// too), so nothing under it needs painting: a picture wholly under another
// one (the contest's table under its start picture) is then neither painted
// nor decoded.
void Picture::paintsWholeArea()
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& Picture::image()
{
    // Decoded again only when the window moves to a screen of another density.
    const qreal ratio = devicePixelRatioF();
    if (!tried || ratio != decodedRatio) {
        tried = true;
        decodedRatio = ratio;
        decoded = loadPicture(name, ratio);
    }
    return decoded;
}

// Lets go of the decoded pixels; the next painting decodes the picture again.
void Picture::letGo()
{
    decoded = QImage();
    tried = false;
}

void Picture::setPictureName(const QString& name_)
{
    if (name_ == name)
        return;
    name = name_;
    letGo();
    update();
}

void Picture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QImage& img = image();
    if (img.isNull()) {
        painter.fillRect(rect(), QColor(palette::kEmptyPicture));
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), img);
        if (img.sizeInBytes() > kKeptPictureBytes && nothingOver())
            letGo();
    }
    drawFocusFrame(painter, this);
}

void Picture::hideEvent(QHideEvent* event)
{
    Clickable<QWidget>::hideEvent(event);
    // Weighed at the picture's own size on the window, so that a screen of
    // more pixels lets go of the same pictures.
    if (qsizetype(width()) * height() * (decoded.depth() / 8) <= kKeptHiddenBytes)
        return;
    // Let go once the events of the moment are done, unless shown again by
    // then: the shop put away after a group and shown at once for the next
    // one keeps its background, and only a window that stays away lets go.
    afterThisEvent(this, [this] {
        if (!isVisible())
            letGo();
    });
}

// Whether no other control lies over or under the picture: then nothing but
// the picture itself asks for its area to be painted again.
bool Picture::nothingOver() const
{
    const QWidget* parent = parentWidget();
    const QObjectList none;
    for (const QObjectList* others : {&children(), parent ? &parent->children() : &none}) {
        for (const QObject* o : *others) {
            if (o == this || !o->isWidgetType())
                continue;
            const auto* w = static_cast<const QWidget*>(o);
            if (w->isWindow() || w->isHidden())
                continue;
            if (w->parentWidget() == this || w->geometry().intersects(geometry()))
                return false;
        }
    }
    return true;
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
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

void ListBox::setRows(const QStringList& texts)
{
    if (texts.size() != count()) {
        clear();
        addItems(texts);
        return;
    }
    setCurrentRow(-1); // the game's own change of row: no rule runs
    clearSelection();
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() != texts[i])
            item(i)->setText(texts[i]);
}

void ListBox::scrollTogether(std::initializer_list<ListBox*> columns)
{
    for (ListBox* from : columns)
        for (ListBox* to : columns)
            if (from != to)
                QObject::connect(from->verticalScrollBar(), &QScrollBar::valueChanged, to->verticalScrollBar(),
                                 &QScrollBar::setValue);
}

void ListBox::runRule()
{
    if (inRule || !onClick)
        return;
    inRule = true;
    ruleRanSincePress = true;
    onClick();
    inRule = false;
}

// Every event that reaches the list or its viewport comes from the player (or
// from Qt acting for the player); a change of row inside one runs the rule.
bool ListBox::event(QEvent* event)
{
    ++handlingInput;
    const bool done = QListWidget::event(event);
    if (--handlingInput == 0)
        showChosenRow();
    return done;
}

bool ListBox::viewportEvent(QEvent* event)
{
    ++handlingInput;
    const bool done = QListWidget::viewportEvent(event);
    if (--handlingInput == 0)
        showChosenRow();
    return done;
}

// Qt may select a row after the rule has run (a rule that clears the row, a
// control-click that unselects it): what is highlighted is what is chosen.
void ListBox::showChosenRow()
{
    if (selectionMode() != QAbstractItemView::SingleSelection)
        return;
    QListWidgetItem* chosen = currentItem();
    const QList<QListWidgetItem*> selected = selectedItems();
    if (!chosen && !selected.isEmpty())
        clearSelection();
    else if (chosen && (selected.size() != 1 || selected.first() != chosen))
        setCurrentRow(currentRow()); // selects it alone, without a change of row
}

void ListBox::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QListWidget::currentChanged(current, previous);
    if (handlingInput > 0)
        runRule();
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept(); // only the left button chooses
        return;
    }
    pressed = true;
    ruleRanSincePress = false;
    if (!indexAt(event->position().toPoint()).isValid()) {
        // the empty part of the list: keep the player's row, or give it up
        if (clearOnEmptyClick)
            setCurrentRow(-1);
        return;
    }
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second click of a double click is a click like the first.
    mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    QListWidget::mouseReleaseEvent(event);
    if (pressed && event->button() == Qt::LeftButton) {
        pressed = false;
        // A click that changed the row has had its rule already.
        if (!ruleRanSincePress)
            runRule();
    }
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    // Qt would make the first row current on the way in; the game's lists
    // wait for the player to choose.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
}

// The text field a memo makes when it first comes into view. A click and the
// click keys run the memo's rule; the memo's lines come in as it is shown.
class Memo::TextField : public QPlainTextEdit {
public:
    explicit TextField(Memo* memo) : QPlainTextEdit(memo), memo(memo) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (memo->keyClicks() && isClickKey(event)) {
            event->accept();
            memo->onClick();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QPlainTextEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && memo->onClick)
            memo->onClick();
    }
    // The focus frame comes and goes with the focus.
    void focusInEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusInEvent(event);
        update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        update();
    }
    void showEvent(QShowEvent* event) override
    {
        // Before the text field works out its scroll range and cursor.
        const bool news = memo->rewrite || memo->inDocument != memo->store.size();
        memo->bringUpToDate();
        // The text field shows or hides its scroll bars one turn after its text
        // changed; a memo that took its text in just now has them in place at once.
        if (news)
            QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QPlainTextEdit::showEvent(event);
    }

private:
    Memo* memo;
};

Memo::Memo(QWidget* parent) : Clickable<QWidget>(parent)
{
    // As a text field: it takes the keyboard with Tab or a click, and it takes
    // the room its layout gives it.
    QWidget::setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Memo::makeField()
{
    if (field)
        return;
    field = new TextField(this);
    field->setObjectName(objectName()); // the style knows some memos by their names
    field->setReadOnly(readOnly);
    for (const auto& apply : settings)
        apply(field);
    field->setFocusPolicy(focusPolicy());
    field->setGeometry(rect());
    // A screen reader knows the text field by the memo's name and hint.
    field->setAccessibleName(accessibleName());
    field->setAccessibleDescription(accessibleDescription().isEmpty() ? toolTip() : accessibleDescription());
    // The keyboard goes to the field, at the memo's place in the Tab order
    // (set before the field stands in for the memo, which Qt would then skip).
    QWidget::setTabOrder(this, field);
    setFocusProxy(field);
    if (isVisible())
        field->show();
}

void Memo::setting(std::function<void(QPlainTextEdit*)> apply)
{
    if (field)
        apply(field);
    settings.push_back(std::move(apply));
}

void Memo::setReadOnly(bool ro)
{
    readOnly = ro;
    if (field)
        field->setReadOnly(ro);
    changed();
}

void Memo::setLineWrapMode(QPlainTextEdit::LineWrapMode mode)
{
    setting([mode](QPlainTextEdit* f) { f->setLineWrapMode(mode); });
}

void Memo::setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    setting([policy](QPlainTextEdit* f) { f->setHorizontalScrollBarPolicy(policy); });
}

void Memo::setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy)
{
    setting([policy](QPlainTextEdit* f) { f->setVerticalScrollBarPolicy(policy); });
}

void Memo::setDefaultTextOption(const QTextOption& option)
{
    setting([option](QPlainTextEdit* f) { f->document()->setDefaultTextOption(option); });
}

void Memo::setPointer(Qt::CursorShape shape)
{
    setting([shape](QPlainTextEdit* f) { f->viewport()->setCursor(shape); });
}

void Memo::setFocusPolicy(Qt::FocusPolicy policy)
{
    QWidget::setFocusPolicy(policy);
    if (field)
        field->setFocusPolicy(policy);
}

QSize Memo::sizeHint() const
{
    // A text field's own wish, whatever its contents.
    return field ? field->sizeHint() : QSize(256, 192);
}

QSize Memo::minimumSizeHint() const
{
    return field ? field->minimumSizeHint() : QWidget::minimumSizeHint();
}

bool Memo::event(QEvent* event)
{
    const bool done = Clickable<QWidget>::event(event);
    // A rule given makes the memo take the keyboard; its field follows.
    if (event->type() == QEvent::Polish && field)
        field->setFocusPolicy(focusPolicy());
    return done;
}

void Memo::showEvent(QShowEvent* event)
{
    makeField();
    Clickable<QWidget>::showEvent(event);
}

void Memo::resizeEvent(QResizeEvent* event)
{
    if (field)
        field->setGeometry(rect());
    Clickable<QWidget>::resizeEvent(event);
}

void Memo::add(const QString& line)
{
    store << line;
    changed();
}

void Memo::clear()
{
    store.clear();
    rewrite = true;
    changed();
}

void Memo::deleteFirstLine()
{
    if (!store.isEmpty()) {
        store.removeFirst();
        rewrite = true;
        changed();
    }
}

void Memo::setLines(const QStringList& all)
{
    store = all;
    rewrite = true;
    changed();
}

void Memo::changed()
{
    if (field && (field->isVisible() || !readOnly))
        bringUpToDate();
}

void Memo::bringUpToDate()
{
    if (!field || (!rewrite && inDocument == store.size()))
        return;
    if (rewrite || inDocument == 0 || field->document()->isEmpty()) {
        // A single empty line leaves the text empty, and a line appended to an
        // empty text would take the first place: the whole text anew.
        field->setPlainText(store.join(QLatin1Char('\n')));
    } else if (inDocument < store.size()) {
        field->appendPlainText(store.mid(inDocument).join(QLatin1Char('\n')));
    }
    inDocument = store.size();
    rewrite = false;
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

Label::Label(const QString& text, QWidget* parent) : Clickable<QLabel>(text, parent)
{
    renewAccessibleInterface(this);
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

void PriceBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text.trimmed();
    option.text.clear(); // the box, its focus and its ground; the words follow
    painter.drawControl(QStyle::CE_CheckBox, option);
    const qsizetype cut = caption.lastIndexOf(QLatin1Char(' '));
    const QString name = cut < 0 ? caption : caption.left(cut).trimmed();
    const QString price = cut < 0 ? QString() : caption.mid(cut + 1);
    const QRect words = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this).adjusted(2, 0, -4, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, name);
    painter.drawText(words, Qt::AlignRight | Qt::AlignVCenter, price);
}
