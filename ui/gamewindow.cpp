#include "ui/gamewindow.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

GameWindow::GameWindow(const QString& caption, QWidget* parent) : QDialog(parent)
{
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

void GameWindow::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!testAttribute(Qt::WA_WState_Created) || !isVisible())
        adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = frameGeometry().size().expandedTo(sizeHint());
    move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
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
