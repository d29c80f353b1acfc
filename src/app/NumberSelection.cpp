// The picked numbers of the Standard page: toggling, clearing and the state derived from them.
#include "MainWindow.h"

#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "tickets/Combinations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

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
        WriteInfoLines(CountCombinations(n, DrawnCount) * BonusFactor());
    } else if (RadWheels->isChecked()) {
        RadWheelsClick(); // lists the designs for the new count and counts the last one
    }

    GenRzPageControlChange();

    if (BonusCount > 0) {
        bounmaxRzComboBox->clear();
        for (int i = 1; i <= MaxNumber; ++i)
            bounmaxRzComboBox->addItem(QString::number(i));
        bounmaxRzComboBox->setCurrentIndex(bounmaxRzComboBox->count() - 1);
    }
}
