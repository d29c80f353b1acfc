#pragma once

#include "platform/IniFile.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QueryModel;

// "Select Lottery": narrows the lottery list group by group and state by state, shows the chosen
// lottery's figures, stores corrected figures, opens the create dialog, and on Ok makes the chosen
// lottery the current one.
class TLotteryForm : public QDialog {
    Q_OBJECT
public:
    explicit TLotteryForm(QWidget* owner);
    ~TLotteryForm() override;

    QTabWidget* RzPageControl1;
    QComboBox* ComboGroups;
    QLabel* Label1;
    QComboBox* ComboBoxState;
    QCheckBox* multistateCheck;
    QTableView* DBGridEhFBase;
    QComboBox* RzComboBox2; // From
    QComboBox* RzComboBox3; // Match
    QComboBox* RzComboBox4; // Bouns
    QComboBox* RzComboBox1; // Bouns-From
    QPushButton* BitBtnBuild;
    QPushButton* RzBitBtn1;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;
    IniFile RzRegIniFile;
    QueryModel* LotterySource;

    void FormShow();
    void ComboGroupsChange();
    void ComboBoxStateChange();
    void multistateCheckClick();
    void DBGridEhFBaseCellClick();
    void BitBtnBuildClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
    void FormClose();

    // The current record of the lottery list (0-based; the grid's current row follows it).
    int RecNo() const;
    void SetRecNo(int recNo);

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void FillStates();
    void OpenLotteriesOnView();
    bool closed_ = false;
    // The lottery whose figures the combos were last filled from (null before the first).
    QString figuresOf_;
};

extern QPointer<TLotteryForm> LotteryForm;
