#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Create a New Lottery": adds a lottery to the lottery table under a group and state.
class TNewLotteryForm : public QDialog {
    Q_OBJECT
public:
    explicit TNewLotteryForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QComboBox* ComboGroups;
    QLabel* Label1;
    QComboBox* ComboBoxState;
    QLineEdit* Edit1;
    QComboBox* RzComboBox2; // From
    QComboBox* RzComboBox3; // Match
    QComboBox* RzComboBox4; // Bouns
    QComboBox* RzComboBox1; // Bouns-From, follows From
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;

    void ComboGroupsChange();
    void RzComboBox2Change();
    void RzBitBtn2Click();
    void RzBitBtn3Click();
};

extern QPointer<TNewLotteryForm> NewLotteryForm;
