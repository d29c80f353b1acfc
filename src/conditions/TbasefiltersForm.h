#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Base Filters": the condition text and the positions of one base filter, the current row of the
// filters query. Ok (or Enter in the condition) stores both into the row; Close stores nothing.
class TbasefiltersForm : public QDialog {
    Q_OBJECT
public:
    explicit TbasefiltersForm(QWidget* owner);

    QLabel* Label1;
    QLabel* Label2; // the format hint
    QLineEdit* filterEdit;
    QLabel* Label3;
    QListWidget* seposCheckList;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;
    QPushButton* RzBitBtn1; // "Assistant(&A)"
    QPushButton* RzBitBtn2; // "Watch Video Tutorial"

    void FormShow();
    void BitBtnOkClick();
    // Enter (with any shift keys) acts as Ok; returns whether the key was handled.
    bool filterEditKeyDown(int key);
    void BitBtnCnacelClick();
    void RzBitBtn1Click();
    void RzBitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TbasefiltersForm> basefiltersForm;
