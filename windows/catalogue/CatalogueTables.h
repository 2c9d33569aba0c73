// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/Constants.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace sw {

// The two fixed catalogues of the catalogue window, as the engine's function registry and
// constants table list them, their names, descriptions and units in the user's language.

// Positions 1 to this of the constant list insert "Const(n)".
inline constexpr int PhysicalConstantCount = kPhysConstCount;

// Function entries in the order the list shows them.
QStringList FunctionEntries();
// Constant entries in position order: "Const(1) - Speed of light in vacuum", ..., "phi - Golden mean".
QStringList ConstantEntries();

// The catalogue's order: case-insensitive, a bracket before digits and letters, a text
// before a longer one that begins with it.
bool CatalogueLess(QStringView left, QStringView right);
// The entries put into the catalogue's order (stable).
QStringList SortedForCatalogue(QStringList entries);

// The description of a function entry, compared character for character; empty when the
// text is no entry.
QString FunctionDescription(QStringView entry);
// The value text of a constant entry, with its unit, likewise.
QString ConstantValueText(QStringView entry);
// What Use Constant inserts for the entry at 1-based position: "Const(n)" for the physical
// constants (the number comes from the position), "e", "pi" or "phi" by the entry text,
// and an empty text for anything else.
QString ConstantInsertText(int position, QStringView entry);

} // namespace sw
