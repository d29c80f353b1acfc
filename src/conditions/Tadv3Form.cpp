/*
 * Edits a filter built from past drawings, in one of two modes chosen by Kind. The first show
 * fills the positions and the range boxes, restores the saved settings and lists the drawings;
 * from then on conListBox holds the working rows. In hot-cold mode the range, tick, delete and
 * edit handlers recompute the two number edits from those rows. In history mode a change of ticks
 * rebuilds the match counts instead. Ok validates, writes the settings, stores the condition and
 * closes, in that order, so a failure on the way leaves the dialog open.
 */
#include "conditions/Tadv3Form.h"

#include "app/MainWindow.h"
#include "common/ShellOpen.h"
#include "conditions/ConditionMemo.h"
#include "conditions/CurrentFilter.h"
#include "conditions/DrawingsFilterMemo.h"
#include "conditions/DrawingsFilterSettings.h"
#include "conditions/FilterFileDialogs.h"
#include "conditions/PositionCheckList.h"
#include "conditions/StorableConditionText.h"
#include "conditions/TftexteditForm.h"
#include "data/DrawingsHistory.h"
#include "data/DrawingsRange.h"
#include "data/LotteryState.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"
#include "platform/Trim.h"
#include "statistics/StatisticFormOpener.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cerrno>
#include <stdexcept>
#include <utility>

QPointer<Tadv3Form> adv3Form;

namespace {

// Returns the pointer with its own type, so the constructor can create, name and store a widget in
// one expression.
template <class W> W* Named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QPushButton* Button(const char* caption, const char* name, QWidget* parent) {
    auto* button = Named(new QPushButton(QString::fromUtf8(caption), parent), name);
    // Push buttons in a QDialog are auto-default, so Enter would press whichever one has the
    // focus. Turning this off leaves Enter to Ok.
    button->setAutoDefault(false);
    return button;
}

// Items "1" to count, none ticked, set without running the list's change handler.
void RefillCheckList(QListWidget* list, int count) {
    // This silences the widget's own signals, not those of its model, so the view still repaints.
    // The earlier signal state returns at the end of the scope.
    const QSignalBlocker blocker(list);
    FillPositions(list, count);
}

QStringList NumbersTexts(const std::vector<DrawingRow>& rows) {
    QStringList texts;
    for (const DrawingRow& row : rows)
        texts << row.numbersText;
    return texts;
}

std::vector<DrawingRow> ReadDrawingRows() {
    // The dialog keeps no copy of the drawings. FormShow and each range change ask for them again,
    // and the From and To indexes are applied to whatever comes back. A missing history raises an
    // error here, which FormShow lets through to showEvent.
    const HistoryDrawings history = CurrentDrawings(MissingHistory::Raises);
    TellOfHistoryReading(history);
    return DrawingRowsOf(history.drawings);
}

} // namespace

Tadv3Form::Tadv3Form(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("adv3Form"));
    setWindowTitle(QStringLiteral("Drawings Filter"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The pointer is a QPointer, so it turns null by itself when this dialog is destroyed.
    adv3Form = this;

    auto* pages = Named(new QTabWidget(this), "RzPageControl1");
    auto* page = Named(new QWidget, "TabSheet1");
    pages->addTab(page, QStringLiteral("Advanced Filters"));

    RzBitBtn2 = Button("Watch Video Tutorial", "RzBitBtn2", page);
    seposCheckList = NewPositionCheckList(page);
    selallBitBtn = Button("Sel All", "selallBitBtn", page);
    clearBitBtn = Button("Clear", "clearBitBtn", page);
    fromComboBox = Named(new QComboBox(page), "fromComboBox");
    toComboBox = Named(new QComboBox(page), "toComboBox");
    for (QComboBox* box : {fromComboBox, toComboBox})
        box->setMaxVisibleItems(20);
    Label6 = Named(new QLabel(QStringLiteral("Hot Numbers:"), page), "Label6");
    RzEdit1 = Named(new QLineEdit(page), "RzEdit1");
    tjLabel = Named(new QLabel(QStringLiteral("Condition:"), page), "tjLabel");
    fconditionEdit = Named(new QLineEdit(page), "fconditionEdit");
    Label7 = Named(new QLabel(QStringLiteral("Cold Numbers:"), page), "Label7");
    RzEdit2 = Named(new QLineEdit(page), "RzEdit2");
    tjLabel2 = Named(new QLabel(QStringLiteral("Condition:"), page), "tjLabel2");
    fconditionEdit2 = Named(new QLineEdit(page), "fconditionEdit2");
    rejectLabel =
        Named(new QLabel(QStringLiteral("Reject following lines which match:"), page), "rejectLabel");
    matchCheckList = Named(NewPositionCheckList(page), "matchCheckList");
    conListBox = Named(new QListWidget(page), "conListBox");
    totalLabel = Named(new QLabel(QStringLiteral("Total: 0"), page), "totalLabel");
    delBitBtn = Button("Delete <=", "delBitBtn", page);
    delallBitBtn = Button("Del All", "delallBitBtn", page);
    editBitBtn = Button("Edit", "editBitBtn", page);
    StatisticBitBtn = Button("Statistic", "StatisticBitBtn", page);
    saveBitBtn = Button("Save", "saveBitBtn", page);
    loadBitBtn = Button("Load", "loadBitBtn", page);
    BitBtnOk = Button("Ok(&O)", "BitBtnOk", this);
    BitBtnCnacel = Button("Closel(&C)", "BitBtnCnacel", this);

    DeleteSelected = Named(new QAction(QStringLiteral("Delete Selected"), conListBox), "DeleteSelected");
    DeleteAll = Named(new QAction(QStringLiteral("Delete All"), conListBox), "DeleteAll");
    EditRows = Named(new QAction(QStringLiteral("Edit"), conListBox), "EditRows");
    // With ActionsContextMenu, Qt builds the right-click menu from these actions. They run the
    // same handlers as the buttons, so both routes behave alike.
    conListBox->addActions({DeleteSelected, DeleteAll, EditRows});
    conListBox->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Shown by the opener for the hot-cold kind only.
    for (QWidget* w : std::initializer_list<QWidget*>{Label6, RzEdit1, tjLabel, fconditionEdit, Label7,
                                                      RzEdit2, tjLabel2, fconditionEdit2, StatisticBitBtn})
        w->setVisible(false);

    auto* grid = new QGridLayout(page);
    auto* positions = new QHBoxLayout;
    positions->addWidget(seposCheckList, 1);
    positions->addWidget(selallBitBtn);
    positions->addWidget(clearBitBtn);
    grid->addWidget(new QLabel(QStringLiteral("Filtering Contain Positions:"), page), 0, 0, 1, 4);
    grid->addLayout(positions, 1, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("From:"), page), 2, 0);
    grid->addWidget(fromComboBox, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("To:"), page), 2, 2);
    grid->addWidget(toComboBox, 2, 3);
    grid->addWidget(Label6, 3, 0);
    grid->addWidget(RzEdit1, 3, 1);
    grid->addWidget(tjLabel, 3, 2);
    grid->addWidget(fconditionEdit, 3, 3);
    grid->addWidget(Label7, 4, 0);
    grid->addWidget(RzEdit2, 4, 1);
    grid->addWidget(tjLabel2, 4, 2);
    grid->addWidget(fconditionEdit2, 4, 3);
    grid->addWidget(rejectLabel, 5, 0, 1, 4);
    grid->addWidget(matchCheckList, 6, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("History Drawings List:"), page), 7, 0, 1, 4);
    grid->addWidget(conListBox, 8, 0, 1, 4);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(totalLabel);
    listButtons->addStretch();
    for (QPushButton* button : {delBitBtn, delallBitBtn, editBitBtn, StatisticBitBtn, saveBitBtn, loadBitBtn})
        listButtons->addWidget(button);
    grid->addLayout(listButtons, 9, 0, 1, 4);
    grid->setColumnStretch(1, 3); // the hot and cold lists hold a third of the numbers each
    grid->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(RzBitBtn2);
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(buttons);
    setMinimumWidth(620);
    MakeOkTheDefault(BitBtnOk);

    // The activated signal comes only from the user's choice, unlike currentIndexChanged. FormShow
    // can therefore set both boxes without relisting the rows.
    connect(fromComboBox, &QComboBox::activated, this, Guarded([this] { fromComboBoxChange(); }));
    connect(toComboBox, &QComboBox::activated, this, Guarded([this] { fromComboBoxChange(); }));
    // Ticks set by the program block the list's signals, so this runs on the user's changes only.
    connect(seposCheckList, &QListWidget::itemChanged, this, Guarded([this] { seposCheckListChange(); }));
    connect(selallBitBtn, &QPushButton::clicked, this, Guarded([this] { selallBitBtnClick(); }));
    connect(clearBitBtn, &QPushButton::clicked, this, Guarded([this] { clearBitBtnClick(); }));
    connect(delBitBtn, &QPushButton::clicked, this, Guarded([this] { delBitBtnClick(); }));
    connect(DeleteSelected, &QAction::triggered, this, Guarded([this] { delBitBtnClick(); }));
    connect(delallBitBtn, &QPushButton::clicked, this, Guarded([this] { delallBitBtnClick(); }));
    connect(DeleteAll, &QAction::triggered, this, Guarded([this] { delallBitBtnClick(); }));
    connect(editBitBtn, &QPushButton::clicked, this, Guarded([this] { editBitBtnClick(); }));
    connect(EditRows, &QAction::triggered, this, Guarded([this] { editBitBtnClick(); }));
    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
    connect(saveBitBtn, &QPushButton::clicked, this, Guarded([this] { saveBitBtnClick(); }));
    connect(loadBitBtn, &QPushButton::clicked, this, Guarded([this] { loadBitBtnClick(); }));
    connect(StatisticBitBtn, &QPushButton::clicked, this, Guarded([this] { StatisticBitBtnClick(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    // textChanged also fires for text set by the program, so this tooltip follows computed numbers
    // too. The tooltip of RzEdit1 is refreshed on a click instead.
    connect(RzEdit2, &QLineEdit::textChanged, this, Guarded([this] { RzEdit2Change(); }));
    ConnectClick(RzEdit1, [this] { RzEdit1Click(); });
}

void Tadv3Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can get several show events, for example when it is restored after being minimised.
    // Running FormShow again would throw away the user's range, ticks and edited rows. The flag is
    // set before the call, so a failed first attempt is not repeated either.
    if (shown_)
        return;
    shown_ = true;
    // Without the drawings there is nothing to choose from: the error is shown and the dialog
    // closes, so that its Ok cannot replace the saved range and positions.
    bool unreadable = false;
    // The inner catch only notes that the drawings were the cause and rethrows, leaving the report
    // to RunGuarded. Other errors are reported as well, but the dialog stays open.
    RunGuarded([this, &unreadable] {
        try {
            FormShow();
        } catch (const DrawingsFileError&) {
            unreadable = true;
            throw;
        }
    });
    // A zero timer puts the close off until the event loop runs again, as closing here would hide
    // the window while it is still being shown.
    if (unreadable)
        QTimer::singleShot(0, this, &QDialog::reject);
}

// isHidden reports the edit's own hidden flag, so it answers correctly even before the dialog is
// on screen. The constructor hides the edit, so the opener must show it for the hot-cold kind;
// otherwise the handlers that ask here do not recompute.
bool Tadv3Form::HotColdMode() const {
    return !RzEdit1->isHidden();
}

// Both FormShow and BitBtnOkClick take the path from here, so what Ok writes is what a later show
// reads for the same lottery and kind.
QString Tadv3Form::SettingsPath() const {
    return DrawingsFilterSettingsPath(LoadedLotteryDir(), Kind);
}

void Tadv3Form::FormShow() {
    // Bonus positions follow the drawn ones in one list: 6 drawn and 1 bonus give 7 items.
    const int positionItems = DrawnCount + BonusCount;
    RefillCheckList(seposCheckList, positionItems);
    // The drawings are read before the boxes are cleared, so an unreadable history leaves the
    // range boxes and the settings untouched.
    const std::vector<DrawingRow> drawings = ReadDrawingRows();
    for (QComboBox* box : {fromComboBox, toComboBox}) {
        box->clear();
        for (const DrawingRow& row : drawings)
            box->addItem(row.dateKey);
    }

    RzRegIniFile.SetPath(SettingsPath());
    // Reading the settings has to wait for the drawings, because the number of drawings and of
    // positions is passed to the reader.
    const DrawingsFilterSettings settings = ReadDrawingsFilterSettings(
        RzRegIniFile, Kind, static_cast<int>(drawings.size()), positionItems, DrawnCount);
    fromComboBox->setCurrentIndex(settings.from);
    toComboBox->setCurrentIndex(settings.to);
    // Positions of a stored condition win over the saved ones, while the range still comes from
    // the settings file.
    if (MemoPositions) {
        MarkPositions(*MemoPositions);
    } else {
        // The ticks are set silently, as each change would otherwise run seposCheckListChange and
        // recompute from a half-restored list. The loop reads one mark per position, so
        // settings.marks must hold at least positionItems entries.
        const QSignalBlocker blocker(seposCheckList);
        for (int i = 0; i < positionItems; ++i)
            seposCheckList->item(i)->setCheckState(settings.marks[static_cast<size_t>(i)] ? Qt::Checked
                                                                                          : Qt::Unchecked);
    }

    const QStringList between = NumbersTexts(DrawingsBetween(drawings, settings.from, settings.to));
    // The hot-cold memo does not contain the drawings, so the rows are listed from the range even
    // when the stored hot and cold numbers are kept.
    if (Kind == kHotColdKind) {
        rejectLabel->hide();
        matchCheckList->hide();
        SetRows(between);
        if (!KeepHotCold)
            CalcHotColdNumbers();
    } else {
        if (!KeepListedRows)
            SetRows(between);
        // This must follow the restoring of the ticks, because the length of the match list is the
        // number of marked positions.
        RebuildMatchList(MatchCounts);
    }
    UpdateTotal();
}

// Serves both range boxes. The new range replaces the whole list, so rows that were deleted,
// edited or loaded before are lost.
void Tadv3Form::fromComboBoxChange() {
    SetRows(NumbersTexts(
        DrawingsBetween(ReadDrawingRows(), fromComboBox->currentIndex(), toComboBox->currentIndex())));
    UpdateTotal();
    if (HotColdMode())
        CalcHotColdNumbers();
}

void Tadv3Form::seposCheckListChange() {
    if (HotColdMode())
        CalcHotColdNumbers();
    // With five positions marked, the list becomes "1" to "5" with only "5" ticked, so only a
    // match in all five is selected. With none marked, the list is empty.
    if (Kind == kHistoryDrawingsKind)
        RebuildMatchList({static_cast<int>(MarkedPositions().size())}); // every compared position
}

void Tadv3Form::selallBitBtnClick() {
    // MarkAllPositions blocks the list's signals, so the handler is called by hand: once for the
    // whole change instead of once per item.
    MarkAllPositions(true);
    seposCheckListChange();
}

void Tadv3Form::clearBitBtnClick() {
    MarkAllPositions(false);
    seposCheckListChange();
}

// Counts over the rows now in conListBox rather than the saved range, so deleted or edited
// drawings affect the result. Both edits are overwritten, including numbers typed by hand.
void Tadv3Form::CalcHotColdNumbers() {
    std::vector<int> positions;
    for (const QString& text : MarkedPositions())
        positions.push_back(text.toInt());
    const HotColdTexts texts = CalcHotColdTexts(Rows(), positions, MaxNumber);
    // The lists are longer than their boxes: each shows from its first number.
    for (auto [edit, text] : {std::pair{RzEdit1, texts.hot}, std::pair{RzEdit2, texts.cold}}) {
        edit->setText(text);
        edit->setCursorPosition(0);
    }
}

void Tadv3Form::delBitBtnClick() {
    const int row = conListBox->currentRow();
    // A list can have a current row that is not selected, so both are checked before anything is
    // deleted.
    if (row >= 0 && conListBox->item(row)->isSelected()) {
        // takeItem removes the item from the list and passes its ownership to the caller, hence
        // the delete.
        delete conListBox->takeItem(row);
        // The next row moves up to the same index and is selected, so repeated presses delete
        // downwards: after row 2 of five goes, the new row 2 is current. After the last row the
        // selection is cleared, so another press deletes nothing.
        if (row < conListBox->count()) {
            conListBox->setCurrentRow(row);
        } else {
            conListBox->setCurrentRow(-1);
            conListBox->clearSelection();
        }
    }
    UpdateTotal();
    if (HotColdMode())
        CalcHotColdNumbers();
}

void Tadv3Form::delallBitBtnClick() {
    conListBox->clear();
    UpdateTotal();
    // The numbers are recomputed over the empty list, so they do not go on describing the rows
    // just removed.
    if (HotColdMode())
        CalcHotColdNumbers();
}

void Tadv3Form::editBitBtnClick() {
    if (const std::optional<QStringList> rows = EditConditionRows(this, Rows())) {
        // The edited rows are checked before they reach the list. On a fault the message is shown
        // and conListBox keeps its earlier rows.
        if (const std::optional<QString> fault = ConditionRowsFault(*rows)) {
            ShowMessage(*fault);
            return;
        }
        SetRows(*rows);
        UpdateTotal();
    }
    if (HotColdMode())
        CalcHotColdNumbers();
}

// The two kinds store different things: hot-cold keeps the four edits and the positions, history
// drawings keeps the rows, the positions and the ticked match counts.
QString Tadv3Form::Memo() const {
    if (Kind == kHotColdKind)
        return HotColdMemoText(
            {RzEdit1->text(), fconditionEdit->text(), RzEdit2->text(), fconditionEdit2->text()},
            MarkedPositions());
    return HistoryDrawingsMemoText(Rows(), MarkedPositions(), TickedPositions(matchCheckList));
}

void Tadv3Form::BitBtnOkClick() {
    if (Kind == kHotColdKind) {
        // An empty condition would store a filter that fails every ticket.
        for (QLineEdit* condition : {fconditionEdit, fconditionEdit2}) {
            if (Trim(condition->text()).isEmpty()) {
                ShowMessage(QStringLiteral("[Condition] can't empty!"));
                condition->setFocus();
                return;
            }
        }
    }
    // Checks the same texts that Memo puts into the condition, before anything is written.
    const std::optional<QString> fault = Kind == kHotColdKind
                                             ? ConditionPartsFault({RzEdit1->text(), fconditionEdit->text(),
                                                                    RzEdit2->text(), fconditionEdit2->text()})
                                             : ConditionRowsFault(Rows());
    if (fault) {
        ShowMessage(*fault);
        return;
    }
    DrawingsFilterSettings settings;
    settings.from = fromComboBox->currentIndex();
    settings.to = toComboBox->currentIndex();
    // One mark per list item, in list order, since FormShow reads the marks back by index.
    for (int i = 0; i < seposCheckList->count(); ++i)
        settings.marks.push_back(seposCheckList->item(i)->checkState() == Qt::Checked);
    RzRegIniFile.SetPath(SettingsPath());
    // A failed write throws, so neither the condition is stored nor the dialog closed.
    if (!WriteDrawingsFilterSettings(RzRegIniFile, Kind, settings))
        ThrowWriteFailure(RzRegIniFile.Path(), errno);

    // The full condition goes to Condition_Memo, while Condition gets only a fixed row of dots.
    StoreCurrentFilter({{QStringLiteral("Condition_Memo"), Memo()},
                        {QStringLiteral("Condition"), QStringLiteral("......")}});
    accept();
}

void Tadv3Form::BitBtnCnacelClick() {
    reject();
}

void Tadv3Form::saveBitBtnClick() {
    // The file content takes the positions and rows only. The match counts, the range and the hot
    // and cold edits are not put into it.
    FilterFileContent content;
    content.positions = PositionsText(MarkedPositions());
    content.rows = Rows();
    SaveFilterFileAs(content);
}

void Tadv3Form::loadBitBtnClick() {
    const std::optional<FilterFileContent> content = LoadFilterFileChosen(false);
    // No content means nothing to load, and the dialog stays as it was.
    if (!content)
        return;
    MarkPositions(content->positionList);
    SetRows(content->rows);
    UpdateTotal();
}

void Tadv3Form::StatisticBitBtnClick() {
    OpenStatisticForm(3);
}

void Tadv3Form::RzEdit1Click() {
    RzEdit1->setToolTip(RzEdit1->text());
}

void Tadv3Form::RzEdit2Change() {
    RzEdit2->setToolTip(RzEdit2->text());
}

void Tadv3Form::RzBitBtn2Click() {
    OpenWebAddress(frmMaim != nullptr ? frmMaim->WatchVideoTutorialurl : QString());
}

QStringList Tadv3Form::Rows() const {
    QStringList rows;
    for (int i = 0; i < conListBox->count(); ++i)
        rows << conListBox->item(i)->text();
    return rows;
}

// Replacing the items also drops the current row and the selection. The total and the hot-cold
// numbers are not refreshed here; that is left to the callers.
void Tadv3Form::SetRows(const QStringList& rows) {
    conListBox->clear();
    conListBox->addItems(rows);
}

void Tadv3Form::UpdateTotal() {
    totalLabel->setText(QStringLiteral("Total: ") + QString::number(conListBox->count()));
}

QStringList Tadv3Form::MarkedPositions() const {
    return TickedPositions(seposCheckList);
}

void Tadv3Form::MarkPositions(const std::vector<int>& positions) {
    const QSignalBlocker blocker(seposCheckList);
    // Clearing first makes the ticks exactly the given positions rather than adding to the old
    // ones. As signals are blocked, seposCheckListChange does not run.
    SetAllTicks(seposCheckList, false);
    TickPositions(seposCheckList, positions); // positions the list lacks are skipped
}

void Tadv3Form::MarkAllPositions(bool marked) {
    const QSignalBlocker blocker(seposCheckList);
    SetAllTicks(seposCheckList, marked);
}

void Tadv3Form::RebuildMatchList(const std::vector<int>& ticked) {
    // A ticket cannot match in more places than are compared, so the list ends at the number of
    // marked positions.
    const int compared = static_cast<int>(MarkedPositions().size());
    RefillCheckList(matchCheckList, compared);
    const QSignalBlocker blocker(matchCheckList);
    // Order matters: with five positions compared, {3, 4, 7} ticks 3 and 4, but {3, 7, 4} ticks
    // only 3. The item for a count stands at index count - 1.
    for (int count : ticked) {
        if (count < 1 || count > compared)
            break; // the first count the list does not hold ends the marking
        matchCheckList->item(count - 1)->setCheckState(Qt::Checked);
    }
}
