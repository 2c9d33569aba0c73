// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/FocusRing.h"

#include "windows/common/Controls.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleFactory>

namespace sw {
namespace {

// Set on a window's default button (Evaluate, Assign, OK) before any other takes the focus.
constexpr char kDefaultProperty[] = "swWindowDefault";

// The application's style less every focus mark: the ring takes their place.
class WithoutFocusMarks final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_FrameFocusRect) return;
        Unfocused unfocused(option, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        Unfocused unfocused(option, widget);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        Unfocused unfocused(option, widget);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // Draws with the focus state cleared on the caller's own option, and puts it back: the
    // option is of a kind only the caller knows, so it cannot be copied here. A button that
    // is the default only while it has the focus (Enter presses the button with the focus)
    // is drawn as the plain button it is otherwise.
    class Unfocused {
    public:
        Unfocused(const QStyleOption* option, const QWidget* widget)
            : option_(const_cast<QStyleOption*>(option)), state_(option ? option->state : QStyle::State()) {
            if (!option_) return;
            option_->state &= ~QStyle::State_HasFocus;
            button_ = qstyleoption_cast<QStyleOptionButton*>(option_);
            if (button_) {
                features_ = button_->features;
                if (widget && !widget->property(kDefaultProperty).toBool())
                    button_->features &= ~QStyleOptionButton::DefaultButton;
            }
        }
        ~Unfocused() {
            if (option_) option_->state = state_;
            if (button_) button_->features = features_;
        }
        Unfocused(const Unfocused&) = delete;
        Unfocused& operator=(const Unfocused&) = delete;

    private:
        QStyleOption* option_;
        QStyle::State state_;
        QStyleOptionButton* button_ = nullptr;
        QStyleOptionButton::ButtonFeatures features_;
    };
};

// One style for every control with a ring, over the style the application draws with (the
// base of the application's own proxy where it has one).
QStyle* SharedStyle() {
    static QPointer<QStyle> style;
    if (!style) {
        const QStyle* application = QApplication::style();
        QString name = application->name();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(application); proxy && name.isEmpty())
            name = proxy->baseStyle()->name();
        style = new WithoutFocusMarks(QStyleFactory::create(name));
        style->setParent(qApp);
    }
    return style;
}

// Paints the ring over what target (the control, or the view port that shows a list's
// entries) paints, while control has the keyboard's focus.
class RingPainter final : public QObject {
public:
    RingPainter(QWidget& control, QWidget& target, int inset) : QObject(&control), control_(control), target_(target), inset_(inset) {
        control.installEventFilter(this);
        if (&target != &control) target.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            if (watched == &control_) target_.update();
            break;
        case QEvent::Paint:
            if (watched == &target_ && !painting_) {
                // The control paints first, through every other filter as usual, then the ring.
                painting_ = true;
                QCoreApplication::sendEvent(&target_, event);
                painting_ = false;
                if (Shown()) Paint();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool Shown() const {
        return control_.hasFocus() && control_.window()->testAttribute(Qt::WA_KeyboardFocusChange);
    }
    void Paint() {
        const QPalette::ColorRole role =
            qobject_cast<const QAbstractButton*>(&control_) ? QPalette::ButtonText : QPalette::Text;
        constexpr int width = 2;
        QPainter painter(&target_);
        QPen pen(control_.palette().color(role), width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const qreal middle = inset_ + width / 2.0;
        painter.drawRect(QRectF(target_.rect()).adjusted(middle, middle, -middle, -middle));
    }

    QWidget& control_;
    QWidget& target_;
    const int inset_;
    bool painting_ = false;
};

void ShowFocusRing(QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        control.setProperty(kDefaultProperty, button->isDefault());
    control.setStyle(SharedStyle());
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) {
        // Inside the frame, on the entries.
        area->viewport()->setStyle(SharedStyle());
        new RingPainter(control, *area->viewport(), 0);
        return;
    }
    // Inside a button's frame; over a field's frame, clear of the selection that Tab makes
    // right inside it; at the edge of a frameless field or a label.
    new RingPainter(control, control, qobject_cast<const QAbstractButton*>(&control) ? 2 : 0);
}

} // namespace

void ShowFocusRings(QWidget& window) {
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<OptionButton*>(control)) continue;
        // A list's parts (its view port, its scroll bars) show the list's ring.
        bool part = false;
        for (QWidget* above = control->parentWidget(); above && above != &window; above = above->parentWidget())
            part = part || qobject_cast<QAbstractScrollArea*>(above);
        if (!part) ShowFocusRing(*control);
    }
}

} // namespace sw
