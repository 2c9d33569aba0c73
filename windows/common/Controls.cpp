// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Controls.h"

#include "Twips.h"
#include "WindowFonts.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace sw {
namespace {

void Name(QWidget& control, const char* name, const QString& accessibleName) {
    control.setObjectName(QString::fromLatin1(name));
    if (!accessibleName.isEmpty()) control.setAccessibleName(accessibleName);
}

} // namespace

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

} // namespace sw
