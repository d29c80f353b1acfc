#pragma once

#include "platform/IniFile.h"

#include <QDialog>
#include <QPointer>
#include <optional>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The "Drawings Filter" dialog of the two drawing kinds: 38 "Delete History Drawings" (past
// drawings, the positions compared and the match counts that reject a ticket) and 39 "Hot-Cold
// Filter" (the hot and cold numbers of a range of past drawings, each with the accepted counts).
// Its opener sets the kind, the caption and the stored condition before showing it; on show it
// lists the drawings between From and To and restores the kind's settings file. Ok writes the
// settings file and the condition of the current row of the filters query.
class Tadv3Form : public QDialog {
    Q_OBJECT
public:
    explicit Tadv3Form(QWidget* owner);

    QPushButton* RzBitBtn2;
    QListWidget* seposCheckList;
    QPushButton* selallBitBtn;
    QPushButton* clearBitBtn;
    QComboBox* fromComboBox;
    QComboBox* toComboBox;
    QLabel* Label6;
    QLineEdit* RzEdit1;
    QLabel* tjLabel;
    QLineEdit* fconditionEdit;
    QLabel* Label7;
    QLineEdit* RzEdit2;
    QLabel* tjLabel2;
    QLineEdit* fconditionEdit2;
    QLabel* rejectLabel;
    QListWidget* matchCheckList;
    QListWidget* conListBox;
    QAction* DeleteSelected;
    QAction* DeleteAll;
    QAction* EditRows;
    QLabel* totalLabel;
    QPushButton* delBitBtn;
    QPushButton* delallBitBtn;
    QPushButton* editBitBtn;
    QPushButton* StatisticBitBtn;
    QPushButton* saveBitBtn;
    QPushButton* loadBitBtn;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;
    IniFile RzRegIniFile;

    // Set by the opener before the dialog is shown.
    int Kind = 0;
    // Kind 38: the match counts to tick on show.
    std::vector<int> MatchCounts;
    // The positions of a stored condition: marked on show instead of the settings file's.
    std::optional<std::vector<int>> MemoPositions;
    // Kind 38: conListBox holds the stored rows, which show keeps instead of listing From..To.
    bool KeepListedRows = false;
    // Kind 39: the hot and cold edits hold a stored condition, which show keeps; otherwise show
    // computes them.
    bool KeepHotCold = false;

    void FormShow();
    void fromComboBoxChange();
    void seposCheckListChange();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void StatisticBitBtnClick();
    void RzEdit1Click();
    void RzEdit2Change();
    void RzBitBtn2Click();
    void CalcHotColdNumbers();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool HotColdMode() const;
    QStringList Rows() const;
    void SetRows(const QStringList& rows);
    void UpdateTotal();
    QStringList MarkedPositions() const;
    void MarkPositions(const std::vector<int>& positions);
    void MarkAllPositions(bool marked);
    void RebuildMatchList(const std::vector<int>& ticked);
    QString Memo() const;
    QString SettingsPath() const;

    bool shown_ = false;
};

// The Drawings Filter dialog that is open.
extern QPointer<Tadv3Form> adv3Form;
