// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the kit's controls. Qt tells it about its
// own widgets; the kit's pictures and labels that act as buttons, and widgets
// that draw something Qt cannot know (a chart), are told here, in one place:
//
// - A Picture with a click rule is a button. Its name is its accessible name,
//   which says what clicking it does ("Enter the first time hole"), and a
//   screen reader's press runs the rule as a click does. A picture without a
//   rule is decoration and is not announced, unless it has a name of its own:
//   then it is a picture with that name.
// - A Label with a click rule is a button named by its text (or by its
//   accessible name); without one it is plain text.
// - A widget given a role (setAccessibleRole) is announced with that role and
//   its accessible name and description.
#pragma once
#include <QAccessible>

class QWidget;

// Installs the kit's accessibility, once, before the first window is made;
// every control is told this way from then on.
void installAccessibleControls();

// The role a screen reader announces `widget` with, where Qt cannot tell it.
void setAccessibleRole(QWidget* widget, QAccessible::Role role);

// Qt makes a control's accessible interface as soon as the control tells of a
// change (a label of its text, any control of its parent), which may be while
// the control is still being built, before a picture or a label of the kit
// can be told from any other: the kit's controls call this once they are
// built, and an interface made too early is made anew, as theirs.
void renewAccessibleInterface(QWidget* control);
