#pragma once

#include <QPrintDialog>
#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// What the user is told when the print file `path`, taken as the print's writer takes it (a link is
// looked through, ResolveWriteTarget), names something that is not a regular file (a folder, a
// FIFO, a device), which a print must not open: opening a FIFO waits for a reader for good. The
// writer's own words (WriteFailureText). Empty for a regular file, a name not yet taken, a link to
// either and an empty name.
QString NotARegularPrintFile(const QString& path);
// Raises std::runtime_error with NotARegularPrintFile's words when the printer's file is not a
// regular file; nothing is opened.
void RefuseIrregularPrintFile(const QPrinter& printer);

// Where the print dialog prints a file name typed into it: a relative name in the home folder.
QString PrintFilePath(const QString& typed);

// The system's print dialog, which refuses a print file name that is not a regular file before the
// dialog itself opens it: the user is told, and the dialog stays open for another name. A relative
// name is judged in the folder the print goes to (PrintFilePath), and a link as the print's writer
// takes it; the dialog's own check, with its question before a file is replaced, follows.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent);
    void accept() override;

private:
    QString chosen_; // the print file's name, once the Print button's check took it
};

// A print onto a printer, checked. A printer that writes a file (a PDF) gets its pages through a
// writer of its own, into a scratch file beside the chosen one (SafeFileWriter), which takes its
// place only once every page is in it and every byte was written; the printer itself then writes
// nothing. A failed or given-up print leaves no file, and an older file of that name as it was; a
// full disk is said in the program's full-disk words. A file name that is not a regular file is
// refused before anything is opened. `what` names what is printed ("the tickets"), for a printer
// that reports an error. Failures raise std::runtime_error with what the user is told.
class CheckedPrint {
public:
    CheckedPrint(QPrinter& printer, QString what);
    ~CheckedPrint();
    CheckedPrint(const CheckedPrint&) = delete;
    CheckedPrint& operator=(const CheckedPrint&) = delete;

    // Where the pages are drawn.
    QPagedPaintDevice& device() { return *output_; }
    // Begins the painter on the device.
    void begin(QPainter& painter);
    // Ends the painter and checks the outcome: the file is put in place, or the printer's error said.
    void finish(QPainter& painter);
    // Gives the print up: the printer's job is cancelled, a file being written dropped.
    void abort(QPainter& painter);

private:
    struct File;
    QPrinter& printer_;
    QString what_;
    std::unique_ptr<File> file_;
    QPagedPaintDevice* output_;
};

// Draws the pages of a print; the painter is active on the device.
using PagePainter = std::function<void(QPainter& painter, QPagedPaintDevice& device)>;

// Prints the pages that `paint` draws onto the printer through a CheckedPrint.
void PrintChecked(QPrinter& printer, const PagePainter& paint, const QString& what);

// The area of a page that is drawn on, in the device's pixels, from its top left corner.
QRect PagePaintRect(const QPagedPaintDevice& device);
