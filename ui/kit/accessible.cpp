// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/accessible.h"
#include "ui/kit/controls.h"
#include "ui/kit/platform.h"
#include <QAccessibleWidget>
#include <QVariant>

namespace {

// The name of the property that holds a role given with setAccessibleRole.
constexpr char kRoleProperty[] = "herbAccessibleRole";

// A picture or a label: a button while it has a click rule. The rule is
// read each time, not when the interface is made: Qt may make it while the
// window is still being built, before the rule is given.
template <class Control>
class ClickableAccessible : public QAccessibleWidget {
public:
    ClickableAccessible(Control* control, QAccessible::Role plain) : QAccessibleWidget(control, plain), plain(plain) {}

    QAccessible::Role role() const override { return clickable() ? QAccessible::Button : plain; }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Decoration: nothing a screen reader should stop at.
        if (!clickable() && text(QAccessible::Name).isEmpty())
            state.invisible = true;
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && control()->accessibleName().isEmpty())
            return shownText();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (clickable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction() || !clickable()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // As a click: after the screen reader's call has been answered, for
        // the rule may open a window of its own and wait there.
        Control* target = control();
        afterThisEvent(target, [target] {
            if (target->onClick && target->isEnabled())
                target->onClick();
        });
    }

    QStringList keyBindingsForAction(const QString& action) const override
    {
        if (action == pressAction() && clickable() && !control()->mouseOnly)
            return {QStringLiteral("Space")};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    Control* control() const { return static_cast<Control*>(widget()); }
    bool clickable() const { return bool(control()->onClick); }
    QString shownText() const;
    QAccessible::Role plain;
};

template <>
QString ClickableAccessible<Picture>::shownText() const
{
    return QString();
}

template <>
QString ClickableAccessible<Label>::shownText() const
{
    return control()->text();
}

QAccessibleInterface* kitInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* picture = dynamic_cast<Picture*>(widget))
        return new ClickableAccessible<Picture>(picture, QAccessible::Graphic);
    if (auto* label = dynamic_cast<Label*>(widget))
        return new ClickableAccessible<Label>(label, QAccessible::StaticText);
    const QVariant role = widget->property(kRoleProperty);
    if (role.isValid())
        return new QAccessibleWidget(widget, QAccessible::Role(role.toInt()));
    return nullptr;
}

} // namespace

void renewAccessibleInterface(QWidget* control)
{
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(control);
    if (made && !dynamic_cast<ClickableAccessible<Picture>*>(made) && !dynamic_cast<ClickableAccessible<Label>*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void installAccessibleControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(kitInterface);
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role)
{
    widget->setProperty(kRoleProperty, int(role));
}
