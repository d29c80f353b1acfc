#include "LotterySettings.h"

#include "LotteryState.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

namespace {
const QString kPlayLottery = QStringLiteral("PlayLottery");
const QString kSelectForm = QStringLiteral("SelectForm");
} // namespace

QString LotterySetPath() {
    return ProgramDir() + QStringLiteral("Lottery_Set.ini");
}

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
    TicketsFilePath = ProgramDir() + QStringLiteral("Data/Tickets.Txt");
    CurrentLotteryName = lottery.lotteryName;
    // An empty name is no lottery: its folder would be the program folder itself, whose
    // Current_Set.ini is the template of every lottery's.
    LotteryDir = CurrentLotteryName.trimmed().isEmpty()
                     ? QString()
                     : ProgramDir() + CurrentLotteryName + QLatin1Char('/');
    MaxNumber = lottery.from;
    DrawnCount = lottery.match;
    BonusCount = lottery.bouns;
    BonusName = lottery.bounsName;
    DrawingsFilePath = ProgramDir() + QStringLiteral("Drawings/") + lottery.lotteryFile;
}
