/*
 * Builds the editor dialog for a list of condition rows and runs its buttons. The constructor
 * makes the widgets and connects them to handlers; a row then travels from the edits through
 * BuildRow into conListBox, and on a double click back into the edits through SplitConditionRow.
 * Ok gathers the list and the logic controls into one memo and stores it with the ticked positions
 * in the current filter. Kind selects the row layout, so it must be set before rows are built or
 * taken apart. The subclass hooks run from showEvent and the handlers, not from the constructor.
 */
#include "conditions/ConditionListDialog.h"

#include "app/MainWindow.h"
#include "app/WidgetNaming.h"
#include "common/ParseRangeList.h"
#include "common/ShellOpen.h"
#include "conditions/CurrentFilter.h"
#include "conditions/FilterFileDialogs.h"
#include "conditions/PositionCheckList.h"
#include "conditions/StorableConditionText.h"
#include "conditions/TftexteditForm.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/StrToInt.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// In a QDialog a push button is an auto-default button unless told otherwise, so Return could
// press whichever button has the focus. Switching this off leaves Return to the one button that is
// made the default explicitly.
QPushButton* NewButton(const QString& caption, const QString& name, QWidget* parent) {
    auto* button = Named(new QPushButton(caption, parent), name);
    button->setAutoDefault(false);
    return button;
}

QLabel* NewLabel(const QString& caption, const QString& name, QWidget* parent) {
    return Named(new QLabel(caption, parent), name);
}

} // namespace

ConditionListDialog::ConditionListDialog(QWidget* owner, const QString& name) : QDialog(owner) {
    setObjectName(name);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl = Named(new QTabWidget(this), QStringLiteral("PageControl"));
    // The sheet is made without a parent because addTab hands it to the tab widget, which then
    // owns it and the controls placed on it.
    auto* sheet = Named(new QWidget, QStringLiteral("TabSheet1"));
    PageControl->addTab(sheet, QStringLiteral("Advanced Filters"));

    posLabel = NewLabel(QStringLiteral("Filtering Contain Positions:"), QStringLiteral("posLabel"), sheet);
    seposCheckList = NewPositionCheckList(sheet);
    selallBitBtn = NewButton(QStringLiteral("Sel All"), QStringLiteral("selallBitBtn"), sheet);
    clearBitBtn = NewButton(QStringLiteral("Clear"), QStringLiteral("clearBitBtn"), sheet);

    numberLabel = NewLabel(QStringLiteral("Numbers:"), QStringLiteral("numberLabel"), sheet);
    RzEdit1 = Named(new QLineEdit(sheet), QStringLiteral("RzEdit1"));
    senumberRzBitBtn = NewButton(QStringLiteral("Select Number"), QStringLiteral("senumberRzBitBtn"), sheet);
    tjLabel = NewLabel(QStringLiteral("Condition:"), QStringLiteral("tjLabel"), sheet);
    fconditionEdit = Named(new QLineEdit(sheet), QStringLiteral("fconditionEdit"));
    Label4 = NewLabel(QStringLiteral("Formate: 1-2 5 7"), QStringLiteral("Label4"), sheet);
    Label4->setStyleSheet(QStringLiteral("color: navy"));
    assitBtn = NewButton(QStringLiteral("Assistant(&A)"), QStringLiteral("assitBtn"), sheet);
    SetHint(assitBtn, QStringLiteral("Open Assistant"));

    conLabel = NewLabel(QStringLiteral("Conditions:"), QStringLiteral("conLabel"), sheet);
    conListBox = Named(new QListWidget(sheet), QStringLiteral("conListBox"));
    QFont bold = conListBox->font();
    bold.setBold(true);
    conListBox->setFont(bold);
    conListBox->setContextMenuPolicy(Qt::CustomContextMenu);
    TabStopWhileFilled(conListBox);
    totalLabel = NewLabel(QStringLiteral("Total: 0"), QStringLiteral("totalLabel"), sheet);
    addBitBtn = NewButton(QStringLiteral("Add =>"), QStringLiteral("addBitBtn"), sheet);
    repBitBtn = NewButton(QStringLiteral("Replace >="), QStringLiteral("repBitBtn"), sheet);
    delBitBtn = NewButton(QStringLiteral("Delete <="), QStringLiteral("delBitBtn"), sheet);
    delallBitBtn = NewButton(QStringLiteral("Del All"), QStringLiteral("delallBitBtn"), sheet);
    editBitBtn = NewButton(QStringLiteral("Edit"), QStringLiteral("editBitBtn"), sheet);
    PopupMenu1 = Named(new QMenu(this), QStringLiteral("PopupMenu1"));
    DeleteSelected1 =
        Named(PopupMenu1->addAction(QStringLiteral("Delete Selected")), QStringLiteral("DeleteSelected1"));
    DeleteAll1 = Named(PopupMenu1->addAction(QStringLiteral("Delete All")), QStringLiteral("DeleteAll1"));
    Edit1 = Named(PopupMenu1->addAction(QStringLiteral("Edit")), QStringLiteral("Edit1"));

    CheckRight =
        Named(new QCheckBox(QStringLiteral("Logical Condition:"), sheet), QStringLiteral("CheckRight"));
    ComboRight = Named(new QComboBox(sheet), QStringLiteral("ComboRight"));
    // The box must be editable: on a fixed list setCurrentText only selects a matching entry, so a
    // logic text such as "1-2 3" from a memo or a file would be lost.
    ComboRight->setEditable(true);
    ComboRight->addItems({QStringLiteral("AND"), QStringLiteral("OR")});
    ComboRight->setCurrentText(QStringLiteral("AND"));
    // Matches the unticked CheckRight. The toggled signal comes only with a change, so the
    // starting state has to be set by hand.
    ComboRight->setEnabled(false);
    SetHint(ComboRight, QStringLiteral("Formate: N1-N2 N3"));

    saveBitBtn = NewButton(QStringLiteral("Save"), QStringLiteral("saveBitBtn"), this);
    loadBitBtn = NewButton(QStringLiteral("Load"), QStringLiteral("loadBitBtn"), this);
    BitBtnOk = NewButton(QStringLiteral("Ok(&O)"), QStringLiteral("BitBtnOk"), this);
    BitBtnCnacel = NewButton(QStringLiteral("Closel(&C)"), QStringLiteral("BitBtnCnacel"), this);
    RzBitBtn2 = NewButton(QStringLiteral("Watch Video Tutorial"), QStringLiteral("RzBitBtn2"), this);
    RzBitBtn2->setCursor(Qt::PointingHandCursor);

    // The page: positions on top; inputs, list buttons and the list side by side below.
    auto* page = new QVBoxLayout(sheet);
    auto* positions = new QHBoxLayout;
    positions->addWidget(posLabel);
    positions->addWidget(seposCheckList, 1);
    positions->addWidget(selallBitBtn);
    positions->addWidget(clearBitBtn);
    page->addLayout(positions);
    auto* body = new QHBoxLayout;
    inputsGrid = new QGridLayout;
    inputsGrid->addWidget(numberLabel, 2, 0);
    inputsGrid->addWidget(RzEdit1, 2, 1);
    inputsGrid->addWidget(senumberRzBitBtn, 3, 1);
    inputsGrid->addWidget(tjLabel, 4, 0);
    inputsGrid->addWidget(fconditionEdit, 4, 1);
    inputsGrid->addWidget(Label4, 5, 1);
    inputsGrid->addWidget(assitBtn, 6, 1);
    // Row 7 holds no widget and takes the spare height, which keeps the input rows above it
    // together at the top.
    inputsGrid->setRowStretch(7, 1);
    body->addLayout(inputsGrid, 3);
    listButtons = new QVBoxLayout;
    for (QPushButton* button : {addBitBtn, repBitBtn, delBitBtn, delallBitBtn, editBitBtn})
        listButtons->addWidget(button);
    // Whatever is added to listButtons after this stretch lands at the bottom of the column, apart
    // from the five buttons above.
    listButtons->addStretch();
    body->addLayout(listButtons);
    auto* list = new QVBoxLayout;
    list->addWidget(conLabel);
    list->addWidget(conListBox, 1);
    list->addWidget(totalLabel);
    auto* logic = new QHBoxLayout;
    logic->addWidget(CheckRight);
    logic->addWidget(ComboRight, 1);
    list->addLayout(logic);
    body->addLayout(list, 4);
    page->addLayout(body, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(saveBitBtn);
    buttons->addWidget(loadBitBtn);
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons);
    setFixedSize(640, 400);

    // Handlers can raise, for example when StoreCurrentFilter passes on a failed post, and Qt does
    // not support exceptions that leave a slot. They are therefore connected through Guarded; a
    // new button should be bound the same way.
    auto bind = [this](QPushButton* button, void (ConditionListDialog::*handler)()) {
        connect(button, &QPushButton::clicked, this, Guarded([this, handler] { (this->*handler)(); }));
    };
    bind(selallBitBtn, &ConditionListDialog::selallBitBtnClick);
    bind(clearBitBtn, &ConditionListDialog::clearBitBtnClick);
    bind(addBitBtn, &ConditionListDialog::addBitBtnClick);
    bind(repBitBtn, &ConditionListDialog::repBitBtnClick);
    bind(delBitBtn, &ConditionListDialog::delBitBtnClick);
    bind(delallBitBtn, &ConditionListDialog::delallBitBtnClick);
    bind(editBitBtn, &ConditionListDialog::editBitBtnClick);
    bind(assitBtn, &ConditionListDialog::assitBtnClick);
    bind(saveBitBtn, &ConditionListDialog::saveBitBtnClick);
    bind(loadBitBtn, &ConditionListDialog::loadBitBtnClick);
    bind(BitBtnOk, &ConditionListDialog::BitBtnOkClick);
    bind(BitBtnCnacel, &ConditionListDialog::BitBtnCnacelClick);
    bind(RzBitBtn2, &ConditionListDialog::RzBitBtn2Click);
    // The popup entries run the same handlers as the buttons, so a change to one of these handlers
    // applies to both ways in.
    connect(DeleteSelected1, &QAction::triggered, this, Guarded([this] { delBitBtnClick(); }));
    connect(DeleteAll1, &QAction::triggered, this, Guarded([this] { delallBitBtnClick(); }));
    connect(Edit1, &QAction::triggered, this, Guarded([this] { editBitBtnClick(); }));
    // For a scrolling widget the signal gives the point in viewport coordinates, so it is the
    // viewport that maps it to the screen; mapping through the list box itself would shift the
    // menu by the frame.
    connect(conListBox, &QListWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(conListBox->viewport()->mapToGlobal(at)); });
    connect(conListBox, &QListWidget::itemDoubleClicked, this, Guarded([this] { conListBoxDblClick(); }));
    connect(CheckRight, &QCheckBox::clicked, this, Guarded([this] { CheckRightClick(); }));
    // Ticked from code too (opener, filter file), the flag enables the logic box.
    connect(CheckRight, &QCheckBox::toggled, ComboRight, &QWidget::setEnabled);
}

// The memo is read completely before a control changes, so a conversion error leaves the dialog as
// it was. Rows are appended without clearing the list, which suits a freshly made dialog. For
// example "07 21[1 2 ]|$1OR" adds the row "07 21[1 2 ]", ticks the flag and shows "OR". The total
// is not updated here; FormShow does that.
void ConditionListDialog::FillFromMemo(const QString& memo) {
    const std::optional<ListMemo> read = ReadListMemo(memo);
    if (!read)
        return;
    conListBox->addItems(read->rows);
    CheckRight->setChecked(read->flag);
    ComboRight->setCurrentText(read->logic);
}

// Spontaneous show events come from the window system, for instance when a minimized window is
// restored. Without the test FormShow would then read the stored positions again in the middle of
// an edit.
void ConditionListDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

// Runs after the opener has filled the controls, so it can count the rows and turn a stored "&&"
// or "##" into the word shown. The positions come from the filter's IncludePos field, not from the
// rows of the memo. An override has to call this version to keep these steps.
void ConditionListDialog::FormShow() {
    SetTotal();
    ComboRight->setCurrentText(ShownLogicText(ComboRight->currentText()));
    ShowIncludePositions(seposCheckList, CurrentFilterText(QStringLiteral("IncludePos")), DrawnCount,
                         DrawnCount + BonusCount);
}

void ConditionListDialog::SetTotal() {
    totalLabel->setText(QStringLiteral("Total: ") + QString::number(conListBox->count()));
}

QStringList ConditionListDialog::Rows() const {
    QStringList rows;
    for (int i = 0; i < conListBox->count(); ++i)
        rows << conListBox->item(i)->text();
    return rows;
}

ListMemo ConditionListDialog::Memo() const {
    return {Rows(), CheckRight->isChecked(), ComboRight->currentText()};
}

void ConditionListDialog::selallBitBtnClick() {
    SetAllTicks(seposCheckList, true);
}

void ConditionListDialog::clearBitBtnClick() {
    SetAllTicks(seposCheckList, false);
}

// isVisibleTo asks whether the edit would show if the dialog did, so an edit hidden for the
// current kind passes even when empty. The text is not trimmed: a single blank counts as filled.
bool ConditionListDialog::NotEmpty(QLineEdit* edit, const char* message) {
    if (!edit->isVisibleTo(this) || !edit->text().isEmpty())
        return true;
    ShowMessage(QLatin1String(message));
    edit->setFocus();
    return false;
}

// The argument is true for Add and false for Replace. This version treats both alike; an override
// can tell them apart.
bool ConditionListDialog::RowInputsReady(bool) {
    return NotEmpty(fconditionEdit, "[Condition] can't empty!");
}

// The shared inputs are filled first and FillRowInputs runs last, so a subclass may also replace
// one of them. The check comes before the parts are joined, because a separator inside a part
// could no longer be told from the row's own. For kind 26, numbers "03 07", positions 1 and 2 and
// condition "0-1" give "03 07[1 2 ][0-1]".
std::optional<QString> ConditionListDialog::BuildRow() const {
    RowInputs inputs;
    inputs.numbers = RzEdit1->text();
    inputs.positions = TickedPositions(seposCheckList);
    inputs.condition = fconditionEdit->text();
    FillRowInputs(inputs);
    if (const std::optional<QString> fault = RowInputsFault(inputs)) {
        ShowMessage(*fault);
        return std::nullopt;
    }
    return BuildConditionRow(Kind, inputs);
}

// The new row goes to the end of the list, and a row equal to an existing one is added again.
void ConditionListDialog::addBitBtnClick() {
    if (!RowInputsReady(true))
        return;
    const std::optional<QString> row = BuildRow();
    if (!row)
        return;
    conListBox->addItem(*row);
    SetTotal();
}

// The selection is tested before the inputs, so without a current row nothing happens and no
// message appears. The number of rows stays the same, hence no SetTotal.
void ConditionListDialog::repBitBtnClick() {
    QListWidgetItem* selected = conListBox->currentItem();
    if (selected == nullptr || !RowInputsReady(false))
        return;
    if (const std::optional<QString> row = BuildRow())
        selected->setText(*row);
}

void ConditionListDialog::delBitBtnClick() {
    const int row = conListBox->currentRow();
    if (row >= 0) {
        // takeItem removes the item from the list and passes its ownership to the caller, so it
        // must be deleted here.
        delete conListBox->takeItem(row);
        // The next row has moved up into the freed index and becomes current, so repeated deleting
        // works down the list. With three rows, deleting index 1 leaves two and selects index 1;
        // deleting index 2 leaves no row after it, and the current row is cleared with -1.
        conListBox->setCurrentRow(row < conListBox->count() ? row : -1);
    }
    SetTotal();
}

void ConditionListDialog::delallBitBtnClick() {
    conListBox->clear();
    SetTotal();
}

void ConditionListDialog::editBitBtnClick() {
    const std::optional<QStringList> rows = EditConditionRows(this, Rows());
    if (!rows)
        return;
    // The edited rows are checked before the list is cleared, so a refused edit leaves the old
    // list in place.
    if (const std::optional<QString> fault = ConditionRowsFault(*rows)) {
        ShowMessage(*fault);
        return;
    }
    conListBox->clear();
    conListBox->addItems(*rows);
    SetTotal();
}

// Loads the current row into the inputs for editing; the list itself changes only when Replace or
// Add is pressed. The row is cut by the layout of Kind, the same one BuildRow used.
void ConditionListDialog::conListBoxDblClick() {
    const QListWidgetItem* selected = conListBox->currentItem();
    if (selected == nullptr)
        return;
    const RowParts parts = SplitConditionRow(Kind, selected->text());
    ShowRowHead(parts);
    // Parsed before the ticks are cleared: if the positions text is no number list, the error
    // leaves the old ticks standing.
    const std::vector<int> positions = ParseRangeList(parts.positions);
    SetAllTicks(seposCheckList, false);
    TickPositions(seposCheckList, positions);
    // Rows of kind 27 have no condition part, so the edit keeps its text instead of being emptied.
    if (Kind != 27)
        fconditionEdit->setText(parts.condition);
}

// Answers user clicks only; a change made by setChecked arrives through the toggled connection.
// Both set the same state, so their order does not matter.
void ConditionListDialog::CheckRightClick() {
    ComboRight->setEnabled(CheckRight->isChecked());
}

void ConditionListDialog::saveBitBtnClick() {
    FilterFileContent content;
    content.positions = PositionsText(TickedPositions(seposCheckList));
    // The flag digit followed by the logic text, like the end of a memo but without the "$": a
    // ticked box with "OR" gives "1OR". loadBitBtnClick cuts it at the same place.
    content.logic = QLatin1Char(CheckRight->isChecked() ? '1' : '0') + ComboRight->currentText();
    content.rows = Rows();
    SaveFilterFileAs(content);
}

void ConditionListDialog::loadBitBtnClick() {
    // The whole file is read and checked before anything changes.
    const std::optional<FilterFileContent> loaded = LoadFilterFileChosen(true);
    if (!loaded)
        return;
    const FilterFileContent& content = *loaded;
    // Old ticks are removed first so that none remain beside the positions of the file.
    SetAllTicks(seposCheckList, false);
    TickPositions(seposCheckList, content.positionList);
    // The logic is used without a test, so this relies on LoadFilterFileChosen(true) returning
    // content that has one. "0OR" unticks the box and leaves "OR" as the text.
    CheckRight->setChecked(StrToInt(content.logic->left(1)) != 0);
    ComboRight->setCurrentText(content.logic->mid(1));
    conListBox->clear();
    conListBox->addItems(content.rows);
    SetTotal();
}

AssistantOpening ConditionListDialog::AssistantOpeningNow() {
    AssistantOpening opening = CurrentFilterAssistant(this, seposCheckList);
    // For kinds 27 and 28 dialogSettings stays as CurrentFilterAssistant returned it.
    if ((Kind >= 22 && Kind <= 26) || (Kind >= 29 && Kind <= 37))
        opening.dialogSettings = AssistantSettings();
    return opening;
}

void ConditionListDialog::assitBtnClick() {
    OpenFiltersAssistant(AssistantOpeningNow());
}

// The memo is checked first, and a fault keeps the dialog open with everything typed. accept()
// comes after the store, so an error raised there does not close the dialog as if the filter had
// been saved. The rows go into Condition_Memo, while the Condition field receives only the dots.
void ConditionListDialog::BitBtnOkClick() {
    const ListMemo memo = Memo();
    if (const std::optional<QString> fault = ListMemoFault(memo)) {
        ShowMessage(*fault);
        return;
    }
    StoreCurrentFilter({{QStringLiteral("Condition_Memo"), ListMemoText(memo)},
                        {QStringLiteral("Condition"), QStringLiteral("......")},
                        {QStringLiteral("IncludePos"), PositionsText(TickedPositions(seposCheckList))}});
    accept();
}

void ConditionListDialog::BitBtnCnacelClick() {
    reject();
}

void ConditionListDialog::RzBitBtn2Click() {
    // An empty address is passed on when there is no main window to take it from.
    OpenWebAddress(frmMaim ? frmMaim->WatchVideoTutorialurl : QString());
}
