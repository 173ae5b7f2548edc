// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kit/style.h"
#include "ui/kit/palette.h"
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QIconEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace {

// The palette's colours this style paints with.
const QColor kWood(palette::kWood);
// Dark wood is painted only on the menu bar (see polish), panel wood only behind the widgets named
// servicePanel and messageBox (see polishByName).
const QColor kDarkWood(palette::kDarkWood);
const QColor kPanelWood(palette::kPanelWood);
const QColor kInk(palette::kInk);
const QColor kCream(palette::kCream);
const QColor kPaper(palette::kPaper);
const QColor kLeaf(palette::kLeaf);
const QColor kLeafLight(palette::kLeafLight);
const QColor kLeafDark(palette::kLeafDark);
const QColor kLeafEdge(palette::kLeafEdge);
const QColor kGold(palette::kGold);
const QColor kMutedBase(palette::kMutedBase);
const QColor kMutedInk(palette::kMutedInk);
const QColor kMutedButton(palette::kMutedButton);
const QColor kMutedButtonText(palette::kMutedButtonText);
const QColor kMutedButtonEdge(palette::kMutedButtonEdge);
const QColor kMutedPaper(palette::kMutedPaper);
const QColor kMutedChosen(palette::kMutedChosen);
const QColor kMutedChosenText(palette::kMutedChosenText);
const QColor kTab(palette::kTab);
const QColor kMutedTab(palette::kMutedTab);
const QColor kMutedTabText(palette::kMutedTabText);
const QColor kWater(palette::kWater);

// Active and Inactive get the same colours, so a window that loses focus looks unchanged; Disabled
// gets the muted set, and any role not set keeps QPalette's default.
QPalette gamePalette()
{
    QPalette p;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, kWood);
        p.setColor(group, QPalette::WindowText, kPaper);
        p.setColor(group, QPalette::Base, kCream);
        p.setColor(group, QPalette::AlternateBase, kCream);
        p.setColor(group, QPalette::Text, kInk);
        p.setColor(group, QPalette::PlaceholderText, kMutedInk);
        p.setColor(group, QPalette::Button, kLeaf);
        p.setColor(group, QPalette::ButtonText, Qt::white);
        p.setColor(group, QPalette::Highlight, kLeaf);
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::ToolTipBase, kCream);
        p.setColor(group, QPalette::ToolTipText, kInk);
        p.setColor(group, QPalette::Light, kLeafLight);
        p.setColor(group, QPalette::Dark, kLeafEdge);
        p.setColor(group, QPalette::Mid, kLeafDark);
        p.setColor(group, QPalette::Shadow, kInk);
        p.setColor(group, QPalette::BrightText, kGold);
        p.setColor(group, QPalette::Link, kGold);
    }
    // Disabled Window is wood as well, so a disabled window's background does not change colour.
    p.setColor(QPalette::Disabled, QPalette::Window, kWood);
    p.setColor(QPalette::Disabled, QPalette::WindowText, kMutedPaper);
    p.setColor(QPalette::Disabled, QPalette::Base, kMutedBase);
    p.setColor(QPalette::Disabled, QPalette::AlternateBase, kMutedBase);
    p.setColor(QPalette::Disabled, QPalette::Text, kMutedInk);
    p.setColor(QPalette::Disabled, QPalette::Button, kMutedButton);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kMutedButtonText);
    p.setColor(QPalette::Disabled, QPalette::Highlight, kMutedChosen);
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, kMutedChosenText);
    p.setColor(QPalette::Disabled, QPalette::Light, kMutedButton);
    p.setColor(QPalette::Disabled, QPalette::Dark, kMutedButtonEdge);
    p.setColor(QPalette::Disabled, QPalette::Mid, kMutedButton);
    p.setColor(QPalette::Disabled, QPalette::Shadow, kMutedInk);
    return p;
}

// Cream panels with dark ink: the menus and the tabs.
QPalette creamPalette(QPalette p)
{
    // Only the window and text roles change; Button, Highlight and the other roles keep what the
    // palette passed in holds.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, kCream);
        p.setColor(group, QPalette::WindowText, kInk);
        p.setColor(group, QPalette::ButtonText, kInk);
        p.setColor(group, QPalette::Text, kInk);
    }
    // Disabled Window is not set here, so a disabled menu or tab bar keeps the Window colour the
    // passed-in palette had for that group.
    p.setColor(QPalette::Disabled, QPalette::WindowText, kMutedTabText);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, kMutedTabText);
    return p;
}

// Only Active and Inactive are set, so a disabled widget still shows the Disabled colour it
// inherits for that role.
void setColour(QWidget* w, QPalette::ColorRole role, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Active, role, colour);
    p.setColor(QPalette::Inactive, role, colour);
    w->setPalette(p);
}

// With points left at 0 the size stays as it was; makeBold(w, 11) gives bold 11-point text.
void makeBold(QWidget* w, qreal points = 0)
{
    QFont f = w->font();
    f.setBold(true);
    if (points > 0)
        f.setPointSizeF(points);
    w->setFont(f);
}

// Either sign counts: the option's focus flag or the widget's own focus. The widget may be null,
// and then only the option decides.
bool hasFocus(const QStyleOption* option, const QWidget* widget)
{
    return (option->state & QStyle::State_HasFocus) || (widget && widget->hasFocus());
}

// The frame of a field or a list: a thin dark line, or the keyboard's gold.
void drawFieldFrame(QPainter* painter, const QRect& r, bool focus, bool enabled)
{
    // The line runs on the middle of its own width, inside the rectangle, so
    // that it stays crisp at any pixel ratio.
    const qreal width = focus && enabled ? 2 : 1;
    // save and restore keep the antialiasing and pen from leaking into the caller's later
    // painting.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(focus && enabled ? kGold : (enabled ? kInk : kMutedInk), width));
    // For a 2-pixel gold line on rect (0,0,100,30) the path is (1,1,98,28), so the stroke covers
    // exactly 0 to 2 on each side and never spills outside.
    painter->drawRect(QRectF(r).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter->restore();
}

// An icon of the base style read only when it is first painted. A menu bar
// asks for its extension button's icon when it is made, and reading it brings
// in the picture readers (a quarter of a megabyte of code); the button shows
// only on a menu bar too narrow for its menus, which the game's never are.
class IconWhenPainted : public QIconEngine {
public:
    // base is held, not owned: it must outlive every icon made from it, because it is only read at
    // the first paint.
    IconWhenPainted(const QStyle* base, QStyle::StandardPixmap which) : base(base), which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // The icon reports itself present without reading the real one, which would bring in the very
    // code this engine puts off.
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("IconWhenPainted"); }
    // A clone starts unread and reads its own icon at its own first paint.
    QIconEngine* clone() const override { return new IconWhenPainted(base, which); }

private:
    // The read flag, rather than real.isNull(), makes sure the base style is asked at most once,
    // even when it gives back a null icon.
    const QIcon& icon()
    {
        if (!read) {
            read = true;
            real = base->standardIcon(which);
        }
        return real;
    }
    const QStyle* base;
    QStyle::StandardPixmap which;
    QIcon real;
    bool read = false;
};

// Fusion, in the game's wood, cream and leaf colours: rounded green buttons,
// framed cream fields, and a gold frame wherever the keyboard is.
class GameStyle : public QProxyStyle {
public:
    // The Fusion style made by the factory becomes the base of this proxy, which owns it from then
    // on.
    GameStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // applyGameStyle installs this palette as the application's palette.
    QPalette standardPalette() const override { return gamePalette(); }

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        // Only the two toolbar extension icons are put off; every other icon comes from the base
        // style straight away.
        if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconWhenPainted(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void polish(QWidget* w) override
    {
        // The base style polishes first, so the palette changes below are made after its own.
        QProxyStyle::polish(w);
        // Hover lets these widgets repaint when the pointer enters and leaves; without it
        // State_MouseOver is not set and drawButton's light hover fill never shows.
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QTabBar*>(w))
            w->setAttribute(Qt::WA_Hover);
        // The menu bar takes dark wood with paper text in both the Active and Inactive groups.
        if (qobject_cast<QMenuBar*>(w)) {
            QPalette p = w->palette();
            for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                p.setColor(group, QPalette::Window, kDarkWood);
                p.setColor(group, QPalette::Button, kDarkWood);
                p.setColor(group, QPalette::ButtonText, kPaper);
            }
            w->setPalette(p);
        } else if (qobject_cast<QMenu*>(w) || qobject_cast<QTabBar*>(w)) {
            w->setPalette(creamPalette(w->palette()));
        } else if (auto* bar = qobject_cast<QProgressBar*>(w)) {
            setColour(bar, QPalette::Highlight, kWater);
            setColour(bar, QPalette::HighlightedText, kInk);
            setColour(bar, QPalette::Text, kInk);
        }
        // polishByName runs last, so a named widget's colours and fonts win over the class-based
        // ones above.
        polishByName(w);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const bool enabled = option->state & State_Enabled;
        switch (element) {
        // Every push button panel is drawn by drawButton; the base style's panel is never drawn
        // for them.
        case PE_PanelButtonCommand:
            drawButton(option, painter, widget);
            return;
        case PE_FrameFocusRect:
            // Item views get a rectangle along their rows; everything else gets a rounded gold
            // line.
            if (qobject_cast<const QAbstractItemView*>(widget)) {
                // The keyboard's row: a dotted gold line, solid on the chosen row.
                painter->save();
                const bool chosen = option->state & State_Selected;
                painter->setPen(QPen(kGold, 1, chosen ? Qt::SolidLine : Qt::DotLine));
                painter->setBrush(Qt::NoBrush);
                // A 1-pixel pen on an integer rect reaches one pixel past its right and bottom
                // edges; shrinking by one keeps, for example, a 100-pixel-wide row within x 0 to
                // 99.
                painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
                painter->restore();
            } else {
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(QPen(kGold, 1));
                painter->setBrush(Qt::NoBrush);
                // The half-pixel inset puts the 1-pixel line on pixel centres, so with
                // antialiasing it stays sharp.
                painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
                painter->restore();
            }
            return;
        case PE_PanelItemViewItem:
            // Only a row that is chosen, focused and enabled gets dark leaf; any other row goes to
            // the base style, which uses the palette's Highlight.
            if ((option->state & State_Selected) && (option->state & State_HasFocus) && enabled) {
                painter->fillRect(option->rect, kLeafDark);
                return;
            }
            break;
        case PE_PanelLineEdit:
            // Inside a spin box the base style draws the field; drawComplexControl adds the gold
            // frame on focus.
            if (widget && qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()))
                break; // the spin box draws its own frame
            painter->fillRect(option->rect, option->palette.brush(QPalette::Base));
            // A line edit with lineWidth 0 is frameless, so it gets the cream fill only and no
            // frame.
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option); frame && frame->lineWidth > 0)
                drawFieldFrame(painter, option->rect, hasFocus(option, widget), enabled);
            return;
        case PE_FrameLineEdit:
            drawFieldFrame(painter, option->rect, hasFocus(option, widget), enabled);
            return;
        case PE_Frame:
            // Scroll areas such as lists and text edits get the field frame; PM_DefaultFrameWidth
            // leaves 2 pixels for its gold line.
            if (qobject_cast<const QAbstractScrollArea*>(widget)) {
                drawFieldFrame(painter, option->rect, hasFocus(option, widget), enabled);
                return;
            }
            break;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // Only the tab's shape is replaced; its label and the other tab parts still come from the
        // base style, as does a shape whose option is not a tab option.
        if (element == CE_TabBarTabShape) {
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
                drawTab(tab, painter, widget);
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        // The base style draws the spin box first, and the gold frame is then laid over its edge.
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        if (control == CC_SpinBox && hasFocus(option, widget) && (option->state & State_Enabled))
            drawFieldFrame(painter, option->rect, true, true);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        switch (metric) {
        case PM_DefaultFrameWidth:
            if (qobject_cast<const QAbstractScrollArea*>(widget))
                return 2; // room for the gold frame
            break;
        case PM_TabBarTabHSpace:
            return 16; // all eight regions' tabs fit the buy panel's width
        case PM_TabBarTabVSpace:
            return 8;
        // The label does not move when pressed; the darker fill in drawButton shows the press
        // instead.
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            return 0;
        default:
            break;
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize s = QProxyStyle::sizeFromContents(type, option, size, widget);
        // The row height is fixed at 20 pixels for the widget named buyList, whatever its font.
        if (type == CT_ItemViewItem && widget && widget->objectName() == QStringLiteral("buyList"))
            s.setHeight(20); // the buy list's rows line up with its price column
        return s;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ItemView_ShowDecorationSelected)
            return 1; // the chosen row is green from edge to edge
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    static void drawButton(const QStyleOption* option, QPainter* painter, const QWidget* widget)
    {
        const bool enabled = option->state & State_Enabled;
        // The order gives the precedence: disabled before pressed or checked, then hover, then
        // plain leaf.
        QColor fill = kLeaf;
        if (!enabled)
            fill = kMutedButton;
        else if (option->state & (State_Sunken | State_On))
            fill = kLeafDark;
        else if (option->state & State_MouseOver)
            fill = kLeafLight;
        const bool focus = enabled && hasFocus(option, widget);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // The inset is half the pen's width (1 for the 2-pixel focus line, 0.5 for the 1-pixel
        // edge), so the stroke stays inside the rect, as in drawFieldFrame.
        const qreal inset = focus ? 1.0 : 0.5;
        const QRectF r = QRectF(option->rect).adjusted(inset, inset, -inset, -inset);
        painter->setPen(QPen(focus ? kGold : (enabled ? kLeafEdge : kMutedButtonEdge), focus ? 2 : 1));
        painter->setBrush(fill);
        painter->drawRoundedRect(r, 4, 4);
        painter->restore();
    }

    static void drawTab(const QStyleOptionTab* tab, QPainter* painter, const QWidget* widget)
    {
        const bool enabled = tab->state & State_Enabled;
        const bool chosen = tab->state & State_Selected;
        QColor fill = chosen ? kCream : kTab;
        if (!enabled)
            fill = kMutedTab;
        // An unchosen tab starts 2 pixels lower, so the chosen one stands taller; the bottom is
        // moved down half a pixel.
        QRectF r = QRectF(tab->rect).adjusted(0.5, chosen ? 0.5 : 2.5, -0.5, 0.5);
        // The path is left open at the bottom: the fill closes it, while the stroke draws only the
        // sides and the top with its two corners of radius 4.
        QPainterPath path;
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + 4);
        path.quadTo(r.topLeft(), QPointF(r.left() + 4, r.top()));
        path.lineTo(r.right() - 4, r.top());
        path.quadTo(r.topRight(), QPointF(r.right(), r.top() + 4));
        path.lineTo(r.bottomRight());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Gold appears only on the chosen tab, and only while the tab bar itself has focus.
        const bool focus = chosen && enabled && widget && widget->hasFocus();
        painter->setPen(QPen(focus ? kGold : kInk, focus ? 2 : 1));
        painter->setBrush(fill);
        painter->drawPath(path);
        painter->restore();
    }

    // The few widgets with a look of their own, known by their names.
    static void polishByName(QWidget* w)
    {
        // Names must match exactly; a widget without a name is left alone.
        const QString name = w->objectName();
        if (name.isEmpty())
            return;
        if (name == QStringLiteral("beginDay")) {
            makeBold(w);
            // The minimum height is raised to the font's height plus 16 but never lowered below a
            // minimum already set.
            w->setMinimumHeight(qMax(w->minimumHeight(), w->fontMetrics().height() + 16));
        } else if (name == QStringLiteral("sell")) {
            makeBold(w, 11);
        } else if (name == QStringLiteral("servicePanel") || name == QStringLiteral("messageBox")) {
            // Auto fill makes the widget paint its Window colour itself; messageBox is the name
            // MessageBox in platform.cpp gives itself.
            setColour(w, QPalette::Window, kPanelWood);
            w->setAutoFillBackground(true);
        } else if (name == QStringLiteral("firstTime")) {
            setColour(w, QPalette::Window, QColor(palette::kFelt));
        } else if (name == QStringLiteral("account")) {
            setColour(w, QPalette::Base, QColor(palette::kAccountGreen));
            setColour(w, QPalette::Text, Qt::white);
            // Only a plain text edit loses its frame; any other widget named account keeps it.
            if (auto* memo = qobject_cast<QPlainTextEdit*>(w))
                memo->setFrameShape(QFrame::NoFrame);
        } else if (name == QStringLiteral("header")) {
            setColour(w, QPalette::Base, QColor(palette::kHeaderCream));
        } else if (name == QStringLiteral("groupLines")) {
            makeBold(w);
        } else if (name == QStringLiteral("taxHint")) {
            setColour(w, QPalette::WindowText, kGold);
            makeBold(w);
        }
    }
};

} // namespace

void applyGameStyle()
{
    // A second call finds the game style already installed and does nothing, so no second style is
    // made.
    if (dynamic_cast<GameStyle*>(QApplication::style()))
        return;
    auto* style = new GameStyle;
    QApplication::setStyle(style); // the application owns it from here
    // The application palette becomes gamePalette, Disabled group included.
    QApplication::setPalette(style->standardPalette());
    // The game writes Latin letters only, which need no shaping rules: the
    // letters are laid out straight from the font, still kerned.
    QFont font = QApplication::font();
    // Only the style strategy changes; the application font keeps its family and size.
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
}
