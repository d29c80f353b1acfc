// The picked numbers of the Standard page: toggling, clearing, Random, Input, Select All, Copy,
// the arrange dialog and the state derived from the picks.
#include "MainWindow.h"

#include "bonus/BonusPool.h"
#include "common/NumberButtons.h"
#include "common/NumberEntries.h"
#include "common/TcustomwheelForm.h"
#include "common/TrandomForm.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/ModalWindows.h"
#include "tickets/FullWheel.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <memory>
#include <span>

namespace {

// The buttons of the numbers 1..MaxNumber (the ones a draw can name).
int PoolSize() {
    return std::clamp(MaxNumber, 0, 80);
}

} // namespace

std::vector<QPushButton*> TfrmMaim::NumberButtons() const {
    return {RzButton.begin(), RzButton.end()};
}

void TfrmMaim::RzButton1Click(QPushButton* button) {
    SetFontColor(button, FontColor(button) != 0 ? 0 : kPicked);
    RefreshSelectedNumbers();
}

void TfrmMaim::RzButton83Click() {
    SelectedNumberTexts.clear();
    for (QPushButton* button : NumberButtons())
        if (FontColor(button) == kPicked)
            SetFontColor(button, 0);
    if (!bounsMemo->isHidden())
        bounsMemo->clear();
    RzEditSel->clear();
    MemInfo->clear();
}

void TfrmMaim::RefreshSelectedNumbers() {
    if (AdvancedWheelShown) {
        advwheelCheckBox->setChecked(false);
        customwheelCheckBox->setChecked(false);
        ArrangedNumbers.clear();
        SetFontColor(arrangeButton, clNavy);
        SetFontColor(customwheelCheckBox, clNavy);
    }

    SelectedNumberTexts.clear();
    for (QPushButton* button : NumberButtons())
        if (!button->isHidden() && FontColor(button) == kPicked)
            SelectedNumberTexts << button->text();
    const int n = static_cast<int>(SelectedNumberTexts.size());
    QString selection;
    for (const QString& text : SelectedNumberTexts)
        selection += text + QLatin1Char(' ');
    RzEditSel->setText(selection);

    if (RadFullWheels->isChecked()) {
        WriteInfoLines(FullWheelTicketCount(n, DrawnCount) * BonusFactor());
    } else if (RadWheels->isChecked()) {
        RadWheelsClick(); // lists the designs for the new count and counts the last one
    }

    GenRzPageControlChange();

    if (BonusCount > 0) {
        // "Bouns Max:" offers the lottery's bonus numbers (its numbers when the lottery table gives
        // no highest bonus number) and chooses the highest.
        const int highestBonus = CurrentHighestBonusNumber();
        bounmaxRzComboBox->clear();
        for (int i = 1; i <= (highestBonus > 0 ? highestBonus : MaxNumber); ++i)
            bounmaxRzComboBox->addItem(QString::number(i));
        bounmaxRzComboBox->setCurrentIndex(bounmaxRzComboBox->count() - 1);
    }
}

void TfrmMaim::RzButton81Click() {
    const std::optional<int> count = AskRandomCount(this, RzRegIniFile);
    if (!count)
        return;
    RzButton83Click();
    PickAtRandom(
        *count, std::span(RzButton).first(static_cast<std::size_t>(PoolSize())),
        [](const QPushButton* button) { return !button->isHidden(); },
        [this](QPushButton* button) { RzButton1Click(button); });
}

void TfrmMaim::RzButton82Click() {
    // Numbers above the pool have no button and are left out; a list naming 0 (a number slot that
    // no ticket generator can fill) is refused and the picks stay as they are.
    const std::optional<std::vector<int>> numbers = AskPoolNumbers(this, RzRegIniFile);
    if (!numbers)
        return;
    RzButton83Click();
    // A number listed more than once is picked once and keeps its first place.
    const std::vector<int> listed = FirstOccurrences(*numbers);
    for (int number : listed) {
        QPushButton* button = RzButton[number - 1];
        if (!button->isHidden() && FontColor(button) != kPicked)
            RzButton1Click(button);
    }
    SelectedNumberTexts.clear();
    for (int number : listed)
        SelectedNumberTexts << NumberText(number);
    RzEditSel->setText(SelectedNumberTexts.join(QLatin1Char(' ')));
}

void TfrmMaim::SelectAllNumbers1Click() {
    for (QPushButton* button : NumberButtons())
        if (!button->isHidden() && Tag(button) <= MaxNumber && FontColor(button) != kPicked)
            SetFontColor(button, kPicked);
    RefreshSelectedNumbers();
}

void TfrmMaim::CopySelectedNumbers1Click() {
    RzEditSel->selectAll();
    QApplication::clipboard()->setText(RzEditSel->text());
}

void TfrmMaim::arrangeButtonClick() {
    auto dialog = std::make_unique<TcustomwheelForm>(this);
    customwheelForm = dialog.get();
    QString preset;
    for (const QString& text : ArrangedNumbers.isEmpty() ? SelectedNumberTexts : ArrangedNumbers)
        preset += text + QLatin1Char(' ');
    dialog->MemInfo->setPlainText(preset.trimmed());
    ExecModal(*dialog);
}
