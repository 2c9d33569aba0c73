// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/Controls.h"

#include "windows/common/Twips.h"
#include "windows/common/WindowFonts.h"

#include <QGroupBox>
#include <QLineEdit>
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
    if (!caption.isEmpty()) frame->setFont(LabelFont(true));
    PlaceControl(*frame, name, box, {});
    return frame;
}

void UseWhiteFace(QPushButton& button) {
    QPalette palette = button.palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button.setPalette(palette);
}

void UseButtonFaceBackground(QLineEdit& field) {
    QPalette palette = field.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, palette.color(QPalette::ButtonText));
    field.setPalette(palette);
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
    painter.drawControl(QStyle::CE_PushButton, option);
}

QColor ReadableOn(const QColor& colour, const QColor& background) {
    constexpr double wanted = 4.5;
    // Below this luminance white text reads better than black.
    constexpr double midGrey = 0.179;
    if (Contrast(colour, background) >= wanted || Luminance(background) >= midGrey) return colour;
    for (int step = 1; step <= 20; ++step) {
        const double white = step / 20.0;
        const QColor mixed = QColor::fromRgbF(static_cast<float>(colour.redF() + (1 - colour.redF()) * white),
                                              static_cast<float>(colour.greenF() + (1 - colour.greenF()) * white),
                                              static_cast<float>(colour.blueF() + (1 - colour.blueF()) * white));
        if (Contrast(mixed, background) >= wanted) return mixed;
    }
    return Qt::white;
}

} // namespace sw
