/*
 * Runs the splash window against program folders prepared in different states. The splash takes
 * its two texts from Current_Set.ini and its picture from ballcasterxp.jpg, so each test sets up
 * the folder and the recorders before it creates the window. The remaining tests cover clicks on
 * the picture and on the web address, and OpenWebAddress on its own.
 */
#include "common/Tfrmflash.h"
#include "WindowDriving.h"
#include "common/JpegImage.h"
#include "common/ShellOpen.h"
#include "support/MessageLog.h"
#include "support/TestProgramDir.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

// Goes through DecodeJpeg and ends in RGB32, the format Shown() also returns, so the two images
// can be compared pixel by pixel.
QImage DesignPicture() {
    QFile resource(QStringLiteral(":/splash/design.jpg"));
    EXPECT_TRUE(resource.open(QIODevice::ReadOnly));
    return DecodeJpeg(resource.readAll()).convertToFormat(QImage::Format_RGB32);
}

// 16 by 8 pixels, red on the left, blue on the right.
std::string FixtureJpeg() {
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // JPEG is lossy even at quality 95, so tests may only expect colours close to pure red and
    // blue.
    image.save(&buffer, "JPG", 95);
    return bytes.toStdString();
}

QImage Shown(QLabel* image) {
    return image->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Files in the program folder must be written before this call, as the splash has its texts and
// picture when it returns. Delete-on-close is turned off because a closed window would otherwise
// be deleted a second time by the unique_ptr.
std::unique_ptr<Tfrmflash> ShowSplash() {
    auto splash = std::make_unique<Tfrmflash>();
    splash->setAttribute(Qt::WA_DeleteOnClose, false); // the test owns it
    splash->show();
    return splash;
}

// Missing writes no file at all, whereas Empty writes one of zero bytes; the two lead to different
// messages.
enum class Picture { Missing, Fixture, Garbage, Empty };

struct SplashCase {
    const char* name;
    // No value means no settings file, which keeps the design texts; a file that lacks the keys
    // empties the labels instead.
    std::optional<std::string> settings; // Current_Set.ini of the program folder
    Picture picture;
    QString webAddress;
    QString programName;
    bool fixtureShown;         // else the design picture stays
    const char* errorFragment; // expected text in the one message box, or none
};

// The first case pairs absent settings with a broken picture: since no message may appear, it
// shows that the picture is not even read. In the failing cases the texts are still expected, so a
// bad picture must not stop the labels from being filled.
const SplashCase kSplashCases[] = {
    {"NoSettingsKeepsTheDesignAndReadsNoPicture", std::nullopt, Picture::Garbage, QString(),
     QStringLiteral("Ballcaster XP 2012"), false, nullptr},
    {"SettingsGiveTheTextsAndThePicture",
     "[LotteryParam]\r\nProgramName=Lotto Helper\r\nWebsiteurl=http://lotto.example.org\r\n",
     Picture::Fixture, QStringLiteral("http://lotto.example.org"), QStringLiteral("Lotto Helper"), true,
     nullptr},
    {"MissingKeysGiveEmptyTexts", "[LotteryParam]\r\nMailtourl=a@b.org\r\n", Picture::Fixture, QString(),
     QString(), true, nullptr},
    {"EmptyValuesGiveEmptyTexts", "[LotteryParam]\r\nProgramName=\r\nWebsiteurl=\r\n", Picture::Fixture,
     QString(), QString(), true, nullptr},
    {"MissingPictureIsReportedAfterTheTexts",
     "[LotteryParam]\r\nProgramName=P\r\nWebsiteurl=http://w.example\r\n", Picture::Missing,
     QStringLiteral("http://w.example"), QStringLiteral("P"), false, "Cannot open file"},
    {"BrokenPictureIsReportedAndTheDesignStays", "[LotteryParam]\r\nProgramName=P\r\n", Picture::Garbage,
     QString(), QStringLiteral("P"), false, "Invalid JPEG picture"},
    {"EmptyPictureIsReportedAndTheDesignStays", "[LotteryParam]\r\nProgramName=P\r\n", Picture::Empty,
     QString(), QStringLiteral("P"), false, "Invalid JPEG picture"},
};

void PrintTo(const SplashCase& c, std::ostream* os) {
    *os << c.name;
}

class SplashShow : public ::testing::TestWithParam<SplashCase> {};

TEST_P(SplashShow, FillsLabelsAndPicture) {
    const SplashCase& c = GetParam();
    TestProgramDir dir(false);
    if (c.settings)
        WriteBytes(dir.file(QStringLiteral("Current_Set.ini")), *c.settings);
    const QString picture = dir.file(QStringLiteral("ballcasterxp.jpg"));
    if (c.picture == Picture::Fixture)
        WriteBytes(picture, FixtureJpeg());
    else if (c.picture == Picture::Garbage)
        WriteBytes(picture, "GIF89a not a jpeg");
    else if (c.picture == Picture::Empty)
        WriteBytes(picture, "");
    // Has to exist before the splash is shown, because a picture error is reported during that
    // call.
    MessageLog log;

    auto splash = ShowSplash();

    EXPECT_EQ(Find<QLabel>(splash.get(), "LMDLabel2")->text(), c.webAddress);
    EXPECT_EQ(Find<QLabel>(splash.get(), "LMDLabel1")->text(), c.programName);
    const QImage shown = Shown(Find<QLabel>(splash.get(), "Image1"));
    if (c.fixtureShown) {
        // Fatal on purpose: the pixels read next must lie inside the image.
        ASSERT_EQ(shown.size(), QSize(16, 8));
        // Columns 2 and 13 lie well away from the colour edge between columns 7 and 8, where
        // compression may blend the two; the threshold of 200 allows for the remaining loss.
        EXPECT_GT(QColor(shown.pixel(2, 4)).red(), 200);
        EXPECT_GT(QColor(shown.pixel(13, 4)).blue(), 200);
    } else {
        EXPECT_TRUE(shown == DesignPicture());
    }
    if (c.errorFragment) {
        // Stops here unless there is exactly one box, since boxes()[0] is read next.
        ASSERT_EQ(log.boxes().size(), 1u) << log.texts().toStdString();
        EXPECT_TRUE(log.boxes()[0].text.contains(QLatin1String(c.errorFragment)))
            << log.texts().toStdString();
        EXPECT_TRUE(log.boxes()[0].text.contains(QLatin1String("ballcasterxp.jpg")));
    } else {
        EXPECT_TRUE(log.boxes().empty()) << log.texts().toStdString();
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Folders, SplashShow, ::testing::ValuesIn(kSplashCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Splash, ShowsTheShippedTemplateAndPicture) {
    TestProgramDir dir;
    MessageLog log;
    auto splash = ShowSplash();
    EXPECT_EQ(splash->LMDLabel1->text(), QStringLiteral("Ballcaster XP 2012"));
    // Picture and label have the same size, so the picture is shown unscaled.
    EXPECT_EQ(Shown(splash->Image1).size(), QSize(442, 296));
    EXPECT_TRUE(log.boxes().empty()) << log.texts().toStdString();
    EXPECT_EQ(splash->Image1->geometry().size(), QSize(442, 296));
    EXPECT_EQ(splash->LMDLabel2->pos(), QPoint(216, 220));
    EXPECT_EQ(splash->LMDLabel1->pos(), QPoint(216, 241));
}

TEST(Splash, ClickingThePictureClosesAndFreesTheWindow) {
    TestProgramDir dir;
    MessageLog log;
    // No unique_ptr here: the window must delete itself on closing, and the global frmflash turns
    // null once that has happened.
    frmflash = new Tfrmflash;
    frmflash->show();
    ClickWidget(Find<QLabel>(frmflash, "Image1"));
    // Closing only schedules the deletion; without this step the pointer would still be set at the
    // check.
    RunDeferredDeletes();
    EXPECT_TRUE(frmflash.isNull());
}

TEST(Splash, WebAddressClickOpensOnlyWebAddresses) {
    const struct {
        const char* address;
        QString opened; // "" when nothing may be opened
    } cases[] = {
        {"http://lotto.example.org", QStringLiteral("http://lotto.example.org")},
        {"/usr/bin/xterm", QString()},
        {"file:///etc/passwd", QString()},
    };
    for (const auto& c : cases) {
        TestProgramDir dir(false);
        WriteBytes(dir.file(QStringLiteral("Current_Set.ini")),
                   std::string("[LotteryParam]\r\nWebsiteurl=") + c.address + "\r\n");
        MessageLog log;
        OpenedUrls desktop;
        auto splash = ShowSplash();
        // Unlike a click on the picture, this one leaves the splash open, whether or not the
        // address is accepted.
        ClickWidget(Find<QLabel>(splash.get(), "LMDLabel2"));
        EXPECT_EQ(desktop.urls, c.opened.isEmpty() ? QStringList() : QStringList{c.opened}) << c.address;
        EXPECT_TRUE(splash->isVisible());
    }
}

TEST(OpenWebAddress, OpensAbsoluteHttpAndHttpsAddressesOnly) {
    const struct {
        const char* text;
        const char* opened; // nullptr when nothing may be opened
    } cases[] = {
        {"http://www.example.org/", "http://www.example.org/"},
        {"https://example.org/page?x=1", "https://example.org/page?x=1"},
        {"  https://example.org  ", "https://example.org"},
        {"HTTP://EXAMPLE.ORG", "http://example.org"},
        {"", nullptr},
        {"www.example.org", nullptr},
        {"file:///etc/passwd", nullptr},
        {"/bin/sh", nullptr},
        {"javascript:alert(1)", nullptr},
        {"ftp://example.org/", nullptr},
        {"http://", nullptr},
        {"http:example.org", nullptr},
    };
    for (const auto& c : cases) {
        OpenedUrls desktop;
        // The return value must agree with what was opened: true exactly when an address went out.
        EXPECT_EQ(OpenWebAddress(QString::fromUtf8(c.text)), c.opened != nullptr) << c.text;
        EXPECT_EQ(desktop.urls, c.opened ? QStringList{QString::fromUtf8(c.opened)} : QStringList())
            << c.text;
    }
}

} // namespace
