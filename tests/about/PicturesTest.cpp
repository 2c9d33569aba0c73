// SPDX-FileCopyrightText: 2026 Sumwright team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/GuiTestMain.h"
#include "windows/about/Pictures.h"
#include "windows/common/PlainPixels.h"

#include <QFile>
#include <QImageReader>
#include <QWidget>
#include <QWindow>

namespace {

// Checks the program icon, the two About pictures and the plain-pixel copies against the PNG files
// they stand for, and follows a window's icon from one size to the full set. ProgramIconSides is
// the shared list of expected sizes; it must stay in ascending order, because it is compared with
// availableSizes element by element. The image plugin test has to remain the first slot, since it
// looks at the libraries mapped into the whole process, which later tests may add to.
const QList<int> ProgramIconSides = {16, 24, 32, 48, 64, 128, 256};

// Linux lists the files mapped into the process here, and Qt keeps its image plugins in a folder
// named imageformats. If the list cannot be opened, the answer is false.
bool ImagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// True when some pixel is not fully transparent.
bool HasInk(const QPixmap& pixmap) {
    // A null pixmap gives an image without rows, so the loops do not run and the answer is false.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs first: the group boxes of the style draw from files that do load the plugins.
    void picturesAreReadWithoutLoadingImagePlugins() {
        // A plugin that is already mapped would fail the last check whatever the pictures do, so
        // the test is skipped.
        if (ImagePluginLoaded()) QSKIP("an image plugin was loaded before this test");
        const QIcon icon = sw::ProgramIcon();
        // Each size is really requested, so that pictures read only on demand are read before the
        // final check.
        for (int side : ProgramIconSides) QVERIFY(!icon.pixmap(side).isNull());
        QVERIFY(!sw::AboutButtonPicture().isNull());
        QVERIFY(!sw::AboutEmblemPicture().isNull());
        QVERIFY(!ImagePluginLoaded());
    }

    void everySizeOfTheProgramIconIsDrawnFromItsOwnPicture() {
        const QIcon icon = sw::ProgramIcon();
        QList<QSize> sides;
        for (int side : ProgramIconSides) sides << QSize(side, side);
        QCOMPARE(icon.availableSizes(), sides);
        for (int side : ProgramIconSides) {
            const QPixmap pixmap = icon.pixmap(side);
            QCOMPARE(pixmap.size(), QSize(side, side));
            QVERIFY2(HasInk(pixmap), qPrintable(QStringLiteral("size %1 is empty").arg(side)));
        }
        // Between two sizes the larger picture is scaled down; beyond the largest, the largest.
        QCOMPARE(icon.pixmap(40).size(), QSize(40, 40));
        QCOMPARE(icon.actualSize(QSize(40, 40)), QSize(40, 40));
        // The icon is not enlarged: a request for 512 is answered with 256.
        QCOMPARE(icon.actualSize(QSize(512, 512)), QSize(256, 256));
        QVERIFY(HasInk(icon.pixmap(QSize(20, 20), QIcon::Disabled)));
        QCOMPARE(sw::AboutButtonPicture().size(), QSize(16, 16));
        QCOMPARE(sw::AboutEmblemPicture().size(), QSize(32, 32));
    }

    // What the program keeps as plain pixels is, pixel for pixel, the picture it was made
    // from (after the premultiplying that drawing it brings anyway).
    void plainPixelsAreThePicturesTheyWereMadeFrom() {
        const QList<std::pair<QString, QString>> pictures = {
            {QStringLiteral("sumwright-48"), QStringLiteral(":/sumwright/pictures/sumwright-48.png")},
            {QStringLiteral("about-button-16"), QStringLiteral(":/sumwright/pictures/about-button-16.png")},
            {QStringLiteral("about-button-32"), QStringLiteral(":/sumwright/pictures/about-button-32.png")},
            {QStringLiteral("fusion-frame"), QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png")},
        };
        for (const auto& [name, png] : pictures) {
            const QImage plain = sw::PlainPixels(name);
            QVERIFY2(!plain.isNull(), qPrintable(name));
            QImageReader reader(png, "png");
            // Together with the explicit "png" format this keeps the reader from guessing the
            // format from the contents.
            reader.setAutoDetectImageFormat(false);
            const QImage decoded = reader.read();
            QVERIFY2(!decoded.isNull(), qPrintable(png));
            // Sends both images through a pixmap into one premultiplied format, where equality is
            // exact. A channel of 255 at alpha 128 becomes 128 on both sides, so differences that
            // drawing would lose do not count.
            const auto drawn = [](const QImage& image) {
                return QPixmap::fromImage(image).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            };
            QVERIFY2(drawn(plain) == drawn(decoded), qPrintable(name));
        }
        // An unknown name must give a null image, which callers can test for.
        QVERIFY(sw::PlainPixels(QStringLiteral("no-such-picture")).isNull());
    }

    void windowGetsOneIconSizeBeforeItsFirstPaintAndEverySizeAfter() {
        QWidget window;
        window.resize(100, 50);
        sw::SetProgramIcon(&window);
        QCOMPARE(window.windowIcon().availableSizes(), QList<QSize>{QSize(48, 48)});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Polls, because the remaining sizes may arrive only after the window has been exposed.
        QTRY_COMPARE(window.windowIcon().availableSizes().size(), ProgramIconSides.size());
        // What the platform window was given, not only what the widget holds.
        QCOMPARE(window.windowHandle()->icon().availableSizes().size(), ProgramIconSides.size());
    }
};

SW_GUI_TEST_MAIN(PicturesTest)

#include "PicturesTest.moc"
