// The filters assistant's toolbar: paging both charts, saving the chart as a bitmap, printing it.
#include "FilterWindow.h"

#include "common/DriveModal.h"
#include "common/PreviewPrinting.h"
#include "conditions/TassistantfilterForm.h"
#include "metrics/ChartPicture.h"
#include "metrics/DistributionChart.h"
#include "metrics/PagedLineChart.h"
#include "support/SmallDisk.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace {

// Bar i is labelled with its index and has the value i + 1, so the first label on a page tells
// where that page starts and no bar is zero.
std::vector<DistributionBar> Bars(int n) {
    std::vector<DistributionBar> bars;
    for (int i = 0; i < n; ++i)
        bars.push_back({std::to_string(i), i + 1});
    return bars;
}

// A main window with an assistant window (not shown) whose chart shows `bars` bars.
struct ToolbarWindow {
    // The form gets the main window as its parent, so the window has to be set up first.
    explicit ToolbarWindow(int bars) : w(ShowFilterLottery(f, CountedDrawings(3))), form(&w) {
        form.resize(800, 600);
        form.Chart->ShowBars(Bars(bars), QStringLiteral("Odd (Position: 1)"));
    }
    // Members are initialised in the order they are declared: the fixture, the window taken from
    // it, then the form. They are destroyed the other way round, so the form goes before the
    // fixture that holds its parent. Keep this order.
    MainWindowFixture f;
    TfrmMaim& w;
    TassistantfilterForm form;
};

} // namespace

TEST(AssistantToolbar, PreAndNextPageBothChartsFiftyBarsAPage) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    TassistantfilterForm form(&w);
    // The second chart, the colour box and the undo button exist but are hidden. They still work:
    // below, the second chart is paged together with the first.
    EXPECT_TRUE(form.Chart2->isHidden());
    EXPECT_TRUE(form.Label7->isHidden());
    EXPECT_TRUE(form.RzColorComboBox1->isHidden());
    EXPECT_TRUE(form.BtnUndo->isHidden());
    // Fifty bars fill a page exactly and open no empty second one. 51 leave a single bar on page
    // 2, and 180 make three full pages and one of 30.
    const struct {
        int bars;
        int pages;
        int lastPageBars;
    } cases[] = {{50, 1, 50}, {51, 2, 1}, {180, 4, 30}};
    for (const auto& c : cases) {
        form.Chart->ShowBars(Bars(c.bars), QStringLiteral("t"));
        form.Chart2->ShowPoints(std::vector<double>(static_cast<std::size_t>(c.bars), 1.0));
        form.BtnLeft->click(); // on page 1: nothing changes
        EXPECT_EQ(form.Chart->Paging().Page(), 0);
        EXPECT_EQ(form.Chart->BarLabels().front(), QStringLiteral("0"));
        // This makes two clicks more than the last page needs: for 180 bars five clicks, where
        // three reach page index 3.
        for (int page = 1; page < c.pages + 2; ++page)
            form.BtnRight->click(); // past the last page: nothing changes
        EXPECT_EQ(form.Chart->Paging().Page(), c.pages - 1) << c.bars;
        EXPECT_EQ(form.Chart2->Paging().Page(), c.pages - 1) << c.bars;
        EXPECT_EQ(form.Chart->BarLabels().size(), c.lastPageBars) << c.bars;
        // The last page starts at a multiple of 50: with 180 bars its first label is "150".
        EXPECT_EQ(form.Chart->BarLabels().front(), QString::number((c.pages - 1) * 50));
        EXPECT_EQ(form.Chart2->Series()->count(), c.lastPageBars);
        form.BtnLeft->click();
        // With one page there is nothing to go back to, so the expected index is held at 0.
        EXPECT_EQ(form.Chart->Paging().Page(), std::max(0, c.pages - 2));
        form.Chart->ShowBars(Bars(c.bars), QStringLiteral("t")); // new bars: page 1
        EXPECT_EQ(form.Chart->Paging().Page(), 0);
    }
}

TEST(AssistantToolbar, SavedNamesEndInBmpAndReplacingIsAsked) {
    ToolbarWindow t(3);
    MainWindowFixture& f = t.f;
    TassistantfilterForm& form = t.form;
    // The ending is compared with its case: "pic.Bmp" is kept, but "chart.bmp" does not count as
    // having the ending and gets a second one. The three written names differ, so none of these
    // saves asks about replacing.
    const struct {
        const char *chosen, *written;
    } cases[] = {{"chart", "chart.Bmp"}, {"pic.Bmp", "pic.Bmp"}, {"chart.bmp", "chart.bmp.Bmp"}};
    for (const auto& c : cases) {
        // The file name is queued before the click, because the save dialog takes its answer from
        // the queue while the click is being handled.
        f.messages().queueFile(f.dir().file(QLatin1String(c.chosen)));
        form.BtnSave->click();
        EXPECT_EQ(f.messages().fileDialogs().back().filter, QStringLiteral("Bitmap file (*.Bmp)"));
        // The format is given explicitly, so the load succeeds only if the content really is a
        // bitmap, whatever the file is called.
        const QImage saved(f.dir().file(QLatin1String(c.written)), "BMP");
        EXPECT_FALSE(saved.isNull()) << c.written;
        EXPECT_EQ(saved.size(), form.Chart->size()) << c.written;
    }
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();

    WriteBytes(f.dir().file(QStringLiteral("old.Bmp")), "old bytes");
    // The name is chosen without its ending, yet the question is asked: the check for an existing
    // file has to use the completed name, old.Bmp.
    f.messages().queueFile(f.dir().file(QStringLiteral("old")));
    f.messages().queueAnswer(mrNo);
    form.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("File exists replace it? "));
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Replace?"));
    EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(f.messages().boxes()[0].buttons, MsgButtons::YesNo);
    // After No, the file must still hold its old bytes.
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("old.Bmp"))), "old bytes");

    f.messages().queueFile(f.dir().file(QStringLiteral("old.Bmp")));
    f.messages().queueAnswer(mrYes);
    form.BtnSave->click();
    // "old bytes" is no bitmap, so a successful load proves that Yes replaced the content.
    EXPECT_FALSE(QImage(f.dir().file(QStringLiteral("old.Bmp")), "BMP").isNull());
}

TEST(AssistantToolbar, AFailedSaveIsReportedAndTheOldFileStays) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    TassistantfilterForm form(&w);
    // The folder is never created, so the save has to fail and must not make the folder itself.
    const QString target = f.dir().file(QStringLiteral("missing/chart.Bmp"));
    f.messages().queueFile(target);
    form.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("The folder %1 does not exist: chart.Bmp could not be saved. No file was made.")
                  .arg(f.dir().file(QStringLiteral("missing"))));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(AssistantToolbar, APrintedPictureKeepsItsProportionsCentredInItsRectangle) {
    // A QRect built from two points includes both of them: 799 - 200 + 1 = 600 across and 1199 -
    // 500 + 1 = 700 down.
    const QRect within(QPoint(200, 500), QPoint(799, 1199)); // 600 x 700
    // First row traced: 800x600 is scaled by 600 / 800 = 0.75 to 600x450, and the spare 250 rows
    // are halved, so the top is 500 + 125 = 625. In the second row the height already fits, and
    // 300 spare columns move the left edge to 350.
    const struct {
        QSize picture;
        QRect fitted;
    } cases[] = {
        {{800, 600}, QRect(200, 625, 600, 450)}, // wider: the whole width, centred down
        {{300, 700}, QRect(350, 500, 300, 700)}, // taller: the whole height, centred across
        {{600, 700}, within},                    // the same proportions: the whole rectangle
        {{60, 70}, within},                      // smaller: enlarged
        {{0, 100}, QRect()},                     // nothing to draw
    };
    for (const auto& c : cases) {
        const QRect fitted = FittedRect(c.picture, within);
        EXPECT_EQ(fitted, c.fitted) << c.picture.width() << "x" << c.picture.height();
        // An empty picture gives an empty rectangle, and the ratios below would divide by zero.
        if (!fitted.isEmpty()) {
            EXPECT_TRUE(within.contains(fitted));
            // The sides are whole pixels, so the proportions can only agree nearly.
            EXPECT_NEAR(double(fitted.width()) / fitted.height(),
                        double(c.picture.width()) / c.picture.height(), 0.01);
        }
    }
}

TEST(AssistantToolbar, ThePrintedChartLiesInTheMiddleOfThePageInItsProportions) {
    ToolbarWindow t(5);
    TassistantfilterForm& form = t.form;
    // A black background with square corners and no shadow gives the printed chart a sharp edge
    // that can be measured on the white page.
    form.Chart->chart()->setBackgroundBrush(Qt::black);
    form.Chart->chart()->setBackgroundRoundness(0);
    form.Chart->chart()->setDropShadowEnabled(false);
    form.show();
    // A few rounds of events let the shown window finish its layout, so that the chart has its
    // real size before it is painted and measured.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const QSize page(1000, 1500);
    // On this page 200 pixels stay free on the left and on the right, 500 above and 300 below.
    EXPECT_EQ(ChartPrintRect(page), QRect(QPoint(200, 500), QPoint(799, 1199)));
    QImage image(page, QImage::Format_RGB32);
    // White is the page colour, so every pixel that is not pure white counts as ink below.
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        PaintChartPage(painter, page, form.Chart);
    }
    // The expected place is worked out from the chart's viewport, not from the whole widget with
    // its frame.
    const QRect inside = FittedRect(form.Chart->viewport()->size(), ChartPrintRect(page));
    ASSERT_TRUE(ChartPrintRect(page).contains(inside));
    int inkInside = 0, inkOutside = 0;
    QRect inked;
    // Every third pixel each way is about 167,000 samples instead of 1.5 million.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                // The conditional yields the counter itself, not a copy, so the increment reaches
                // whichever one was chosen.
                ++(inside.contains(x, y) ? inkInside : inkOutside);
                // Grows the box around all the ink found; uniting with the initial null rectangle
                // simply gives the first pixel.
                inked |= QRect(x, y, 1, 1);
            }
    EXPECT_GT(inkInside, 0);
    EXPECT_EQ(inkOutside, 0);
    // The chart's black background is drawn in the chart's own proportions, centred: not
    // stretched over the page's rectangle.
    EXPECT_LE((inked.center() - inside.center()).manhattanLength(), 6);
    // (sampled every third pixel, so the measured proportion is only near the drawn one)
    EXPECT_NEAR(double(inked.width()) / inked.height(), double(inside.width()) / inside.height(), 0.06);
    // A chart drawn far too small would still pass the checks on centre and proportions; this one
    // catches it.
    EXPECT_GE(inked.width(), inside.width() * 9 / 10);
}

TEST(AssistantToolbar, PrintShowsThePreviewAndLeavesNoWaitCursor) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    TassistantfilterForm form(&w);
    bool previewed = false;
    QSize size, screen;
    // Set up before the click: the click does not return while the preview is open, so the preview
    // has to be examined and closed from inside.
    WhenModal(
        [&](QWidget* dialog) {
            previewed = dialog->objectName() == QLatin1String("PrintPreview");
            // Sizes are copied out here, because the dialog cannot be relied on once the click has
            // returned.
            size = dialog->size();
            screen = dialog->screen()->availableGeometry().size();
            // Closes the preview without printing and lets the click return.
            qobject_cast<QDialog*>(dialog)->reject();
        },
        "the print preview");
    form.BtnPrint->click();
    EXPECT_TRUE(previewed);
    // A page large enough to read, on the screen.
    EXPECT_GE(size.width(), screen.width() * 3 / 4);
    EXPECT_GE(size.height(), screen.height() * 3 / 4);
    EXPECT_LE(size.width(), screen.width());
    EXPECT_LE(size.height(), screen.height());
    // No override cursor may be left on the application once the preview is closed.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The chart printed from its preview by Ctrl+P to a PDF file on a full disk: the older file stays
// as it was, one box says so; with room again the next print from the window is whole.
TEST(AssistantToolbar, PrintToAFileOnAFullDiskKeepsTheOlderFile) {
    ToolbarWindow t(30);
    const QString folder = t.f.dir().file(QStringLiteral("Disk"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString pdf = folder + QStringLiteral("/chart.pdf");
    const std::string older = "%PDF-1.4 an older chart\n";
    WriteBytes(pdf, older);
    SmallDisk disk(folder, 256);
    // Without the mount the folder lies on the ordinary disk, where the failure below could not be
    // provoked, so the test is skipped instead of failed.
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    disk.Fill();
    PreviewPrint full;
    // Arranged before the click, which opens the preview. `full` is filled in while the click runs
    // and is read only afterwards.
    PrintFromNextPreview(pdf, full);
    t.form.BtnPrint->click();
    EXPECT_EQ(full.preview, QStringLiteral("PrintPreview"));
    EXPECT_TRUE(full.dialogShown);
    // After a failed print the preview stays open, so the user can try again; the successful print
    // further down closes it.
    EXPECT_FALSE(full.previewClosed);
    EXPECT_EQ(
        t.f.messages().texts(),
        QStringLiteral("The disk that holds %1 is full: the print to \"chart.pdf\" could not be saved. The "
                       "older file \"chart.pdf\" was left as it was. Make room on that disk, then try again.")
            .arg(folder));
    EXPECT_EQ(ReadBytes(pdf), older);
    // Hidden files are listed too, so a scratch file whose name starts with a dot would also be
    // noticed. The .fill file is what takes up the room on the disk.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral(".fill"), QStringLiteral("chart.pdf")}))
        << "no scratch file left";

    // Drops the report of the failed print, so that the empty text expected below speaks for the
    // second print alone.
    t.f.messages().clear();
    QFile::remove(folder + QStringLiteral("/.fill"));
    PreviewPrint room;
    PrintFromNextPreview(pdf, room);
    t.form.BtnPrint->click();
    EXPECT_TRUE(room.previewClosed);
    EXPECT_EQ(t.f.messages().texts(), QString());
    const std::string bytes = ReadBytes(pdf);
    // Searching backwards from position 0 can match only at the very start of the file.
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    // The end marker has to lie in the last eight bytes; a file cut short would lack it.
    EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos) << "the file is whole";
}

TEST(AssistantToolbar, TheHiddenColourBoxPaintsTheBackgroundsAndUndoMakesThemWhite) {
    ToolbarWindow t(3);
    TassistantfilterForm& form = t.form;
    // Chosen by name, so the test does not depend on where yellow stands in the list.
    form.RzColorComboBox1->setCurrentIndex(form.RzColorComboBox1->findText(QStringLiteral("yellow")));
    EXPECT_EQ(form.Chart->chart()->backgroundBrush().color(), QColor(Qt::yellow));
    // The colour goes to the grids as well as to the charts. The checks after undo look at the
    // other chart and the other grid, so between them both of each are covered.
    EXPECT_EQ(form.DBGridEhdrawings->palette().color(QPalette::Base), QColor(Qt::yellow));
    form.BtnUndo->click();
    EXPECT_EQ(form.Chart2->chart()->backgroundBrush().color(), QColor(Qt::white));
    EXPECT_EQ(form.DBGridEhFBase->palette().color(QPalette::Base), QColor(Qt::white));
    // Undo moves the box to another entry as well as repainting, so yellow does not stay selected
    // over white backgrounds.
    EXPECT_EQ(form.RzColorComboBox1->currentIndex(), 16);
    EXPECT_EQ(form.Chart->chart()->backgroundBrush().color(), QColor(Qt::white));
}
