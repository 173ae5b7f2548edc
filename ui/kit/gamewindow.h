// SPDX-License-Identifier: GPL-3.0-or-later
// Base of all 43 game windows: a QDialog that closes the way the game expects.
#pragma once
#include <QDialog>
#include <functional>

class GameWindow : public QDialog {
public:
    explicit GameWindow(const QString& caption, QWidget* parent = nullptr);

    // Closes the window as the game's own buttons do: asks FormCloseQuery, runs
    // FormClose, then ends a modal showing (or hides a window shown normally).
    void closeForm();
    // Places the window in the middle of the screen. The window's own area is
    // placed, never the frame the desktop draws around it (known only after a
    // first showing), so it is the same place every time.
    void centreOnScreen();

    // The width the window needs for the desktop to show its whole caption in
    // its title bar: the caption in a bold title font, and room for the
    // title bar's icon and buttons.
    int captionRoom() const;

    // Whether the window may close now; the shop and the main window answer from game state.
    virtual bool FormCloseQuery() { return true; }

    // Runs `prepare` once, just before the window is shown for the first time
    // (after what was asked before it): what only a window on show needs (the
    // names a screen reader gives its controls) costs nothing for a window the
    // player never opens.
    void beforeFirstShowing(std::function<void()> prepare);

    // The window's words as a screen reader reads them out when it opens: the
    // texts of its labels and of its short memos, as they stand now. A log or
    // a help text (a long memo) is read when the player goes to it.
    QString shownWords() const;

protected:
    // Windows without a close box refuse the system's close and Escape alike:
    // only their own buttons close them.
    void setNoCloseBox();

    virtual void FormClose() {}
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    // The game shows or puts away the window. A minimise or a restore by the
    // desktop is neither: the window's clocks run on behind it as before, and
    // a minimised contest finishes on time.
    virtual void FormShow() {}
    virtual void FormHide() {}

    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    // Where the keyboard starts at every showing, when the window names it.
    // The window itself starts it on no control: Return then presses nothing
    // until the player has chosen a control.
    QWidget* keyboardStart = nullptr;

private:
    // The control the keyboard starts on: the one the window names, else the
    // one it hands its focus to, else its default button, else the first
    // control Tab reaches.
    QWidget* firstFocus();

    bool closeBox = true;
    std::function<void()> firstShowing;
};
