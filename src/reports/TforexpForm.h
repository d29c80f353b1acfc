#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

// "Formate Export...": writes every ticket of the store as a line of text, in the layout picked
// in the list, into a file named in a save dialog. Created by its command, shown modally, freed.
class TforexpForm : public QDialog {
    Q_OBJECT
public:
    explicit TforexpForm(QWidget* owner);

    QListWidget* RzListBox;
    QPushButton* RzBitBtn3; // "Close"
    QPushButton* RzBitBtn2; // "Export"
    QLabel* LabelTotal;

    void FormShow();
    void RzBitBtn3Click();
    void RzBitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
};

extern QPointer<TforexpForm> forexpForm;
