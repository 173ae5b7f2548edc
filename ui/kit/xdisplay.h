// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of an X display beyond what Qt does for it. Elsewhere
// (another platform, the tests' offscreen one) each falls back to plain Qt.
#pragma once
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;
class QWindow;

// Puts up a window's caption. The desktop keeps a caption twice, in two
// properties of the window; both go to the display at once, so the game hears
// back about them together and wakes once for a new caption instead of twice.
void showCaption(QWidget* window, const QString& caption);

// Whether the display can keep a picture for a window: an X display of true
// colour with 32 bits a pixel, in the order a QImage holds them.
bool displayKeepsPictures();

// A picture the display keeps for a window as its background, scaled to the
// whole window. The display paints it itself wherever the window comes into
// view, and the game holds neither the picture nor the window's pixels. The
// display keeps the scaled picture while the window is away: a native window
// made anew at the same size takes it at once, without the picture being
// read or scaled again.
class DisplayPicture {
public:
    explicit DisplayPicture(std::function<QImage()> picture) : picture(std::move(picture)) {}
    ~DisplayPicture();
    DisplayPicture(const DisplayPicture&) = delete;
    DisplayPicture& operator=(const DisplayPicture&) = delete;

    // Puts the picture behind the window, which must be shown; false (and
    // nothing changed) where the display cannot take it.
    bool showOn(QWidget* window);
    // How often the picture was scaled for the display: once for each new size.
    int scalings() const { return scaled; }

private:
    std::function<QImage()> picture;
    unsigned long pixmap = 0; // the display's, at `size`
    QSize size;
    int scaled = 0;
};

// Calls `reached` whenever the player reaches for one of the program's
// windows on an X display: a click or a key in it, even where Qt ignores them
// (a window behind a modal one takes no input), with `activation` false; or
// the desktop asking the window to take the focus (a task bar, Alt+Tab, or the
// window manager's own choice after another window went away), with
// `activation` true. Elsewhere it never calls.
void watchPlayerReach(std::function<void(QWindow* window, bool activation)> reached);
