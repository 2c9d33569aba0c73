// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/PlainPixels.h"

#include <QResource>
#include <QtEndian>

namespace sw {

// Checks a built-in picture's header and exact length, then wraps its rows in a QImage without
// copying them; a check that fails returns a null image before any pixel is used.
QImage PlainPixels(const QString& name) {
    constexpr qsizetype kHeader = 12;
    constexpr quint32 kLargestSide = 4096;
    const QResource resource(QStringLiteral(":/sumwright/pixels/") + name);
    // Compressed data would need inflating: the resources are built uncompressed.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) return {};
    const auto* data = reinterpret_cast<const char*>(resource.data());
    const qsizetype size = resource.size();
    if (size < kHeader || QByteArrayView(data, 4) != QByteArrayView(kPlainPixelsMagic, 4)) return {};
    const quint32 width = qFromLittleEndian<quint32>(data + 4);
    const quint32 height = qFromLittleEndian<quint32>(data + 8);
    // Both sides are capped before the size is worked out, so the product stays at or below 4096 x
    // 4096 x 4 = 67,108,864 bytes. A 2 x 3 picture must be exactly 12 + 24 = 36 bytes long.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        size != kHeader + qsizetype(width) * height * 4)
        return {};
    return QImage(reinterpret_cast<const uchar*>(data + kHeader), int(width), int(height), int(width) * 4,
                  kPlainPixelsFormat);
}

} // namespace sw
