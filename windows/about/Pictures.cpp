// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pictures.h"

#include <QGuiApplication>

namespace sw {
namespace {

QIcon FromSizes(const QString& name, std::initializer_list<int> sizes) {
    QIcon icon;
    for (int size : sizes)
        icon.addFile(QStringLiteral(":/sumwright/pictures/%1-%2.png").arg(name).arg(size), QSize(size, size));
    return icon;
}

QPixmap Picture(const QString& name, int size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return FromSizes(name, {size, size * 2}).pixmap(QSize(size, size), ratio);
}

} // namespace

QIcon ProgramIcon() { return FromSizes(QStringLiteral("sumwright"), {16, 24, 32, 48, 64, 128, 256}); }

QPixmap AboutButtonPicture() { return Picture(QStringLiteral("about-button"), 16); }

QPixmap AboutEmblemPicture() { return Picture(QStringLiteral("about-emblem"), 32); }

} // namespace sw
