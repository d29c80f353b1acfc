// Main-window commands of the reports over the tickets: check winning, the filters report,
// printing, the tickets numbers statistics and the formatted export.
#include "app/MainWindow.h"

#include "TcheckForm.h"
#include "TforexpForm.h"
#include "TnumstatForm.h"
#include "TprintForm.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <memory>

namespace {

// Creates the window with the main window as owner, keeps it in `instance` while it is shown
// modally, and frees it when it closes.
template <class Form> void ShowModalOnce(TfrmMaim* owner, QPointer<Form>& instance) {
    auto form = std::make_unique<Form>(owner);
    instance = form.get();
    ExecModal(*form);
}

} // namespace

void TfrmMaim::BindReportCommands() {
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };
    click(BtnOK, [this] { BtnOKClick(); });
    click(RzBitBtn[0], [this] { RzBitBtn1Click(); });
    BindAction(MenuItem(QStringLiteral("CheckWinning1")), [this] { RzBitBtn1Click(); });
    click(RzBitBtn[2], [this] { RzBitBtn3Click(); });
    // The tickets pop-up's "Print Tickets" runs the command of its namesake in the Tickets menu.
    for (const char* name : {"PrintTickets2", "PrintTickets1"})
        BindAction(MenuItem(QLatin1String(name)), [this] { RzBitBtn3Click(); });
    click(RzBitBtn[6], [this] { NumbersStatistics1Click(); });
    BindAction(MenuItem(QStringLiteral("NumbersStatistics1")), [this] { NumbersStatistics1Click(); });
    click(RzBitBtn[8], [this] { FormateExport1Click(); });
    BindAction(MenuItem(QStringLiteral("FormateExport1")), [this] { FormateExport1Click(); });
}

void TfrmMaim::BtnOKClick() {
    ShowModalOnce(this, checkForm);
}

void TfrmMaim::RzBitBtn1Click() {
    ShowModalOnce(this, checkForm);
}

void TfrmMaim::FormateExport1Click() {
    ShowModalOnce(this, forexpForm);
}

void TfrmMaim::NumbersStatistics1Click() {
    LoadedLotteryDir(); // the window keeps its choices in the lottery's folder
    ShowModalOnce(this, numstatForm);
}

void TfrmMaim::RzBitBtn3Click() {
    if (DataMod->QueTickets.IsEmpty()) {
        MessageBox(QStringLiteral("Tickets is emptry!"), QStringLiteral("Information"), MsgButtons::OK,
                   MsgIcon::Information);
        return;
    }
    LoadedLotteryDir(); // the print files are laid out in the lottery's folder
    ShowModalOnce(this, printForm);
}
