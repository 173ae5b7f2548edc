// SPDX-License-Identifier: GPL-3.0-or-later
// What the game asks of an X display beyond what Qt does for it. Elsewhere
// (another platform, the tests' offscreen one) each falls back to plain Qt.
#pragma once
#include <QImage>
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

// Hands `picture`, scaled to the whole window, to the display as the window's
// background. The display paints it itself wherever the window comes into
// view, and the game holds neither the picture nor the window's pixels. The
// window must be shown; false (and nothing changed) where the display cannot
// take it.
bool setDisplayBackground(QWidget* window, const QImage& picture);

// Calls `reached` whenever the player reaches for one of the program's
// windows on an X display: a click or a key in it, even where Qt ignores them
// (a window behind a modal one takes no input), with `activation` false; or
// the desktop asking the window to take the focus (a task bar, Alt+Tab, or the
// window manager's own choice after another window went away), with
// `activation` true. Elsewhere it never calls.
void watchPlayerReach(std::function<void(QWindow* window, bool activation)> reached);
