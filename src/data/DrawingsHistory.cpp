#include "data/DrawingsHistory.h"

#include "data/LotteryState.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

bool HasDrawingsHistoryOrSay() {
    if (QFileInfo(DrawingsFilePath).isFile())
        return true;
    MessageBox(QStringLiteral("The lottery \"%1\" has no drawings history yet (there is no file \"%2\"). "
                              "Add its drawings with File > Edit Drawings or Drawings Update.")
                   .arg(CurrentLotteryName, QDir::toNativeSeparators(DrawingsFilePath)),
               QStringLiteral("Information"), MsgButtons::OK, MsgIcon::Information);
    return false;
}
