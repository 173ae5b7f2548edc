// The small set of controls the game's windows are built from, with the
// behaviour the game's rules expect of them.
#pragma once
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>
#include <functional>

// Loads an embedded picture (assets/<name>.jpg) through our JPEG decoder;
// a missing or damaged picture gives a null image.
QImage loadPicture(const QString& name);

// A picture on a fixed spot. It decodes its JPEG the first time it is painted,
// so a window that is never shown costs no decoding.
class Picture : public QWidget {
public:
    // A picture of a fixed size (the picture is scaled into it).
    Picture(const QString& name, QSize size, QWidget* parent = nullptr);
    // A picture that fills whatever room its layout gives it.
    explicit Picture(const QString& name, QWidget* parent = nullptr);

    std::function<void()> onClick;
    const QImage& image();

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString name;
    QImage decoded;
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
// itself, so an empty line counts as a line wherever it stands.
class Memo : public QPlainTextEdit {
public:
    explicit Memo(QWidget* parent = nullptr);
    std::function<void()> onClick;

    void add(const QString& line);
    void clear();
    QStringList lines() const { return store; }
    void deleteFirstLine();
    void setLines(const QStringList& lines);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QStringList store;
};

// A label; a click runs onClick.
class Label : public QLabel {
public:
    explicit Label(const QString& text = QString(), QWidget* parent = nullptr) : QLabel(text, parent) {}
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A whole-number field changed only with its arrows (or the arrow keys), never typed into.
class StepBox : public QSpinBox {
public:
    explicit StepBox(QWidget* parent = nullptr);
};

// A single-line text field; a click runs onClick.
class Field : public QLineEdit {
public:
    explicit Field(const QString& text = QString(), QWidget* parent = nullptr);
    std::function<void()> onClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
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
