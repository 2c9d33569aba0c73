#include "WindowFonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace sw {

QFont FixedFieldFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(9);
    return font;
}

QFont LabelFont(bool bold) {
    // Qt does not follow fontconfig's metric aliases, so name Arial's look-alikes itself:
    // captions are laid out for Arial's widths, and a wider sans clips them.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("Nimbus Sans L"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);
    return font;
}

} // namespace sw
