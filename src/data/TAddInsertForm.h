#pragma once

#include <QDialog>
#include <QPointer>

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The small dialog that asks for the date and the numbers of a new drawing. The opener sets its
// caption, shows it modally and reads OkFlag, the date and the numbers afterwards. Ok refuses,
// with a message, numbers that cannot be a drawing of the current lottery; the dialog then stays
// open with the text typed.
class TAddInsertForm : public QDialog {
    Q_OBJECT
public:
    explicit TAddInsertForm(QWidget* owner);

    // Sets the window's caption and its tab's caption.
    void SetCaption(const QString& caption);

    QTabWidget* RzPageControl1;
    QDateEdit* RzDateTimePicker1;
    QLabel* LabelLotteryName;
    QLineEdit* RzEdit1;
    QLabel* Label1;
    QPushButton* RzBitBtn2;
    QPushButton* RzBitBtn3;

    // True only after Ok.
    bool OkFlag = false;

    void FormShow();
    void RzBitBtn2Click();
    void RzBitBtn3Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern QPointer<TAddInsertForm> AddInsertForm;
