// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QApplication;

namespace sw {

// Qt's Fusion style draws a frame from a picture that it reads with format detection, and
// detecting a format loads every image plugin Qt has (GIF, ICO, JPEG, SVG and the libraries
// behind them) before the first window is painted. Where the application's style is Fusion,
// this puts a thin layer over it that draws the same picture, kept as plain pixels since the
// build (so not even decoded); any other style is left as it is.
void UseFramePictureWithoutDetection(QApplication& app);

} // namespace sw
