/*
 * Checks that JPEG bytes decode to the right picture and that bad input ends in a
 * std::runtime_error with a known message. The pictures are built in memory with Qt's own JPEG
 * writer, then passed to DecodeJpeg and sampled at a few pixels. The failure cases damage or
 * replace such bytes, and the file loader is tried on a path that does not exist.
 */
#include "common/JpegImage.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

// A JPEG of 16 by 8 pixels: left half red, right half blue (grey levels when gray is set).
QByteArray TwoColourJpeg(bool gray = false) {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, Qt::red);
    if (gray)
        image = image.convertToFormat(QImage::Format_Grayscale8);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "JPG", 95));
    return bytes;
}

// JPEG is lossy, so each channel may be off by up to 39: a red of 216 passes for 255, 215 does
// not.
bool Near(QColor actual, QColor expected) {
    return std::abs(actual.red() - expected.red()) < 40 && std::abs(actual.green() - expected.green()) < 40 &&
           std::abs(actual.blue() - expected.blue()) < 40;
}

TEST(DecodeJpeg, DecodesColourAndGreyPictures) {
    const QImage colour = DecodeJpeg(TwoColourJpeg());
    ASSERT_EQ(colour.size(), QSize(16, 8));
    // Columns 2 and 13 lie well away from the colour edge at x = 8, where compression blends the
    // halves.
    EXPECT_TRUE(Near(colour.pixelColor(2, 4), Qt::red)) << colour.pixelColor(2, 4).name().toStdString();
    EXPECT_TRUE(Near(colour.pixelColor(13, 4), Qt::blue)) << colour.pixelColor(13, 4).name().toStdString();

    const QImage grey = DecodeJpeg(TwoColourJpeg(true));
    ASSERT_EQ(grey.size(), QSize(16, 8));
    const QColor left = grey.pixelColor(2, 4);
    EXPECT_EQ(left.red(), left.green());
    EXPECT_GT(left.red(), grey.pixelColor(13, 4).red()); // red is lighter than blue in grey
}

TEST(DecodeJpeg, RaisesOnBytesThatAreNoJpegInsteadOfEndingTheProgram) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&buffer, "PNG");
    const QByteArray jpeg = TwoColourJpeg();
    // A huge picture: only the start of a header that claims 60000 by 60000 pixels.
    QByteArray huge = jpeg;
    const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    // indexOf gives -1 when the marker is absent, so stop before writing at offsets built on it.
    ASSERT_GT(sof, 0);
    // After the two marker bytes come length (2), precision (1), height (2) and width (2), so
    // height starts at +5 and width at +7. High byte first, 0xEA60 is 60000.
    huge[sof + 5] = char(0xEA);
    huge[sof + 6] = char(0x60);
    huge[sof + 7] = char(0xEA);
    huge[sof + 8] = char(0x60);

    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("not a picture at all")},
        {"png", png},
        {"header cut short", jpeg.left(20)},
        {"huge", huge},
    };
    for (const auto& c : cases) {
        try {
            DecodeJpeg(c.bytes);
            ADD_FAILURE() << c.name << ": decoded";
        } catch (const std::runtime_error& e) {
            // rfind from position 0 can match only at the start, making this a prefix test; the
            // detail after it is left open.
            EXPECT_EQ(std::string(e.what()).rfind("Invalid JPEG picture: ", 0), 0u)
                << c.name << ": " << e.what();
        }
    }
}

TEST(LoadJpegFile, NamesTheFileThatCannotBeRead) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("none.jpg"));
    try {
        LoadJpegFile(missing);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file \"" + missing.toStdString() + "\".");
    }
}

} // namespace
