// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/about/Pictures.h"

#include "windows/common/PlainPixels.h"

#include <QEvent>
#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace sw {
namespace {

// Decodes the PNG of one size only when a pixmap near that size is first asked for. The
// files are read as PNG, without detection: probing them would load every image plugin.
class PngSizesEngine final : public QIconEngine {
public:
    PngSizesEngine(QString name, QList<int> sizes) : name_(std::move(name)), sizes_(std::move(sizes)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Loaded(size).pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        Loaded(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min({size.width(), size.height(), BestSide(size)});
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
        for (int side : sizes_) sizes << QSize(side, side);
        return sizes;
    }
    QIconEngine* clone() const override { return new PngSizesEngine(*this); }
    QString key() const override { return QStringLiteral("SumwrightPngSizes"); }

private:
    PngSizesEngine(const PngSizesEngine&) = default;

    // The smallest size that covers the request, or the largest there is.
    int BestSide(const QSize& size) const {
        const int wanted = std::max(size.width(), size.height());
        for (int side : sizes_)
            if (side >= wanted) return side;
        return sizes_.back();
    }

    const QIcon& Loaded(const QSize& size) {
        const int side = BestSide(size);
        if (!loadedSides_.contains(side)) {
            loadedSides_ << side;
            // The sizes shown before the first paint are there as plain pixels too.
            QImage image = PlainPixels(QStringLiteral("%1-%2").arg(name_).arg(side));
            if (image.isNull()) {
                QImageReader reader(QStringLiteral(":/sumwright/pictures/%1-%2.png").arg(name_).arg(side), "png");
                reader.setAutoDetectImageFormat(false);
                image = reader.read();
            }
            if (!image.isNull()) loaded_.addPixmap(QPixmap::fromImage(image));
        }
        return loaded_;
    }

    QString name_;
    QList<int> sizes_; // ascending
    QList<int> loadedSides_;
    QIcon loaded_;
};

QIcon FromSizes(const QString& name, QList<int> sizes) { return QIcon(new PngSizesEngine(name, std::move(sizes))); }

QPixmap Picture(const QString& name, int size) {
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    return FromSizes(name, {size, size * 2}).pixmap(QSize(size, size), ratio);
}

// Gives the window the full program icon once it has been painted for the first time.
class FullIconAfterFirstPaint final : public QObject {
public:
    explicit FullIconAfterFirstPaint(QWidget* window) : QObject(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen, not in the middle of it.
            QTimer::singleShot(0, watched, [window = QPointer<QWidget>(static_cast<QWidget*>(watched))] {
                if (window) window->setWindowIcon(ProgramIcon());
            });
            deleteLater();
        }
        return false;
    }
};

} // namespace

QIcon ProgramIcon() { return FromSizes(QStringLiteral("sumwright"), {16, 24, 32, 48, 64, 128, 256}); }

QIcon StartupProgramIcon() { return FromSizes(QStringLiteral("sumwright"), {48}); }

void SetProgramIcon(QWidget* window) {
    window->setWindowIcon(StartupProgramIcon());
    window->installEventFilter(new FullIconAfterFirstPaint(window));
}

QPixmap AboutButtonPicture() { return Picture(QStringLiteral("about-button"), 16); }

QPixmap AboutEmblemPicture() { return Picture(QStringLiteral("about-emblem"), 32); }

} // namespace sw
