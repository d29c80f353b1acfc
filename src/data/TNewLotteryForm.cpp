/*
 * Collects a group, a state, a name and four figures, and appends them to the lottery table once
 * they pass the checks. Its table work goes through DataMod->QueLotteryEdit, so the opener's list
 * query keeps its rows and cursor while this dialog is up. The opener has to fill the group and
 * state lists before showing it; here the states are refilled only when the user picks a group.
 */
#include "TNewLotteryForm.h"

#include "DataMod.h"
#include "DrawingFit.h"
#include "LotteryFormParts.h"
#include "LotteryTable.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"

#include <QGridLayout>
#include <QLineEdit>

QPointer<TNewLotteryForm> NewLotteryForm;

TNewLotteryForm::TNewLotteryForm(QWidget* owner) : QDialog(owner) {
    QWidget* page =
        StartPagedDialog(this, "NewLotteryForm", QStringLiteral("Create a New Lottery"), RzPageControl1);

    // The opener fills both lists and copies its choice into them.
    ComboGroups = Named(new QComboBox(page), QStringLiteral("ComboGroups"));
    ComboBoxState = Named(new QComboBox(page), QStringLiteral("ComboBoxState"));
    ComboBoxState->setMaxVisibleItems(30);
    Label1 = Named(Caption(page, "State:", ComboBoxState), QStringLiteral("Label1"));
    Edit1 = Named(new QLineEdit(page), QStringLiteral("Edit1"));
    MakeLotteryFigureCombos(page, RzComboBox2, RzComboBox3, RzComboBox4, RzComboBox1, false);
    RzBitBtn2 = DialogButton(this, "RzBitBtn2", "Ok(&S)");
    RzBitBtn3 = DialogButton(this, "RzBitBtn3", "Close(&C)");
    MakeOkTheDefault(RzBitBtn2);

    auto* grid = new QGridLayout(page);
    grid->addWidget(Caption(page, "Group:", ComboGroups), 0, 0);
    grid->addWidget(ComboGroups, 0, 1);
    grid->addWidget(Label1, 1, 0);
    grid->addWidget(ComboBoxState, 1, 1);
    grid->addWidget(Caption(page, "Name:", Edit1), 2, 0);
    grid->addWidget(Edit1, 2, 1);
    int row = 3;
    for (auto [text, combo] : LotteryFigureCaptions(RzComboBox2, RzComboBox3, RzComboBox4, RzComboBox1)) {
        grid->addWidget(Caption(page, text, combo), row, 0);
        // The increment sits in the second call, so a caption and its combo share a row. The first
        // pair takes row 3, right below the name.
        grid->addWidget(combo, row++, 1);
    }
    grid->setColumnStretch(1, 1);

    LayOutPagedDialog(this, RzPageControl1, {}, {RzBitBtn2, RzBitBtn3});
    resize(380, 330);
    // The keys go to its first field, not to the page's tab.
    ComboGroups->setFocus(Qt::OtherFocusReason);

    connect(ComboGroups, &QComboBox::activated, this, Guarded([this] { ComboGroupsChange(); }));
    connect(RzComboBox2, &QComboBox::activated, this, Guarded([this] { RzComboBox2Change(); }));
    // Picking an item can change the text as well and so run the handler twice. It works from the
    // current text alone, so the second run gives the same result.
    connect(RzComboBox2, &QComboBox::editTextChanged, this, Guarded([this] { RzComboBox2Change(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

void TNewLotteryForm::ComboGroupsChange() {
    const bool unitedStates = ComboGroups->currentText() == QLatin1String("United States");
    Label1->setText(unitedStates ? QStringLiteral("Satete:") : QStringLiteral("Country:"));
    ComboBoxState->clear();
    ComboBoxState->addItems(LotteryStates(DataMod->QueLotteryEdit, ComboGroups->currentText()));
    // The query was needed just to read the states, and is closed once they are in the combo.
    DataMod->QueLotteryEdit.Close();
    ComboBoxState->setCurrentIndex(0);
}

void TNewLotteryForm::RzComboBox2Change() {
    // The From items start at 10 and the Bouns-From items at 0: the same number stands 10 further.
    // A typed From (no item of that text) selects "9".
    const int index = RzComboBox2->findText(RzComboBox2->currentText());
    // From 49 is item 39, so Bouns-From goes to item 49, which reads 49. While 49 is being typed,
    // the lone 4 matches no item and Bouns-From shows 9 until the second digit arrives.
    RzComboBox1->setCurrentIndex(index + 10);
}

void TNewLotteryForm::RzBitBtn2Click() {
    const QString name = Edit1->text();
    // An empty text means no objection. The folder is looked at only for a name that passed, and
    // either problem puts the focus back on the name.
    QString problem = LotteryNameError(name);
    // A name whose folder is there already and really lies elsewhere could never be played.
    if (problem.isEmpty())
        if (const QString folder = LotteryFolderError(name); !folder.isEmpty())
            problem = QStringLiteral("Lottery Name %1 can't be used now. ").arg(QuotedLine(name)) + folder;
    if (!problem.isEmpty()) {
        ShowMessage(problem);
        Edit1->setFocus();
        return;
    }
    // The table is searched only after the name itself is accepted. Blanks at either end are
    // dropped for the search.
    if (LotteryNameExists(DataMod->QueLotteryEdit, name.trimmed())) {
        ShowMessage(QStringLiteral("Lottery Name already exist!"));
        Edit1->setFocus();
        return;
    }
    const QString figures = LotteryFiguresError(RzComboBox2->currentText(), RzComboBox3->currentText(),
                                                RzComboBox4->currentText(), RzComboBox1->currentText(), true);
    if (!figures.isEmpty()) {
        ShowMessage(figures);
        return;
    }
    // Reached only when every check above has passed. The new lottery is not made the current one;
    // the opener reopens its list after this dialog closes.
    AppendLottery(DataMod->QueLotteryEdit, ComboGroups->currentText(), ComboBoxState->currentText(), name,
                  RzComboBox2->currentText(), RzComboBox3->currentText(), RzComboBox4->currentText(),
                  RzComboBox1->currentText());
    close();
}

void TNewLotteryForm::RzBitBtn3Click() {
    close();
}
