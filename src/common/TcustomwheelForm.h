#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// "Arrange Your Chosen Numbers": the user types the order in which the picked numbers fill the
// positions of a wheel design. OK takes the typed entries when there are as many as picked
// numbers and each is a number of the pool; it stores them (as two-digit texts) in the main
// window's ArrangedNumbers, turns its "Arrange Numbers" button red and shows the typed text as
// the third line of its MemInfo.
class TcustomwheelForm : public QDialog {
    Q_OBJECT
public:
    explicit TcustomwheelForm(QWidget* owner);

    QPushButton* BitBtnBuild; // "OK"
    QPushButton* RzBitBtn1;   // "Close"
    QPlainTextEdit* MemInfo;
    QLabel* Label1;

    void BitBtnBuildClick();
    void RzBitBtn1Click();
};

// The arrange dialog of the Arrange Numbers command while it is open.
extern QPointer<TcustomwheelForm> customwheelForm;
