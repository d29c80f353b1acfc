// Loading the current lottery into the main window, and the choice of a past drawing.
#include "GridColumns.h"
#include "MainWindow.h"
#include "MainWindowPlacement.h"

#include "data/DrawingFit.h"
#include "data/DrawingsFile.h"
#include "data/DrawingsHistory.h"
#include "data/FilterSets.h"
#include "data/LotteryNames.h"
#include "data/LotterySettings.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"
#include "platform/StrToInt.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cerrno>

void TfrmMaim::LoadLotteryParams() {
    RzRegIniFile.SetPath(LotterySetPath());
    const LotterySettings lottery = ReadPlayLottery(RzRegIniFile);
    ApplyLotterySettings(lottery);
    lotteryNotice_ = LotterySettingsNotice(lottery);

    // The history is read before anything is measured on it: one that cannot be read (saved as
    // UTF-16 text, for one) is said at once and is no empty history to measure.
    HistoryDrawings history;
    bool historyRead = true;
    try {
        history = CurrentDrawings();
        TellOfHistoryReading(history);
    } catch (const DrawingsFileError& e) {
        historyRead = false;
        ShowError(QString::fromStdString(e.what()));
    }

    if (LotteryLoaded() && !QFileInfo(LotteryDir).isDir()) {
        if (!QDir().mkpath(LotteryDir)) {
            // The lottery is loaded all the same; its settings and filter set cannot be kept.
            ShowMessage(QStringLiteral("Cannot create the folder \"%1\" of the lottery \"%2\": its settings "
                                       "and filters cannot be saved.")
                            .arg(LotteryDir, CurrentLotteryName));
        } else if (historyRead) {
            // A drawing that cannot be measured is reported; the lottery is loaded all the same.
            RunGuarded([this] { GenerateDefaultConditions(20); });
        }
    }

    for (QPushButton* button : NumberButtons())
        button->setVisible(Tag(button) <= MaxNumber);

    // A name that is no lottery's is shown as the start's notice quotes it, with the characters
    // that would not be seen written out.
    LabelLotteryName->setText(QStringLiteral("Lottery  Name: ") +
                              (CurrentLotteryName.isEmpty() || IsLotteryName(CurrentLotteryName)
                                   ? CurrentLotteryName
                                   : QuotedLine(CurrentLotteryName)));

    // The last-drawn box lists this lottery's drawings only: a lottery without a drawings file
    // lists none, and nothing of the lottery shown before stays.
    ShowLastDrawn(history);

    const QList<QWidget*> bonusControls{bounsLabel,      bounsMemo,      bomclearButton,   bounsselButton,
                                        allbRadioButton, inbRadioButton, randonRadioButton};
    if (BonusCount > 0) {
        for (QWidget* control : bonusControls)
            control->show();
        if (BonusName.trimmed().isEmpty())
            BonusName = QStringLiteral("Bouns");
        bounsLabel->setText(BonusName + QLatin1Char(':'));
    } else {
        for (QWidget* control : bonusControls)
            control->hide();
    }

    if (LotteryLoaded()) {
        const QString lotterySettings = LotteryFilePath(QStringLiteral("Current_Set.ini"));
        // (A folder that could not be made has been said above.)
        if (!QFileInfo::exists(lotterySettings) && QFileInfo(LotteryDir).isDir()) {
            // The lottery starts from the program's settings, copied whole or not at all; the
            // lottery is loaded all the same.
            SafeFileWriter out(QFile::encodeName(lotterySettings).toStdString());
            if (!WriteFileCopy(ProgramPath(ProgramEntry::SettingsTemplate), out) || !out.commit())
                ShowMessage(WriteFailureText(
                    lotterySettings, out.error() != 0 ? out.error() : EIO, {},
                    QStringLiteral("the settings of the lottery \"%1\"").arg(CurrentLotteryName),
                    QStringLiteral("The lottery is loaded all the same; its settings are copied again "
                                   "at its next load.")));
        }
    }

    // The tickets grid makes room for a whole ticket of this lottery.
    FitTicketColumnsToLottery(DBGridEhTickets);
    MakeRoomForGrids(*this);
}

void TfrmMaim::ShowLastDrawn(const HistoryDrawings& history) {
    ComboDrawndata->clear();
    for (const DrawingLine& drawing : history.drawings)
        ComboDrawndata->addItem(drawing.date);
    ComboDrawndata->setCurrentIndex(static_cast<int>(history.drawings.size()) - 1);
    ComboDrawndataChange();
}

void TfrmMaim::ComboDrawndataChange() {
    const int index = ComboDrawndata->currentIndex();
    // No drawing chosen (no file, an empty file, a file that cannot be read, or a stored choice past
    // the end): nothing to show.
    const QList<DrawingLine> drawings = index >= 0 ? CurrentDrawings().drawings : QList<DrawingLine>();
    if (index < 0 || index >= drawings.size()) {
        RzGlyphStatus1->clear();
        LastDrawnNumbers.clear();
        drawnDrawing_.clear();
        return;
    }
    const DrawingLine& drawing = drawings[index];
    drawnDrawing_ = SameDrawingKey(drawing);
    RzGlyphStatus1->setText(ComboDrawndata->currentText() + QStringLiteral(" - ") + drawing.NumbersText());
    LastDrawnNumbers = drawing.numbers;
}
