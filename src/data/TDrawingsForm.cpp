/*
 * Shows the current lottery's drawings in a dialog and edits their file. The file is the master
 * copy: each edit goes through a function that works on DrawingsFilePath and returns the new
 * history, from which ShowEdited refills the list, so rows and file indexes keep matching. A
 * failed edit is told to the user and the list is read again. Changed and InitialCount gather
 * whether anything differs, and when the dialog closes, FormClose uses them to decide whether the
 * main window must reload.
 */
#include "TDrawingsForm.h"

#include "DrawingsFile.h"
#include "DrawingsHistory.h"
#include "LotteryFormParts.h"
#include "LotteryState.h"
#include "TAddInsertForm.h"
#include "app/MainWindow.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TDrawingsForm> DrawingsForm;

namespace {

const QString kTextFilter = QStringLiteral("Text file(*.Txt)");

void ShowDrawingsError(const QString& text) {
    ShowError(text);
}

// The drawings the list shows: those every window takes. A file that cannot be read, or is UTF-16
// text, lists none. With `say` the user is told why, and of the lines that are no drawing (once).
QList<DrawingLine> ListedDrawings(bool say) {
    // Reads the history anew at each call. Only DrawingsFileError is turned into an empty list;
    // other exceptions go on to the caller.
    try {
        const HistoryDrawings history = CurrentDrawings();
        if (say)
            TellOfHistoryReading(history);
        return history.drawings;
    } catch (const DrawingsFileError& e) {
        if (say)
            ShowDrawingsError(QString::fromStdString(e.what()));
        return {};
    }
}

} // namespace

TDrawingsForm::TDrawingsForm(QWidget* owner) : QDialog(owner) {
    QWidget* page = StartPagedDialog(this, "DrawingsForm", QStringLiteral("Edit Drawings"), RzPageControl1);

    LabelLotteryName =
        Named(new QLabel(QStringLiteral("Drawings:"), page), QStringLiteral("LabelLotteryName"));
    drawsListBox = Named(new QListWidget(page), QStringLiteral("drawsListBox"));
    QFont fixed(QStringLiteral("Monospace"));
    fixed.setStyleHint(QFont::TypeWriter);
    drawsListBox->setFont(fixed); // the listing lines up dates and numbers in columns
    TabStopWhileFilled(drawsListBox);
    RzEdit1 = Named(new QLineEdit(page), QStringLiteral("RzEdit1"));
    RzBitBtn1 = DialogButton(page, "RzBitBtn1", "Modify(&M)");
    totalLabel = Named(new QLabel(page), QStringLiteral("totalLabel"));

    RzBitBtn2 = DialogButton(page, "RzBitBtn2", "Add(&A)");
    RzBitBtn7 = DialogButton(page, "RzBitBtn7", "Insert(&T)");
    RzBitBtn4 = DialogButton(page, "RzBitBtn4", "Delete(&D)");
    RzBitBtn5 = DialogButton(page, "RzBitBtn5", "Export(&E)");
    RzBitBtn6 = DialogButton(page, "RzBitBtn6", "Import(&I)");
    RzBitBtn9 = DialogButton(page, "RzBitBtn9", "Next(&E)");
    RzBitBtn8 = DialogButton(page, "RzBitBtn8", "Previous(&P)");
    RzBitBtn3 = DialogButton(this, "RzBitBtn3", "Close(&C)");

    auto* side = new QVBoxLayout;
    for (QPushButton* button : {RzBitBtn2, RzBitBtn7, RzBitBtn4, RzBitBtn5, RzBitBtn6, RzBitBtn9, RzBitBtn8})
        side->addWidget(button);
    side->addStretch();

    auto* grid = new QGridLayout(page);
    grid->addWidget(LabelLotteryName, 0, 0);
    grid->addWidget(drawsListBox, 1, 0);
    grid->addLayout(side, 1, 1);
    auto* edit = new QHBoxLayout;
    edit->addWidget(RzEdit1, 1);
    edit->addWidget(RzBitBtn1);
    grid->addLayout(edit, 2, 0, 1, 2);
    grid->addWidget(totalLabel, 3, 0, 1, 2);

    LayOutPagedDialog(this, RzPageControl1, {}, {RzBitBtn3});
    resize(560, 480);

    connect(drawsListBox, &QListWidget::itemClicked, this, Guarded([this] { drawsListBoxClick(); }));
    // Moving through the list with the keys acts as a click too.
    connect(drawsListBox, &QListWidget::currentRowChanged, this, Guarded([this] {
                // Rows also change by code, as while the list is refilled. Without the focus test
                // each such change could read the file again and overwrite the edit box;
                // SelectIndex calls drawsListBoxClick itself.
                if (drawsListBox->hasFocus())
                    drawsListBoxClick();
            }));
    const std::pair<QPushButton*, void (TDrawingsForm::*)()> handlers[] = {
        {RzBitBtn9, &TDrawingsForm::RzBitBtn9Click}, {RzBitBtn8, &TDrawingsForm::RzBitBtn8Click},
        {RzBitBtn1, &TDrawingsForm::RzBitBtn1Click}, {RzBitBtn4, &TDrawingsForm::RzBitBtn4Click},
        {RzBitBtn2, &TDrawingsForm::RzBitBtn2Click}, {RzBitBtn7, &TDrawingsForm::RzBitBtn7Click},
        {RzBitBtn5, &TDrawingsForm::RzBitBtn5Click}, {RzBitBtn6, &TDrawingsForm::RzBitBtn6Click},
        {RzBitBtn3, &TDrawingsForm::RzBitBtn3Click},
    };
    // The handler is captured by a copy of its own, since a C++17 lambda cannot capture a
    // structured binding by name and the table is gone when the constructor returns.
    for (const auto& [button, handler] : handlers)
        connect(button, &QPushButton::clicked, this,
                Guarded([this, handler = handler] { (this->*handler)(); }));
}

void TDrawingsForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimized window is restored.
    // Loading on those would lose the chosen row and reset InitialCount in the middle of the work.
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TDrawingsForm::done(int result) {
    // The Close button, Escape and the window's own close all end here. The flag is set before
    // FormClose runs, so a second call of done cannot reload the main window again.
    if (!closed_) {
        closed_ = true;
        RunGuarded([this] { FormClose(); });
    }
    QDialog::done(result);
}

void TDrawingsForm::FormShow() {
    FillDrawingsList(ListedDrawings(true));
    // Taken after the first fill, as the count that FormClose compares with.
    InitialCount = drawsListBox->count();
}

void TDrawingsForm::FillDrawingsList(const QList<DrawingLine>& drawings) {
    drawsListBox->clear();
    for (const DrawingLine& drawing : drawings)
        drawsListBox->addItem(DrawingDisplayLine(drawing));
    // Chooses the newest entry, the last row; an empty list gives row -1, which means no current
    // row.
    drawsListBox->setCurrentRow(static_cast<int>(drawings.size()) - 1);
    totalLabel->setText(QStringLiteral("Total Drawings: %1.").arg(drawings.size()));
    RzEdit1->setText(drawings.isEmpty() ? QString() : drawings.last().Text());
}

void TDrawingsForm::drawsListBoxClick() {
    const int index = drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() : -1;
    if (index < 0)
        return;
    // The row shows a display form, so the text to edit is taken from the drawing itself. The file
    // may have become shorter since the list was filled, hence the range test below. Problems were
    // already told when the list was loaded, so this reading is silent.
    const QList<DrawingLine> drawings = ListedDrawings(false);
    if (index < drawings.size())
        RzEdit1->setText(drawings[index].Text());
}

// An index outside the list clears the choice instead of stopping at the end. The edit box then
// keeps its text, because drawsListBoxClick returns without a current row.
void TDrawingsForm::SelectIndex(int index) {
    if (index >= 0 && index < drawsListBox->count()) {
        drawsListBox->setCurrentRow(index);
    } else {
        drawsListBox->setCurrentItem(nullptr);
        drawsListBox->clearSelection();
    }
    drawsListBoxClick();
}

void TDrawingsForm::RzBitBtn9Click() {
    // On the last of 10 rows this asks for index 10, which clears the choice; the next press finds
    // no current row and starts again at 0.
    SelectIndex(drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() + 1 : 0);
}

void TDrawingsForm::RzBitBtn8Click() {
    // Going back from row 0 asks for -1 and clears the choice. With nothing chosen, -2 is as much
    // out of range, so the list stays without a choice and does not wrap to its end.
    SelectIndex(drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() - 1 : -2);
}

// Runs the edit and shows its result, or, after a DrawingsFileError, the message and the drawings
// the file now holds. The remembered row is chosen again in both cases. If the last of 10 rows was
// deleted, index 9 is out of range: no row is chosen, while the edit box holds the text of the new
// last drawing.
bool TDrawingsForm::ShowEdited(const std::function<QList<DrawingLine>()>& edit, int remembered,
                               const QString& what) {
    QList<DrawingLine> lines;
    bool done = true;
    try {
        lines = edit();
        // Set only once edit() has returned, so a refused edit alone does not make the main window
        // reload.
        Changed = true;
    } catch (const DrawingsFileError& e) {
        ShowFailure(e, what);
        lines = ListedDrawings(false);
        done = false;
    }
    FillDrawingsList(lines);
    SelectIndex(remembered);
    return done;
}

void TDrawingsForm::ShowFailure(const DrawingsFileError& error, const QString& what) {
    ShowDrawingsError(DrawingsFailureText(error, DrawingsFilePath, what));
}

void TDrawingsForm::RzBitBtn1Click() {
    const int index = drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() : -1;
    // Copied before the edit, because refilling the list overwrites the edit box even when the
    // change is refused.
    const QString text = RzEdit1->text();
    // A refused text stays in the edit box for correction.
    if (!ShowEdited(
            [&] { return ModifyDrawing(DrawingsFilePath, index, text, CurrentLotteryShape()).drawings; },
            index, QStringLiteral("the changed drawing")))
        RzEdit1->setText(text);
}

void TDrawingsForm::RzBitBtn4Click() {
    if (MessageBox(QStringLiteral("Delete this line?"), QStringLiteral("Tip"), MsgButtons::YesNo,
                   MsgIcon::Information) != mrYes)
        return;
    // The same index is deleted and then chosen again, so the drawing that followed the deleted
    // one becomes the current row.
    const int index = drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() : -1;
    ShowEdited([&] { return DeleteDrawing(DrawingsFilePath, index, CurrentLotteryShape()).drawings; }, index,
               QStringLiteral("the change to the drawings"));
}

bool TDrawingsForm::AskNewDrawing(QString& line) {
    // The date and the numbers are read from the form's boxes, so it is deleted only after that.
    // AddInsertForm, a QPointer, turns null with the deletion. On a false return, line is left as
    // it was.
    auto* form = new TAddInsertForm(this);
    AddInsertForm = form;
    form->SetCaption(QStringLiteral("Insert Drawings"));
    ExecModal(*form);
    const bool ok = form->OkFlag;
    if (ok)
        line = NewDrawingLine(form->RzDateTimePicker1->date(), form->RzEdit1->text());
    delete form;
    return ok;
}

void TDrawingsForm::RzBitBtn2Click() {
    QString line;
    if (!AskNewDrawing(line))
        return;
    const int index = drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() : -1;
    ShowEdited([&] { return AddDrawing(DrawingsFilePath, line, CurrentLotteryShape()).drawings; }, index,
               QStringLiteral("the new drawing"));
}

void TDrawingsForm::RzBitBtn7Click() {
    QString line;
    if (!AskNewDrawing(line))
        return;
    const int index = drawsListBox->currentItem() != nullptr ? drawsListBox->currentRow() : -1;
    // The new drawing takes its place among the drawings by its day: it is chosen there.
    int inserted = index;
    // ShowEdited knows only the row to return to, so this step also notes where the new drawing
    // landed, by comparing keys. If several drawings have the same key, the last one wins; if none
    // has, the old row stays.
    const auto insert = [&] {
        QList<DrawingLine> drawings =
            InsertDrawing(DrawingsFilePath, index, line, CurrentLotteryShape()).drawings;
        const QString added = SameDrawingKey(ReadDrawingLine(line));
        for (qsizetype i = 0; i < drawings.size(); ++i)
            if (SameDrawingKey(drawings[i]) == added)
                inserted = static_cast<int>(i);
        return drawings;
    };
    // ShowEdited has already chosen the old row; the choice moves to the new drawing only when the
    // insertion succeeded.
    if (ShowEdited(insert, index, QStringLiteral("the new drawing")))
        SelectIndex(inserted);
}

void TDrawingsForm::RzBitBtn5Click() {
    const QString chosen = GetSaveFileName(QString(), DrawingsFilePath, kTextFilter, QString(), false);
    if (chosen.isEmpty())
        return;
    // The question about replacing is asked for the name that is really written, which is this one
    // and not the chosen text.
    const QString target = DrawingsExportName(chosen);
    if (QFileInfo::exists(target) &&
        MessageBox(QStringLiteral("The file already exist, replace? "), QStringLiteral("Replace?"),
                   MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return;
    ExportDrawings(DrawingsFilePath, target);
}

void TDrawingsForm::RzBitBtn6Click() {
    const QString source = GetOpenFileName(QString(), QString(), kTextFilter);
    if (source.isEmpty())
        return;
    try {
        ImportDrawings(source, DrawingsFilePath, CurrentLotteryShape());
        // Has to come before the listing below, which is what tells of lines that are no drawing.
        // A failed import skips it and leaves Changed as it was.
        ForgetToldLines(DrawingsFilePath); // the lines of the imported history are told anew
        Changed = true;
    } catch (const DrawingsFileError& e) {
        ShowFailure(e, QStringLiteral("the imported drawings"));
    }
    // Done after success and failure alike, so the list shows what the file holds now.
    FillDrawingsList(ListedDrawings(true));
}

void TDrawingsForm::RzBitBtn3Click() {
    // Closing a visible QDialog rejects it, which leads through done to FormClose.
    close();
}

void TDrawingsForm::FormClose() {
    // Any change may have replaced the drawing the main window shows as the last one.
    if ((Changed || drawsListBox->count() != InitialCount) && frmMaim != nullptr)
        frmMaim->LoadLotteryParams();
}
