#pragma once

#include "statistics/StatisticPage.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QStringListModel;
class QTabWidget;
class QTableView;
class QToolButton;
class QueryModel;
class TLineChart;
struct DrawingLists;

// The statistics window: seventeen pages over a range of past drawings (From .. To) and the marked
// ball positions. Every page but the last shows its result table in a grid, most with a chart of a
// chosen column and that column's distribution; the last writes the hits report.
class TstatisticForm : public QWidget {
    Q_OBJECT
public:
    explicit TstatisticForm(QWidget* owner);
    ~TstatisticForm() override;

    QTabWidget* RzPageControl;
    std::array<QWidget*, kStatisticPageCount> TabSheets{};
    // Per page: the result grid (none on page 16), its chart and distribution grid (pages with a
    // chart only); by page index.
    std::array<QTableView*, kStatisticPageCount> ResultGrids{};
    std::array<TLineChart*, kStatisticPageCount> Charts{};
    std::array<QTableView*, kStatisticPageCount> DistributionGrids{};
    QPlainTextEdit* HitsMemo;
    QComboBox* IntervalRzComboBox;
    QComboBox* divRzComboBox;

    QComboBox* fromComboBox;
    QComboBox* toComboBox;
    QLabel* totalLabel;
    QListWidget* seposCheckList;
    QToolButton* switchMenuButton;
    QMenu* PopupMenu; // the "Switch" menu

    QToolButton *BtnPrint, *BtnInsertRecord, *BtnDeleteRecord, *BtnUndo, *BtnSave, *BtnHelp, *BtnExit;
    QComboBox* RzColorComboBox1; // "Default", the sixteen named colours, the system colours, "Custom"
    static constexpr int kWhiteColourItem = 16;
    QMenu* editPopupMenu;

    QWidget* bottomRzPanel; // the hidden top bar
    QToolButton* BtnInsertImage;
    QFontComboBox* RzFontComboBox1;
    QCheckBox* stayRzCheckBox;

    QueryModel* DataSource; // tmpStatistic, behind every result grid
    QueryModel* tmpSource;  // tmpQuery, behind every distribution grid

    // Every grid, in the order the window creates them.
    std::vector<QTableView*> Grids() const { return grids_; }

    // The handlers.
    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void RzPageControlChange();
    void IntervalRzComboBoxChange();
    void stayRzCheckBoxClick();
    void RefreshStatistic();
    // The drawings file was rewritten while the window is open: the From and To lists follow it,
    // keeping the chosen drawings where their dates still stand, and the page on view is computed
    // again. (Every recomputation also brings the lists in line with the file it reads.)
    void DrawingsChanged();

    // The chart and distribution of the selected column of a grid.
    void ShowColumnDistribution(QTableView* grid, TLineChart* chart, const QString& title);
    // The cell click of page `page`'s grid: charts its selected column from the third one on.
    void CellClick(int page);
    void comDBGridEhCellClick() { CellClick(0); }
    void drawingsDBGridEhCellClick() { CellClick(2); }
    void hotcoldDBGridEhCellClick() { CellClick(3); }
    void oddevenDBGridEhCellClick() { CellClick(4); }
    void bigsmallDBGridEhCellClick() { CellClick(5); }
    void bejoinedDBGridEhCellClick() { CellClick(6); }
    void sumDBGridEhCellClick() { CellClick(7); }
    void apartDBGridEhCellClick() { CellClick(8); }
    void intervalDBGridEhCellClick() { CellClick(9); }
    void acDBGridEhCellClick() { CellClick(10); }
    void divDBGridEhCellClick() { CellClick(11); }
    void multipleDBGridEhCellClick() { CellClick(12); }
    void beforedrawingsDBGridEhCellClick() { CellClick(14); }
    void unitsnumberDBGridEhCellClick() { CellClick(15); }
    // The grid's selected column (kept across a refresh); -1 when none.
    int SelectedColumn(const QTableView* grid) const;
    void SelectColumn(QTableView* grid, int column);

    // The commands.
    void BtnInsertImageClick();
    void SaveGridToHtmlH1Click();
    void SaveGridToTxtT1Click();
    void SaveToExcel1Click();
    void BtnPrintClick();
    void BtnInsertRecordClick();
    void BtnDeleteRecordClick();
    void BtnUndoClick();
    void RzColorComboBox1Change();
    void RzFontComboBox1Change();
    void BtnHelpClick();
    void BtnExitClick();
    // The "Switch" menu's items: page 0 .. 16.
    void SwitchTo(int page);

    // The stay-on-top form style (the window's start, cleared by "Print" and the hidden check box).
    void SetStayOnTop(bool stay);
    bool StaysOnTop() const { return stayOnTop_; }
    // While a condition dialog runs beside the window, the window does not stay above the others,
    // so that either can be brought to the front; afterwards it stays on top again if its style
    // says so.
    void SetBesideDialog(bool beside);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildPages();
    void BuildBottomBar(QWidget* bar);
    void BuildToolColumn(QWidget* column);
    void BuildTopBar();
    void FitOnScreen(QWidget* owner);
    void BindHandlers();
    void BindCommands();
    QTableView* NewGrid(QWidget* parent, const char* name, QueryModel* model);
    // The page's grid starts again with every column shown and at least as wide as its title;
    // after a computation that ran to its end (`computed`) the page's own adjustments follow.
    void AdjustColumns(int page, bool computed);
    void AdjustComputedColumns(QTableView* grid, int page, int columns);
    // The page's chart and the distribution grids show nothing.
    void ClearColumnDistribution(int page);
    // The distribution grids' columns as wide as their titles and the rows of table tmp.
    void FitDistributionGrids();
    void ApplyStayOnTop();
    void SaveGrid(int kind);
    void ZoomGrids(bool in);
    std::vector<int> MarkedPositions() const;
    // Fills the From and To lists anew when their dates changed, and chooses their items.
    void ShowDrawingLists(const DrawingLists& lists);

    std::vector<QTableView*> grids_;
    QStringList drawingDates_;                     // the items of the From and To lists
    QStringListModel* drawingDateItems_ = nullptr; // the one model of both lists, over drawingDates_
    bool shown_ = false;
    bool listsFilled_ = false; // the drawings file was read when the window was shown
    bool stayOnTop_ = true;
    bool besideDialog_ = false;
};

extern QPointer<TstatisticForm> statisticForm;
// The table and the positions of the last refresh.
extern QString statTableName;
extern std::vector<int> statPositions;
