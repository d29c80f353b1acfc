/*
 * Counts how often each combination of one, two or three numbers occurs in the ticket store and
 * shows the result in a grid. A run counts the store, writes the counts as rows through DataMod's
 * connection and reopens the shared nsADOQuery, to which the grid's model is bound. The check box
 * changes just the select, so toggling it needs no new count. FormShow restores the radio buttons
 * and the check box from the lottery's settings file, and FormClose, reached through done, closes
 * the query and stores them again.
 */
#include "TnumstatForm.h"

#include "NumbersStatistics.h"
#include "ResultGrids.h"
#include "app/MainWindow.h"
#include "app/WidgetNaming.h"
#include "common/JobProgress.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/QueryModel.h"
#include "tickets/Combinations.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

QPointer<TnumstatForm> numstatForm;

namespace {

// FormShow reads under this section name and FormClose writes under it, so a changed text makes
// earlier saved choices unreachable.
const QString kSection = QStringLiteral("Multi-Number Combination of Stat");

// Focused cells on green, counts above 0 in maroon.
class CountCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (option->state & QStyle::State_HasFocus)
            option->backgroundBrush = QColor(0, 128, 0);
        // Column 2 holds the appear count, the same column the constructor titles; rows with a
        // count of 0 keep the normal text colour.
        if (index.column() == 2 && index.siblingAtColumn(2).data().toLongLong() > 0)
            option->palette.setColor(QPalette::Text, QColor(128, 0, 0));
    }
};

IniFile& Settings() {
    // The section always lives in the lottery's own settings file, whatever file the main window's
    // component was pointed at last.
    IniFile& ini = frmMaim->RzRegIniFile;
    // This repoints the main window's own component, not a copy, so it stays on this file after
    // the caller is done.
    ini.SetPath(LotteryFilePath(QStringLiteral("Current_Set.ini")));
    return ini;
}

} // namespace

TnumstatForm::TnumstatForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("numstatForm"));
    setWindowTitle(QStringLiteral("Tickets Numbers Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    Sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

    RzPanel1 = Named(new QWidget(this), QStringLiteral("RzPanel1"));
    RzPanel1->setFixedHeight(41);
    statBitBtn = Named(new QPushButton(QStringLiteral("Stat. "), RzPanel1), QStringLiteral("statBitBtn"));
    MenuButtonOne =
        Named(new QPushButton(QStringLiteral("Export"), RzPanel1), QStringLiteral("MenuButtonOne"));
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Help"), RzPanel1), QStringLiteral("RzBitBtn2"));
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close"), RzPanel1), QStringLiteral("RzBitBtn3"));
    auto* tools = new QHBoxLayout(RzPanel1);
    tools->setContentsMargins(21, 4, 4, 4);
    for (QPushButton* button : {statBitBtn, MenuButtonOne, RzBitBtn2, RzBitBtn3}) {
        button->setAutoDefault(false);
        tools->addWidget(button);
    }
    tools->addStretch();

    RzPageControl = Named(new QTabWidget(this), QStringLiteral("RzPageControl"));
    winTabSheet = Named(new QWidget, QStringLiteral("winTabSheet"));
    RzPageControl->addTab(winTabSheet, QStringLiteral("Multi-Number Combination of Stat."));
    Panel1 = Named(new QWidget(winTabSheet), QStringLiteral("Panel1"));
    Panel1->setFixedHeight(41);
    nsRadioButton1 =
        Named(new QRadioButton(QStringLiteral("1 Number"), Panel1), QStringLiteral("nsRadioButton1"));
    nsRadioButton2 =
        Named(new QRadioButton(QStringLiteral("2 Number"), Panel1), QStringLiteral("nsRadioButton2"));
    nsRadioButton3 =
        Named(new QRadioButton(QStringLiteral("3 Number"), Panel1), QStringLiteral("nsRadioButton3"));
    nsRadioButton1->setChecked(true);
    onlyCheckBox = Named(new QCheckBox(QStringLiteral("Only Show Appear Count > 0"), Panel1),
                         QStringLiteral("onlyCheckBox"));
    onlyCheckBox->setChecked(true);
    auto* choices = new QHBoxLayout(Panel1);
    choices->setContentsMargins(8, 0, 0, 0);
    for (QWidget* w :
         std::initializer_list<QWidget*>{nsRadioButton1, nsRadioButton2, nsRadioButton3, onlyCheckBox})
        choices->addWidget(w);
    choices->addStretch();

    nsDBGridEh = MakeResultGrid(winTabSheet, "nsDBGridEh", Qt::darkBlue, false, true);
    nsDBGridEh->setSelectionBehavior(QAbstractItemView::SelectItems);
    // A view does not take ownership of its delegate, so the grid is given as parent to have it
    // freed.
    nsDBGridEh->setItemDelegate(new CountCellDelegate(nsDBGridEh));
    // The model is bound to the query once. OpenRows and FormClose work on the query alone and
    // leave the model in place.
    DataSource = new QueryModel(DataMod->nsADOQuery, this);
    DataSource->setReadOnly(true);
    DataSource->setTitle(2, QStringLiteral("Appear Count"));
    nsDBGridEh->setModel(DataSource);
    editPopupMenu = AddGridSaveMenu(nsDBGridEh);
    MenuButtonOne->setMenu(editPopupMenu);
    auto* page = new QVBoxLayout(winTabSheet);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(Panel1);
    page->addWidget(nsDBGridEh, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RzPanel1);
    layout->addWidget(RzPageControl, 1);
    resize(702, 510);

    connect(statBitBtn, &QPushButton::clicked, this, Guarded([this] { statBitBtnClick(); }));
    // clicked fires for the user's clicks and not for setChecked, so restoring the box in FormShow
    // does not run onlyCheckBoxClick.
    connect(onlyCheckBox, &QCheckBox::clicked, this, Guarded([this] { onlyCheckBoxClick(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, Guarded([this] { RzBitBtn2Click(); }));
    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

void TnumstatForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Qt does not support exceptions leaving an event handler, so FormShow runs inside RunGuarded.
    // Spontaneous events are skipped, as they would put stored settings over choices made since.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TnumstatForm::FormShow() {
    // At least the design's widths; longer captions widen them.
    nsRadioButton1->setMinimumWidth(120);
    nsRadioButton2->setMinimumWidth(150);
    nsRadioButton3->setMinimumWidth(120);
    // The captions give the number of combinations in a full run. With MaxNumber 49 they read 49,
    // 1176 (49 * 48 / 2) and 18424 (49 * 48 * 47 / 6) lines.
    nsRadioButton1->setText(QStringLiteral("1 Numbers: %1 lines").arg(MaxNumber));
    nsRadioButton2->setText(QStringLiteral("2 Numbers: %1 lines").arg(CountCombinations(MaxNumber, 2)));
    nsRadioButton3->setText(QStringLiteral("3 Numbers: %1 lines").arg(CountCombinations(MaxNumber, 3)));
    IniFile& ini = Settings();
    // Checking a radio button clears the others; all three cleared stays possible through settings.
    const bool checks[] = {ini.ReadBool(kSection, QStringLiteral("nsRadioButton1"), false),
                           ini.ReadBool(kSection, QStringLiteral("nsRadioButton2"), true),
                           ini.ReadBool(kSection, QStringLiteral("nsRadioButton3"), false)};
    QRadioButton* radios[] = {nsRadioButton1, nsRadioButton2, nsRadioButton3};
    // An auto-exclusive button that is checked ignores setChecked(false), so exclusivity is
    // switched off while the stored states are applied. Without this the constructor's choice
    // could not be cleared when the settings hold none.
    radios[0]->setAutoExclusive(false);
    radios[1]->setAutoExclusive(false);
    radios[2]->setAutoExclusive(false);
    // If the settings hold several checked buttons, the last one wins: true, false, true gives 2
    // and selects the third. None checked leaves -1, which matches no index and clears all three.
    // Missing keys fall back to the second button.
    int last = -1;
    for (int i = 0; i < 3; ++i)
        if (checks[i])
            last = i;
    for (int i = 0; i < 3; ++i) {
        radios[i]->setChecked(i == last);
        // Each button becomes exclusive again after its own state is set, so later clicks clear
        // the others as usual.
        radios[i]->setAutoExclusive(true);
    }
    onlyCheckBox->setChecked(ini.ReadBool(kSection, QStringLiteral("onlyCheckBox"), true));
}

void TnumstatForm::statBitBtnClick() {
    // With no button checked k falls to 1, but the none flag below then keeps the store from being
    // counted.
    const int k = nsRadioButton3->isChecked() ? 3 : nsRadioButton2->isChecked() ? 2 : 1;
    // There is no combination of k numbers out of fewer than k, such as 3 out of 2, so the run
    // ends here and the rows on show stay.
    if (MaxNumber < k)
        return;
    const bool none =
        !nsRadioButton1->isChecked() && !nsRadioButton2->isChecked() && !nsRadioButton3->isChecked();
    // The progress window is up while the store is counted (its bar moves only while the rows are
    // written); a store that cannot be read stops the run before anything is written.
    JobProgress progress(this, none ? 0 : CountCombinations(MaxNumber, k), Sleep);
    // The query is still open at this point, so a throw while counting leaves the grid's present
    // rows open. With no button checked an empty set of counts goes to the writer instead.
    const CombinationCounts counts =
        none ? CombinationCounts{k, 0, {}, 0}
             : CountStoreCombinations(TicketsFilePath.toStdString(), MaxNumber, k);
    Query& query = DataMod->nsADOQuery;
    // Closed before the writing, so that no select on the table is open while its rows are
    // written.
    query.Close();
    // The callback reports rows written, measured against the CountCombinations total given to the
    // progress window.
    WriteCombinationRows(DataMod->daConnect, counts,
                         [&progress](std::uint64_t rows) { progress.Show(rows); });
    OpenRows();
}

void TnumstatForm::OpenRows() {
    Query& query = DataMod->nsADOQuery;
    query.Close();
    // Ordering by rowid fixes the order of the rows with and without the filter; the row number
    // measured below relies on the last row being the highest.
    query.SetSQL(onlyCheckBox->isChecked()
                     ? QStringLiteral("select * from nsStat where AppearCount > 0 order by rowid")
                     : QStringLiteral("select * from nsStat order by rowid"));
    query.Open();
    // The design's widths, widened where a title or the highest row number needs more.
    const int widths[] = {40, 110, 110, 110};
    // Three average characters of spare room for the row number.
    const int padding = 3 * nsDBGridEh->fontMetrics().averageCharWidth();
    // An empty result has no last row to read; the null string then measures 0 and the fixed width
    // or the title decides.
    const QString lastRow =
        query.RecordCount() > 0 ? query.Value(query.RecordCount() - 1, 0).toString() : QString();
    const int rowNumbers = nsDBGridEh->fontMetrics().horizontalAdvance(lastRow) + padding;
    // Each column takes the largest of its fixed width, its title's need and, for column 0, the
    // row number's. At 7 pixels a digit, row 18424 needs 35 + 21 = 56, which beats the fixed 40.
    for (int column = 0; column < 4; ++column)
        nsDBGridEh->setColumnWidth(
            column, std::max({widths[column], nsDBGridEh->horizontalHeader()->sectionSizeHint(column),
                              column == 0 ? rowNumbers : 0}));
}

void TnumstatForm::onlyCheckBoxClick() {
    // Until a run has opened the query there are no rows to filter; the box is then simply read by
    // the next OpenRows.
    if (DataMod->nsADOQuery.Active())
        OpenRows();
}

void TnumstatForm::RzBitBtn2Click() {
    if (frmMaim != nullptr)
        frmMaim->Manual1Click();
}

void TnumstatForm::RzBitBtn3Click() {
    close();
}

void TnumstatForm::FormClose() {
    // Closed first, so that a failure to write the settings below cannot leave the query open.
    DataMod->nsADOQuery.Close();
    IniFile& ini = Settings();
    ini.WriteBool(kSection, QStringLiteral("nsRadioButton1"), nsRadioButton1->isChecked());
    ini.WriteBool(kSection, QStringLiteral("nsRadioButton2"), nsRadioButton2->isChecked());
    ini.WriteBool(kSection, QStringLiteral("nsRadioButton3"), nsRadioButton3->isChecked());
    ini.WriteBool(kSection, QStringLiteral("onlyCheckBox"), onlyCheckBox->isChecked());
    // errno belongs to the failed UpdateFile; a call put between the two could overwrite it.
    if (!ini.UpdateFile())
        ThrowWriteFailure(ini.Path(), errno);
}

// The Close button, Escape and the window's close box all end in done, which makes it the one
// place for FormClose. It runs before QDialog::done hides the window.
void TnumstatForm::done(int result) {
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}
