/*
 * Sets one application-wide Qt style sheet that paints dialogs, labels, fields, lists, buttons,
 * menus, tabs and the progress bar in the wood, cream, leaf and gold colours also listed as
 * constants in gamecolour. Rules keyed by an object name, such as #labelField, #shop, #beginDay
 * and #taxHint, reach only widgets given that name elsewhere. The focus rules draw the gold border
 * that marks the keyboard's place.
 */
#include "ui/style.h"
#include <QApplication>

void applygamestyle()
{
    // The sheet is set on qApp, so a QApplication must already exist. The hex values repeat the
    // palette as literals, so a palette change has to be made here as well. Qt uses CSS
    // specificity, not order alone. QCheckBox:focus keeps its gold border although the plain
    // QCheckBox border rule comes later, because the pseudo-state makes it more specific. Likewise
    // QDialog#shop QPushButton overrides the general QPushButton padding.
    qApp->setStyleSheet(QStringLiteral(R"(
QDialog { background: #5a3b22; }
QLabel { color: #f6ead2; }
QCheckBox { color: #f6ead2; }
QLineEdit, QPlainTextEdit, QListWidget {
    background: #fbf3e2; color: #2b1d12; border: 1px solid #2b1d12; border-radius: 2px;
}
QLineEdit#labelField { background: transparent; color: #f6ead2; border: none; }
QLineEdit#labelField:disabled { color: #d7c49e; }
QListWidget#buyList::item { height: 20px; }
QListWidget::item:selected { background: #3f7d2c; color: white; }
QListWidget::item:focus { border: 1px dotted #f2c14e; }
QListWidget::item:selected:focus { background: #2f6221; border: 1px solid #f2c14e; }
QLineEdit:focus, QPlainTextEdit:focus, QListWidget:focus, QSpinBox:focus {
    border: 2px solid #f2c14e;
}
QLineEdit:disabled, QPlainTextEdit:disabled, QListWidget:disabled, QSpinBox:disabled {
    background: #b9ab93; color: #6f604d; border-color: #6f604d;
}
QListWidget::item:selected:disabled { background: #7f8a6e; color: #e4dccb; }
QCheckBox:focus { border: 1px solid #f2c14e; border-radius: 3px; }
QCheckBox:disabled { color: #a8987c; }
QCheckBox { padding: 1px 2px; border: 1px solid transparent; }
QPushButton {
    background: #3f7d2c; color: white; border: 1px solid #1f4a14; border-radius: 4px;
    padding: 4px 10px;
}
QPushButton:hover { background: #4c9436; }
QPushButton:pressed { background: #2f6221; }
QPushButton:disabled { background: #7b6a55; color: #c9bba3; border-color: #5a4a38; }
QPushButton:focus { border: 2px solid #f2c14e; }
QPushButton#beginDay { font-weight: bold; padding: 8px 10px; }
QMenuBar { background: #3b2615; color: #f6ead2; }
QMenuBar::item:selected { background: #3f7d2c; }
QMenu { background: #fbf3e2; color: #2b1d12; }
QMenu::item:selected { background: #3f7d2c; color: white; }
QTabBar::tab { background: #c9a26b; color: #2b1d12; padding: 3px 7px; border: 1px solid #2b1d12;
    border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px; }
QTabBar::tab:selected { background: #fbf3e2; }
QTabBar:focus QTabBar::tab:selected, QTabBar::tab:selected:focus { border: 2px solid #f2c14e; border-bottom: none; }
QTabBar::tab:disabled { background: #9c8464; color: #5e4e3c; }
QProgressBar { background: #fbf3e2; border: 1px solid #2b1d12; border-radius: 2px; }
QProgressBar::chunk { background: #3b8fd1; }
QWidget#servicePanel { background: #6b4a2c; border: 1px solid #2b1d12; }
QDialog#firstTime { background: #2f6b22; }
QDialog#messageBox { background: #6b4a2c; border: 2px solid #f2c14e; }
QPlainTextEdit#account { background: #1e6b1e; color: white; border: none; }
QDialog#shop QPushButton { padding: 2px 4px; }
QDialog#shop QPushButton#sell { font-weight: bold; font-size: 11pt; }
QListWidget#header { background: #e9dcc0; }
QPlainTextEdit#groupLines { background: #fbf3e2; font-weight: bold; }
QLabel#taxHint { color: #f2c14e; font-weight: bold; }
)"));
}
