#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <optional>

class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// "Text Editer": the rows of a condition dialog's list as plain text, one row a line. It knows
// nothing of the rows' grammar and hands back whatever lines the user leaves.
class TftexteditForm : public QDialog {
    Q_OBJECT
public:
    explicit TftexteditForm(QWidget* owner);

    QTabWidget* PageControl;
    QPlainTextEdit* textMemo;
    QPushButton* BitBtnOk;
    QPushButton* BitBtnCnacel;

    // 1 after "Ok(&O)"; 0 at creation, after "Closel(&C)" and after the close box.
    int OkFlag = 0;

    void BitBtnOkClick();
    void BitBtnCnacelClick();

    void SetLines(const QStringList& lines);
    // The lines of the text; a line break at the very end adds no empty last line. A text left as
    // SetLines showed it gives back exactly the lines it was given, empty last ones included.
    QStringList Lines() const;

private:
    QStringList given_;
    QString shown_;
};

extern QPointer<TftexteditForm> ftexteditForm;

// The "Edit" command of the condition dialogs: the rows in the text editor, owned by `owner`;
// the edited lines after its Ok, nothing after its Cancel.
std::optional<QStringList> EditConditionRows(QWidget* owner, const QStringList& rows);
