// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace sw {

// The pictures a window shows in its first frame are also kept as plain pixels, made from
// them at build time (sw_add_pixels in CMake), so that the window draws them without
// decoding a PNG: the magic, the width and the height as 32-bit little-endian numbers,
// then the rows, four bytes a pixel.
inline constexpr char kPlainPixelsMagic[] = "SWPX";
inline constexpr QImage::Format kPlainPixelsFormat = QImage::Format_RGBA8888_Premultiplied;

// The picture NAME of the resources under :/sumwright/pixels/, over the resource's own
// memory; a null image where there is none or it is malformed.
QImage PlainPixels(const QString& name);

} // namespace sw
