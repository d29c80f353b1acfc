#pragma once

#include "conditions/AssistantOpener.h"
#include "conditions/ConditionMemo.h"

#include <QDialog>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

// What the condition list editor (kinds 22 to 27) and the number-set editor (kinds 28 to 37) share:
// the positions, the number and condition edits, the row list with its buttons and popup, the
// logical condition, filter files, the assistant, the video and Ok, which writes the filter's
// memo, "......" and its positions into the current row of the filters query.
//
// The opener sets Kind, the caption and the controls of the kind, fills the list and the logic
// controls from the stored memo (FillFromMemo), and shows the dialog modally. Each editor makes Ok
// its default button once its own controls are made: Return presses it from every field.
class ConditionListDialog : public QDialog {
    Q_OBJECT
public:
    ConditionListDialog(QWidget* owner, const QString& name);

    int Kind = 0; // the filter kind, 22 to 37

    QTabWidget* PageControl;
    QLabel* posLabel;
    QListWidget* seposCheckList;
    QPushButton* selallBitBtn;
    QPushButton* clearBitBtn;
    QLabel* numberLabel;
    QLineEdit* RzEdit1;
    QPushButton* senumberRzBitBtn;
    QLabel* tjLabel;
    QLineEdit* fconditionEdit;
    QLabel* Label4;
    QPushButton* assitBtn;
    QLabel* conLabel;
    QListWidget* conListBox;
    QLabel* totalLabel;
    QPushButton* addBitBtn;
    QPushButton* repBitBtn;
    QPushButton* delBitBtn;
    QPushButton* delallBitBtn;
    QPushButton* editBitBtn;
    QMenu* PopupMenu1;
    QAction* DeleteSelected1;
    QAction* DeleteAll1;
    QAction* Edit1;
    QCheckBox* CheckRight;
    QComboBox* ComboRight;
    QPushButton* saveBitBtn;
    QPushButton* loadBitBtn;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;
    QPushButton* RzBitBtn2;

    // The stored memo into the list, the flag and the logic text (nothing for an empty memo);
    // raises the conversion error for a memo without its flag digit.
    void FillFromMemo(const QString& memo);

    virtual void FormShow();
    void selallBitBtnClick();
    void clearBitBtnClick();
    void addBitBtnClick();
    void repBitBtnClick();
    void delBitBtnClick();
    void delallBitBtnClick();
    void editBitBtnClick();
    void conListBoxDblClick();
    void CheckRightClick();
    void saveBitBtnClick();
    void loadBitBtnClick();
    void assitBtnClick();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void RzBitBtn2Click();

    QStringList Rows() const;
    // The rows and logic that Ok writes as the memo.
    ListMemo Memo() const;
    // How "Assistant(&A)" opens the filters assistant: the positions as they stand, and for kinds
    // 22 to 26 and 29 to 37 what the assistant reads of this dialog.
    AssistantOpening AssistantOpeningNow();
    // What the assistant reads of this dialog.
    virtual AssistantDialogSettings AssistantSettings() const = 0;

protected:
    // The part of a row that the kind's own controls give (name, range, key).
    virtual void FillRowInputs(RowInputs& inputs) const = 0;
    // Whether a row can be built; shows the message and moves the focus when not.
    virtual bool RowInputsReady(bool adding);
    // The kind's own controls from a row taken apart (the head; the numbers).
    virtual void ShowRowHead(const RowParts& parts) = 0;
    // Refuses an empty edit that is shown: the message, the focus, false.
    bool NotEmpty(QLineEdit* edit, const char* message);
    void SetTotal();

    // Rows 0 and 1 of the inputs grid are the subclass's; the bottom row of the list buttons too.
    QGridLayout* inputsGrid;
    QVBoxLayout* listButtons;

    void showEvent(QShowEvent* event) override;

private:
    // The row of the inputs; nothing, after a message, when a part holds a character that a stored
    // condition cannot carry.
    std::optional<QString> BuildRow() const;
};
