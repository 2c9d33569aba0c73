// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/catalogue/CatalogueTables.h"

#include "engine/FunctionRegistry.h"

#include <QCoreApplication>

#include <algorithm>

namespace sw {
namespace {

// The engine's tables mark their catalogue texts for translation in this context.
QString Shown(const char* text) { return QCoreApplication::translate("Catalogue", text); }

// A constant with a symbol is listed by it, one without by its number. FindConstant compares
// against this same text, so a change of format here carries over to the lookups.
QString ConstantEntry(const Constant& constant) {
    const QString name = Shown(constant.name);
    if (constant.symbol) return QStringLiteral("%1 - %2").arg(QString::fromUtf8(constant.symbol), name);
    return QStringLiteral("Const(%1) - %2").arg(ConstNumber(constant)).arg(name);
}

// Entries are rebuilt in the current language for each comparison, so a text made under another
// language may find nothing.
const Constant* FindConstant(QStringView entry) {
    for (const Constant& constant : kConstants)
        if (entry == ConstantEntry(constant)) return &constant;
    return nullptr;
}

// Case-folded rank of one character: brackets and other punctuation keep their codes,
// which lie below the digits, and the digits lie below the letters.
char16_t Folded(QChar c) { return c.toLower().unicode(); }

} // namespace

// One registry row may supply several entries; its null slots are skipped. The entry texts stay
// untranslated, unlike the descriptions.
QStringList FunctionEntries() {
    QStringList entries;
    for (const FunctionRow& row : FunctionRows())
        for (const char* text : row.catalogue)
            if (text) entries << QString::fromUtf8(text);
    return SortedForCatalogue(std::move(entries));
}

// Left in table order on purpose: frmFunctions passes the list row plus one to ConstantInsertText
// as the position, and sorting would break that match.
QStringList ConstantEntries() {
    QStringList entries;
    entries.reserve(static_cast<qsizetype>(kConstants.size()));
    for (const Constant& constant : kConstants) entries << ConstantEntry(constant);
    return entries;
}

// "Hour" comes before "HSec()": the first letters fold to the same h, then o is less than s.
bool CatalogueLess(QStringView left, QStringView right) {
    const qsizetype common = std::min(left.size(), right.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t a = Folded(left[i]);
        const char16_t b = Folded(right[i]);
        if (a != b) return a < b;
    }
    // Equal texts give false here, as std::stable_sort requires of its comparison.
    return left.size() < right.size();
}

QStringList SortedForCatalogue(QStringList entries) {
    // Entries that differ only in case compare as equal and keep the order they came in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QString& a, const QString& b) { return CatalogueLess(a, b); });
    return entries;
}

QString FunctionDescription(QStringView entry) {
    for (const FunctionRow& row : FunctionRows())
        for (const char* text : row.catalogue)
            if (text && entry == QString::fromUtf8(text)) return Shown(row.description);
    return {};
}

QString ConstantValueText(QStringView entry) {
    const Constant* constant = FindConstant(entry);
    if (!constant) return {};
    QString shown = QString::fromUtf8(constant->valueText);
    // An empty unit adds nothing, not even the blank. The unit pointer itself must not be null.
    if (*constant->unit) shown += u' ' + Shown(constant->unit);
    return shown;
}

// Within the physical range the position alone decides and the entry text is not looked at:
// position 3 gives "Const(3)". Outside it, zero and negative positions included, the text must
// match an entry that has a symbol.
QString ConstantInsertText(int position, QStringView entry) {
    if (position >= 1 && position <= PhysicalConstantCount) return QStringLiteral("Const(%1)").arg(position);
    const Constant* constant = FindConstant(entry);
    if (constant && constant->symbol) return QString::fromUtf8(constant->symbol);
    return {};
}

} // namespace sw
