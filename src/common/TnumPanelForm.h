#pragma once

#include "platform/IniFile.h"

#include <QDialog>
#include <QPointer>
#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The number picker "Select Panel": the 80 number buttons with Random, Input and Clear. Ok hands
// the picked numbers, as one text, to the field its opener named: the main window's position
// fields or bonus memo (TargetName), or the number edit of a condition editor (CallerKind).
//
// The opener sets the public texts before showing it modally: PresetNumbers are shown picked,
// DisabledNumbers are shown disabled. Each showing starts from a clean panel and ends with every
// button enabled again.
class TnumPanelForm : public QDialog {
    Q_OBJECT
public:
    explicit TnumPanelForm(QWidget* owner);

    QTabWidget* PageControl;
    std::array<QPushButton*, 80> RzButton{}; // RzButton1 .. RzButton80, Tag 1..80
    QPushButton* RzButton81;                 // "Random"
    QPushButton* RzButton82;                 // "Input"
    QPushButton* RzButton83;                 // "Clear"
    QPushButton* statRzButton;
    QPushButton* roboRzButton;
    QLabel* posLabel;
    QLineEdit* RzEditSel;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;
    IniFile RzRegIniFile;

    bool OkFlag = false;
    QString PresetNumbers;
    QString DisabledNumbers;
    // 1: hand the result to the generic condition editor, 2: to the number-set condition editor.
    int CallerKind = 0;
    // "Position 1" .. "Position 8": the main window's position field; the caption of its bonus
    // label: its bonus memo.
    QString TargetName;
    // The highest number offered; 0 offers the lottery's numbers (1 to MaxNumber). The bonus
    // memo's Pick sets the lottery's highest bonus number.
    int HighestNumber = 0;

    void FormShow();
    void RzButton1Click(QPushButton* button);
    void RzButton83Click();
    void RzButton81Click();
    void RzButton82Click();
    void BitBtnOkClick();
    void BitBtnCnacelClick();
    void statRzButtonClick();
    void FormClose();

    // The picker's face for one Pick button of the main window: the Random button hidden, the
    // analyse button shown or not, the target's caption shown, no preset or disabled numbers yet.
    void PrepareForTarget(bool showAnalyse);
    // Back to its usual face after such a use, as the picker serves other Pick buttons too.
    void RestoreUsualFace();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The shown, enabled number buttons: the ones the commands may pick.
    bool Pickable(const QPushButton* button) const;
    void RebuildSelection();
};

// The picker shared by the main window's Pick buttons, created at start-up for the whole run.
// Pickers that other windows create for themselves never take its place.
extern QPointer<TnumPanelForm> numPanelForm;

// The shared picker, created (owned by `owner`) when it does not exist yet.
TnumPanelForm& SharedNumberPicker(QWidget* owner);

// Opens the filter assistant on one ball position for the picker's analyse button (owner, the
// position 1..8). Installed by the filter assistant's module; while it is empty the button does
// nothing.
extern std::function<void(QWidget* owner, int position)> ShowPositionAssistant;
