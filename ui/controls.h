// The small set of controls the game's windows are built from, with the
// behaviour the game's rules expect of them.
#pragma once
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QWidget>
#include <functional>

// Loads an embedded picture (assets/<name>.jpg) through our JPEG decoder;
// a missing or damaged picture gives a null image. On a screen with more than
// one device pixel per unit it takes the doubled picture (<name>@2x.jpg), so
// lines and text stay sharp; the caller draws it into the same logical size.
QImage loadPicture(const QString& name, qreal devicePixelRatio = 1);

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
    qreal decodedRatio = 1;
    bool tried = false;
};

// A list box. A click anywhere in it (on a row or on its empty part) runs
// onClick, as does moving the selection with the keys; a click on the empty
// part keeps the selected row, unless clearOnEmptyClick is set.
class ListBox : public QListWidget {
public:
    explicit ListBox(QWidget* parent = nullptr);
    std::function<void()> onClick;
    bool clearOnEmptyClick = false;

    void add(const QString& text) { addItem(text); }
    QString row(int index) const;
    QStringList rows() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed = false;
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
