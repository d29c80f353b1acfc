// The "Print to Paper" window and its commands, driven headless.
#include "support/FileCalls.h"
#include "support/SmallDisk.h"
#include "tickets/TicketsWindowFixture.h"

#include "ReportWindows.h"
#include "common/PreviewPrinting.h"
#include "common/TprogresForm.h"
#include "platform/IniFile.h"
#include "reports/PrintFile.h"
#include "reports/TprintForm.h"
#include "tickets/TicketLines.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace {

struct PrintWindow {
    explicit PrintWindow(const std::string& store = StoreOf({{1, 2, 3, 4, 5, 6}, {7, 8, 9, 10, 11, 12}})) {
        WriteBytes(StorePath(f), store);
        ShowTestLottery(f, 49, 6);
        f.window().ShowNewTicketStore();
    }
    void Open(const std::function<void(TprintForm&)>& step, const char* opener = "PrintTickets2") {
        OpenReportWindow<TprintForm>(f, opener, step, [](TprintForm& form) { form.BitBtnOk->click(); });
    }
    QString Lottery(const char* name) { return f.dir().file(QStringLiteral("Test/") + QLatin1String(name)); }
    QString Settings() { return f.dir().file(QStringLiteral("Print_Set.ini")); }
    MainWindowFixture f;
};

const char* const kKeys[] = {"ComboBox1", "ComboBox2", "RzEdit1", "CheckBox1", "CheckBox4", "CheckBox3"};

TEST(PrintForm, DefaultsWithoutSettingsAndTheSixKeysAfterClosing) {
    PrintWindow w;
    QFile::remove(w.Settings());
    for (const char* opener : {"PrintTickets2", "PrintTickets1", "RzBitBtn3"}) {
        QFile::remove(w.Settings());
        w.Open(
            [&](TprintForm& form) {
                EXPECT_EQ(form.windowTitle(), QStringLiteral("Print to Paper"));
                EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("1"));
                EXPECT_TRUE(form.CheckBox1->isChecked());
                EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("5"));
                EXPECT_TRUE(form.ComboBox2->isEnabled());
                EXPECT_TRUE(form.CheckBox4->isChecked());
                EXPECT_TRUE(form.CheckBox3->isChecked());
                EXPECT_EQ(form.RzEdit1->text(),
                          QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
                form.ComboBox1->setCurrentIndex(2);
                form.CheckBox1->click();
                EXPECT_FALSE(form.ComboBox2->isEnabled());
                form.InstalledPrinters = [] { return QStringList{QStringLiteral("Test")}; };
                form.printer->setOutputFormat(QPrinter::PdfFormat);
                form.printer->setOutputFileName(w.f.dir().file(QStringLiteral("out.pdf")));
                form.RzBitBtn2->click();
                EXPECT_TRUE(QFile::exists(w.Lottery("Tickets_Print.Txt")));
                EXPECT_TRUE(QFile::exists(w.Lottery("tmp_print.Txt")));
            },
            opener);
        EXPECT_FALSE(QFile::exists(w.Lottery("Tickets_Print.Txt"))) << opener;
        EXPECT_FALSE(QFile::exists(w.Lottery("tmp_print.Txt"))) << opener;
        IniFile ini(w.Settings());
        EXPECT_EQ(ini.ReadSection(QStringLiteral("Print_Set")).size(), 6) << opener;
        for (const char* key : kKeys)
            EXPECT_TRUE(ini.ValueExists(QStringLiteral("Print_Set"), QLatin1String(key))) << key;
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Print_Set"), QStringLiteral("ComboBox1"), -1), 2);
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Print_Set"), QStringLiteral("CheckBox1"), -1), 0);
        EXPECT_GT(QFileInfo(w.f.dir().file(QStringLiteral("out.pdf"))).size(), 0) << opener;
    }
}

TEST(PrintForm, StoredSettingsApplyAndIndexesOutsideTheListsGiveTheDefaults) {
    PrintWindow w;
    WriteBytes(w.Settings(), "[Print_Set]\r\nComboBox1=40\r\nComboBox2=-3\r\nRzEdit1=old\r\nCheckBox1=0\r\n"
                             "CheckBox4=1\r\n");
    w.Open([&](TprintForm& form) {
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("1"));
        EXPECT_EQ(form.ComboBox2->currentText(), QStringLiteral("5"));
        EXPECT_FALSE(form.CheckBox1->isChecked());
        EXPECT_FALSE(form.ComboBox2->isEnabled());
        EXPECT_TRUE(form.CheckBox4->isChecked());
        EXPECT_FALSE(form.CheckBox3->isChecked()) << "a missing key clears its box";
        EXPECT_NE(form.RzEdit1->text(), QStringLiteral("old"));
        // The build works with the defaults.
        form.CheckBox4->setChecked(false);
        form.InstalledPrinters = [] { return QStringList{QStringLiteral("Test")}; };
        form.printer->setOutputFormat(QPrinter::PdfFormat);
        form.printer->setOutputFileName(w.f.dir().file(QStringLiteral("out.pdf")));
        form.RzBitBtn2->click();
        EXPECT_EQ(ReadBytes(w.Lottery("Tickets_Print.Txt")),
                  "\r\n    1. 01 02 03 04 05 06   \r\n    2. 07 08 09 10 11 12   \r\n");
    });
    EXPECT_TRUE(w.f.messages().boxes().empty()) << w.f.messages().texts().toStdString();
}

TEST(PrintForm, WithoutAPrinterNothingIsBuilt) {
    PrintWindow w;
    w.Open([&](TprintForm& form) {
        form.InstalledPrinters = [] { return QStringList(); };
        form.RzBitBtn2->click();
        EXPECT_FALSE(QFile::exists(w.Lottery("Tickets_Print.Txt")));
        // "Select Printer" set to write a file: that is printed, installed printers or not.
        form.printer->setOutputFormat(QPrinter::PdfFormat);
        form.printer->setOutputFileName(w.f.dir().file(QStringLiteral("out.pdf")));
        form.RzBitBtn2->click();
        EXPECT_TRUE(QFile::exists(w.Lottery("Tickets_Print.Txt")));
        EXPECT_GT(QFileInfo(w.f.dir().file(QStringLiteral("out.pdf"))).size(), 0);
    });
    ASSERT_EQ(w.f.messages().boxes().size(), 1u);
    EXPECT_EQ(w.f.messages().boxes()[0].text, QStringLiteral("Please install the printer!"));
    EXPECT_EQ(w.f.messages().boxes()[0].caption, QStringLiteral("Error!"));
    EXPECT_EQ(w.f.messages().boxes()[0].icon, MsgIcon::Error);
}

// Preview hands the file to the desktop's program for text files; without one a message names it.
TEST(PrintForm, PreviewHandsTheFileToTheDesktop) {
    for (const bool taken : {true, false}) {
        PrintWindow w;
        w.Open([&](TprintForm& form) {
            form.RzEdit1->setText(QStringLiteral("Week 50"));
            QStringList opened;
            form.OpenFile = [&](const QString& path) {
                opened << path;
                const std::string bytes = ReadBytes(path);
                EXPECT_EQ(bytes.substr(0, 22), "\r\n           Week 50\r\n");
                EXPECT_NE(bytes.find(std::string(24, ' ') + "Print datetime\xA3\xBA"), std::string::npos);
                return taken;
            };
            form.RzBitBtn1->click();
            EXPECT_EQ(opened, QStringList{w.Lottery("Tickets_Print.Txt")});
        });
        if (taken) {
            EXPECT_TRUE(w.f.messages().boxes().empty()) << w.f.messages().texts().toStdString();
            continue;
        }
        ASSERT_EQ(w.f.messages().boxes().size(), 1u);
        EXPECT_EQ(w.f.messages().boxes()[0].text,
                  QStringLiteral("There is no program on this desktop to show text files. The tickets laid "
                                 "out for printing are in the file \"%1\" until this window is closed.")
                      .arg(w.Lottery("Tickets_Print.Txt")));
        EXPECT_EQ(w.f.messages().boxes()[0].caption, QStringLiteral("Information"));
    }
}

// The pages of a PDF file.
int PdfPages(const QString& path) {
    const std::string bytes = ReadBytes(path);
    int pages = 0;
    for (auto at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
        if (bytes.compare(at, 12, "/Type /Pages") != 0)
            ++pages;
    return pages;
}

// The files of a folder, hidden ones included, but for the settings that closing the window writes.
QStringList FilesIn(const QString& folder) {
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral("Print_Set.ini"));
    return files;
}

// Print sends the pages one after the other under a progress window that moves with them; its
// close box does not stop the job, its Abort (or Escape) does, after the page on hand. A file is
// put in place only once every page is in it: an aborted print leaves none, and an older file of
// that name as it was.
TEST(PrintForm, PrintSendsThePagesOneByOneAndAbortStopsThem) {
    std::vector<std::vector<int>> tickets(400, std::vector<int>{1, 2, 3, 4, 5, 6});
    const struct {
        int stopAt; // 0: printed to the end; 2: Abort at page 2; 3: Escape at page 3
        bool older; // a file of that name is there before
    } cases[] = {{0, false}, {0, true}, {2, false}, {2, true}, {3, true}};
    for (const auto& c : cases) {
        PrintWindow w(StoreOf(tickets));
        const QString pdf = w.f.dir().file(QStringLiteral("out.pdf"));
        const std::string older = "%PDF-1.4 an older print\n";
        if (c.older)
            WriteBytes(pdf, older);
        const QStringList filesBefore = FilesIn(w.f.dir().path());
        std::vector<int> seen; // the bar, each time the program handled its events
        int pages = 0;
        w.Open([&](TprintForm& form) {
            form.CheckBox1->setChecked(false);
            form.CheckBox3->setChecked(false);
            form.CheckBox4->setChecked(false);
            form.InstalledPrinters = [] { return QStringList{QStringLiteral("Test")}; };
            form.printer->setOutputFormat(QPrinter::PdfFormat);
            form.printer->setOutputFileName(pdf);
            QTimer timer;
            timer.setInterval(0);
            QObject::connect(&timer, &QTimer::timeout, [&] {
                // (The pages' window, not the one of the laying out before them.)
                if (progresForm.isNull() || progresForm->Label->text() != QStringLiteral("Please wait ..."))
                    return;
                const int position = progresForm->ProgressBar->value();
                if (!seen.empty() && seen.back() == position)
                    return;
                seen.push_back(position);
                pages = progresForm->ProgressBar->maximum();
                EXPECT_FALSE(progresForm->close());
                if (position == c.stopAt && c.stopAt == 2)
                    Child<QPushButton>(progresForm, "BtnAbort")->click();
                if (position == c.stopAt && c.stopAt == 3) {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(progresForm, &escape);
                }
            });
            timer.start();
            form.RzBitBtn2->click();
            EXPECT_TRUE(progresForm.isNull());
            EXPECT_EQ(form.printer->outputFileName(), pdf) << "the printer still writes the chosen file";
            EXPECT_EQ(form.printer->outputFormat(), QPrinter::PdfFormat);
        });
        ASSERT_GE(pages, 5) << "a few pages of 401 lines";
        std::vector<int> expected;
        for (int page = 0; page <= (c.stopAt == 0 ? pages : c.stopAt); ++page)
            expected.push_back(page);
        EXPECT_EQ(seen, expected) << c.stopAt;
        if (c.stopAt == 0) {
            EXPECT_EQ(PdfPages(pdf), pages);
        } else if (c.older) {
            EXPECT_EQ(ReadBytes(pdf), older) << c.stopAt;
        } else {
            EXPECT_FALSE(QFile::exists(pdf)) << c.stopAt;
        }
        QStringList filesAfter = filesBefore;
        if (!c.older && c.stopAt == 0)
            filesAfter << QStringLiteral("out.pdf");
        filesAfter.sort();
        EXPECT_EQ(FilesIn(w.f.dir().path()), filesAfter) << c.stopAt << ": no scratch file left";
        EXPECT_TRUE(w.f.messages().boxes().empty()) << w.f.messages().texts().toStdString();
    }
}

// Print to a file on a disk without room: the older file of that name stays as it was, and the
// program says that the disk is full; no scratch file is left. Once there is room again, the next
// print from the same window is whole.
TEST(PrintForm, PrintToAFileOnAFullDiskKeepsTheOlderFileAndTheNextPrintIsWhole) {
    PrintWindow w(StoreOf(std::vector<std::vector<int>>(400, std::vector<int>{1, 2, 3, 4, 5, 6})));
    const QString folder = w.f.dir().file(QStringLiteral("Disk"));
    const QString pdf = folder + QStringLiteral("/out.pdf");
    const std::string older = "%PDF-1.4 an older print\n";
    WriteBytes(pdf, older);
    SmallDisk disk(folder, 256);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    disk.Fill();
    w.Open([&](TprintForm& form) {
        form.printer->setOutputFormat(QPrinter::PdfFormat);
        form.printer->setOutputFileName(pdf);
        form.RzBitBtn2->click();
        EXPECT_EQ(
            w.f.messages().texts(),
            QStringLiteral("The disk that holds %1 is full: the print to \"out.pdf\" could not be saved. "
                           "The older file \"out.pdf\" was left as it was. Make room on that disk, then "
                           "try again.")
                .arg(folder));
        EXPECT_EQ(ReadBytes(pdf), older);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                  QStringList({QStringLiteral(".fill"), QStringLiteral("out.pdf")}))
            << "no scratch file left";
        EXPECT_FALSE(QFile::exists(w.Lottery("tmp_print.Txt"))) << "a failed print removes what it built";
        EXPECT_FALSE(QFile::exists(w.Lottery("Tickets_Print.Txt")));

        // Room again: the same window prints the whole file.
        w.f.messages().clear();
        QFile::remove(folder + QStringLiteral("/.fill"));
        form.RzBitBtn2->click();
        EXPECT_EQ(w.f.messages().texts(), QString());
        EXPECT_GE(PdfPages(pdf), 5) << "a few pages of 400 lines";
        const std::string bytes = ReadBytes(pdf);
        EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
        EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos) << "the file is whole";
    });
}

// The lottery folder's disk has room for the ticket lines but not for the print file laid out from
// them: the print says that the tickets laid out for printing could not be saved and leaves neither
// file (not the ticket lines, which the next print would need the room of, nor a scratch file);
// the next print says the same, and with room again it prints.
TEST(PrintForm, AFailedBuildLeavesNoFileAndTheNextPrintWorks) {
    PrintWindow w(StoreOf(std::vector<std::vector<int>>(10000, std::vector<int>{1, 2, 3, 4, 5, 6})));
    const QString folder = w.f.dir().file(QStringLiteral("Test"));
    const QString pdf = w.f.dir().file(QStringLiteral("out.pdf"));
    SmallDisk disk(folder, 1024);
    if (!disk.mounted())
        GTEST_SKIP() << "mounting a small disk needs root";
    const QStringList filesBefore = FilesIn(folder);
    disk.Fill(350 * 1024); // the ticket lines take 200 kB, the print file over 300 kB
    w.Open([&](TprintForm& form) {
        form.printer->setOutputFormat(QPrinter::PdfFormat);
        form.printer->setOutputFileName(pdf);
        const QString full =
            QStringLiteral("The disk that holds %1 is full: the tickets laid out for printing could not be "
                           "saved. Make room on that disk, then try again.")
                .arg(folder);
        for (int attempt = 0; attempt < 2; ++attempt) {
            w.f.messages().clear();
            form.RzBitBtn2->click();
            EXPECT_EQ(w.f.messages().texts(), full) << attempt;
            QStringList files = FilesIn(folder);
            files.removeAll(QStringLiteral(".fill"));
            EXPECT_EQ(files, filesBefore) << attempt << ": no ticket lines, print file or scratch file";
            EXPECT_FALSE(QFile::exists(pdf));
        }
        w.f.messages().clear();
        QFile::remove(folder + QStringLiteral("/.fill"));
        form.RzBitBtn2->click();
        EXPECT_EQ(w.f.messages().texts(), QString());
        EXPECT_GE(PdfPages(pdf), 2);
    });
}

// A print file name that is not a regular file (a FIFO, which opening waits on for good) is refused
// by "Select Printer"'s dialog, and by Print before anything is laid out; nothing is written.
TEST(PrintForm, APrintFileThatIsNotARegularFileIsRefused) {
    PrintWindow w;
    const QString fifo = w.f.dir().file(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString refusal = QStringLiteral("%1 is a pipe or a device, not a file: the print to \"pipe.pdf\" "
                                           "could not be saved. It was left as it is.")
                                .arg(fifo);
    w.Open([&](TprintForm& form) {
        PreviewPrint chosen;
        AnswerPrintDialog(fifo, chosen);
        form.RzBitBtn3->click();
        EXPECT_TRUE(chosen.dialogShown);
        EXPECT_TRUE(chosen.dialogKept) << "the dialog stays open for another name";
        EXPECT_EQ(w.f.messages().texts(), refusal);

        w.f.messages().clear();
        form.printer->setOutputFormat(QPrinter::PdfFormat);
        form.printer->setOutputFileName(fifo);
        form.RzBitBtn2->click();
        EXPECT_EQ(w.f.messages().texts(), refusal);
        EXPECT_FALSE(QFile::exists(w.Lottery("tmp_print.Txt"))) << "nothing laid out";
        EXPECT_FALSE(QFile::exists(w.Lottery("Tickets_Print.Txt")));
    });
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// Preview of many tickets: the print file is written under a progress window that moves with the
// tickets while the program goes on handling its events; its Abort gives the writing up and leaves
// no file, neither the print file (not even that of an earlier Preview) nor the ticket lines, nor a
// scratch file, and nothing is shown.
TEST(PrintForm, PreviewOfManyTicketsShowsProgressAndAbortLeavesNoFile) {
    // The ticket lines go to their file in blocks of a megabyte (52,429 lines of 20 bytes): enough
    // tickets for three blocks.
    const int count = 3 * 52429 + 5;
    PrintWindow w(StoreOf(std::vector<std::vector<int>>(count, std::vector<int>{1, 2, 3, 4, 5, 6})));
    const QString folder = w.f.dir().file(QStringLiteral("Test"));
    const QStringList filesBefore = FilesIn(folder);
    w.Open([&](TprintForm& form) {
        QStringList opened;
        form.OpenFile = [&](const QString& path) {
            opened << path;
            return true;
        };
        form.RzBitBtn1->click(); // an earlier Preview, to the end
        ASSERT_EQ(opened.size(), 1);
        ASSERT_TRUE(QFile::exists(w.Lottery("Tickets_Print.Txt")));

        // The writing waits at each block of ticket lines until the window shows that it has got
        // further than at the block before (at most a minute).
        // The writer hands each megabyte to the file in eight slices of 128 KB: the writing waits at
        // the first slice of each block.
        constexpr int kSlicesPerBlock = 8;
        std::atomic<int> held = 0;
        std::atomic<int> shown = 0;
        std::atomic<int> calls = 0;
        AtFileCall("tmp_print.Txt", [&] {
            if (calls++ % kSlicesPerBlock != 0)
                return;
            ++held;
            for (int i = 0; i < 6000 && shown < held; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        std::vector<int> seen;
        std::vector<int> whileHeld;
        int most = 0;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (progresForm.isNull())
                return;
            if (progresForm->BtnAbort->isEnabled()) {
                const int position = progresForm->ProgressBar->value();
                if (seen.empty() || seen.back() != position)
                    seen.push_back(position);
                most = progresForm->ProgressBar->maximum();
                EXPECT_TRUE(progresForm->BtnAbort->isVisible());
                if (shown < held && position > (whileHeld.empty() ? 0 : whileHeld.back())) {
                    whileHeld.push_back(position);
                    shown = held.load();
                    if (whileHeld.size() == 2)
                        progresForm->BtnAbort->click();
                }
            }
            if (!progresForm->BtnAbort->isEnabled())
                shown = 1 << 30; // given up: the writing goes on to its end
        });
        timer.start();
        form.RzBitBtn1->click();
        timer.stop();
        shown = 1 << 30;
        AtFileCall("", nullptr);
        EXPECT_TRUE(progresForm.isNull());
        EXPECT_EQ(most, 2 * count);
        ASSERT_EQ(whileHeld.size(), 2u) << "the window moved while the writing waited";
        EXPECT_EQ(seen.front(), 0);
        EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
        for (int position : seen)
            EXPECT_EQ(position % kTicketsPerReport, 0u) << position;
        EXPECT_LT(seen.back(), count) << "given up within the ticket lines";
        EXPECT_EQ(opened.size(), 1) << "nothing shown";
        EXPECT_FALSE(QFile::exists(w.Lottery("Tickets_Print.Txt")));
        EXPECT_FALSE(QFile::exists(w.Lottery("tmp_print.Txt")));
        EXPECT_EQ(FilesIn(folder), filesBefore) << "no scratch file left";
    });
    EXPECT_TRUE(w.f.messages().boxes().empty()) << w.f.messages().texts().toStdString();
}

TEST(PrintForm, SelectPrinterRunsThePrintDialogOnTheWindowsPrinter) {
    PrintWindow w;
    w.Open([&](TprintForm& form) {
        bool shown = false;
        WhenModal([&](QWidget* dialog) {
            auto* chooser = qobject_cast<QPrintDialog*>(dialog);
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->printer(), form.printer.get());
            shown = true;
            chooser->reject();
        });
        form.RzBitBtn3->click();
        EXPECT_TRUE(shown);
    });
}

TEST(PrintForm, NoTicketsOnViewOpensNothing) {
    PrintWindow w("");
    w.f.window().MenuItem(QStringLiteral("PrintTickets2"))->trigger();
    EXPECT_EQ(w.f.messages().texts(), QStringLiteral("Tickets is emptry!"));
    EXPECT_EQ(w.f.messages().boxes()[0].caption, QStringLiteral("Information"));
}

} // namespace
