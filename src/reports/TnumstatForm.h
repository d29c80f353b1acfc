#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>

class QCheckBox;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QueryModel;

// "Tickets Numbers Statistics": how many tickets of the store hold each combination of 1, 2 or 3
// numbers, with its share, in a grid over table nsStat that can hide the combinations no ticket
// holds and be exported. Created by its command, shown modally, freed.
class TnumstatForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumstatForm(QWidget* owner);

    QWidget* RzPanel1;
    QPushButton* statBitBtn;
    QPushButton* MenuButtonOne;
    QPushButton* RzBitBtn2; // "Help"
    QPushButton* RzBitBtn3; // "Close"
    QTabWidget* RzPageControl;
    QWidget* winTabSheet;
    QWidget* Panel1;
    QRadioButton* nsRadioButton1;
    QRadioButton* nsRadioButton2;
    QRadioButton* nsRadioButton3;
    QCheckBox* onlyCheckBox;
    QTableView* nsDBGridEh;
    QMenu* editPopupMenu;
    QueryModel* DataSource;

    // The pause after the progress window is shown; tests put a stand-in here.
    std::function<void(int milliseconds)> Sleep;

    void FormShow();
    void statBitBtnClick();
    void onlyCheckBoxClick();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    // Closes the query and writes the settings.
    void FormClose();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Opens nsADOQuery with or without the count filter and lays out the columns.
    void OpenRows();
};

extern QPointer<TnumstatForm> numstatForm;
