#include "TcheckForm.h"

#include "CheckWinning.h"
#include "ResultGrids.h"
#include "ResultRows.h"
#include "app/MainWindow.h"
#include "app/WidgetNaming.h"
#include "app/WindowRoom.h"
#include "common/JobProgress.h"
#include "common/ParseRangeList.h"
#include "data/DataMod.h"
#include "data/DrawingsHistory.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/CountedWords.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/PagedTableModel.h"
#include "platform/Paths.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <climits>
#include <thread>

QPointer<TcheckForm> checkForm;

namespace {

// The window's inside as it is designed; wider where the tool bar needs it.
constexpr int kDesignWidth = 699;
constexpr int kDesignHeight = 401;

QLabel* ColouredLabel(const QString& name, const QString& caption, const QColor& colour, QWidget* parent) {
    auto* label = Named(new QLabel(caption, parent), name);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void MakeBold(QWidget* widget) {
    QFont font = widget->font();
    font.setBold(true);
    widget->setFont(font);
}

QComboBox* ResultList(const QString& name, QWidget* parent) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(false);
    MakeBold(box);
    SetResultBackground(box);
    return box;
}

QToolButton* ToolButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Passes on the error that stopped a check. A full disk is said for this command: the user changed
// nothing, what could not be saved is the list the check made.
[[noreturn]] void RethrowCheckFailure() {
    try {
        throw;
    } catch (const DatabaseError& e) {
        if (!e.DiskFull())
            throw;
        throw DatabaseError(
            DiskFullMessage(ExtractFilePath(DataMod->daConnect.Path()),
                            QStringLiteral("the results of the check"),
                            QStringLiteral("The check stopped, and the list of matching tickets "
                                           "is as it was.")),
            true);
    }
}

} // namespace

TcheckForm::TcheckForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("checkForm"));
    setWindowTitle(QStringLiteral("Check Winning"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };

    RzPanel1 = Named(new QWidget(this), QStringLiteral("RzPanel1"));
    RzToolbar1 = Named(new QWidget(RzPanel1), QStringLiteral("RzToolbar1"));
    Label1 = ColouredLabel(QStringLiteral("Label1"), QStringLiteral("  Check: "), Qt::darkBlue, RzToolbar1);
    fromComboBox = ResultList(QStringLiteral("fromComboBox"), RzToolbar1);
    fromComboBox->setMaxVisibleItems(20);
    // As wide as its longest date, whatever drawings the lottery has.
    fromComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Label3 = ColouredLabel(QStringLiteral("Label3"), QStringLiteral("Drawing: "), Qt::darkBlue, RzToolbar1);
    winRzEdit = Named(new QLineEdit(RzToolbar1), QStringLiteral("winRzEdit"));
    MakeBold(winRzEdit);
    SetResultBackground(winRzEdit);
    Label2 = ColouredLabel(QStringLiteral("Label2"), QStringLiteral("Matching:  "), Qt::blue, RzToolbar1);
    winfhRzComboBox = ResultList(QStringLiteral("winfhRzComboBox"), RzToolbar1);
    winfhRzComboBox->addItems({QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("="),
                               QStringLiteral(">="), QStringLiteral("<=")});
    winfhRzComboBox->setCurrentIndex(2);
    winRzComboBox = ResultList(QStringLiteral("winRzComboBox"), RzToolbar1);
    BtnPost = ToolButton(QStringLiteral("BtnPost"), QStringLiteral("Check Now !"), RzToolbar1);
    MakeBold(BtnPost);
    BtnHelp = ToolButton(QStringLiteral("BtnHelp"), QStringLiteral("Help"), RzToolbar1);
    BtnCancel = ToolButton(QStringLiteral("BtnCancel"), QStringLiteral("Close"), RzToolbar1);
    BtnCancel->setVisible(false);

    // The tool bar in one row, or in two where one row would be wider than the screen: the drawing,
    // then the matching and the commands (see FitDrawingEdit).
    auto* tools = new QGridLayout(RzToolbar1);
    tools->setContentsMargins(2, 2, 2, 2);
    drawingTools_ = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, fromComboBox, Label3, winRzEdit})
        drawingTools_->addWidget(w);
    drawingTools_->setStretchFactor(winRzEdit, 1);
    matchingTools_ = new QHBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{Label2, winfhRzComboBox, winRzComboBox, BtnPost, BtnHelp, BtnCancel})
        matchingTools_->addWidget(w);
    tools->addLayout(drawingTools_, 0, 0);
    tools->addLayout(matchingTools_, 0, 1);
    tools->setColumnStretch(0, 1);
    auto* panel = new QVBoxLayout(RzPanel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->addWidget(RzToolbar1);

    RzPageControl = Named(new QTabWidget(this), QStringLiteral("RzPageControl"));
    winTabSheet = Named(new QWidget, QStringLiteral("winTabSheet"));
    RzPageControl->addTab(winTabSheet, QStringLiteral("Matching Tickets "));
    checkDBGridEh = MakeResultGrid(winTabSheet, "checkDBGridEh", QColor(255, 69, 0), false, true);
    DataSource = new PagedTableModel(DataMod->daConnect, QStringLiteral("CheckWinning"), this);
    checkDBGridEh->setModel(DataSource);
    // Rows that cannot be read are said where the damage lies, with what can be done about it.
    DataSource->SetReadFailure([this](const DatabaseError& error) {
        if (SayDatabaseFailure(error))
            RunGuarded([this] { ShowRows(); });
    });
    TabStopWhileFilled(checkDBGridEh);
    auto* page = new QVBoxLayout(winTabSheet);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(checkDBGridEh);
    editPopupMenu = AddGridSaveMenu(checkDBGridEh);
    editPopupMenu->addSeparator();
    Clear1 = editPopupMenu->addAction(QStringLiteral("Clear..."));
    Clear1->setObjectName(QStringLiteral("Clear1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(RzPanel1);
    layout->addWidget(RzPageControl, 1);
    FitDrawingEdit();

    connect(fromComboBox, &QComboBox::activated, this, Guarded([this] { fromComboBoxChange(); }));
    connect(BtnPost, &QToolButton::clicked, this, Guarded([this] { BtnPostClick(); }));
    connect(BtnHelp, &QToolButton::clicked, this, Guarded([this] { BtnHelpClick(); }));
    connect(BtnCancel, &QToolButton::clicked, this, Guarded([this] { BtnCancelClick(); }));
    connect(Clear1, &QAction::triggered, this, Guarded([this] { Clear1Click(); }));
}

TcheckForm::~TcheckForm() = default;

void TcheckForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        RunGuarded([this] { FormShow(); });
}

void TcheckForm::FormShow() {
    fromComboBox->clear();
    // A history that cannot be read is said, as is a lottery without drawings yet (with where to add
    // them), and the window opens without drawings to choose.
    try {
        if (HasDrawingsHistoryOrSay()) {
            const HistoryDrawings history = CurrentDrawings();
            TellOfHistoryReading(history);
            for (const DrawingLine& drawing : history.drawings)
                fromComboBox->addItem(drawing.date);
        }
    } catch (const DrawingsFileError& e) {
        ShowError(QString::fromStdString(e.what()));
    }
    if (fromComboBox->count() > 0) {
        fromComboBox->setCurrentIndex(fromComboBox->count() - 1);
        fromComboBoxChange();
    }
    winRzComboBox->clear();
    for (int count = DrawnCount; count >= 0; --count)
        winRzComboBox->addItem(QString::number(count));
    winRzComboBox->setCurrentIndex(0);
    FitDrawingEdit();
    ShowRows();
    fromComboBox->setFocus();
}

// The drawing's numbers (bonus balls with them) are shown whole: the edit is as wide as the longest
// drawing of this lottery, the list of dates as wide as its longest date, and the window as wide
// as its tool bar. Where one row of tools would be
// wider than the screen, the commands go to a second row; where even that is too wide, the edit
// is narrower and scrolls its text.
void TcheckForm::FitDrawingEdit() {
    const int numbers = std::max(6, DrawnCount + BonusCount);
    const QString widest = QStringLiteral("00 ").repeated(numbers).trimmed();
    const QFontMetrics metrics(winRzEdit->font());
    const int text =
        std::max(metrics.horizontalAdvance(widest), metrics.horizontalAdvance(winRzEdit->text()));
    const QMargins margins = winRzEdit->textMargins() + winRzEdit->contentsMargins();
    winRzEdit->setMinimumWidth(text + margins.left() + margins.right() + 4 * metrics.averageCharWidth());
    fromComboBox->setMinimumWidth(fromComboBox->sizeHint().width());

    auto* tools = static_cast<QGridLayout*>(RzToolbar1->layout());
    auto layOut = [&](bool twoRows) {
        tools->removeItem(matchingTools_);
        tools->addLayout(matchingTools_, twoRows ? 1 : 0, twoRows ? 0 : 1);
        // The least widths just set count at once, not only once the layouts have been redone.
        for (QLayout* inner : findChildren<QLayout*>())
            inner->invalidate();
        RzToolbar1->updateGeometry();
        RzPanel1->updateGeometry();
        layout()->activate();
        return std::max(kDesignWidth, sizeHint().width());
    };
    const QWidget* screenOf = parentWidget() != nullptr ? parentWidget() : this;
    const QRect room = ScreenRoom(*screenOf);
    const QMargins frame = FrameMargins(*this);
    const int most = room.isValid() ? room.width() - frame.left() - frame.right() : INT_MAX;
    int width = layOut(false);
    if (width > most)
        width = layOut(true);
    if (width > most) {
        winRzEdit->setMinimumWidth(std::max(winRzEdit->minimumWidth() - (width - most), 0));
        width = std::max(kDesignWidth, std::min(layOut(true), most));
    }
    setFixedSize(width, kDesignHeight);
}

void TcheckForm::fromComboBoxChange() {
    const int index = fromComboBox->currentIndex();
    if (index < 0)
        return;
    const QList<DrawingLine> drawings = CurrentDrawings().drawings;
    if (index >= 0 && index < drawings.size())
        winRzEdit->setText(drawings[index].NumbersText());
}

void TcheckForm::BtnPostClick() {
    CheckWinningTickets();
}

void TcheckForm::BtnHelpClick() {
    if (frmMaim != nullptr)
        frmMaim->Manual1Click();
}

void TcheckForm::BtnCancelClick() {
    close();
}

void TcheckForm::Clear1Click() {
    const WaitCursor busy;
    EmptyResultTable(DataMod->daConnect, QStringLiteral("CheckWinning"));
    ShowRows();
}

void TcheckForm::ShowRows(std::optional<std::uint64_t> listed) {
    // The row titles of a check of millions of tickets would keep their room after Clear or a
    // smaller check: the grid takes the rows with a fresh row header.
    DataSource->Clear();
    RenewRowHeader(checkDBGridEh);
    // The rows of a check just made are as many as it listed: they are not counted again.
    DataSource->Refresh(listed ? std::optional<qint64>(static_cast<qint64>(*listed)) : std::nullopt);
    checkDBGridEh->resizeColumnsToContents();
    // HitNo and TicketNo grow down the rows: the last row holds the longest numbers.
    const int last = DataSource->rowCount() - 1;
    for (int column : {0, 1})
        if (last >= 0)
            FitColumnToText(checkDBGridEh, column, DataSource->index(last, column).data().toString());
    checkDBGridEh->setCurrentIndex(DataSource->index(0, 0));
}

void TcheckForm::CheckWinningTickets() {
    if (DataMod->QueTickets.IsEmpty() || !QFileInfo::exists(TicketsFilePath)) {
        MessageBox(QStringLiteral("Tickets is emptry!"), QStringLiteral("Information"), MsgButtons::OK,
                   MsgIcon::Information);
        return;
    }
    WinningCheck check;
    check.target = StrToInt(winRzComboBox->currentText());
    try {
        check.winning = ParseRangeList(Trim(winRzEdit->text()));
    } catch (const EConvertError&) {
        MessageBox(QStringLiteral("Win number formate error!"), QStringLiteral("Error"), MsgButtons::OK,
                   MsgIcon::Information);
        winRzEdit->setFocus();
        return;
    }
    check.relation = static_cast<MatchRelation>(std::clamp(winfhRzComboBox->currentIndex(), 0, 4));
    check.drawnCount = DrawnCount;
    check.bonusCount = BonusCount;
    // An empty store: nothing to check, and the rows of the last check stay.
    if (QFileInfo(TicketsFilePath).size() == 0)
        return;

    // The grid stays empty while the rows are replaced: the progress window lets the program
    // handle its events during the check, and the grid is not to show a table being rewritten.
    // The progress window stays up, and the wait cursor on, until the new rows are on view: the
    // rows are saved into the database file (and the room of the old ones given back) on a thread
    // of its own under a busy bar.
    DataSource->Clear();
    RenewRowHeader(checkDBGridEh);
    std::optional<std::uint64_t> listed;
    {
        const WaitCursor busy;
        JobProgress progress(this, TotalTickets, Sleep);
        try {
            listed = RunWinningCheck(
                DataMod->daConnect, TicketsFilePath.toStdString(), check,
                [&progress](std::uint64_t checked) { progress.Show(checked); },
                [&progress](const std::function<void()>& work) {
                    progress.ShowBusy(QStringLiteral("Saving the list of matching tickets ..."));
                    progress.RunBeside([&work] {
                        work();
                        return true;
                    });
                });
        } catch (...) {
            ShowRows(); // the rows of the last check, which a failed check leaves in place
            RethrowCheckFailure();
        }
        ShowRows(listed);
    }
    if (!listed)
        return;
    MessageBox(QStringLiteral("Matching %1.")
                   .arg(CountedWords(DataSource->rowCount(), QStringLiteral("1 ticket"),
                                     QStringLiteral("%1 tickets"))),
               QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    checkDBGridEh->setCurrentIndex(DataSource->index(0, 0));
}
