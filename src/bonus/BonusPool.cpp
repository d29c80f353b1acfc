/*
 * Looks up a lottery's highest bonus number, with 0 as the single answer for unknown; the
 * current-lottery variant tests the connection before delegating.
 */
#include "BonusPool.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/Database.h"

int HighestBonusNumber(Connection& connection, const QString& lotteryName) {
    Query query(connection, QStringLiteral("select PB_Max from lottery where Lottery_Name = ?"));
    query.SetParams({lotteryName});
    query.Open();
    const int highest = query.IsEmpty() ? 0 : query.Field(0).toInt();
    query.Close();
    // A negative value counts as unknown too.
    return highest > 0 ? highest : 0;
}

int CurrentHighestBonusNumber() {
    if (DataMod == nullptr || !DataMod->daConnect.IsOpen())
        return 0;
    return HighestBonusNumber(DataMod->daConnect, CurrentLotteryName);
}
