// The lottery table's queries and the checks of new lotteries, on the program's main database.
#include "support/TestProgramDir.h"

#include "data/DataMod.h"
#include "data/LotteryTable.h"
#include "platform/StrToInt.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Checks the lottery queries against a real database, and the rules for figures, names and file
// names against tables of inputs. A test that needs data builds its own Database, then passes one
// of the data module's two queries, QueLottery or QueLotteryEdit, to the functions under test.
// Those functions leave their result in the query they were given, and the test reads the rows
// from there, so whichever call opened the query last decides what is seen. The tests of
// LotteryFiguresError on typed texts, LotteryNameError and NewLotteryFileName need no database.
struct Database {
    // Declared before data, so the program folder is set up before the module that works in it and
    // is torn down after it.
    TestProgramDir dir;
    TDataMod data;
    Database() { data.DataModuleCreate(); }
};

// Needs an open query. Rows are read by index, and LotteriesOfAStateInTableOrder relies on the
// query still standing on its first row afterwards.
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
    // An ASSERT, because states[23] below would read past the end of a shorter list.
    ASSERT_GT(states.size(), 23);
    EXPECT_EQ(states[0], QStringLiteral("Arizona"));
    EXPECT_EQ(states[23], QStringLiteral("Multi-State"));
    // removeDuplicates works in place and returns how many entries it took out, hence the copy; 0
    // means that no state is listed twice.
    EXPECT_EQ(QStringList(states).removeDuplicates(), 0);
    EXPECT_FALSE(LotteryStates(db.data.QueLottery, QStringLiteral("Other")).isEmpty());
    EXPECT_TRUE(LotteryStates(db.data.QueLottery, QStringLiteral("Nowhere")).isEmpty());
}

TEST(LotteryTable, LotteriesOfAStateInTableOrder) {
    Database db;
    OpenLotteries(db.data.QueLottery, QStringLiteral("United States"), QStringLiteral("Multi-State"));
    const QStringList names = Names(db.data.QueLottery);
    ASSERT_GE(names.size(), 2);
    // An alphabetical list would put "Powerball" first, since it is the beginning of the other
    // name, so this pair tells table order from sorted order.
    EXPECT_EQ(names.mid(0, 2), (QStringList{QStringLiteral("Powerball-PB553"), QStringLiteral("Powerball")}));
    // The settings come from the row the query stands on, which is the first one here.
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
    // Pasted into a quoted SQL text, the second name would make a condition true for every row,
    // and the third would end the statement and empty the table. They pass only if the names reach
    // the database as plain values.
    const QString names[] = {QStringLiteral("O'Brien's \"Lotto\""), QStringLiteral("x' or '1'='1"),
                             QStringLiteral("a'); delete from lottery; --")};
    for (const QString& name : names) {
        // Asked before the append as well: a condition that the second name had turned into
        // "always true" would already answer yes here.
        EXPECT_FALSE(LotteryNameExists(db.data.QueLotteryEdit, name)) << name.toStdString();
        AppendLottery(db.data.QueLotteryEdit, group, state, name, QStringLiteral("49"), QStringLiteral("6"),
                      QStringLiteral("0"));
        EXPECT_TRUE(LotteryNameExists(db.data.QueLotteryEdit, name)) << name.toStdString();
    }
    EXPECT_TRUE(LotteryStates(db.data.QueLottery, group).contains(state));
    OpenLotteries(db.data.QueLottery, group, state);
    // The list must equal the three names exactly and in the order they were appended, so no other
    // lottery may belong to this state.
    EXPECT_EQ(Names(db.data.QueLottery), QStringList(std::begin(names), std::end(names)));
    // The file name is made on appending from the name, Match 6 and From 49, which gives the
    // ending 649.Txt.
    EXPECT_EQ(db.data.QueLottery.FieldText(colLotteryFile), names[0] + QStringLiteral("649.Txt"));

    // The blanks around 50 are accepted and dropped: the column reads back as the number 50 below.
    SaveLotteryFigures(db.data.QueLotteryEdit, names[1], QStringLiteral(" 50 "), QStringLiteral("7"),
                       QStringLiteral("1"), QStringLiteral("12"));
    OpenLotteryNamed(db.data.QueLotteryEdit, names[1]);
    // The fields below are read from the current row, so the name has to find exactly one.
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

TEST(LotteryTable, FiguresThatDoNotAgreeAreRefusedAndNothingIsStored) {
    Database db;
    const QString name = QStringLiteral("Powerball");
    OpenLotteryNamed(db.data.QueLotteryEdit, name);
    // Kept before the refused saves, to be compared with what the database holds after them.
    const int from = db.data.QueLotteryEdit.Field(colFrom).toInt();
    // The first text ends in the letter O, not a zero; 99 and 81 are above the limit of 80, and 0
    // is below the lowest From of 1.
    for (const char* bad : {"4O", "99", "81", "0"})
        EXPECT_THROW(SaveLotteryFigures(db.data.QueLotteryEdit, name, QString::fromLatin1(bad),
                                        QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("26")),
                     std::invalid_argument)
            << bad;
    EXPECT_THROW(SaveLotteryFigures(db.data.QueLotteryEdit, name, QStringLiteral("49"), QStringLiteral("99"),
                                    QStringLiteral("1"), QStringLiteral("26")),
                 std::invalid_argument);
    // The limit for Match is From: 50 is refused because From is 49, although 50 would do as a
    // From.
    for (const char* match : {"six", "50"})
        EXPECT_THROW(AppendLottery(db.data.QueLotteryEdit, QStringLiteral("Other"), QStringLiteral("X"),
                                   QStringLiteral("New"), QStringLiteral("49"), QString::fromLatin1(match),
                                   QStringLiteral("0")),
                     std::invalid_argument)
            << match;
    // Opened again so that the figures come from the table and not from rows read before the
    // refused saves.
    OpenLotteryNamed(db.data.QueLotteryEdit, name);
    EXPECT_EQ(db.data.QueLotteryEdit.Field(colFrom).toInt(), from);
    EXPECT_EQ(db.data.QueLotteryEdit.Field(colMatch).toInt(), 5);
    EXPECT_FALSE(LotteryNameExists(db.data.QueLotteryEdit, QStringLiteral("New")));
}

// Each refused row has one wrong figure, so the message expected does not depend on which figure
// is checked first. The limits hang together: Match may go up to From (80 of 80 passes), and the
// lower limit of the highest bonus number is the count of bonus numbers. With 2 bonus numbers a
// highest of 1 is refused as not from 2 to 80, while with none 0 is accepted.
TEST(LotteryTable, TheFiguresOfALotteryAgree) {
    const struct {
        const char *from, *match, *bouns, *pbMax;
        const char* problem; // "" when they agree
    } cases[] = {
        {"49", "6", "1", "49", ""},
        {" 80 ", "80", "3", "3", ""},
        {"1", "1", "0", "0", ""},
        {"26", "2", "2", "26", ""},
        {"49", "6", "0", "0", ""},
        {"81", "6", "0", "0", "From must be a whole number from 1 to 80!"},
        {"99", "6", "0", "0", "From must be a whole number from 1 to 80!"},
        {"0", "6", "0", "0", "From must be a whole number from 1 to 80!"},
        {"4O", "6", "0", "0", "From must be a whole number from 1 to 80!"},
        {"49", "99", "0", "0", "Match must be a whole number from 1 to 49!"},
        {"49", "50", "0", "0", "Match must be a whole number from 1 to 49!"},
        {"49", "0", "0", "0", "Match must be a whole number from 1 to 49!"},
        {"49", "6", "4", "49", "Bouns must be a whole number from 0 to 3!"},
        {"49", "6", "-1", "49", "Bouns must be a whole number from 0 to 3!"},
        {"49", "6", "1", "0", "Bouns-From must be a whole number from 1 to 80!"},
        {"49", "6", "2", "1", "Bouns-From must be a whole number from 2 to 80!"},
        {"49", "6", "1", "81", "Bouns-From must be a whole number from 1 to 80!"},
        {"49", "6", "0", "", "Bouns-From must be a whole number from 0 to 80!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LotteryFiguresError(QString::fromLatin1(c.from), QString::fromLatin1(c.match),
                                      QString::fromLatin1(c.bouns), QString::fromLatin1(c.pbMax)),
                  QString::fromLatin1(c.problem))
            << c.from << " " << c.match << " " << c.bouns << " " << c.pbMax;
    // A new lottery may leave its highest bonus number unstored.
    EXPECT_EQ(
        LotteryFiguresError(QStringLiteral("49"), QStringLiteral("6"), QStringLiteral("1"), QString(), true),
        QString());
}

TEST(LotteryTable, EveryShippedLotteryHasFiguresThatAgree) {
    Database db;
    Query& query = db.data.QueLottery;
    // The data module's query is reused with another statement: it is closed, given the new text
    // and opened again.
    query.Close();
    query.SetSQL(QStringLiteral("select * from lottery"));
    query.Open();
    // Keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GT(query.RecordCount(), 50);
    const int pbMax = query.FieldIndex(QStringLiteral("PB_Max"));
    for (int row = 0; row < query.RecordCount(); ++row) {
        // FieldText reads the current row, so the query has to be moved before the figures are
        // taken.
        query.MoveTo(row);
        EXPECT_EQ(LotteryFiguresError(query.FieldText(colFrom), query.FieldText(colMatch),
                                      query.FieldText(colBouns), query.FieldText(pbMax)),
                  QString())
            << query.FieldText(colLotteryName).toStdString();
        EXPECT_EQ(LotteryNameError(query.FieldText(colLotteryName)), QString())
            << query.FieldText(colLotteryName).toStdString();
    }
}

TEST(LotteryTable, NamesThatCannotNameAFolderAreRefused) {
    // The length limit counts bytes of the UTF-8 name, not characters: 247 letters L pass and 248
    // do not, 123 letters of two bytes make 246 and pass, and 124 signs of three bytes make 372
    // and fail. A single and a double dot are refused even with blanks around them, but three dots
    // are an ordinary name.
    const struct {
        QString name;
        bool usable;
    } cases[] = {
        {"Alpha", true},
        {" Alpha", true},
        {"Alpha ", true},
        {"O'Brien", true},
        {"a.b", true},
        {"...", true},
        {"", false},
        {"   ", false},
        {".", false},
        {"..", false},
        {" .. ", false},
        {"../Data", false},
        {"a/b", false},
        {"/etc", false},
        {"a\\b", false},
        {"a\nb", false},
        {"a\tb", false},
        {QString(QChar(0)), false},
        {QStringLiteral("Lotto\uFEFF"), false},
        {QStringLiteral("Lotto\u200B649"), false},
        {QStringLiteral("Lotto 6 aus 49 – Österreich"), true},
        {QString(247, QLatin1Char('L')), true},
        {QString(248, QLatin1Char('L')), false},
        {QString(300, QLatin1Char('L')), false},
        {QString(123, QChar(0xE9)), true},
        {QString(124, QChar(0x20AC)), false}, // 372 bytes as a file name
    };
    for (const auto& c : cases) {
        // An empty text is the sign that the name can be used; otherwise the text is the message
        // for the user.
        const QString problem = LotteryNameError(c.name);
        EXPECT_EQ(problem.isEmpty(), c.usable) << '"' << c.name.toStdString() << '"';
    }
    EXPECT_EQ(LotteryNameError(QStringLiteral("  ")), QStringLiteral("Lottery Name is empty!"));
    EXPECT_EQ(LotteryNameError(QString(300, QLatin1Char('L'))),
              QStringLiteral("Lottery Name is too long to be used as a folder name!"));
    // The message writes the unseen character as a visible escape, so the doubled backslash here
    // stands for one backslash in the text.
    EXPECT_EQ(
        LotteryNameError(QStringLiteral("Lotto\uFEFF")),
        QStringLiteral("Lottery Name \"Lotto\\ufeff\" can't hold the format character U+FEFF: it is not "
                       "shown, but changes how the text around it reads, so that the lottery's folder "
                       "could not be told from another!"));
    EXPECT_EQ(
        LotteryNameError(QStringLiteral("a\tb")),
        QStringLiteral("Lottery Name \"a\\tb\" can't hold the control character U+0009: it is not shown, "
                       "and a folder's name or a settings file cannot keep it!"));
}

TEST(LotteryTable, NewDrawingsFileJoinsNameMatchAndFrom) {
    // Match comes before From, without a separator: 6 and 49 give 649.
    EXPECT_EQ(NewLotteryFileName(QStringLiteral("Alpha"), QStringLiteral("6"), QStringLiteral("49")),
              QStringLiteral("Alpha649.Txt"));
    // The name is joined as it is, with its leading blank kept.
    EXPECT_EQ(NewLotteryFileName(QStringLiteral(" Alpha"), QStringLiteral("5"), QStringLiteral("80")),
              QStringLiteral(" Alpha580.Txt"));
}
