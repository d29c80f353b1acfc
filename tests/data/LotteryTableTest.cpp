// The lottery table's queries and the checks of new lotteries, on the program's main database.
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/LotteryTable.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>

namespace {

struct Database {
    TestProgramDir dir;
    TDataMod data;
    Database() { data.DataModuleCreate(); }
};

QStringList Names(Query& query) {
    QStringList names;
    for (int row = 0; row < query.RecordCount(); ++row)
        names << query.Value(row, colLotteryName).toString();
    return names;
}

} // namespace

TEST(LotteryTable, StatesOfAGroupPutMultiStateTwentyFourth) {
    Database db;
    const QStringList states = LotteryStates(db.data.QueLottery, QStringLiteral("United States"));
    ASSERT_GT(states.size(), 23);
    EXPECT_EQ(states[0], QStringLiteral("Arizona"));
    EXPECT_EQ(states[23], QStringLiteral("Multi-State"));
    EXPECT_EQ(QStringList(states).removeDuplicates(), 0);
    EXPECT_FALSE(LotteryStates(db.data.QueLottery, QStringLiteral("Other")).isEmpty());
    EXPECT_TRUE(LotteryStates(db.data.QueLottery, QStringLiteral("Nowhere")).isEmpty());
}

TEST(LotteryTable, LotteriesOfAStateInTableOrder) {
    Database db;
    OpenLotteries(db.data.QueLottery, QStringLiteral("United States"), QStringLiteral("Multi-State"));
    const QStringList names = Names(db.data.QueLottery);
    ASSERT_GE(names.size(), 2);
    EXPECT_EQ(names.mid(0, 2), (QStringList{QStringLiteral("Powerball-PB553"), QStringLiteral("Powerball")}));
    const LotterySettings first = LotteryRowSettings(db.data.QueLottery);
    EXPECT_EQ(first.lotteryName, QStringLiteral("Powerball-PB553"));
    EXPECT_EQ(first.from, 55);
    EXPECT_EQ(first.match, 5);
    EXPECT_EQ(first.bouns, 1);
    EXPECT_EQ(first.lotteryFile, QStringLiteral("PowerballPB553.Txt"));
    EXPECT_EQ(first.bounsName, QStringLiteral("Poweball"));
}

TEST(LotteryTable, TextsHoldingQuotesAreOrdinaryTexts) {
    Database db;
    const QString group = QStringLiteral("Other");
    const QString state = QStringLiteral("Côte d'Ivoire");
    const QString names[] = {QStringLiteral("O'Brien's \"Lotto\""), QStringLiteral("x' or '1'='1"),
                             QStringLiteral("a'); delete from lottery; --")};
    for (const QString& name : names) {
        EXPECT_FALSE(LotteryNameExists(db.data.QueLotteryEdit, name)) << name.toStdString();
        AppendLottery(db.data.QueLotteryEdit, group, state, name, QStringLiteral("49"), QStringLiteral("6"),
                      QStringLiteral("0"));
        EXPECT_TRUE(LotteryNameExists(db.data.QueLotteryEdit, name)) << name.toStdString();
    }
    EXPECT_TRUE(LotteryStates(db.data.QueLottery, group).contains(state));
    OpenLotteries(db.data.QueLottery, group, state);
    EXPECT_EQ(Names(db.data.QueLottery), QStringList(std::begin(names), std::end(names)));
    EXPECT_EQ(db.data.QueLottery.FieldText(colLotteryFile), names[0] + QStringLiteral("649.Txt"));

    SaveLotteryFigures(db.data.QueLotteryEdit, names[1], QStringLiteral(" 50 "), QStringLiteral("7"),
                       QStringLiteral("1"), QStringLiteral("12"));
    OpenLotteryNamed(db.data.QueLotteryEdit, names[1]);
    ASSERT_EQ(db.data.QueLotteryEdit.RecordCount(), 1);
    EXPECT_EQ(db.data.QueLotteryEdit.Field(colFrom).toInt(), 50);
    EXPECT_EQ(db.data.QueLotteryEdit.Field(colMatch).toInt(), 7);
    EXPECT_EQ(
        db.data.QueLotteryEdit.Field(db.data.QueLotteryEdit.FieldIndex(QStringLiteral("PB_Max"))).toInt(),
        12);
    // The other lotteries are all still there.
    OpenLotteries(db.data.QueLottery, QStringLiteral("United States"), QStringLiteral("Multi-State"));
    EXPECT_FALSE(db.data.QueLottery.IsEmpty());
}

TEST(LotteryTable, FiguresThatAreNoWholeNumbersAreRefusedAndNothingIsStored) {
    Database db;
    const QString name = QStringLiteral("Powerball");
    OpenLotteryNamed(db.data.QueLotteryEdit, name);
    const int from = db.data.QueLotteryEdit.Field(colFrom).toInt();
    EXPECT_THROW(SaveLotteryFigures(db.data.QueLotteryEdit, name, QStringLiteral("4O"), QStringLiteral("5"),
                                    QStringLiteral("1"), QStringLiteral("26")),
                 EConvertError);
    EXPECT_THROW(AppendLottery(db.data.QueLotteryEdit, QStringLiteral("Other"), QStringLiteral("X"),
                               QStringLiteral("New"), QStringLiteral("49"), QStringLiteral("six"),
                               QStringLiteral("0")),
                 EConvertError);
    OpenLotteryNamed(db.data.QueLotteryEdit, name);
    EXPECT_EQ(db.data.QueLotteryEdit.Field(colFrom).toInt(), from);
    EXPECT_FALSE(LotteryNameExists(db.data.QueLotteryEdit, QStringLiteral("New")));
}

TEST(LotteryTable, NamesThatCannotNameAFolderAreRefused) {
    const struct {
        QString name;
        bool usable;
    } cases[] = {
        {"Alpha", true}, {" Alpha", true},   {"Alpha ", true}, {"O'Brien", true}, {"a.b", true},
        {"...", true},   {"", false},        {"   ", false},   {".", false},      {"..", false},
        {" .. ", false}, {"../Data", false}, {"a/b", false},   {"/etc", false},   {"a\\b", false},
    };
    for (const auto& c : cases) {
        const QString problem = LotteryNameError(c.name);
        EXPECT_EQ(problem.isEmpty(), c.usable) << '"' << c.name.toStdString() << '"';
    }
    EXPECT_EQ(LotteryNameError(QStringLiteral("  ")), QStringLiteral("Lottery Name is empty!"));
}

TEST(LotteryTable, NewDrawingsFileJoinsNameMatchAndFrom) {
    EXPECT_EQ(NewLotteryFileName(QStringLiteral("Alpha"), QStringLiteral("6"), QStringLiteral("49")),
              QStringLiteral("Alpha649.Txt"));
    EXPECT_EQ(NewLotteryFileName(QStringLiteral(" Alpha"), QStringLiteral("5"), QStringLiteral("80")),
              QStringLiteral(" Alpha580.Txt"));
}
