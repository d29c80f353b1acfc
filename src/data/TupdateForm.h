#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

// The "Drawings Update" window: replaces the current lottery's drawings file by the copy the update
// server publishes for it, three seconds after "Update" is pressed, and refreshes the main window's
// last-drawn list.
class TupdateForm : public QDialog {
    Q_OBJECT
public:
    explicit TupdateForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QGroupBox* RzGroupBox1;
    QPushButton* RzBitBtn1; // Update
    QPushButton* BitBtnOk;  // Close
    QLabel* Label1;
    QLabel* Label2;
    QComboBox* RzComboBox; // the server's base address
    QTimer* Timer1;

    // How long the download may take before it is given up.
    int TimeoutMs = 30000;

    void RzBitBtn1Click();
    void Timer1Timer();
    void BitBtnOkClick();
};

extern QPointer<TupdateForm> updateForm;
