/*
 * Narrows a shared lottery query by group and state, shows it in a grid and makes the chosen row
 * the program's current lottery. DataMod->QueLottery and its cursor are the state that the grid,
 * the four figure combos and the commands have in common: a move in the grid is carried to the
 * cursor, and SetRecNo sets cursor and grid together. A group change refills the states before the
 * list is reopened, since the list depends on both. Ok checks the row, writes the settings file
 * and then has the main window load it. Closing the dialog closes both queries of DataMod.
 */
#include "TLotteryForm.h"

#include "DataMod.h"
#include "DrawingFit.h"
#include "LotteryFormParts.h"
#include "LotterySettings.h"
#include "LotteryTable.h"
#include "TNewLotteryForm.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/OkButton.h"
#include "platform/QueryModel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <cerrno>

QPointer<TLotteryForm> LotteryForm;

namespace {

const QString kMultiState = QStringLiteral("Multi-State");
constexpr int kMultiStateItem = 23; // "Multi-State" is the 24th state of "United States"

// DataMod must exist when this is called. The query's cursor marks the chosen lottery, so code
// that reopens the query has to place the cursor again.
Query& Lotteries() {
    return DataMod->QueLottery;
}

} // namespace

TLotteryForm::TLotteryForm(QWidget* owner) : QDialog(owner) {
    QWidget* page = StartPagedDialog(this, "LotteryForm", QStringLiteral("Select Lottery"), RzPageControl1);

    ComboGroups = Named(new QComboBox(page), QStringLiteral("ComboGroups"));
    ComboGroups->addItems(LotteryGroups());
    ComboGroups->setCurrentIndex(0);
    ComboBoxState = Named(new QComboBox(page), QStringLiteral("ComboBoxState"));
    ComboBoxState->setMaxVisibleItems(30);
    Label1 = Named(Caption(page, "State:", ComboBoxState), QStringLiteral("Label1"));
    multistateCheck =
        Named(new QCheckBox(QStringLiteral("Multi-State"), page), QStringLiteral("multistateCheck"));
    // Ticked before the toggled signal is connected, so multistateCheckClick does not run while
    // the grid is still missing.
    multistateCheck->setChecked(true);
    multistateCheck->hide();

    DBGridEhFBase = Named(new QTableView(page), QStringLiteral("DBGridEhFBase"));
    DBGridEhFBase->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGridEhFBase->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The arrow keys move between rows; Tab and Shift+Tab go on to the next control.
    DBGridEhFBase->setTabKeyNavigation(false);
    DBGridEhFBase->setStyleSheet(
        QStringLiteral("QTableView { selection-background-color: rgb(0, 128, 0); }"));
    DBGridEhFBase->verticalHeader()->hide();
    LotterySource = new QueryModel(Lotteries(), this);
    LotterySource->setReadOnly(true);
    LotterySource->setTitle(colLotteryName, QStringLiteral("Lottery"));
    LotterySource->setTitle(8, QStringLiteral("Bouns-From"));
    // setModel creates the selection model that is connected further down, so it has to come
    // first. Setting another model later would leave that connection on the old selection model.
    DBGridEhFBase->setModel(LotterySource);

    MakeLotteryFigureCombos(page, RzComboBox2, RzComboBox3, RzComboBox4, RzComboBox1, true);

    BitBtnBuild = DialogButton(page, "BitBtnBuild", "Save");
    RzBitBtn1 = DialogButton(this, "RzBitBtn1", "New(&N)");
    RzBitBtn2 = DialogButton(this, "RzBitBtn2", "Ok(&S)");
    RzBitBtn3 = DialogButton(this, "RzBitBtn3", "Close(&C)");
    MakeOkTheDefault(RzBitBtn2);

    auto* top = new QGridLayout;
    top->addWidget(Caption(page, "Group:", ComboGroups), 0, 0);
    top->addWidget(ComboGroups, 0, 1);
    top->addWidget(Label1, 1, 0);
    top->addWidget(ComboBoxState, 1, 1);
    top->addWidget(multistateCheck, 1, 2);
    top->setColumnStretch(1, 1);
    auto* figures = new QHBoxLayout;
    for (auto [text, combo] : LotteryFigureCaptions(RzComboBox2, RzComboBox3, RzComboBox4, RzComboBox1)) {
        figures->addWidget(Caption(page, text, combo));
        figures->addWidget(combo);
    }
    figures->addWidget(BitBtnBuild);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addLayout(top);
    pageLayout->addWidget(DBGridEhFBase, 1);
    pageLayout->addLayout(figures);

    LayOutPagedDialog(this, RzPageControl1, {RzBitBtn1}, {RzBitBtn2, RzBitBtn3});
    resize(620, 480);

    // activated reports the user's choices and not setCurrentIndex, so code that changes a combo
    // calls the handler itself.
    connect(ComboGroups, &QComboBox::activated, this, Guarded([this] { ComboGroupsChange(); }));
    connect(ComboBoxState, &QComboBox::activated, this, Guarded([this] { ComboBoxStateChange(); }));
    // Ticking or unticking, by the user or in code, runs the click handler when the state changes.
    connect(multistateCheck, &QCheckBox::toggled, this, Guarded([this] { multistateCheckClick(); }));
    connect(DBGridEhFBase, &QTableView::clicked, this, Guarded([this] { DBGridEhFBaseCellClick(); }));
    // The figures below the grid always show the highlighted lottery, however it became current.
    connect(DBGridEhFBase->selectionModel(), &QItemSelectionModel::currentRowChanged, this, Guarded([this] {
                const QModelIndex current = DBGridEhFBase->currentIndex();
                if (!current.isValid())
                    return;
                // Model rows and record numbers both count from 0, so row 4 is record 4. The
                // cursor moves first because the combos are filled from the record it stands on.
                Lotteries().MoveTo(current.row());
                DBGridEhFBaseCellClick();
            }));
    connect(BitBtnBuild, &QPushButton::clicked, this, Guarded([this] { BitBtnBuildClick(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

// A dialog destroyed without passing through done still closes the queries here; closed_ tells the
// two cases apart.
TLotteryForm::~TLotteryForm() {
    if (!closed_)
        FormClose();
}

// Spontaneous show events come from the window system, for example on restoring a minimized
// window. Filling the lists again then would throw away the user's selection.
void TLotteryForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

// close() arrives here too, by way of QDialog's reject. closed_ is set before FormClose so that
// neither a second call nor the destructor runs it again.
void TLotteryForm::done(int result) {
    if (!closed_) {
        closed_ = true;
        FormClose();
    }
    QDialog::done(result);
}

int TLotteryForm::RecNo() const {
    return Lotteries().RecNo();
}

void TLotteryForm::SetRecNo(int recNo) {
    Query& query = Lotteries();
    // A record number outside the list (a stale choice) shows the first lottery.
    const int row = recNo >= 0 && recNo < query.RecordCount() ? recNo : 0;
    // With 10 records, recNo 9 is kept, while 12 and -1 both become row 0. An empty list returns
    // below, leaving the grid and the combos as they were.
    query.MoveTo(row);
    if (query.IsEmpty())
        return;
    DBGridEhFBase->setCurrentIndex(LotterySource->index(row, colLotteryName));
    // setCurrentIndex runs the currentRowChanged handler only if the row differs from the grid's
    // current one. Placing the cursor and filling the combos here covers the case where it does
    // not.
    query.MoveTo(row);
    DBGridEhFBaseCellClick();
}

// LotteryStates is given the list query itself, so both callers go on to OpenLotteriesOnView,
// which opens it for the lotteries.
void TLotteryForm::FillStates() {
    ComboBoxState->clear();
    ComboBoxState->addItems(LotteryStates(Lotteries(), ComboGroups->currentText()));
    ComboBoxState->setCurrentIndex(0);
}

void TLotteryForm::OpenLotteriesOnView() {
    OpenLotteries(Lotteries(), ComboGroups->currentText(), ComboBoxState->currentText());
    // Only the lottery's name and figures are shown.
    const Query& query = Lotteries();
    for (int column = 0; column < query.FieldCount(); ++column) {
        const QString name = query.FieldNames().at(column);
        // Shows the whole run of columns from colLotteryName to colBouns, so it relies on these
        // constants following the column order. PB_Max is found by name instead, in any letter
        // case.
        const bool shown = (column >= colLotteryName && column <= colBouns) ||
                           name.compare(QLatin1String("PB_Max"), Qt::CaseInsensitive) == 0;
        DBGridEhFBase->setColumnHidden(column, !shown);
    }
    // Every reopening ends on the first lottery. A caller that wants another row calls SetRecNo
    // afterwards.
    SetRecNo(0);
}

void TLotteryForm::FormShow() {
    FillStates();
    OpenLotteriesOnView();
    if (QFileInfo::exists(LotterySetPath())) {
        RzRegIniFile.SetPath(LotterySetPath());
        const LotteryDialogChoice choice = ReadSelectForm(RzRegIniFile);
        // The group is restored before the state because ComboGroupsChange rebuilds the state list
        // and selects its first item, which would undo a state set earlier. The record comes last,
        // as both handlers reopen the list. A stored record of 5 selects row 4.
        ComboGroups->setCurrentIndex(choice.group);
        ComboGroupsChange();
        ComboBoxState->setCurrentIndex(choice.state);
        ComboBoxStateChange();
        SetRecNo(choice.recNo - 1); // stored as the platform counts records, from 1
    }
    DBGridEhFBaseCellClick();
}

void TLotteryForm::ComboGroupsChange() {
    const bool unitedStates = ComboGroups->currentText() == QLatin1String("United States");
    Label1->setText(unitedStates ? QStringLiteral("State:") : QStringLiteral("Country:"));
    multistateCheck->setVisible(unitedStates);
    // The states are refilled before the list is opened, because OpenLotteriesOnView reads the
    // state combo.
    FillStates();
    OpenLotteriesOnView();
    DBGridEhFBaseCellClick();
}

void TLotteryForm::ComboBoxStateChange() {
    // Keeps the check box in step with the state. Choosing Multi-State while the box is off ticks
    // it, which runs multistateCheckClick and through it this method again; that inner call finds
    // the box ticked and goes no deeper. The outer call then opens the list once more.
    if (ComboBoxState->currentText() == kMultiState) {
        if (!multistateCheck->isChecked())
            multistateCheck->setChecked(true); // runs multistateCheckClick
    } else {
        // If this unticks the box, multistateCheckClick runs but returns at once, so the list is
        // opened just once, below.
        multistateCheck->setChecked(false);
    }
    OpenLotteriesOnView();
    DBGridEhFBaseCellClick();
}

void TLotteryForm::multistateCheckClick() {
    // Unticking leaves the state and the list as they are; the user picks another state in the
    // combo.
    if (!multistateCheck->isChecked())
        return;
    // No activated signal follows, so the state list is not refilled. Item 23 is Multi-State only
    // while the combo holds the states of the first group.
    ComboGroups->setCurrentIndex(0);
    ComboBoxState->setCurrentIndex(kMultiStateItem);
    ComboBoxStateChange();
}

void TLotteryForm::DBGridEhFBaseCellClick() {
    const Query& query = Lotteries();
    // Without a current record, the combos and figuresOf_ keep what they had.
    if (query.IsEmpty() || query.Eof())
        return;
    // The name is stored together with the figures, so that a save writes to this lottery wherever
    // the cursor stands by then.
    figuresOf_ = query.FieldText(colLotteryName);
    RzComboBox2->setEditText(query.FieldText(colFrom));
    RzComboBox3->setEditText(query.FieldText(colMatch));
    RzComboBox4->setEditText(query.FieldText(colBouns));
    RzComboBox1->setEditText(query.FieldText(query.FieldIndex(QStringLiteral("PB_Max"))));
}

void TLotteryForm::BitBtnBuildClick() {
    Query& query = Lotteries();
    if (query.IsEmpty() || query.Eof() || figuresOf_.isNull())
        return;
    const QString figures = LotteryFiguresError(RzComboBox2->currentText(), RzComboBox3->currentText(),
                                                RzComboBox4->currentText(), RzComboBox1->currentText());
    if (!figures.isEmpty()) {
        ShowMessage(figures);
        return;
    }
    // The figures go to the lottery they were read from.
    SaveLotteryFigures(DataMod->QueLotteryEdit, figuresOf_, RzComboBox2->currentText(),
                       RzComboBox3->currentText(), RzComboBox4->currentText(), RzComboBox1->currentText());
    // Reopens the list so that the grid shows the stored figures; the selection goes back to the
    // first row.
    ComboBoxStateChange();
}

void TLotteryForm::RzBitBtn1Click() {
    auto* form = new TNewLotteryForm(this);
    NewLotteryForm = form;
    for (int i = 0; i < ComboGroups->count(); ++i)
        form->ComboGroups->addItem(ComboGroups->itemText(i));
    for (int i = 0; i < ComboBoxState->count(); ++i)
        form->ComboBoxState->addItem(ComboBoxState->itemText(i));
    // Setting the indexes in code does not run the new dialog's ComboGroupsChange, so the copied
    // states stay in place and the label has to be copied as well.
    form->ComboGroups->setCurrentIndex(ComboGroups->currentIndex());
    form->ComboBoxState->setCurrentIndex(ComboBoxState->currentIndex());
    form->Label1->setText(Label1->text());
    ExecModal(*form);
    delete form;

    // Read before the list is reopened, which moves the cursor to row 0. What comes back is the
    // position: from row 7, the list returns to row 7.
    const int recNo = RecNo();
    ComboBoxStateChange();
    SetRecNo(recNo);
}

void TLotteryForm::RzBitBtn2Click() {
    const Query& query = Lotteries();
    // With nothing to choose, Ok just closes and the current lottery stays.
    if (query.IsEmpty() || query.Eof()) {
        close();
        return;
    }
    const LotterySettings lottery = LotteryRowSettings(query);
    // A row whose figures do not agree (stored before they were checked) is not played.
    const QString figures =
        LotteryFiguresError(query.FieldText(colFrom), query.FieldText(colMatch), query.FieldText(colBouns),
                            query.FieldText(query.FieldIndex(QStringLiteral("PB_Max"))), true);
    // Each refusal from here on returns before anything is written and leaves the dialog open.
    if (!figures.isEmpty()) {
        ShowMessage(QStringLiteral("The lottery \"%1\" cannot be played with the figures it has: %2 "
                                   "Correct them and Save.")
                        .arg(lottery.lotteryName, figures));
        return;
    }
    // Nor a row whose name or drawings file would lie outside the program's folders.
    if (!IsLotteryName(lottery.lotteryName) || !IsDrawingsFileName(lottery.lotteryFile)) {
        ShowMessage(QStringLiteral("The lottery %1 cannot be played: its name or the name of its drawings "
                                   "file %2 cannot name a file in the program's folder. %3")
                        .arg(QuotedLine(lottery.lotteryName), QuotedLine(lottery.lotteryFile),
                             LotteryNameError(lottery.lotteryName))
                        .trimmed());
        return;
    }
    // Nor one whose folder really lies elsewhere: its files would be written there.
    if (const QString folder = LotteryFolderError(lottery.lotteryName); !folder.isEmpty()) {
        ShowMessage(folder + QStringLiteral(" The lottery played stays as it is."));
        return;
    }
    RzRegIniFile.SetPath(LotterySetPath());
    // The record is stored counting from 1, so row 0 is written as 1; FormShow takes the 1 off
    // again.
    WriteLotterySet(RzRegIniFile, lottery,
                    {ComboGroups->currentIndex(), ComboBoxState->currentIndex(), query.RecNo() + 1});
    // A failed write throws, so the main window is not reloaded and the close below is not
    // reached.
    if (!RzRegIniFile.UpdateFile())
        ThrowWriteFailure(RzRegIniFile.Path(), errno);
    if (frmMaim != nullptr) {
        // The filter set is optional: a lottery without this file skips it, while
        // LoadLotteryParams runs in either case, after the settings have been written.
        const QString filterSet = LotteryFolderOf(lottery.lotteryName) + QStringLiteral("Filters_Data.mdb");
        if (QFileInfo::exists(filterSet))
            frmMaim->LoadFilterSet(filterSet);
        frmMaim->LoadLotteryParams();
    }
    close();
}

void TLotteryForm::RzBitBtn3Click() {
    close();
}

void TLotteryForm::FormClose() {
    // The destructor can lead here after DataMod is gone, and then there are no queries left to
    // close.
    if (DataMod == nullptr)
        return;
    DataMod->QueLottery.Close();
    DataMod->QueLotteryEdit.Close();
}
