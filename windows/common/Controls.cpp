// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/Controls.h"

#include "windows/common/Keys.h"
#include "windows/common/Twips.h"
#include "windows/common/WindowFonts.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QValidator>

#include <algorithm>
#include <cmath>

namespace sw {
namespace {

void Name(QWidget& control, const char* name, const QString& accessibleName) {
    control.setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty()) control.setAccessibleName(accessibleName);
}

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' || c == QChar(0x85) || c == QChar(0x2028) ||
           c == QChar(0x2029);
}

// The field asks the validator after every change, with the caret right after the text just
// inserted. No line break can stay in the field, so one found there came with that text:
// from it to the caret goes.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override {
        const auto first = std::find_if(input.cbegin(), input.cend(), IsLineBreak);
        if (first != input.cend()) {
            const int from = static_cast<int>(first - input.cbegin());
            if (pos > from) {
                input.remove(from, pos - from);
                pos = from;
            } else {
                input.truncate(from);
            }
        }
        input.replace(u'\t', u' ');
        return Acceptable;
    }
};

} // namespace

void KeepToOneLine(QLineEdit& field) { field.setValidator(new OneLineValidator(&field)); }

void PlaceControl(QWidget& control, const char* name, TwipsBox box, const QString& accessibleName) {
    Name(control, name, accessibleName);
    control.setGeometry(TwipsRect(box.left, box.top, box.width, box.height));
}

void PlaceControl(QWidget& control, const char* name, TwipsAt at, const QString& accessibleName) {
    Name(control, name, accessibleName);
    control.move(Px(at.left), Px(at.top));
}

QGroupBox* Frame(QWidget* parent, const char* name, TwipsBox box, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    // A frame without a caption (only the main window has them) still measures its empty
    // one: in that window's caption font, which it has loaded anyway.
    frame->setFont(caption.isEmpty() ? UnshapedCaptionFont() : CaptionFont(true));
    PlaceControl(*frame, name, box, {});
    return frame;
}

namespace {

// Holds a control's forced colours. Only the forced roles are set on the control's palette,
// so that every other role follows the palette it inherits.
class ColourKeeper : public QObject {
public:
    ColourKeeper(QWidget& control, std::function<void(QPalette&)> force) : QObject(&control) {
        Replace(control, std::move(force));
        control.installEventFilter(this);
    }
    void Replace(QWidget& control, std::function<void(QPalette&)> force) {
        force_ = std::move(force);
        Apply(control);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && !applying_) Apply(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void Apply(QWidget& control) {
        const QPalette current = control.palette();
        QPalette wanted = current;
        force_(wanted);
        QPalette probe; // no role set: shows which roles force sets
        force_(probe);
        QPalette forced;
        bool changed = false;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                if (!probe.isBrushSet(g, r)) continue;
                forced.setBrush(g, r, wanted.brush(g, r));
                changed = changed || current.brush(g, r) != wanted.brush(g, r);
            }
        }
        if (!changed && control.testAttribute(Qt::WA_SetPalette)) return;
        applying_ = true;
        control.setPalette(forced);
        applying_ = false;
    }

    std::function<void(QPalette&)> force_;
    bool applying_ = false;
};

} // namespace

void KeepColours(QWidget& control, std::function<void(QPalette&)> force) {
    for (QObject* child : control.children()) {
        if (auto* keeper = dynamic_cast<ColourKeeper*>(child)) {
            keeper->Replace(control, std::move(force));
            return;
        }
    }
    new ColourKeeper(control, std::move(force));
}

void UseWhiteFace(QPushButton& button) {
    KeepColours(button, [](QPalette& palette) {
        palette.setColor(QPalette::Button, Qt::white);
        palette.setColor(QPalette::ButtonText, Qt::black);
    });
}

void UseButtonFaceBackground(QLineEdit& field) {
    KeepColours(field, [](QPalette& palette) {
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    });
}

EtchedLine::EtchedLine(QWidget* parent) : QWidget(parent) {}

void EtchedLine::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int dark = std::max(1, height() / 3);
    painter.fillRect(0, 0, width(), dark, palette().color(QPalette::Dark));
    painter.fillRect(0, dark, width(), height() - dark, palette().color(QPalette::Light));
}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    setCheckable(true);
    setAutoExclusive(true);
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (isChecked()) {
        option.palette.setColor(QPalette::Button, palette().color(QPalette::ButtonText));
        option.palette.setColor(QPalette::ButtonText, palette().color(QPalette::Button));
    }
    // The style's focus frame is a thin line in a colour meant for a raised face, which all
    // but vanishes on the chosen one: a ring of the face's text colour instead, 2 pixels wide.
    const bool focusShown = (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
    option.state &= ~QStyle::State_HasFocus;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (!focusShown) return;
    constexpr int inset = 2;
    constexpr int width = 2;
    QPen pen(option.palette.color(QPalette::ButtonText), width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(inset + width / 2.0, inset + width / 2.0, -inset - width / 2.0,
                                             -inset - width / 2.0));
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEnter(*event)) {
        event->accept();
        emit enterPressed();
        return;
    }
    QPushButton::keyPressEvent(event);
}

EntryList::EntryList(QWidget* parent) : QListWidget(parent) {
    connect(this, &QListWidget::activated, this, [this] {
        if (!byMouse_) emit entryActivated();
    });
}

void EntryList::mouseReleaseEvent(QMouseEvent* event) {
    byMouse_ = true;
    QListWidget::mouseReleaseEvent(event);
    byMouse_ = false;
}

void EntryList::mouseDoubleClickEvent(QMouseEvent* event) {
    byMouse_ = true;
    QListWidget::mouseDoubleClickEvent(event);
    byMouse_ = false;
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    constexpr double wanted = 4.5;
    // Below this luminance white text reads better than black.
    constexpr double midGrey = 0.179;
    if (Contrast(colour, background) >= wanted) return colour;
    const QColor towards = Luminance(background) >= midGrey ? QColor(Qt::black) : QColor(Qt::white);
    for (int step = 1; step <= 20; ++step) {
        const float share = step / 20.0f;
        const auto mix = [share](float from, float to) { return from + (to - from) * share; };
        const QColor mixed = QColor::fromRgbF(mix(colour.redF(), towards.redF()), mix(colour.greenF(), towards.greenF()),
                                              mix(colour.blueF(), towards.blueF()));
        if (Contrast(mixed, background) >= wanted) return mixed;
    }
    return towards;
}

} // namespace sw
