// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QListWidget;

namespace sw {

// With nothing selected, the first Up or Down in the list selects its first entry, as a
// list box does; Qt's view would otherwise step past its unselected current row.
void SelectFirstEntryOnFirstArrow(QListWidget& list);

} // namespace sw
