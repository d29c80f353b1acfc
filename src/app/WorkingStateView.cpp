// Saving the main window's working state into the lottery's Current_Set.ini and restoring it.
#include "MainWindow.h"
#include "MainWindowPlacement.h"
#include "WorkingState.h"

#include "WidgetNaming.h"
#include "common/ParseRangeList.h"
#include "data/CurrentHistory.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/StrToInt.h"
#include "tickets/TicketsFile.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace {

// An item index read from a file, brought into the combo's range (-1 when it has no items).
int ClampedIndex(int index, const QComboBox* combo) {
    if (combo->count() == 0)
        return -1;
    return std::clamp(index, 0, combo->count() - 1);
}

// The past drawing to choose at a start: the stored one (known by its day and numbers) where it
// stands among the drawings there are now, and the newest when it is not among them (an edit in
// another editor took it out, or a mended line moved the drawings). A file of an older build
// stores the index alone: a past drawing there is, else the newest.
int StoredDrawingIndex(const WorkingState& s, int count) {
    if (s.drawnDrawing.isEmpty())
        return s.draingsIndex >= 0 && s.draingsIndex < count ? s.draingsIndex : count - 1;
    QList<DrawingLine> drawings;
    try {
        drawings = CurrentDrawings().drawings;
    } catch (const DrawingsFileError&) {
        return count - 1; // said when the history was read
    }
    for (qsizetype i = drawings.size() - 1; i >= 0; --i)
        if (i < count && SameDrawingKey(drawings[i]) == s.drawnDrawing)
            return static_cast<int>(i);
    return count - 1;
}

} // namespace

WorkingState TfrmMaim::CollectWorkingState() const {
    WorkingState s;
    s.draingsIndex = ComboDrawndata->currentIndex();
    s.drawnDrawing = drawnDrawing_;
    s.selectedNumbers = RzEditSel->text();
    s.formulaIndex = ComFormula->currentIndex();
    s.forWIndex = RadFullWheels->isChecked() ? 1 : RadWheels->isChecked() ? 2 : 0;
    s.rightCountValue = ComboRight->currentText();
    s.totalPages = TotalPages;
    s.currentPage = CurrentPage;
    s.totalTickets = TotalTickets;
    // A window larger than the screen (its least size on a small screen) is not kept so.
    const QSize size = StoredWindowSize(*this);
    s.width = size.width();
    s.height = size.height();
    s.pageIndex = GenRzPageControl->currentIndex();
    for (int i = 0; i < 8; ++i)
        s.positions[i] = posRzEdit[i]->text();
    s.bounposCheckBox = bounRzCheckBox->isChecked();
    s.ranbouCheckBox = ranbouRzCheckBox->isChecked();
    s.ranComboBox = randomRzComboBox->currentIndex();
    s.bounmaxComboBox = bounmaxRzComboBox->currentIndex();
    s.allbRadioButton = allbRadioButton->isChecked();
    s.randomRadioButton = randonRadioButton->isChecked();
    s.inbRadioButton = inbRadioButton->isChecked();
    s.bounsMemo = bounsMemo->toPlainText();
    return s;
}

void TfrmMaim::SaveCurrentSettings(bool closing, const QString& commandOutcome) {
    const QString path = LotterySettingsPath();
    RzRegIniFile.SetPath(path);
    WriteWorkingState(RzRegIniFile, CollectWorkingState());
    QStringList lines;
    for (int i = 0; i < randomRzListBox->count(); ++i)
        lines << randomRzListBox->item(i)->text();
    const bool settingsWritten = RzRegIniFile.UpdateFile();
    const int settingsError = errno;
    const bool linesWritten = SaveRandomLines(lines);
    const int linesError = errno;
    // A full disk is said in the user's words: which disk, and what was not saved.
    const bool settingsLost = !settingsWritten && IsDiskFull(settingsError);
    const bool linesLost = !linesWritten && IsDiskFull(linesError);
    if (settingsLost || linesLost) {
        QStringList what;
        if (settingsLost)
            what << QStringLiteral("the picks and settings of %1").arg(CurrentLotteryName);
        if (linesLost)
            what << QStringLiteral("the random lines");
        const QString outcome =
            closing ? QStringLiteral("The program ends without them; what was saved before is kept.")
                    : commandOutcome;
        throw std::runtime_error(DiskFullMessage(WrittenFolder(settingsLost ? path : RandomLinesPath()),
                                                 what.join(QStringLiteral(" and ")), outcome, !closing)
                                     .toStdString());
    }
    if (!settingsWritten)
        ThrowWriteFailure(path, settingsError, {},
                          QStringLiteral("the picks and settings of %1").arg(CurrentLotteryName));
    if (!linesWritten)
        ThrowWriteFailure(RandomLinesPath(), linesError, {}, QStringLiteral("the random lines"));
}

void TfrmMaim::RestoreWorkingState() {
    // While no lottery is loaded the window opens as a new lottery's does, from the template its
    // file is copied from; the template is only read (nothing is written while no lottery is loaded).
    const QString path =
        LotteryLoaded() ? LotterySettingsPath() : ProgramPath(ProgramEntry::SettingsTemplate);
    if (QFileInfo::exists(path)) {
        RzRegIniFile.SetPath(path);
        const WorkingState s = ReadWorkingState(RzRegIniFile);
        const ProgramConfiguration c = ReadProgramConfiguration(RzRegIniFile);
        ComboDrawndata->setCurrentIndex(StoredDrawingIndex(s, ComboDrawndata->count()));
        static_cast<ProgramConfiguration&>(*this) = c;

        std::vector<int> numbers;
        try {
            numbers = ParseRangeList(s.selectedNumbers.trimmed());
        } catch (const EConvertError&) {
            numbers.clear(); // a stored text that is no number list restores no picks
        }
        RzButton83Click();
        for (int number : numbers)
            if (number >= 1 && number <= MaxNumber) // the visible buttons
                SetFontColor(RzButton[number - 1], kPicked);
        RefreshSelectedNumbers();
        SelectedNumberTexts.clear();
        QString line;
        for (int number : numbers) {
            if (number > MaxNumber)
                continue;
            SelectedNumberTexts << NumberText(number);
            line += NumberText(number) + QLatin1Char(' ');
        }
        RzEditSel->setText(line.trimmed());

        if (s.forWIndex == 1) {
            RadFullWheels->setChecked(true);
        } else if (s.forWIndex == 2) {
            RadWheels->setChecked(true);
            ComFormula->setCurrentIndex(s.formulaIndex < 0 ? -1 : ClampedIndex(s.formulaIndex, ComFormula));
        }
        ComboRight->setCurrentText(s.rightCountValue);

        RestorePaging(s);
        if (s.width > 0 && s.height > 0)
            resize(s.width, s.height);
        GenRzPageControl->setCurrentIndex(std::clamp(s.pageIndex, 0, GenRzPageControl->count() - 1));
        for (int i = 0; i < 8; ++i)
            posRzEdit[i]->setText(s.positions[i]);
        bounRzCheckBox->setChecked(s.bounposCheckBox);
        ranbouRzCheckBox->setChecked(s.ranbouCheckBox);
        randomRzComboBox->setCurrentIndex(ClampedIndex(s.ranComboBox, randomRzComboBox));
        // A stored choice above the lottery's highest bonus number comes down to it.
        if (s.bounmaxComboBox >= 0)
            bounmaxRzComboBox->setCurrentIndex(ClampedIndex(s.bounmaxComboBox, bounmaxRzComboBox));
        ComboDrawndataChange();
        ShowPagingLabels();
    }

    const QStringList lines = LoadRandomLines();
    if (QFileInfo::exists(RandomLinesPath())) {
        randomRzListBox->clear();
        randomRzListBox->addItems(lines);
    }
}

void TfrmMaim::RestorePaging(const WorkingState& s) {
    // The stored counters are those of the last clean exit; after a crash or a kill they may
    // belong to another store. The store itself is counted (one pass, a few hundredths of a
    // second for the largest) and the stored page brought into it.
    TotalPages = std::max(0LL, s.totalPages);
    TotalTickets = std::max(0LL, s.totalTickets);
    try {
        const TicketStoreCounts counts = CountTicketStore(TicketsFilePath.toStdString());
        TotalPages = counts.Pages;
        TotalTickets = counts.Tickets;
    } catch (const TicketsError&) {
        // A store that cannot be read keeps the stored counters; its page shows no rows.
    }
    CurrentPage = std::clamp(static_cast<long long>(s.currentPage), 1LL, std::max(1LL, TotalPages));
    try {
        ReloadTicketPage();
    } catch (const DatabaseError& e) {
        if (!e.DiskFull())
            throw;
        // The grid keeps the page the database holds from the last run, the labels count the
        // store, and the restore goes on: said once, here.
        MessageBox(QString::fromUtf8(e.what()), ApplicationTitle(), MsgButtons::OK, MsgIcon::Warning);
    }
}

void TfrmMaim::RestoreBonusModes() {
    // Read through the INI component wherever it points now: without the lottery's file it still
    // points at Lottery_Set.ini, which holds none of these keys, so the defaults apply.
    const WorkingState s = ReadWorkingState(RzRegIniFile);
    // The three are one group: restored in the order All, Random, In turn, the last one set wins.
    QRadioButton* mode = s.inbRadioButton      ? inbRadioButton
                         : s.randomRadioButton ? randonRadioButton
                         : s.allbRadioButton   ? allbRadioButton
                                               : nullptr;
    QButtonGroup* modes = allbRadioButton->group();
    modes->setExclusive(false);
    for (QRadioButton* button : {allbRadioButton, randonRadioButton, inbRadioButton})
        if (button != mode)
            button->setChecked(false);
    modes->setExclusive(true);
    if (mode != nullptr)
        mode->setChecked(true);
    bounsMemo->setPlainText(s.bounsMemo);
    // The picks were counted before the bonus numbers were back: the mode's handler counts again,
    // so that the lines on view are those that were on view at the last close.
    if (!MemInfo->toPlainText().isEmpty()) {
        if (mode == inbRadioButton)
            inbRadioButtonClick();
        else if (mode == randonRadioButton)
            randonRadioButtonClick();
        else
            allbRadioButtonClick();
    }
}

void TfrmMaim::ShowPagingLabels() {
    LabelPage->setText(QStringLiteral("Total: %1 Pages.").arg(TotalPages));
    LabelTotal->setText(QStringLiteral("Total: %1 Tickets.").arg(TotalTickets));
    SetHint(DBGridEhTickets, QStringLiteral("Current Page: %1").arg(CurrentPage));
}
