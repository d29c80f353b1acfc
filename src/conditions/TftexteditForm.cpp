/*
 * Shows rows as editable text in a modal window and turns the text back into rows.
 * EditConditionRows drives it: SetLines fills the memo and remembers what it showed, the buttons
 * record the outcome in OkFlag, and Lines is read only after Ok.
 */
#include "conditions/TftexteditForm.h"

#include "app/WidgetNaming.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/OkButton.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

QPointer<TftexteditForm> ftexteditForm;

TftexteditForm::TftexteditForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("ftexteditForm"));
    setWindowTitle(QStringLiteral("Text Editer"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl = Named(new QTabWidget(this), QStringLiteral("PageControl"));
    // Created without a parent because addTab takes ownership of the page.
    auto* sheet = Named(new QWidget, QStringLiteral("TabSheet1"));
    PageControl->addTab(sheet, QStringLiteral("Text Editer"));
    textMemo = Named(new QPlainTextEdit(sheet), QStringLiteral("textMemo"));
    textMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    textMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->addWidget(textMemo);

    BitBtnOk = Named(new QPushButton(QStringLiteral("Ok(&O)"), this), QStringLiteral("BitBtnOk"));
    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Closel(&C)"), this), QStringLiteral("BitBtnCnacel"));
    // Return in the text is a new line; elsewhere it presses Ok.
    MakeOkTheDefault(BitBtnOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons);
    setFixedSize(460, 360);
    textMemo->setFocus();

    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
}

void TftexteditForm::BitBtnOkClick() {
    OkFlag = 1;
    accept();
}

void TftexteditForm::BitBtnCnacelClick() {
    OkFlag = 0;
    reject();
}

void TftexteditForm::SetLines(const QStringList& lines) {
    given_ = lines;
    // Kept so that Lines can tell an untouched text from an edited one.
    shown_ = lines.join(QLatin1Char('\n'));
    textMemo->setPlainText(shown_);
}

QStringList TftexteditForm::Lines() const {
    const QString text = textMemo->toPlainText();
    // This test comes first because joining loses information: the rows "a" and "" show as "a"
    // plus a line break, which the split below would return as "a" alone.
    if (text == shown_)
        return given_;
    // Splitting an empty text would give one empty row instead of none.
    if (text.isEmpty())
        return {};
    // "a", a break, "b" and a final break split into "a", "b" and ""; the last is dropped. Two
    // final breaks still leave one empty row.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast();
    return lines;
}

std::optional<QStringList> EditConditionRows(QWidget* owner, const QStringList& rows) {
    // The editor lives only for this call, and its destruction sets ftexteditForm back to null.
    auto editor = std::make_unique<TftexteditForm>(owner);
    ftexteditForm = editor.get();
    editor->SetLines(rows);
    ExecModal(*editor);
    if (editor->OkFlag != 1)
        return std::nullopt;
    // A text cleared before Ok gives an empty list, which callers must keep apart from nullopt.
    return editor->Lines();
}
