/*
 * Carries the current lottery between an ini file, two plain structs and the globals of
 * LotteryState.h. The readers and the writer share the same sections and keys, and each works on
 * an IniFile the caller passes in. ApplyLotterySettings publishes the settings, and
 * LotteryFolderOf decides whether the name may become a folder path. A refused name or drawings
 * file leaves an empty path instead of raising an error, so LotterySettingsNotice repeats those
 * checks to put into words what the user would otherwise not learn.
 */
#include "LotterySettings.h"

#include "DrawingFit.h"
#include "LotteryNames.h"
#include "LotteryState.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QStringList>

namespace {
// Section names are shared by the readers and the writer. They and the key spellings ("Bouns"
// included) are what a stored file holds: a changed one is no longer found there, and the default
// is read in its place.
const QString kPlayLottery = QStringLiteral("PlayLottery");
const QString kSelectForm = QStringLiteral("SelectForm");
} // namespace

QString LotterySetPath() {
    return ProgramPath(ProgramEntry::LotterySet);
}

// The untouched d only supplies defaults, so they stand in one place, the initializers of the
// struct. Values are passed on as read, without a range check.
LotterySettings ReadPlayLottery(const IniFile& ini) {
    LotterySettings d;
    LotterySettings s;
    s.lotteryName = ini.ReadString(kPlayLottery, QStringLiteral("LotteryName"), d.lotteryName);
    s.from = ini.ReadInteger(kPlayLottery, QStringLiteral("From"), d.from);
    s.match = ini.ReadInteger(kPlayLottery, QStringLiteral("Match"), d.match);
    s.bouns = ini.ReadInteger(kPlayLottery, QStringLiteral("Bouns"), d.bouns);
    s.lotteryFile = ini.ReadString(kPlayLottery, QStringLiteral("LotteryFile"), d.lotteryFile);
    s.bounsName = ini.ReadString(kPlayLottery, QStringLiteral("BounsName"), d.bounsName);
    return s;
}

LotteryDialogChoice ReadSelectForm(const IniFile& ini) {
    LotteryDialogChoice c;
    c.group = ini.ReadInteger(kSelectForm, QStringLiteral("Group"), 0);
    c.state = ini.ReadInteger(kSelectForm, QStringLiteral("State"), 0);
    c.recNo = ini.ReadInteger(kSelectForm, QStringLiteral("RecNo"), 0);
    return c;
}

void WriteLotterySet(IniFile& ini, const LotterySettings& lottery, const LotteryDialogChoice& choice) {
    ini.WriteString(kPlayLottery, QStringLiteral("LotteryName"), lottery.lotteryName);
    ini.WriteInteger(kPlayLottery, QStringLiteral("From"), lottery.from);
    ini.WriteInteger(kPlayLottery, QStringLiteral("Match"), lottery.match);
    ini.WriteInteger(kPlayLottery, QStringLiteral("Bouns"), lottery.bouns);
    ini.WriteString(kPlayLottery, QStringLiteral("LotteryFile"), lottery.lotteryFile);
    ini.WriteString(kPlayLottery, QStringLiteral("BounsName"), lottery.bounsName);
    ini.WriteInteger(kSelectForm, QStringLiteral("Group"), choice.group);
    ini.WriteInteger(kSelectForm, QStringLiteral("State"), choice.state);
    ini.WriteInteger(kSelectForm, QStringLiteral("RecNo"), choice.recNo);
}

void ApplyLotterySettings(const LotterySettings& lottery) {
    TicketsFilePath = ProgramPath(ProgramEntry::DataFolder) + QStringLiteral("/Tickets.Txt");
    CurrentLotteryName = lottery.lotteryName;
    // A name the lottery dialog would refuse is no lottery: an empty name would make the program
    // folder itself the lottery's (its Current_Set.ini is the template of every lottery's), "Data"
    // the program's own data, ".." or a name with a slash a folder outside the program folder.
    LotteryDir = LotteryFolderOf(CurrentLotteryName);
    // The figures are taken over unchecked even when the name was refused above, so a filled
    // MaxNumber does not show that a lottery is loaded; LotteryLoaded() does.
    MaxNumber = lottery.from;
    DrawnCount = lottery.match;
    BonusCount = lottery.bouns;
    BonusName = lottery.bounsName;
    // Nor is a drawings file anywhere but in the Drawings folder.
    DrawingsFilePath = IsDrawingsFileName(lottery.lotteryFile) ? ProgramPath(ProgramEntry::DrawingsFolder) +
                                                                     QLatin1Char('/') + lottery.lotteryFile
                                                               : QString();
}

// The name must pass both checks before it becomes part of a path. The closing slash is needed
// because LotteryFilePath appends the file name with nothing between.
QString LotteryFolderOf(const QString& lotteryName) {
    return IsLotteryName(lotteryName) && LotteryFolderError(lotteryName).isEmpty()
               ? ProgramDir() + lotteryName + QLatin1Char('/')
               : QString();
}

// The three findings about the name exclude each other, so at most one is told; the drawings file
// is judged apart, so both subjects can appear in one notice.
QString LotterySettingsNotice(const LotterySettings& lottery) {
    QStringList said;
    if (lottery.lotteryName.trimmed().isEmpty())
        said << QStringLiteral("Lottery_Set.ini names no lottery, so no lottery is loaded: the picks and "
                               "settings of this session will not be kept.");
    else if (const QString why = LotteryNameError(lottery.lotteryName); !why.isEmpty())
        said << QStringLiteral("Lottery_Set.ini names the lottery %1, which cannot be the name of a "
                               "lottery's folder in the program's folder, so no lottery is loaded: the picks "
                               "and settings of this session will not be kept. %2")
                    .arg(QuotedLine(lottery.lotteryName), why);
    else if (const QString folder = LotteryFolderError(lottery.lotteryName); !folder.isEmpty())
        said << folder +
                    QStringLiteral(" Until then no lottery is loaded: the picks and settings of this session "
                                   "will not be kept.");
    if (!IsDrawingsFileName(lottery.lotteryFile))
        said << QStringLiteral(
                    "Lottery_Set.ini gives the lottery the drawings file \"%1\", which is not the name "
                    "of a file in the Drawings folder: the lottery has no drawings.")
                    .arg(lottery.lotteryFile);
    // Tested before the advice is added, or settings without a problem would still give a notice.
    if (said.isEmpty())
        return QString();
    said << QStringLiteral("Choose a lottery (\"Lottery\" on the tool bar) to mend it.");
    return said.join(QLatin1Char(' '));
}
