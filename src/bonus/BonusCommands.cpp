// Main-window commands of the bonus numbers: the "Add Bouns Numbers" dialog and the bonus
// controls beside the bonus memo.
#include "BonusPool.h"
#include "BonusTickets.h"
#include "TbounsForm.h"
#include "app/MainWindow.h"
#include "common/TnumPanelForm.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

namespace {

const QString kAddBouns = QStringLiteral("AddBouns");

// The line count shown for the selected generator depends on the bonus memo and mode.
void RefreshGeneratorDisplay(TfrmMaim& w) {
    if (w.RadFullWheels->isChecked())
        w.RadFullWheelsClick();
    else if (w.RadWheels->isChecked())
        w.ComFormulaChange();
}

} // namespace

void TfrmMaim::BindBonusCommands() {
    auto click = [this](QAbstractButton* button, std::function<void()> handler) {
        connect(button, &QAbstractButton::clicked, this, Guarded(std::move(handler)));
    };
    BindAction(MenuItem(QStringLiteral("AddBounsNumber1")), [this] { AddBonusNumber1Click(); });
    BindAction(MenuItem(QStringLiteral("AddBonusNumber1")), [this] { AddBonusNumber1Click(); });
    click(bounsselButton, [this] { bounsselButtonClick(); });
    click(bomclearButton, [this] { bomclearButtonClick(); });
    click(allbRadioButton, [this] { allbRadioButtonClick(); });
    click(inbRadioButton, [this] { inbRadioButtonClick(); });
    click(randonRadioButton, [this] { randonRadioButtonClick(); });
}

void TfrmMaim::AddBonusNumber1Click() {
    // Freed when the command ends, also when the rewrite raises.
    std::unique_ptr<TbounsForm> form(new TbounsForm(this));
    bounsForm = form.get();
    RzRegIniFile.SetPath(LotteryFilePath(QStringLiteral("Current_Set.ini")));
    form->RzComboBox1->setCurrentIndex(RzRegIniFile.ReadInteger(kAddBouns, QStringLiteral("Count"), 0));
    form->RzEdit1->setText(RzRegIniFile.ReadString(kAddBouns, QStringLiteral("Bumbers"), QString()));
    form->RzCheckBox1->setChecked(RzRegIniFile.ReadInteger(kAddBouns, QStringLiteral("RandomChecked"), 1) !=
                                  0);
    form->HighestBonus = CurrentHighestBonusNumber();
    ExecModal(*form);
    if (!form->ResultFlag)
        return;
    form->ApplyBonusNumbers();

    // The number of tickets may have changed: count again and show page 1.
    const TicketStoreCounts counts = CountTicketStore(TicketsFilePath.toStdString());
    TotalPages = counts.Pages;
    TotalTickets = counts.Tickets;
    CurrentPage = 1;
    ReloadTicketPage();
    // This command's own captions: without the colon of the recount's.
    LabelPage->setText(QStringLiteral("Total %1 Pages.").arg(TotalPages));
    LabelTotal->setText(QStringLiteral("Total %1 Tickets.").arg(TotalTickets));
}

void TfrmMaim::bounsselButtonClick() {
    TnumPanelForm& picker = SharedNumberPicker(this);
    picker.PrepareForTarget(false);
    picker.HighestNumber = CurrentHighestBonusNumber(); // 0 when unknown: the lottery's numbers
    picker.TargetName = bounsLabel->text();
    picker.PresetNumbers = bounsMemo->toPlainText();
    picker.posLabel->setText(bounsLabel->text());
    ExecModal(picker);
    // The keys come back to the Pick button: the read-only memo beside it could not show them.
    bounsselButton->setFocus(Qt::OtherFocusReason);
    picker.RestoreUsualFace();
    RefreshGeneratorDisplay(*this);
}

void TfrmMaim::bomclearButtonClick() {
    bounsMemo->clear();
    RefreshGeneratorDisplay(*this);
}

void TfrmMaim::allbRadioButtonClick() {
    RefreshGeneratorDisplay(*this);
}

void TfrmMaim::inbRadioButtonClick() {
    RefreshGeneratorDisplay(*this);
}

void TfrmMaim::randonRadioButtonClick() {
    RefreshGeneratorDisplay(*this);
}

BonusMode TfrmMaim::CheckedBonusMode() const {
    if (inbRadioButton->isChecked())
        return BonusMode::InTurn;
    if (randonRadioButton->isChecked())
        return BonusMode::Random;
    return BonusMode::All;
}
