// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace sw {

QFont FixedFieldFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9);
    return font;
}

QFont LayoutFont(const char* family, qreal points, bool bold, bool italic) {
    // Qt does not follow fontconfig's metric aliases, so name the look-alikes itself:
    // the captions fit the widths of Arial and Verdana, and a wider sans clips them.
    QFont font;
    if (qstrcmp(family, "Verdana") == 0)
        font.setFamilies(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Bitstream Vera Sans")});
    else
        font.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                     QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace sw
