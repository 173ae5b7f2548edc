// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/gamewindow.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include "ui/kit/xdisplay.h"
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTextDocumentFragment>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace {

// When the window shown modally last went down to the task bar.
QElapsedTimer& sinceModalMinimised()
{
    static QElapsedTimer clock;
    return clock;
}

// A window shown modally stays within the player's reach. Qt only keeps the
// other windows from taking input; the desktop may still put one of them in
// front (a click on it, Alt+Tab, a task bar) while the modal window is
// minimised, and the game would look alive but be deaf. When the player
// reaches for another window of ours while the modal one is minimised, the
// modal one comes back: restored, raised and active. The window manager's own
// hand-over of the focus right after the minimise is not the player's reach.
void keepModalWithinReach(QWindow* reached, bool activation)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !reached || reached == modal->windowHandle() || reached->type() == Qt::Popup
        || !modal->isMinimized())
        return;
    if (activation && sinceModalMinimised().isValid() && sinceModalMinimised().elapsed() < 500)
        return;
    modal->setWindowState((modal->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    modal->show();
    modal->raise();
    modal->activateWindow();
}

} // namespace

namespace {

// A memo of more lines than this is a log or a help text, not the window's message.
constexpr qsizetype kShortMemo = 12;
// What a screen reader reads out on opening a window goes no further than this.
constexpr qsizetype kMostWords = 800;

} // namespace

GameWindow::GameWindow(const QString& caption, QWidget* parent) : QDialog(parent)
{
    static const bool watching = [] {
        watchPlayerReach(keepModalWithinReach);
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp,
                         [](QWindow* focused) { keepModalWithinReach(focused, true); });
        return true;
    }();
    Q_UNUSED(watching);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void GameWindow::setNoCloseBox()
{
    closeBox = false;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void GameWindow::closeForm()
{
    if (!FormCloseQuery())
        return;
    FormClose();
    done(QDialog::Rejected);
}

int GameWindow::captionRoom() const
{
    QFont title = font();
    title.setBold(true);
    // The icon on the left and up to three buttons on the right, with the
    // title bar's own margins.
    constexpr int kDecorations = 110;
    return QFontMetrics(title).horizontalAdvance(windowTitle()) + kDecorations;
}

void GameWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!testAttribute(Qt::WA_WState_Created) || !isVisible())
        adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = this->size().expandedTo(sizeHint());
    // The window's own area is placed, not its frame: desktops agree on where
    // that is, shown for the first time or again.
    setGeometry(QRect(QPoint(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2),
                      size));
}

QWidget* GameWindow::firstFocus()
{
    auto usable = [this](QWidget* w) { return w->isEnabled() && w->isVisibleTo(this); };
    if (keyboardStart && usable(keyboardStart))
        return keyboardStart;
    if (focusProxy())
        return focusProxy();
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->isDefault() && usable(b) && b->focusPolicy() != Qt::NoFocus)
            return b;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (w->window() == this && usable(w) && (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

void GameWindow::setVisible(bool visible)
{
    // A window that the game put away while the desktop had it minimised
    // (a contest ends on time behind a minimised window) comes back the next
    // time as a window the player can use, not as a button in a task bar.
    if (visible && isHidden() && isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (visible && firstShowing) {
        const auto prepare = std::move(firstShowing);
        firstShowing = nullptr;
        prepare();
    }
    QDialog::setVisible(visible);
}

void GameWindow::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous() && isMinimized() && QApplication::activeModalWidget() == this)
        sinceModalMinimised().start();
    if (event->spontaneous() || !isWindow())
        return;
    FormHide();
    // Shown again, a window stands where it stood: its own area is pinned
    // there. A window the desktop placed itself would be placed anew otherwise.
    if (!isMaximized() && !isFullScreen())
        setGeometry(geometry());
    // A window put away lets go of its native window and of the pixels behind
    // it (a window the size of the shop holds a megabyte or more); showing it
    // again makes both anew and paints it whole. Only once the event is over,
    // and only if nobody has shown it again meanwhile.
    afterThisEvent(this, [this] {
        if (!isVisible())
            destroy();
    });
}

void GameWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous() || !isWindow())
        return;
    // The keyboard starts where it started the first time, not where the
    // player left it the last time.
    if (QWidget* first = firstFocus())
        first->setFocus(Qt::OtherFocusReason);
    // Opened, the window is announced with its caption and these words (a
    // window may say more in FormShow).
    setAccessibleDescription(shownWords());
    FormShow();
}

void GameWindow::beforeFirstShowing(std::function<void()> prepare)
{
    if (!firstShowing) {
        firstShowing = std::move(prepare);
        return;
    }
    firstShowing = [first = std::move(firstShowing), then = std::move(prepare)] {
        first();
        then();
    };
}

QString GameWindow::shownWords() const
{
    QStringList words;
    for (QWidget* w : findChildren<QWidget*>()) {
        if (!w->isVisibleTo(this) || w->window() != this)
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            text = label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
            if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                text = QTextDocumentFragment::fromHtml(text).toPlainText();
        } else if (auto* memo = dynamic_cast<Memo*>(w); memo && memo->lines().size() <= kShortMemo) {
            text = memo->lines().join(QLatin1Char(' '));
        }
        text = text.simplified();
        if (!text.isEmpty())
            words << text;
    }
    return words.join(QLatin1Char('\n')).left(kMostWords);
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // Only the system's close command arrives here; the game closes with closeForm().
    if (!closeBox || !FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    done(QDialog::Rejected);
    event->accept();
}

void GameWindow::keyPressEvent(QKeyEvent* event)
{
    // Return presses the button that has the focus, as Space does. The game's
    // windows keep most buttons from becoming the default on their own (so that
    // Return in a list does not sell or begin a day), and such a button would
    // leave Return to the window otherwise.
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button && button->isEnabled()
                                                                         && button->isVisible()) {
            button->click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void GameWindow::reject()
{
    if (closeBox)
        closeForm();
}

bool GameWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    else if (event->type() == QEvent::WindowDeactivate)
        FormDeactivate();
    return QDialog::event(event);
}
