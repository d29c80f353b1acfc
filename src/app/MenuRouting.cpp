// Commands of the main window that only route: they run a command with a fixed argument, open the
// about window or the manual, hand a web or mail address from the settings to the desktop, or
// start a desktop program.
#include "MainWindow.h"

#include "common/ShellOpen.h"
#include "common/TaboutForm.h"
#include "data/DrawingsHistory.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QToolButton>
#include <cerrno>
#include <memory>

namespace {

// Calculators of the common desktops, in the order they are looked for on PATH.
const char* const kCalculators[] = {"gnome-calculator", "kcalc",       "kalk",
                                    "mate-calc",        "galculator",  "qalculate-qt",
                                    "qalculate-gtk",    "speedcrunch", "xcalc"};

// Mail goes to the address from the settings file; an empty address opens nothing.
void MailTo(const QString& address) {
    if (!address.trimmed().isEmpty())
        OpenMailAddress(address.trimmed());
}

} // namespace

void TfrmMaim::BindMenuRouting() {
    if (!StartProgram)
        StartProgram = [](const QString& program) { return QProcess::startDetached(program, {}); };
    auto bind = [this](const char* name, std::function<void()> handler) {
        BindAction(MenuItem(QLatin1String(name)), std::move(handler));
    };
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };

    // Default filter conditions measured on a fixed count of recent drawings.
    bind("BuildDefaultValue1", [this] { Default1Click(); });
    bind("Default1", [this] { Default1Click(); });
    const struct {
        const char* name;
        int drawings;
    } defaults[] = {
        {"GenerateDefaultConditionLea1", 1},
        {"GenerateDefaultConditionLeast1Drawings1", 2}, // its caption and count say 2
        {"GenerateDefaultConditionLeast3Drawings1", 3},
        {"GenerateDefaultConditionLeast5Drawings1", 5},
        {"GenerateDefaultConditionLeast10Drawings1", 10},
        {"GenerateDefaultConditionLeast30Drawings1", 30},
    };
    for (const auto& item : defaults)
        bind(item.name, [this, drawings = item.drawings] {
            if (HasDrawingsHistoryOrSay())
                GenerateDefaultConditions(drawings);
        });

    bind("DisplaySet1", [this] { DisplaySet1Click(); });
    bind("Notepad1", [this] { Notepad1Click(); });
    bind("calculatorcounter1", [this] { calculatorcounter1Click(); });

    bind("Manual1", [this] { Manual1Click(); });
    bind("WatchVideoTutorial1", [this] { WatchVideoTutorial1Click(); });
    bind("VisitUsBlog1", [this] { RzBitBtn13Click(); });
    bind("VisitUsOnFacebook1", [this] { RzBitBtn11Click(); });
    bind("VisitUsOnFacebook2", [this] { RzBitBtn12Click(); });
    bind("CheckUpdate1", [this] { CheckUpdate1Click(); });
    bind("VisitHomepage1", [this] { VisitHomepage1Click(); });
    bind("ContactUs1", [this] { ContactUs1Click(); });
    bind("SubmitBug1", [this] { SubmitBug1Click(); });
    bind("About1", [this] { About1Click(); });

    click(RzBitBtn15, [this] { WatchVideoTutorial1Click(); });
    click(RzBitBtn13, [this] { RzBitBtn13Click(); });
    click(RzBitBtn12, [this] { RzBitBtn12Click(); });
    click(RzBitBtn11, [this] { RzBitBtn11Click(); });
    click(RzBitBtn14, [this] { RzBitBtn14Click(); });
    click(playRzBitBtn, [this] { playRzBitBtnClick(); });

    // The filter grids open the filter pop-up on a right click.
    for (QTableView* grid : {DBGridEhFBase, DBGridEhAdv1}) {
        grid->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grid, &QWidget::customContextMenuRequested, this,
                [this, grid](const QPoint& at) { PopupMenu2->popup(grid->viewport()->mapToGlobal(at)); });
    }
}

void TfrmMaim::Default1Click() {
    if (HasDrawingsHistoryOrSay())
        GenerateDefaultConditions(20);
}

void TfrmMaim::DisplaySet1Click() {}

void TfrmMaim::About1Click() {
    auto form = std::make_unique<TaboutForm>(this, ProgramName, Websiteurl, Mailtourl);
    aboutForm = form.get();
    ExecModal(*form);
}

void TfrmMaim::Manual1Click() {
    OpenManual();
}

// Each address comes from the settings file: only an http or https address is opened, and an
// empty one opens nothing.
void TfrmMaim::VisitHomepage1Click() {
    OpenWebAddress(Websiteurl);
}

void TfrmMaim::WatchVideoTutorial1Click() {
    OpenWebAddress(WatchVideoTutorialurl);
}

void TfrmMaim::ContactUs1Click() {
    MailTo(Mailtourl);
}

void TfrmMaim::SubmitBug1Click() {
    MailTo(Mailtourl);
}

void TfrmMaim::RzBitBtn13Click() {
    OpenWebAddress(Blog);
}

void TfrmMaim::RzBitBtn11Click() {
    OpenWebAddress(Facebook);
}

void TfrmMaim::RzBitBtn12Click() {
    OpenWebAddress(Twritter);
}

void TfrmMaim::RzBitBtn14Click() {
    OpenWebAddress(Websiteshare);
}

void TfrmMaim::playRzBitBtnClick() {
    OpenWebAddress(Websitemylotto);
}

void TfrmMaim::CheckUpdate1Click() {
    // The updater is looked up by name alone; a missing one is not reported.
    StartProgram(QStringLiteral("update.exe"));
}

void TfrmMaim::Notepad1Click() {
    // The desktop's text editor, on the notes file of the program folder (made empty when missing).
    const QString notes = ProgramPath(ProgramEntry::Notes);
    if (!QFileInfo::exists(notes) && !WriteFileSafely(notes.toStdString(), {}))
        ThrowWriteFailure(notes, errno);
    OpenLocalFile(notes);
}

void TfrmMaim::calculatorcounter1Click() {
    for (const char* name : kCalculators) {
        const QString program = QStandardPaths::findExecutable(QLatin1String(name));
        if (!program.isEmpty()) {
            if (!StartProgram(program))
                MessageBox(QStringLiteral("The calculator %1 could not be started.").arg(program),
                           QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
            return;
        }
    }
    MessageBox(QStringLiteral("No calculator was found on this computer."), QStringLiteral("Information"),
               MsgButtons::OK, MsgIcon::Information);
}
