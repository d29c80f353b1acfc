#pragma once

#include "platform/IniFile.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QTabWidget;

// "Print to Paper": lays every ticket of the store out as numbered columns under an optional title
// and print date ("Tickets_Print.Txt" in the lottery folder), shown by the desktop's program for
// text files or printed.
// The layout is kept in "Print_Set.ini" in the program folder. Created by its command, shown
// modally, freed.
class TprintForm : public QDialog {
    Q_OBJECT
public:
    explicit TprintForm(QWidget* owner);
    ~TprintForm() override;

    QTabWidget* RzPageControl1;
    QWidget* TabSheet1;
    QGroupBox* RzGroupBox1;
    QLabel* Label1;
    QComboBox* ComboBox1;   // columns
    QCheckBox* CheckBox1;   // "Lines:"
    QComboBox* ComboBox2;   // ticket lines per block
    QCheckBox* CheckBox4;   // "Print Title:"
    QLineEdit* RzEdit1;     // the title
    QCheckBox* CheckBox3;   // "Print Date/Time"
    QPushButton* RzBitBtn3; // "Select Printer"
    QPushButton* RzBitBtn1; // "Preview"
    QPushButton* RzBitBtn2; // "Print"
    QPushButton* BitBtnOk;  // "Close"
    IniFile RzRegIniFile;

    // The window's printer, chosen with "Select Printer" and used by Print.
    std::unique_ptr<QPrinter> printer;
    // The installed printers; tests put a list of their own here.
    std::function<QStringList()> InstalledPrinters;
    // Hands a file to the desktop's program for text files and says whether it was taken; tests put
    // a stand-in here.
    std::function<bool(const QString& path)> OpenFile;

    void FormShow();
    void CheckBox1Click();
    void RzBitBtn3Click();
    void RzBitBtn1Click();
    // Print: a print file name that is not a regular file is refused first; a print that fails
    // removes the two files built for it.
    void RzBitBtn2Click();
    void BitBtnOkClick();
    // Deletes the two files and writes the settings.
    void FormClose();
    // Deletes the ticket lines and the print file that BuildPrintFile wrote.
    void RemoveBuiltFiles();
    // Writes the print file from the store and the window's controls as they stand, under a
    // progress window whose "Abort" gives it up, leaving no file (then false).
    bool BuildPrintFile();
    // Sends the print file to a printer line for line in a fixed-pitch font, one page after the
    // other, under a progress window whose "Abort" stops it after the page on hand. A printer that
    // writes a file (a PDF) replaces that file only once every page is in it and every byte was
    // written: an aborted or failed print leaves none, and an older file of that name as it was; a
    // full disk is said in the program's full-disk words (CheckedPrint).
    void PrintPages(QPrinter* target);

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
};

extern QPointer<TprintForm> printForm;
