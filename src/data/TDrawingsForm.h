#pragma once

#include "DrawingFit.h"
#include <QDialog>
#include <QPointer>

#include <QList>
#include <QStringList>
#include <functional>

class DrawingsFileError;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The drawings editor of the current lottery: lists the drawings file, and adds, inserts, modifies,
// deletes, imports and exports drawings. Every command reads the file anew, changes it and lists
// it again; nothing is kept between commands.
class TDrawingsForm : public QDialog {
    Q_OBJECT
public:
    explicit TDrawingsForm(QWidget* owner);

    QTabWidget* RzPageControl1;
    QListWidget* drawsListBox;
    QLineEdit* RzEdit1;
    QLabel* totalLabel;
    QLabel* LabelLotteryName;
    QPushButton* RzBitBtn2; // Add
    QPushButton* RzBitBtn7; // Insert
    QPushButton* RzBitBtn4; // Delete
    QPushButton* RzBitBtn5; // Export
    QPushButton* RzBitBtn6; // Import
    QPushButton* RzBitBtn9; // Next
    QPushButton* RzBitBtn8; // Previous
    QPushButton* RzBitBtn1; // Modify
    QPushButton* RzBitBtn3; // Close

    // The number of drawings listed when the dialog was shown.
    int InitialCount = 0;
    // A command has rewritten the drawings file (the main window reloads the lottery at close).
    bool Changed = false;

    void FormShow();
    void FillDrawingsList(const QList<DrawingLine>& drawings);
    void drawsListBoxClick();
    void RzBitBtn9Click();
    void RzBitBtn8Click();
    void RzBitBtn1Click();
    void RzBitBtn4Click();
    void RzBitBtn2Click();
    void RzBitBtn7Click();
    void RzBitBtn5Click();
    void RzBitBtn6Click();
    void RzBitBtn3Click();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // Selects the entry at index (nothing when the index is outside the list) and shows its line.
    void SelectIndex(int index);
    // Asks for a new drawing; false when the dialog was not closed by Ok.
    bool AskNewDrawing(QString& line);
    // Runs a change of the file, lists the file's lines afterwards and selects the remembered index
    // again. A refused change or a file that could not be written is reported (ShowFailure, `what`
    // naming what the change would have saved) and the file listed as it stands; false then.
    bool ShowEdited(const std::function<QList<DrawingLine>()>& edit, int remembered, const QString& what);
    // Reports a change that failed in one box (DrawingsFailureText).
    void ShowFailure(const DrawingsFileError& error, const QString& what);
    bool closed_ = false;
};

extern QPointer<TDrawingsForm> DrawingsForm;
