#include "data/DrawingsHistory.h"

#include "data/LotteryState.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

bool HasDrawingsFileOrSay() {
    if (!DrawingsFilePath.isEmpty())
        return true;
    MessageBox(
        QStringLiteral("The lottery \"%1\" has no drawings file: Lottery_Set.ini gives it a name that is "
                       "not the name of a file in the Drawings folder. Choose the lottery again "
                       "(\"Lottery\" on the tool bar).")
            .arg(CurrentLotteryName),
        QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}

bool HasDrawingsHistoryOrSay() {
    if (!HasDrawingsFileOrSay())
        return false;
    if (QFileInfo(DrawingsFilePath).isFile())
        return true;
    MessageBox(QStringLiteral("The lottery \"%1\" has no drawings history yet (there is no file \"%2\"). "
                              "Add its drawings with File > Edit Drawings or Drawings Update.")
                   .arg(CurrentLotteryName, QDir::toNativeSeparators(DrawingsFilePath)),
               QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}
