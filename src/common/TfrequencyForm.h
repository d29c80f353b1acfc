#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The text window that shows the hits of every number; the opener adds the lines to Memo and
// shows the window modally.
class TfrequencyForm : public QDialog {
    Q_OBJECT
public:
    explicit TfrequencyForm(QWidget* owner);

    QTabWidget* PageControl;
    QWidget* TabSheet1;
    QPlainTextEdit* Memo;
    QWidget* Panel1;
    QPushButton* RzBitBtn3;

    void RzBitBtn3Click();
};

extern QPointer<TfrequencyForm> frequencyForm;
