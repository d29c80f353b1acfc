#pragma once

// Printing from a print preview as a user does: Ctrl+P on the preview, then in the print dialog
// "Print to File (PDF)" and a file name, and the dialog's Print button.

#include "common/DriveModal.h"
#include "support/FocusWalk.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QtTest/QTest>

// What became of a print from a preview.
struct PreviewPrint {
    QString preview;            // the preview window's object name
    bool dialogShown = false;   // the print dialog opened
    bool dialogKept = false;    // the print dialog stayed open after its Print button (a refused name)
    bool previewClosed = false; // the preview closed itself: the print was done
};

// Makes the preview the window that takes the keys. (A window counts as active while the window it
// stands over is: the keys go to it only once it is the application's active window.)
inline void ActivatePreview(QWidget* preview) {
    ActivateWindow(*preview);
    EXPECT_TRUE(QTest::qWaitFor([preview] { return QApplication::activeWindow() == preview; }))
        << "the preview is not the active window";
}

// Answers the print dialog that is about to open with "Print to File (PDF)" and the file `pdf`,
// then its Print button; the question the dialog asks before replacing a file is answered Yes. A
// dialog that stays open is cancelled.
inline void AnswerPrintDialog(const QString& pdf, PreviewPrint& outcome) {
    WhenModal(
        [pdf, &outcome](QWidget* dialog) {
            outcome.dialogShown = qobject_cast<QPrintDialog*>(dialog) != nullptr;
            if (auto* printers = Child<QComboBox>(dialog, "printers"))
                printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
            if (auto* name = Child<QLineEdit>(dialog, "filename"))
                name->setText(pdf);
            if (QFileInfo(pdf).isFile())
                WhenModal(
                    [](QWidget* question) {
                        if (auto* box = qobject_cast<QMessageBox*>(question))
                            box->button(QMessageBox::Yes)->click();
                    },
                    "the question before replacing the file");
            if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
                buttons->button(QDialogButtonBox::Ok)->click();
            if (dialog->isVisible()) {
                outcome.dialogKept = true;
                qobject_cast<QDialog*>(dialog)->reject();
            }
        },
        "the print dialog");
}

// Prints from the print preview about to open to the PDF file `pdf` by Ctrl+P; a preview still open
// afterwards is closed.
inline void PrintFromNextPreview(const QString& pdf, PreviewPrint& outcome) {
    WhenModal(
        [pdf, &outcome](QWidget* preview) {
            outcome.preview = preview->objectName();
            ActivatePreview(preview);
            AnswerPrintDialog(pdf, outcome);
            QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
            outcome.previewClosed = !preview->isVisible();
            if (preview->isVisible())
                preview->close();
        },
        "the print preview");
}
