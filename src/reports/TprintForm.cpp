/*
 * Lays out the store's tickets as a text file and then either opens that file as a preview or
 * prints it page by page. Preview and Print both start with BuildPrintFile, which writes on a
 * second thread while this one keeps the progress window alive; a false result ends the command.
 * PrintPages then reads the finished file back line by line. The built files stay until the window
 * closes or a print fails, and FormClose removes them and stores the paper settings.
 */
#include "TprintForm.h"

#include "PrintFile.h"
#include "app/WidgetNaming.h"
#include "common/CheckedPrint.h"
#include "common/JobProgress.h"
#include "common/ShellOpen.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/StrToInt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <future>

QPointer<TprintForm> printForm;

namespace {

const QString kSection = QStringLiteral("Print_Set");

// The print settings come from the program's files, while the two work files below belong to the
// current lottery.
QString SettingsPath() {
    return ProgramPath(ProgramEntry::PrintSettings);
}
QString LinesPath() {
    return LotteryFilePath(QStringLiteral("tmp_print.Txt"));
}
QString PrintPath() {
    return LotteryFilePath(QStringLiteral("Tickets_Print.Txt"));
}

// Item index i shows the number i + 1. The settings store the index, while BuildPrintFile reads
// the text, so index 4 means 5.
QComboBox* NumberList(const QString& name, int highest, QWidget* parent) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(false);
    for (int i = 1; i <= highest; ++i)
        box->addItem(QString::number(i));
    return box;
}

// A stored item index; one outside the list gives the list's default.
int StoredIndex(const IniFile& ini, const QString& key, int fallback, int count) {
    // With 20 items and a fallback of 4, a stored 25 or -1 gives 4. The fallback is not checked
    // itself, so callers must pass one inside the list.
    const int index = ini.ReadInteger(kSection, key, fallback);
    return index >= 0 && index < count ? index : fallback;
}

// A line of the print file as text: UTF-8 around the colon's two bytes.
QString LineText(std::string_view line) {
    QString text;
    for (;;) {
        const auto colon = line.find(kPrintColon);
        // When no colon is left, find gives npos and min cuts it to the length of the rest, so the
        // tail is decoded before the return. A line of A, colon, B adds A and the colon in the
        // first round and B in the second; an empty line gives an empty text.
        text += QString::fromUtf8(line.data(), static_cast<qsizetype>(std::min(colon, line.size())));
        if (colon == std::string_view::npos)
            return text;
        text += QStringLiteral("：");
        line.remove_prefix(colon + kPrintColon.size());
    }
}

} // namespace

// The printer object lives as long as the dialog, so what is set in RzBitBtn3Click still holds at
// the next print.
TprintForm::TprintForm(QWidget* owner) : QDialog(owner), printer(std::make_unique<QPrinter>()) {
    setObjectName(QStringLiteral("printForm"));
    setWindowTitle(QStringLiteral("Print to Paper"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    InstalledPrinters = [] { return QPrinterInfo::availablePrinterNames(); };
    OpenFile = [](const QString& path) { return OpenDocument(path); };

    RzPageControl1 = Named(new QTabWidget(this), QStringLiteral("RzPageControl1"));
    TabSheet1 = Named(new QWidget, QStringLiteral("TabSheet1"));
    RzPageControl1->addTab(TabSheet1, QStringLiteral("Print Tickets"));
    RzGroupBox1 =
        Named(new QGroupBox(QStringLiteral("Paper Set: "), TabSheet1), QStringLiteral("RzGroupBox1"));
    Label1 = Named(new QLabel(QStringLiteral("Columns:"), RzGroupBox1), QStringLiteral("Label1"));
    ComboBox1 = NumberList(QStringLiteral("ComboBox1"), 16, RzGroupBox1);
    ComboBox1->setCurrentIndex(0);
    CheckBox1 = Named(new QCheckBox(QStringLiteral("Lines:"), RzGroupBox1), QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    ComboBox2 = NumberList(QStringLiteral("ComboBox2"), 20, RzGroupBox1);
    // Index 4 is 5 lines, the same default that FormShow falls back to.
    ComboBox2->setCurrentIndex(4);
    CheckBox4 =
        Named(new QCheckBox(QStringLiteral("Print Title:"), RzGroupBox1), QStringLiteral("CheckBox4"));
    CheckBox4->setChecked(true);
    RzEdit1 = Named(new QLineEdit(RzGroupBox1), QStringLiteral("RzEdit1"));
    CheckBox3 =
        Named(new QCheckBox(QStringLiteral("Print Date/Time"), RzGroupBox1), QStringLiteral("CheckBox3"));
    CheckBox3->setChecked(true);
    auto* grid = new QGridLayout(RzGroupBox1);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(ComboBox1, 0, 1);
    grid->addWidget(CheckBox1, 1, 0);
    grid->addWidget(ComboBox2, 1, 1);
    grid->addWidget(CheckBox4, 2, 0);
    grid->addWidget(RzEdit1, 2, 1);
    grid->addWidget(CheckBox3, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    RzBitBtn3 =
        Named(new QPushButton(QStringLiteral("Select Printer"), TabSheet1), QStringLiteral("RzBitBtn3"));
    RzBitBtn1 = Named(new QPushButton(QStringLiteral("Preview"), TabSheet1), QStringLiteral("RzBitBtn1"));
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Print"), TabSheet1), QStringLiteral("RzBitBtn2"));
    auto* upper = new QHBoxLayout;
    for (QPushButton* button : {RzBitBtn3, RzBitBtn1, RzBitBtn2}) {
        button->setAutoDefault(false);
        upper->addWidget(button);
    }
    auto* page = new QVBoxLayout(TabSheet1);
    page->addWidget(RzGroupBox1);
    page->addLayout(upper);

    BitBtnOk = Named(new QPushButton(QStringLiteral("Close"), this), QStringLiteral("BitBtnOk"));
    BitBtnOk->setAutoDefault(false);
    auto* lower = new QHBoxLayout;
    lower->addStretch();
    lower->addWidget(BitBtnOk);
    lower->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1);
    layout->addLayout(lower);
    // The size hint comes from the layouts, so this has to follow the last widget added.
    setFixedSize(sizeHint());

    connect(CheckBox1, &QCheckBox::clicked, this, Guarded([this] { CheckBox1Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
}

// Defined here, where QPrinter is a complete type, as deleting the owned printer requires.
TprintForm::~TprintForm() = default;

void TprintForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event, such as restoring the window, must not reload the settings over the
    // user's changes or replace an edited title.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TprintForm::FormShow() {
    // Without a settings file the widgets keep the values they have. With one, a missing list key
    // gives the default index, but a missing check box key reads as 0 and clears the box.
    if (QFileInfo::exists(SettingsPath())) {
        RzRegIniFile.SetPath(SettingsPath());
        ComboBox1->setCurrentIndex(
            StoredIndex(RzRegIniFile, QStringLiteral("ComboBox1"), 0, ComboBox1->count()));
        ComboBox2->setCurrentIndex(
            StoredIndex(RzRegIniFile, QStringLiteral("ComboBox2"), 4, ComboBox2->count()));
        CheckBox1->setChecked(RzRegIniFile.ReadInteger(kSection, QStringLiteral("CheckBox1"), 0) != 0);
        CheckBox4->setChecked(RzRegIniFile.ReadInteger(kSection, QStringLiteral("CheckBox4"), 0) != 0);
        CheckBox3->setChecked(RzRegIniFile.ReadInteger(kSection, QStringLiteral("CheckBox3"), 0) != 0);
    }
    // Every showing starts with today's date in the system's short format as the title.
    RzEdit1->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    // setChecked does not emit clicked, so CheckBox1Click has not run for the loaded state and the
    // list is matched to it here.
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

void TprintForm::CheckBox1Click() {
    ComboBox2->setEnabled(CheckBox1->isChecked());
}

void TprintForm::RzBitBtn3Click() {
    // The dialog works on the printer member itself, the same object that RzBitBtn2Click prints
    // to.
    PrintDialog dialog(printer.get(), this);
    ExecModal(dialog);
}

bool TprintForm::BuildPrintFile() {
    PrintLayout layout;
    // The text is converted, not the index, which is one lower. The lists are not editable, so the
    // text is one of the numbers NumberList added.
    layout.columns = StrToInt(ComboBox1->currentText());
    layout.blockBreaks = CheckBox1->isChecked();
    layout.linesPerBlock = StrToInt(ComboBox2->currentText());
    layout.printTitle = CheckBox4->isChecked();
    layout.title = RzEdit1->text().toStdString();
    layout.printDate = CheckBox3->isChecked();
    layout.dateTime =
        QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString();
    // The files of millions of tickets take a while: they are written beside the event loop, so
    // that the windows stay drawn and the progress window's Abort answers.
    JobProgress progress(this, 2 * TotalTickets, nullptr, JobProgress::Abort::Offered);
    progress.SetText(QStringLiteral("Laying out the tickets for printing ..."));
    // Written by the writing thread and read by the waiting loop, hence atomic; failed goes the
    // other way.
    std::atomic<std::uint64_t> done = 0;
    std::atomic<bool> failed = false; // the window's side failed: the writing stops too
    // The paths are copied into the closure before the thread starts, so it does not read the
    // shared TicketsFilePath. Layout, progress and the two flags are captured by reference, so
    // this method must not return while the thread runs.
    std::future<bool> building = std::async(std::launch::async, [&, store = TicketsFilePath.toStdString(),
                                                                 lines = LinesPath().toStdString(),
                                                                 print = PrintPath().toStdString()] {
        // The leading colons pick the free function, which the method of the same name would hide.
        // Its callback runs on the writing thread, so Aborted() must stay callable from there;
        // returning false asks the writer to stop.
        return ::BuildPrintFile(store, lines, print, layout, [&](std::uint64_t tickets) {
            done = tickets;
            return !progress.Aborted() && !failed;
        });
    });
    try {
        // Each wait that runs out after 50 ms refreshes the progress window, about 20 times a
        // second, until the thread is finished.
        while (building.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
            progress.Show(done);
    } catch (...) {
        // The flag has to be set before the wait, or the wait would last until all files are
        // written. The wait has to precede the rethrow, because the thread still uses this
        // method's locals.
        failed = true;
        building.wait();
        throw;
    }
    // get() hands on the writer's result and rethrows here an exception thrown on its thread.
    return building.get();
}

void TprintForm::PrintPages(QPrinter* target) {
    const std::string path = PrintPath().toStdString();
    // The file is read once just for its line count, as the number of pages must be known before
    // the progress window opens.
    const std::uint64_t lines = CountTextLines(path);
    TextLines text(path);
    CheckedPrint print(*target, QStringLiteral("the tickets"));
    QPagedPaintDevice& output = print.device();
    QPainter painter;
    print.begin(painter);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(9);
    painter.setFont(font);
    // Measured for the output device, since screen metrics would not match the printer's
    // resolution.
    const QFontMetrics metrics(font, &output);
    const int height = metrics.lineSpacing();
    // The first line needs ascent plus descent, each further one a full line spacing. With a
    // height of 1000, ascent 12, descent 4 and spacing 17, room is 984 and 984 / 17 + 1 gives 58
    // lines; the last ends at 57 * 17 + 16 = 985, while a 59th would reach 1002.
    const int room = painter.viewport().height() - metrics.ascent() - metrics.descent();
    // At least one line a page, however low the page, which also keeps the division below from
    // dividing by 0.
    const std::uint64_t perPage = static_cast<std::uint64_t>(std::max(room / height + 1, 1));
    // Rounded up: 117 lines at 58 a page give (117 + 57) / 58 = 3. An empty file counts as one
    // page.
    const std::uint64_t pages = std::max<std::uint64_t>((lines + perPage - 1) / perPage, 1);

    JobProgress progress(this, static_cast<std::int64_t>(pages), nullptr, JobProgress::Abort::Offered);
    std::uint64_t page = 0;
    std::uint64_t onPage = 0;
    std::string_view line;
    while (text.Next(line)) {
        // The page is turned when a further line is waiting, not when the page fills up, so 116
        // lines at 58 a page give two pages and no blank third. Abort is looked at here, between
        // pages.
        if (onPage == perPage) {
            progress.Show(++page);
            if (progress.Aborted())
                break;
            output.newPage();
            onPage = 0;
        }
        // drawText takes the baseline as y, so the ascent is added to keep the first line inside
        // the page.
        painter.drawText(0, metrics.ascent() + static_cast<int>(onPage) * height, LineText(line));
        ++onPage;
    }
    // Reached after the break and also after the last line, so an Abort during the final page
    // still ends in abort instead of finish.
    if (progress.Aborted()) {
        print.abort(painter);
        return;
    }
    // The loop counts a page when the next one begins, so the last page is reported here.
    progress.Show(pages);
    print.finish(painter);
}

void TprintForm::RzBitBtn1Click() {
    if (!BuildPrintFile())
        return;
    // The program that opens the file may go on reading it, so it is not removed here but in
    // FormClose.
    if (!OpenFile(PrintPath()))
        MessageBox(QStringLiteral("There is no program on this desktop to show text files. The tickets "
                                  "laid out for printing are in the file \"%1\" until this window is "
                                  "closed.")
                       .arg(PrintPath()),
                   QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
}

void TprintForm::RzBitBtn2Click() {
    // A printer set up to write a file needs no printer installed.
    if (InstalledPrinters().isEmpty() && printer->outputFileName().isEmpty()) {
        MessageBox(QStringLiteral("Please install the printer!"), QStringLiteral("Error!"), MsgButtons::OK,
                   MsgIcon::Error);
        return;
    }
    // Comes before BuildPrintFile, so that a refused target does not cost the wait for the layout
    // first.
    RefuseIrregularPrintFile(*printer);
    if (!BuildPrintFile())
        return;
    // A print that ends normally or by Abort does not throw, and its files stay until the window
    // closes.
    try {
        PrintPages(printer.get());
    } catch (...) {
        // The laid-out tickets of a failed print take no room on the disk that may lack it.
        RemoveBuiltFiles();
        throw;
    }
}

void TprintForm::BitBtnOkClick() {
    close();
}

void TprintForm::RemoveBuiltFiles() {
    // QFile::remove merely returns false for a file that does not exist, so this can run when
    // nothing was built or the files are already gone.
    QFile::remove(LinesPath());
    QFile::remove(PrintPath());
}

void TprintForm::FormClose() {
    // Done before the settings are written, because a failed write throws and would otherwise
    // leave the files behind.
    RemoveBuiltFiles();
    RzRegIniFile.SetPath(SettingsPath());
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("ComboBox1"), ComboBox1->currentIndex());
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("ComboBox2"), ComboBox2->currentIndex());
    RzRegIniFile.WriteString(kSection, QStringLiteral("RzEdit1"), RzEdit1->text());
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("CheckBox1"), CheckBox1->isChecked() ? 1 : 0);
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("CheckBox4"), CheckBox4->isChecked() ? 1 : 0);
    RzRegIniFile.WriteInteger(kSection, QStringLiteral("CheckBox3"), CheckBox3->isChecked() ? 1 : 0);
    // errno is taken from the failed UpdateFile, so no other call should come between them.
    if (!RzRegIniFile.UpdateFile())
        ThrowWriteFailure(RzRegIniFile.Path(), errno);
}

// Close, Escape and the window's close box all arrive here, so the clean-up needs no handler of
// its own for each.
void TprintForm::done(int result) {
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}
