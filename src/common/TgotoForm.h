#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QLabel;
class QPushButton;

// The page picker of the tickets grid. The opener fills ComboPage with the page numbers, selects
// the current page, shows the window modally and reads OkFlag and the selected page afterwards.
class TgotoForm : public QDialog {
    Q_OBJECT
public:
    explicit TgotoForm(QWidget* owner);

    QLabel* Label1;
    QComboBox* ComboPage;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;

    // True only after Ok; Cancel, Escape and the close box leave it false.
    bool OkFlag = false;

    void BitBtnOkClick();
    void BitBtnCnacelClick();
    // Enter in the page list acts as Ok; other keys are left to the list.
    bool ComboPageKeyDown(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<TgotoForm> gotoForm;
