// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>

namespace sw {

// The system's fixed-pitch font at 9 points, for the expression and result fields.
QFont FixedFieldFont();
// A font of the layout's family ("Arial" or "Verdana"), or a look-alike of the same widths
// where it is missing.
QFont LayoutFont(const char* family, qreal points, bool bold = false, bool italic = false);
// Arial 8.25 points, the windows' caption font.
inline QFont LabelFont(bool bold = false) { return LayoutFont("Arial", 8.25, bold); }

} // namespace sw
