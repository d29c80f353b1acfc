#pragma once

#include "BonusTickets.h"
#include "platform/IniFile.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

// The "Add Bouns Numbers" dialog: how many bonus numbers each ticket receives (Add Count 1..10),
// the bonus numbers to take them from (a number-list text) and random picks or all combinations.
// The opener fills the inputs from the lottery's [AddBouns] settings, shows the dialog modally and,
// when ResultFlag is set, runs ApplyBonusNumbers on it before freeing it. Every close writes the
// inputs back to [AddBouns].
class TbounsForm : public QDialog {
    Q_OBJECT
public:
    explicit TbounsForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QPushButton* RzBitBtn3; // "Close(&C)"
    QPushButton* RzBitBtn1; // "Ok(&O)"
    QLabel* Label3;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* RzEdit1;
    QComboBox* RzComboBox1;
    QCheckBox* RzCheckBox1;
    IniFile RzRegIniFile;

    // Set by an accepted Ok, never cleared.
    bool ResultFlag = false;
    // The lottery's highest bonus number, set by the opener; 0 when not known (then 1..99).
    int HighestBonus = 0;

    void RzBitBtn1Click();
    void RzBitBtn3Click();
    // Writes the inputs to [AddBouns] of the lottery's Current_Set.ini.
    void FormClose();
    // The mode the "Random " box selects: Random while checked, All while cleared.
    BonusMode Mode() const;
    // Rewrites the tickets store with the dialog's bonus numbers (see AppendBonusNumbers);
    // returns the number of tickets written.
    std::uint64_t ApplyBonusNumbers();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern QPointer<TbounsForm> bounsForm;
// The combinations of the dialog's last rewrite.
extern std::vector<std::vector<int>> BonusCombinationList;
