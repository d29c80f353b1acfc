#pragma once

#include "app/WorkingState.h"
#include "common/NumberButtons.h"
#include "filtering/FilterStructure.h"
#include "platform/Colors.h"
#include "platform/IniFile.h"

#include <QMainWindow>
#include <QSet>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class QAction;
struct HistoryDrawings;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QTabWidget;
class QTableView;
class QTimer;
class QToolBar;
class QToolButton;
class QWidget;
class QueryModel;
enum class BonusMode;

// The main window: number buttons, generator pages, filter grids, tickets grid, menus, status bar.
// Its components carry the names other parts of the program (and the tests) find them by. The
// configuration texts read from the working state file (ProgramName, Websiteurl, ...) are its
// ProgramConfiguration part.
class TfrmMaim : public QMainWindow, public ProgramConfiguration {
    Q_OBJECT
public:
    explicit TfrmMaim(QWidget* owner = nullptr);
    ~TfrmMaim() override;

    std::vector<std::vector<int>> BonusCombinations;
    QStringList CustomWheelLines;
    QStringList ArrangedNumbers;
    QString SavedInfoLine;
    bool AdvancedWheelShown = false;

    IniFile RzRegIniFile; // the window's INI component; each user sets its path first

    // Start-up, show and close.
    void FormCreate();
    void FormShow();
    void BtnExitClick();
    void ShowApplicationHint(const QString& hint);

    // The current lottery.
    void LoadLotteryParams();
    void ComboDrawndataChange();
    // Lists the dates of the history's drawings in the last-drawn list and shows the last one.
    void ShowLastDrawn(const HistoryDrawings& history);
    // Measures default filter conditions on the last `drawings` drawings.
    void GenerateDefaultConditions(int drawings);

    // The working state.
    // Raises when a file cannot be written; closing: the program ends after it, so a full disk
    // is said without the advice to try again. commandOutcome: what a full disk leaves of the command that
    // saves first (a sentence, "" for none).
    void SaveCurrentSettings(bool closing = false, const QString& commandOutcome = {});
    void RestoreWorkingState();
    // The store counted and the stored page brought into it, then shown.
    void RestorePaging(const WorkingState& state);
    void RestoreBonusModes();

    // Number selection.
    void RzButton1Click(QPushButton* button);
    void RzButton83Click();
    void RefreshSelectedNumbers();
    std::vector<QPushButton*> NumberButtons() const; // Tag 1..80, in number order
    static constexpr TColor kPicked = kPickedNumber;

    // Generator choice and page changes.
    void RadFullWheelsClick();
    void RadWheelsClick();
    void ComFormulaChange();
    void GenRzPageControlChange();
    void RzPageControl2Change();
    void ShowAdvancedWheelControls(bool show);
    // ProgramDir() + "Formula/0" + DrawnCount + "-" + picked as two digits + "-" + design + ".Wheels".
    QString WheelFilePath(int picked, const QString& design) const;
    // How many tickets each line becomes with bonus numbers in "All" mode.
    long long BonusFactor() const;
    // The three lines of MemInfo: picked count, ticket lines, picked numbers.
    void WriteInfoLines(long long lines);
    // Tickets grid labels from the paging counters.
    void ShowPagingLabels();

    // Lays a page of the tickets store into the Tickets table (the stores's own reader fills it).
    void ReloadTicketPage();

    // Commands of each part of the program are bound by that part's own function, each in its own
    // file: lottery selection and switch, drawings, projects and numbers files; number selection and
    // the pickers; generating and the tickets grid; filtering; statistics and reports.
    void BindLotteryCommands();
    void BindSelectionCommands();
    void BindTicketCommands();
    void BindFilterCommands();
    // The ellipsis of the Condition cell: the condition editor of the current filter's kind.
    void condDBEditEhEditButtons0Click();
    void BindStatisticsCommands();
    void BindReportCommands();

    // --- number selection: Random, Input, Select All, Copy, Arrange Numbers ---
    void RzButton81Click();           // Random: picks a typed count of numbers at random
    void RzButton82Click();           // Input: picks a typed number list, keeping its order
    void SelectAllNumbers1Click();    // picks every number of the pool
    void CopySelectedNumbers1Click(); // the selection text to the clipboard
    void arrangeButtonClick();        // the arrange dialog, preset with the current order

    // --- filtering ---
    // The filter records of the last filter command, one per filter marked for use.
    std::vector<TFilters_Structure> FilterStructures;
    void BitBtnFilteringClick();
    void ShowLastFilteringReport1Click();
    // Shows the rows of table FilterReport.
    void ShowFilterReport();

    // --- reports over the tickets: check winning, printing, numbers statistics, formatted export ---
    void BtnOKClick();
    void RzBitBtn1Click();
    void RzBitBtn3Click();
    void NumbersStatistics1Click();
    void FormateExport1Click();

    // --- bonus numbers ---
    void BindBonusCommands();
    // "Add Bonus Number": the "Add Bouns Numbers" dialog, then the rewritten store from page 1.
    void AddBonusNumber1Click();
    void bounsselButtonClick(); // "Pick": the number picker for the bonus memo
    void bomclearButtonClick(); // "Clear": empties the bonus memo
    void allbRadioButtonClick();
    void inbRadioButtonClick();
    void randonRadioButtonClick();
    // The bonus mode of the checked button beside the bonus memo (All when none is checked).
    BonusMode CheckedBonusMode() const;

    // --- lotteries and drawings ---
    void MnuWelcomeClick(); // switch lottery: saves the filter set, then the lottery dialog
    void BtnNewClick();
    // Saves the Filters rows as the current lottery's filter set (its Filters_Data.mdb). When they
    // cannot be kept the user is told why and asked whether to go on all the same: false for No.
    bool SaveFilterSet();
    // Replaces the Filters rows by the filter set at path and shows the filter page again.
    void LoadFilterSet(const QString& path, const QString& record = {});
    void BttDrawingsClick();     // the drawings editor
    void DrawingsUpdate2Click(); // the download window, after closing the statistics window
    void DrawingsUpdate1Click(); // the download window
    void CloseStatisticForm();
    void SaveSelectedNumbers1Click();
    void LoadSelectedNumbers1Click();
    void Before1Numbers1Click(int drawings); // "The Least N Drawings Numbers"
    // The distinct numbers of the n drawings up to the one chosen in ComboDrawndata, ascending.
    std::vector<int> CollectRecentDrawingNumbers(int n) const;
    // Picks the numbers given that have a visible button and lists those of the pool in the order
    // given; recounts the selection when one was picked, or always when `recount` is set.
    void PickNumbers(const std::vector<int>& numbers, bool recount);
    int DrawingsDownloadTimeoutMs = 30000;

    // --- generating tickets and the tickets grid ---
    // Generate: the generator of the page in front replaces the store; page 1 and the count shown.
    void BitBtnBuildClick();
    // Position page: Pick on row k (the shared picker), analyse row k, the bonus rows, Clear.
    void selRzButton1Click(int row);
    void statRzButton1Click(int row);
    void bounRzCheckBoxClick();
    void RzButton86Click();
    // Random page: draws the random lines into the list and "randomlines.txt".
    void RzButton85Click();
    void ranbouRzCheckBoxClick();
    // Advanced wheel controls: the custom wheel file and the conversion of tickets to a wheel.
    void advwheelCheckBoxClick();
    void customwheelCheckBoxClick();
    void ConvertTicketstoWheel1Click();
    // Paging of the tickets grid.
    void BitBtnPriorClick();
    void BitBtnNextClick();
    void Goto1Click();
    // Shows page CurrentPage; raises when the store cannot be read (the grid then stays empty).
    void ShowTicketPage();
    // Counts the store into TotalPages and TotalTickets and writes both labels.
    void RecountTickets();
    // After the store was replaced: recount and show page 1 (a store that cannot be read shows
    // no rows).
    void ShowNewTicketStore();

    // --- ticket files, ticket edits, projects and menu routing ---
    void BindTicketFileCommands();
    void BindProjectCommands();
    void BindMenuRouting();
    // Ticket files: ".Tck" copies of the store, text files, the drawings as tickets.
    void SavetoTicketsFile1Click();
    void LoadTicketsFile1Click();
    void SaveToTxtFile1Click();
    void LoadFromTxtFile1Click();
    void LoadDrawings1Click();
    // Ticket edits; every rewrite of the store is followed by a recount.
    void AddaTicket1Click();
    void DeleteaTicket1Click(); // the ticket of the row the user chose in the grid
    void ArraySmallBig1Click();
    void CopySelected1Click();
    void StatNumbersCont1Click(); // how often each number occurs in the tickets
    void DeleteTagX1Click();
    void DeleteTag1Click();
    void ClearTickets1Click();
    void PopupMenu3Popup(); // enables the tickets pop-up's items for the page on view
    // Projects: the working state, the tickets, the filters and the random lines together.
    void BtnSaveClick();
    void BtnOpenClick();
    // Routing: default conditions, the about window, the manual, addresses and desktop programs.
    void Default1Click();
    void DisplaySet1Click();
    void About1Click();
    void Manual1Click();
    void VisitHomepage1Click();
    void WatchVideoTutorial1Click();
    void ContactUs1Click();
    void SubmitBug1Click();
    void RzBitBtn13Click(); // blog
    void RzBitBtn11Click(); // Facebook page
    void RzBitBtn12Click(); // Twitter page
    void RzBitBtn14Click(); // share page
    void playRzBitBtnClick();
    void Notepad1Click();
    void calculatorcounter1Click();
    void CheckUpdate1Click(); // the hidden "Check Update": starts "update.exe"
    // Starts a desktop program without waiting for it; tests put a stand-in here.
    std::function<bool(const QString& program)> StartProgram;

    // --- filter pages, filter sets, default conditions and the filters assistant ---
    void BindFilterPageCommands();
    void ConnectFilterPages(); // once the grids have their models
    void TabSheet4Enter();
    void TabSheet5Enter();
    void TabSheet6Enter();
    // Floats condDBEditEh over the selected Condition cell of the page on view, or hides it.
    void DBGridEhFBaseDrawColumnCell();
    // The grid of the page that condDBEditEh lies on.
    QTableView* GridUnderCellEditor() const;
    void DBGridEhFBaseCellClick(QTableView* grid, int column);
    void DBGridEhAdv2CellClick(int column);
    void DBGridEhFBaseColumns1UpdateData();
    void DBGridEhTicketsColEnter();
    void SelectAllFilters1Click();
    void UnselectAllFilters1Click();
    void ClearFiltersValue1Click();
    void MarkPageRows(const QString& checked); // Checked of every row of the page on view
    void SaveFilters1Click();
    void LoadFilters1Click();
    void DBGridEhFBaseDblClick();
    // The pauses of default conditions (milliseconds); start-up sets it, empty: no pause.
    std::function<void(int ms)> DefaultConditionsPause;

    // Menus: every item by its name; items without a bound command are disabled.
    QAction* MenuItem(const QString& name) const;
    // Binds a menu item to its command (run through the handler guard) and enables it.
    void BindAction(QAction* action, std::function<void()> handler);

    // --- components, named as the program names them ---
    QToolBar* TbrMain = nullptr;
    QToolButton *BtnNew = nullptr, *BttDrawings = nullptr, *BtnInsertImage = nullptr, *BtnSave = nullptr,
                *BtnOpen = nullptr, *BtnOK = nullptr, *RzBitBtn15 = nullptr, *RzBitBtn13 = nullptr,
                *RzBitBtn12 = nullptr, *RzBitBtn11 = nullptr, *RzBitBtn14 = nullptr, *BtnExit = nullptr;

    QWidget* RzPanel4 = nullptr;
    QWidget* RzPanel7 = nullptr;
    QPushButton* MenuButtonOne = nullptr;
    QTabWidget* GenRzPageControl = nullptr;
    QWidget* RzTabSheet1 = nullptr;
    QWidget* RzTabSheet2 = nullptr;
    QWidget* TabSheet3 = nullptr;
    std::array<QPushButton*, 80> RzButton{}; // RzButton1 .. RzButton80
    QPushButton *RzButton81 = nullptr, *RzButton82 = nullptr, *RzButton83 = nullptr;
    QGroupBox* RzRadioGroup1 = nullptr;
    QLabel* bounsLabel = nullptr;
    QPlainTextEdit* bounsMemo = nullptr;
    QPushButton *bounsselButton = nullptr, *bomclearButton = nullptr;
    QRadioButton *allbRadioButton = nullptr, *inbRadioButton = nullptr, *randonRadioButton = nullptr;
    QGroupBox* RzRadioGroup2 = nullptr;
    QRadioButton *RadFullWheels = nullptr, *RadWheels = nullptr;
    QLabel* LabFormula = nullptr;
    QComboBox* ComFormula = nullptr;
    QCheckBox* advwheelCheckBox = nullptr;
    QPushButton* arrangeButton = nullptr;
    QCheckBox* customwheelCheckBox = nullptr;
    QPushButton* gensteRzBitBtn = nullptr;
    QPushButton* pickRzMenuButton = nullptr;
    QLineEdit* RzEditSel = nullptr;
    QPlainTextEdit* MemInfo = nullptr;

    std::array<QLabel*, 8> posLabel{};
    std::array<QLineEdit*, 8> posRzEdit{};
    std::array<QPushButton*, 8> selRzButton{};
    std::array<QPushButton*, 8> statRzButton{};
    QCheckBox* bounRzCheckBox = nullptr;
    QPushButton* RzButton86 = nullptr;

    QListWidget* randomRzListBox = nullptr;
    QComboBox* randomRzComboBox = nullptr;
    QCheckBox* ranbouRzCheckBox = nullptr;
    QLabel* bounmaxLabel = nullptr;
    QComboBox* bounmaxRzComboBox = nullptr;
    QPushButton* RzButton85 = nullptr;

    QWidget* Panel3 = nullptr;
    QLabel* LabelLotteryName = nullptr;
    QComboBox* ComboDrawndata = nullptr;
    QPushButton* roboRzButton = nullptr;

    QSplitter* RzSplitter = nullptr;
    QWidget* RzPanel5 = nullptr;
    QPushButton* MenuButtonTwo = nullptr;
    QTabWidget* RzPageControl2 = nullptr;
    QWidget *TabSheet4 = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr;
    QTableView *DBGridEhFBase = nullptr, *DBGridEhAdv1 = nullptr, *DBGridEhAdv2 = nullptr;
    QLineEdit* condDBEditEh = nullptr;

    QWidget* RzPanel6 = nullptr;
    QPushButton* MenuButtonThree = nullptr;
    QPushButton* playRzBitBtn = nullptr;
    QTabWidget* TicketsPages = nullptr;
    QWidget* TabSheet7 = nullptr;
    QTableView* DBGridEhTickets = nullptr;
    QLabel* LabelPage = nullptr;
    QPushButton *BitBtnPrior = nullptr, *BitBtnNext = nullptr;
    QWidget* Panel12 = nullptr;
    std::array<QPushButton*, 10> RzBitBtn{}; // RzBitBtn1 .. RzBitBtn10

    QWidget* RzPanel1 = nullptr;
    QLabel* LabelTotal = nullptr;
    QComboBox* ComboRight = nullptr;
    QPushButton *BitBtnBuild = nullptr, *BitBtnFiltering = nullptr, *BitBtnPrint = nullptr;

    QLabel *RzFieldStatus = nullptr, *RzGlyphStatus1 = nullptr, *RzClockStatus1 = nullptr,
           *RzResourceStatus1 = nullptr;

    QMenu *PopupMenu1 = nullptr, *PopupMenu2 = nullptr, *PopupMenu3 = nullptr, *PopupMenu4 = nullptr;
    QTimer* Timer = nullptr;

    QueryModel* TicketsSource = nullptr;
    QueryModel* FiltersSource = nullptr;
    // The tool bar's button that opens it to the tool buttons it has no room for.
    QToolButton* ToolBarExtension() const;
    // Puts the data module's tickets and filters queries on the grids, with their columns.
    void ConnectGrids();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void BuildToolBar();
    void BuildNumberPanel();
    void BuildStandardPage();
    void BuildPositionPage();
    void BuildRandomPage();
    QWidget* BuildFilterPanel();
    QWidget* BuildTicketsPanel();
    void BuildBottomPanel();
    void BuildStatusBar();
    void BuildMenus();
    void BindCommands();
    WorkingState CollectWorkingState() const;

    bool shown_ = false;
    // The last show sequence restored the whole working state (it ran to its end).
    bool workingStateRestored_ = false;
    // What the last lottery load has to tell of Lottery_Set.ini ("" when nothing), and whether the
    // user has been told it: once, at the start.
    QString lotteryNotice_;
    bool lotteryNoticeTold_ = false;
    // The past drawing chosen in the last-drawn list (SameDrawingKey), "" when none is.
    QString drawnDrawing_;
    QSet<QAction*> boundActions_;
};

extern TfrmMaim* frmMaim;
