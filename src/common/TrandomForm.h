#pragma once

#include "platform/IniFile.h"

#include <QDialog>
#include <QPointer>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

// The one-line input dialog. The opener chooses its mode by the caption: "Random" (a count: Ok
// accepts only an integer), "Input Numbers" and "Add a Ticket" (any non-empty text). Whichever
// way it closes, the dialog remembers the text of its mode in the current lottery's
// Current_Set.ini, so the next dialog of that mode opens with it; while no lottery is loaded (a
// start-up that did not finish) it keeps the text in memory only.
//
// Opener's use: create it, set the caption (and the labels), put the remembered text into Edit1
// (RememberedInput), exec(), then read OkFlag and Edit1 before freeing it.
class TrandomForm : public QDialog {
    Q_OBJECT
public:
    explicit TrandomForm(QWidget* owner);

    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;
    IniFile RzRegIniFile;

    // True after Ok; Cancel, Escape and the close box leave it false.
    bool OkFlag = false;

    void BitBtnOkClick();
    void BitBtnCnacelClick();
    // Enter in the edit line acts as Ok; other keys are left to the edit.
    bool Edit1KeyDown(int key);
    // Remembers the text under the section and key of the caption's mode.
    void FormClose();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The text the dialog of the caption's mode remembers ("" for another caption), read through ini.
QString RememberedInput(IniFile& ini, const QString& caption);

// The input dialog that is open (the last one created).
extern QPointer<TrandomForm> randomForm;

// The number pickers' "Random": the dialog in its "Random" mode, opened with the count last typed
// for the current lottery (read through ini). The count typed, or nothing after Cancel; a count
// that is no integer raises EConvertError.
std::optional<int> AskRandomCount(QWidget* owner, IniFile& ini);

// The number pickers' "Input": the dialog in its "Input Numbers" mode, opened with the list last
// typed for the current lottery (read through ini). The numbers of the list typed that are not
// above MaxNumber (at most 80), ranges spelled out, or nothing after Cancel: a number above the
// pool has no button and is left out. A list naming 0 or a number below it would make a number
// text that no pool holds ("00"): it is refused with the message
// "'X' is not a number from 1 to <MaxNumber>!" and gives nothing.
std::optional<std::vector<int>> AskPoolNumbers(QWidget* owner, IniFile& ini);
