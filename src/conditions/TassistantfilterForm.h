#pragma once

#include "conditions/AssistantOpener.h"

#include <QDialog>
#include <QPointer>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableView;
class QToolBar;
class QueryModel;
class TDistributionChart;
class TPagedLineChart;

// "Filters Assistant": how one filter kind, or the number at one position, behaved over a range of
// past drawings. The drawings of the range go into table tmpDrawings; after every change of range
// or positions the analysis fills the bar chart and the frequency table (table tmp). It changes
// no filter and no drawing. Its opener (OpenFiltersAssistant) fills the positions, the kind and
// the caption before showing it.
class TassistantfilterForm : public QDialog {
    Q_OBJECT
public:
    explicit TassistantfilterForm(QWidget* owner);
    ~TassistantfilterForm() override;

    QComboBox* fromComboBox;
    QComboBox* toComboBox;
    QLabel* Label;
    QListWidget* seposCheckList; // "1" .. "n", checkable
    QTableView* DBGridEhdrawings;
    QTableView* DBGridEhFBase;
    TDistributionChart* Chart;
    TPagedLineChart* Chart2; // hidden
    QWidget* RzToolbar1;
    QPushButton *BtnSave, *BtnPrint, *BtnLeft, *BtnRight, *BtnUndo, *BtnHelp, *BtnExit;
    QLabel* Label7;              // hidden
    QComboBox* RzColorComboBox1; // hidden

    // The filter kind analysed, or 109: the numbers at the first ticked position.
    int AnalysisTag = 0;
    // What the condition dialog that opened the window had set (advanced kinds only).
    std::optional<AssistantDialogSettings> DialogSettings;

    QueryModel* DrawingsSource;  // tmpDrawings
    QueryModel* FrequencySource; // tmp

    void FormShow();
    void fromComboBoxChange();   // the range step
    void seposCheckListChange(); // the positions step

    // The toolbar.
    void BtnSaveClick();
    void BtnPrintClick();
    void BtnLeftClick();
    void BtnRightClick();
    void BtnHelpClick();
    void RzColorComboBox1Change();
    void BtnUndoClick();
    void BtnExitClick();
    // The chart the toolbar saves and prints: Chart while it is visible, else Chart2.
    QWidget* VisibleChart() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildToolbar();
    void RebuildPositions();
    bool shown_ = false;
};

// The ticked positions of the window's list, rebuilt before every analysis.
extern std::vector<int> AssistantPositions;
// The window while its opener shows it.
extern QPointer<TassistantfilterForm> assistantfilterForm;

// Runs the analysis of the window's kind over the drawings of tmpDrawings at AssistantPositions:
// table tmp emptied and refilled, the chart's bars and title, the first column's caption.
void ShowFilterAnalysis(TassistantfilterForm& form);
