// The "Print to Paper" window and its commands, driven headless.
#include "tickets/TicketsWindowFixture.h"

#include "ReportWindows.h"
#include "platform/IniFile.h"
#include "reports/PrintFile.h"
#include "reports/TprintForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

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
    });
    ASSERT_EQ(w.f.messages().boxes().size(), 1u);
    EXPECT_EQ(w.f.messages().boxes()[0].text, QStringLiteral("Please install the printer!"));
    EXPECT_EQ(w.f.messages().boxes()[0].caption, QStringLiteral("Error!"));
    EXPECT_EQ(w.f.messages().boxes()[0].icon, MsgIcon::Error);
}

TEST(PrintForm, PreviewBuildsTheFileAndShowsItMaximised) {
    PrintWindow w;
    w.Open([&](TprintForm& form) {
        form.RzEdit1->setText(QStringLiteral("Week 50"));
        bool previewed = false;
        WhenModal([&](QWidget* dialog) {
            auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog);
            ASSERT_NE(preview, nullptr);
            EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
            EXPECT_EQ(preview->size(), form.screen()->availableGeometry().size());
            const std::string bytes = ReadBytes(w.Lottery("Tickets_Print.Txt"));
            EXPECT_EQ(bytes.substr(0, 22), "\r\n           Week 50\r\n");
            EXPECT_NE(bytes.find(std::string(24, ' ') + "Print datetime\xA3\xBA"), std::string::npos);
            previewed = true;
            preview->close();
        });
        form.RzBitBtn1->click();
        EXPECT_TRUE(previewed);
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
