// SPDX-License-Identifier: GPL-3.0-or-later
// The small set of controls the game's windows are built from, with the
// behaviour the game's rules expect of them.
#pragma once
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextOption>
#include <QWidget>
#include <functional>
#include <vector>

class QPainter;

// Space, Return or Enter without a modifier: the keys that click the control
// that has the keyboard focus.
bool isClickKey(const QKeyEvent* event);

// The frame a control that draws itself shows while it has the keyboard focus.
void drawFocusFrame(QPainter& painter, const QWidget* widget);

// Runs prepare whenever the player reaches for a control, a moment before a
// click: the pointer comes over it, or the keyboard focus comes to it. Work
// done there is not waited for between the click and its answer.
void onReachFor(QWidget* control, std::function<void()> prepare);

// A control with a click rule (a picture, a label, a field, a memo): onClick
// runs for a left click, and for Space or Return while the control has the
// keyboard focus. As soon as it has a rule it takes the focus with Tab, so that
// whatever a player clicks can also be reached without a mouse. The targets of
// a game of mouse skill set mouseOnly.
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;
    bool mouseOnly = false;

protected:
    bool keyClicks() const { return onClick && !mouseOnly; }
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Polish && keyClicks())
            this->setFocusPolicy(Qt::StrongFocus);
        return Base::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (keyClicks() && isClickKey(event)) {
            event->accept();
            onClick();
            return;
        }
        Base::keyPressEvent(event);
    }
    // The focus frame comes and goes with the focus.
    void focusInEvent(QFocusEvent* event) override
    {
        Base::focusInEvent(event);
        this->update();
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        Base::focusOutEvent(event);
        this->update();
    }
};

// A picture on a fixed spot. It decodes its JPEG the first time it is painted,
// so a window that is never shown costs no decoding.
class Picture : public Clickable<QWidget> {
public:
    // A picture of a fixed size (the picture is scaled into it).
    Picture(const QString& name, QSize size, QWidget* parent = nullptr);
    // A picture that fills whatever room its layout gives it.
    explicit Picture(const QString& name, QWidget* parent = nullptr);

    const QImage& image();
    const QString& pictureName() const { return name; }
    // Shows the picture called name on the same spot from now on (pictures
    // taking turns there, without a control shown or hidden).
    void setPictureName(const QString& name);
    // A decoded picture larger than this, with nothing over it, is not kept
    // once painted: its window holds the pixels, and only a new showing of the
    // window paints it again (the backdrop, the launcher's pictures). A picture
    // under other controls is painted again whenever one of them changes, and
    // is kept (the shop's background).
    static constexpr qsizetype kKeptPictureBytes = 256 * 1024;
    // A decoded picture larger than this (at the picture's size on the
    // window) is let go when the picture goes out of sight (its window put
    // away, or another picture shown on its spot) and is not shown again
    // before the events of the moment are done: a window shown again paints it
    // whole anyway. Smaller ones, such as the buttons' icons, stay.
    static constexpr qsizetype kKeptHiddenBytes = 48 * 1024;
    // Whether the decoded picture is held now.
    bool holdsDecoded() const { return !decoded.isNull(); }
    // Decodes the picture now, ahead of its window's showing; it is held until
    // it has been shown and put away again.
    void prepare() { image(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void paintsWholeArea();
    bool nothingOver() const;
    void letGo();
    QString name;
    QImage decoded;
    qreal decodedRatio = 1;
    bool tried = false;
};

// A list box. Its rule (onClick) runs for a left click anywhere in it (on a
// row or on its empty part) and for every change of its row the player makes
// in any other way: the keys, a drag, typing a name. Other mouse buttons and
// the focus alone change nothing. A click on the empty part keeps the chosen
// row, unless clearOnEmptyClick is set. The game's own setCurrentRow is part of
// some rule already and runs none.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    std::function<void()> onClick;
    bool clearOnEmptyClick = false;

    void add(const QString& text) { addItem(text); }
    // The list with exactly these rows and no row chosen, as clear() and one
    // add() a row leave it (the scroll position too). Rows as many as before
    // keep their items and take the new texts, which spares a new layout.
    void setRows(const QStringList& rows);
    QString row(int index) const;
    QStringList rows() const;
    // Parallel columns scroll as one, so that a row stays level across them.
    static void scrollTogether(std::initializer_list<ListBox*> columns);

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void runRule();
    void showChosenRow();
    int handlingInput = 0;  // inside an event the player caused
    bool inRule = false;
    bool pressed = false;   // a left press whose release is a click
    bool ruleRanSincePress = false;
};

// A multi-line text field; read-only unless told otherwise. It keeps its lines
// itself, so an empty line counts as a line wherever it stands. The text field
// on screen is made the first time the memo comes into view: most memos (the
// help texts, the events' windows) are never seen in a game, and a text field
// with its document and scroll bars is the heaviest control there is. Until
// then the memo keeps the field's settings and stands in its place in the
// layout. A read-only memo lays its text out only while it is shown: lines
// added to a hidden memo (the history, all day long) wait in the store, and the
// memo takes in what is new when it comes into view. A memo the player types
// into (the notepad) keeps its text up to date at once from the first showing
// on, for the typing happens there.
class Memo : public Clickable<QWidget> {
public:
    explicit Memo(QWidget* parent = nullptr);

    void add(const QString& line);
    void clear();
    // The lines as the game wrote them, shown or not.
    QStringList lines() const { return store; }
    void deleteFirstLine();
    void setLines(const QStringList& lines);

    // The text field's settings, kept until it is made.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly; }
    void setLineWrapMode(QPlainTextEdit::LineWrapMode mode);
    void setHorizontalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void setVerticalScrollBarPolicy(Qt::ScrollBarPolicy policy);
    void setDefaultTextOption(const QTextOption& option);
    void setPointer(Qt::CursorShape shape); // the pointer over the text
    // The keyboard goes to the text field, which takes it as the memo does.
    void setFocusPolicy(Qt::FocusPolicy policy);

    // The text field; null until the memo is first shown.
    QPlainTextEdit* textField() const { return field; }

    // As a text field's, before it is made as after.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class TextField;
    void makeField();
    // Brings the text on screen up to the store, now if the memo is in view
    // (or typed into), otherwise the next time it is shown.
    void changed();
    void bringUpToDate();
    QStringList store;
    qsizetype inDocument = 0; // the store's first lines that the text on screen holds
    bool rewrite = false;     // the text on screen holds lines the store has lost
    // Gives the text field a setting: now if it is made, otherwise when it is.
    void setting(std::function<void(QPlainTextEdit*)> apply);
    QPlainTextEdit* field = nullptr; // a TextField
    std::vector<std::function<void(QPlainTextEdit*)>> settings; // in the order given
    bool readOnly = true;
};

// A label; a click runs onClick.
class Label : public Clickable<QLabel> {
public:
    explicit Label(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A whole-number field changed only with its arrows (or the arrow keys), never typed into.
class StepBox : public QSpinBox {
public:
    explicit StepBox(QWidget* parent = nullptr);
};

// A single-line text field; a click runs onClick.
class Field : public Clickable<QLineEdit> {
public:
    explicit Field(const QString& text = QString(), QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A single-line text field that turns every letter into its capital as it is
// typed or set: the field changes once, already in capitals.
class CapitalsField : public QLineEdit {
public:
    explicit CapitalsField(QWidget* parent = nullptr);
};

// A check box whose caption ends in a price ("Free Chips                 7G"):
// the name stands at the left, the price right-aligned in a column of its own,
// so that the prices of a stack of such boxes line up however the blanks fall.
class PriceBox : public QCheckBox {
public:
    explicit PriceBox(const QString& caption, QWidget* parent = nullptr) : QCheckBox(caption, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
