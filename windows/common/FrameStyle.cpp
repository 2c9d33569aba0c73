// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/common/FrameStyle.h"

#include "windows/common/PlainPixels.h"

#include <QApplication>
#include <QGroupBox>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

namespace sw {
namespace {

class FramePictureStyle final : public QProxyStyle {
public:
    FramePictureStyle(QStyle* fusion, QPixmap picture) : QProxyStyle(fusion), picture_(std::move(picture)) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element != PE_FrameGroupBox) return QProxyStyle::drawPrimitive(element, option, painter, widget);
        // As Fusion places it: below the title's line, or 3 pixels down for a frame that
        // has neither a title nor a check box.
        constexpr int kTopMargin = 3;
        int top = kTopMargin;
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        if (!box || box->isCheckable() || !box->title().isEmpty())
            top += std::max(pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height());
        qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), picture_);
    }

private:
    QPixmap picture_;
};

} // namespace

void UseFramePictureWithoutDetection(QApplication& app) {
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
    // The picture of the Qt the program was built with, as plain pixels: Fusion's own PNG
    // would be decoded first.
    const QImage picture = PlainPixels(QStringLiteral("fusion-frame"));
    if (picture.isNull()) return; // Fusion then draws the frame as it always has
    app.setStyle(new FramePictureStyle(QStyleFactory::create(QStringLiteral("fusion")), QPixmap::fromImage(picture)));
}

} // namespace sw
