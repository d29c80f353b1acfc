#pragma once

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <optional>

class PagedTableModel;
class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QTabWidget;
class QTableView;
class QToolButton;
class QWidget;

// "Check Winning": checks every ticket of the store against the numbers of a past drawing (or
// typed ones) and lists, in table CheckWinning, the tickets whose count of matched main numbers
// stands in the chosen relation to the chosen count. Created by its command, shown modally, freed.
class TcheckForm : public QDialog {
    Q_OBJECT
public:
    explicit TcheckForm(QWidget* owner);
    ~TcheckForm() override;

    QWidget* RzPanel1;
    QWidget* RzToolbar1;
    QLabel* Label1;
    QComboBox* fromComboBox;
    QLabel* Label3;
    QLineEdit* winRzEdit;
    QLabel* Label2;
    QComboBox* winfhRzComboBox;
    QComboBox* winRzComboBox;
    QToolButton* BtnPost;
    QToolButton* BtnHelp;
    QToolButton* BtnCancel;
    QTabWidget* RzPageControl;
    QWidget* winTabSheet;
    QTableView* checkDBGridEh;
    QMenu* editPopupMenu;
    QAction* Clear1;
    PagedTableModel* DataSource;

    // The pause after the progress window is shown; tests put a stand-in here.
    std::function<void(int milliseconds)> Sleep;

    void FormShow();
    void fromComboBoxChange();
    void BtnPostClick();
    void BtnHelpClick();
    void BtnCancelClick();
    void Clear1Click();
    // Runs the check with the window's inputs and shows its rows.
    void CheckWinningTickets();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the rows of CheckWinning again and puts the grid on the first; listed: the rows of the
    // check that just wrote them, as it counted them.
    void ShowRows(std::optional<std::uint64_t> listed = std::nullopt);
    void FitDrawingEdit();
    QHBoxLayout* drawingTools_ = nullptr;  // "Check:" .. the drawing's numbers
    QHBoxLayout* matchingTools_ = nullptr; // "Matching:" .. the commands
};

extern QPointer<TcheckForm> checkForm;
