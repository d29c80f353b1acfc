// The "Formate Export..." window and its commands, driven headless.
#include "tickets/TicketsWindowFixture.h"

#include "ReportWindows.h"
#include "reports/TforexpForm.h"

#include <QAction>
#include <QDir>
#include <QListWidget>

namespace {

// Drives the export window from its menu item and its button, and compares the files it writes
// byte for byte. ExportWindow writes a store of two tickets, loads the lottery and then puts the
// tickets on view, so the window has something to export. Its Open runs a test's step on the form
// and also hands over a click on RzBitBtn3.
struct ExportWindow {
    ExportWindow() {
        WriteBytes(StorePath(f), StoreOf({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}}));
        ShowTestLottery(f, 49, 6);
        f.window().ShowNewTicketStore();
    }
    void Open(const char* opener, const std::function<void(TforexpForm&)>& step) {
        OpenReportWindow<TforexpForm>(f, opener, step, [](TforexpForm& form) { form.RzBitBtn3->click(); });
    }
    MainWindowFixture f;
};

TEST(ForexpForm, ExportsInTheChosenLayoutAndStartsOnTheFirstEachTime) {
    ExportWindow w;
    const QString target = w.f.dir().file(QStringLiteral("lines"));
    // The name queued below has no extension, so the export goes to this file and has to replace
    // its text.
    WriteBytes(target + QStringLiteral(".txt"), "an older export");
    w.Open("FormateExport1", [&](TforexpForm& form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Formate Export..."));
        EXPECT_EQ(form.RzListBox->count(), 4);
        EXPECT_EQ(form.RzListBox->currentRow(), 0);
        EXPECT_EQ(form.focusWidget(), form.RzListBox);
        // The last of the four layouts numbers the lines and joins the numbers with dashes.
        form.RzListBox->setCurrentRow(3);
        w.f.messages().queueFile(target);
        form.RzBitBtn2->click();
        EXPECT_TRUE(form.isVisible()) << "the window stays open for another export";
    });
    // Replaced without a question, and no message when done.
    EXPECT_TRUE(w.f.messages().boxes().empty()) << w.f.messages().texts().toStdString();
    ASSERT_EQ(w.f.messages().fileDialogs().size(), 1u);
    EXPECT_EQ(w.f.messages().fileDialogs()[0].filter, QStringLiteral("Txt File(*.txt)"));
    EXPECT_EQ(ReadBytes(target + QStringLiteral(".txt")), "1. 01-02-03-04-05-06\r\n2. 07-08-09-10-11-12\r\n");

    w.Open("RzBitBtn9", [&](TforexpForm& form) {
        // Row 3 was chosen in the showing before, so row 0 here proves that the choice is not
        // kept.
        EXPECT_EQ(form.RzListBox->currentRow(), 0);
        // A name that already ends in .Txt is taken as it is, without a second extension.
        w.f.messages().queueFile(target + QStringLiteral(".Txt"));
        form.RzBitBtn2->click();
    });
    EXPECT_EQ(ReadBytes(target + QStringLiteral(".Txt")), "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
}

TEST(ForexpForm, CancelWritesNothing) {
    ExportWindow w;
    // Both folders are listed once the fixture has written its own files, so only what the export
    // adds could differ.
    const QStringList before = QDir(w.f.dir().path()).entryList(QDir::Files);
    const QStringList lottery = QDir(w.f.dir().file(QStringLiteral("Test"))).entryList(QDir::Files);
    // No file name is queued, so the file dialog ends without one.
    w.Open("FormateExport1", [&](TforexpForm& form) { form.RzBitBtn2->click(); });
    EXPECT_EQ(QDir(w.f.dir().path()).entryList(QDir::Files), before);
    EXPECT_EQ(QDir(w.f.dir().file(QStringLiteral("Test"))).entryList(QDir::Files), lottery);
}

} // namespace
