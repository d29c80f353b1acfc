#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

// The about window: the program's name, version, web and mail addresses. The opener hands in the
// main window's ProgramName, Websiteurl and Mailtourl; the window shows them when it opens.
class TaboutForm : public QDialog {
    Q_OBJECT
public:
    TaboutForm(QWidget* owner, const QString& programName, const QString& websiteurl,
               const QString& mailtourl);

    QTabWidget* PageControl;
    QWidget* TabSheet1;
    QLabel* Label4; // program name
    QLabel* Label2;
    QLabel* Label5; // web address
    QLabel* Label7; // mail address
    QLabel* Label6;
    QFrame* Bevel1;
    QPushButton* BitBtnOk;

    void FormShow();
    void Label5Click();
    void Label7Click();
    void BitBtnOkClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString programName_;
    QString websiteurl_;
    QString mailtourl_;
};

extern QPointer<TaboutForm> aboutForm;
