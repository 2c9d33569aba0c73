// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Build-time tool: writes a PNG (a file, or one of Qt's own resources) as plain pixels,
// in the form PlainPixels reads, so that the program draws it without decoding it.
//   sw_make_pixels PNG OUTPUT
#include "windows/common/PlainPixels.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStyleFactory>
#include <QtEndian>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: sw_make_pixels PNG OUTPUT\n", stderr);
        return 2;
    }
    // Qt's own pictures are resources of its widget library, registered as the library is
    // loaded: this call is what links the tool with it.
    QStyleFactory::keys();
    QImageReader reader(QString::fromLocal8Bit(argv[1]), "png");
    reader.setAutoDetectImageFormat(false);
    // Premultiplied as QPixmap::fromImage would make it, then in a byte order of its own.
    const QImage picture =
        reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied).convertToFormat(sw::kPlainPixelsFormat);
    if (picture.isNull()) {
        std::fprintf(stderr, "sw_make_pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    QByteArray out(sw::kPlainPixelsMagic, 4);
    for (int side : {picture.width(), picture.height()}) {
        char word[4];
        qToLittleEndian<quint32>(quint32(side), word);
        out.append(word, 4);
    }
    for (int y = 0; y < picture.height(); ++y)
        out.append(reinterpret_cast<const char*>(picture.constScanLine(y)), qsizetype(picture.width()) * 4);
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size() || !file.flush()) {
        std::fprintf(stderr, "sw_make_pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
