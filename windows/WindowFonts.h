#pragma once

#include <QFont>

namespace sw {

// The system's fixed-pitch font at 9 points, in place of the bitmap font of the layout.
QFont FixedFieldFont();
// Arial 8.25 points, or a sans of the same widths where Arial is missing.
QFont LabelFont(bool bold = false);

} // namespace sw
