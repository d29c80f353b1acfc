// The databases laid from the schema: every table with its columns in the order the program
// addresses them, the Filters table alike in both databases, the shipped lotteries and filter rows.
#include "support/FileCalls.h"

#include "data/DatabaseSchema.h"
#include "platform/Database.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages for Qt values.
static void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
// The type name is printed too, because a number 1 and a text "1" would otherwise look alike in a
// failure message.
static void PrintTo(const QVariant& value, std::ostream* os) {
    *os << value.typeName() << ' ';
    // Goes to the overload for QString above, which puts the quotes around the text.
    PrintTo(value.toString(), os);
}

namespace {

const QString kUnitedStates = QStringLiteral("United States");
const QString kOther = QStringLiteral("Other");

// A fresh pair of databases in a temporary folder, with one open connection to each.
class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with null
        // connections.
        ASSERT_TRUE(dir_.isValid());
        CreateMainDatabase(dir_.filePath(QStringLiteral("Numbrella_data.mdb")));
        CreateFiltersDatabase(dir_.filePath(QStringLiteral("Filters_Data.mdb")));
        // The files are opened here by connections of the test's own, after the functions that
        // create them have returned.
        main_ = OpenConnection(QStringLiteral("Numbrella_data.mdb"));
        filters_ = OpenConnection(QStringLiteral("Filters_Data.mdb"));
    }

    // Returns an open connection to a file of the temporary folder. Two are open at once in each
    // test, so each gets a name that is not used again, made from a random UUID.
    std::unique_ptr<Connection> OpenConnection(const QString& file) {
        auto connection = std::make_unique<Connection>(QStringLiteral("schema-test-") +
                                                       QUuid::createUuid().toString(QUuid::WithoutBraces));
        connection->Open(dir_.filePath(file));
        return connection;
    }

    // Members are destroyed in reverse order, so the connections close before the folder with
    // their files is removed.
    QTemporaryDir dir_;
    std::unique_ptr<Connection> main_;
    std::unique_ptr<Connection> filters_;
};

// Lists the columns in the order the table declares them, which is the order "select *" gives; the
// table may be empty. The name is pasted in because SQL cannot bind a table name as a parameter.
QStringList ColumnsOf(Connection& connection, const QString& table) {
    Query query(connection, QStringLiteral("select * from ") + table);
    query.Open();
    return query.FieldNames();
}

QSet<QString> TablesOf(Connection& connection) {
    // SQLite keeps tables of its own under names beginning with sqlite_, and these are no part of
    // the schema.
    Query query(connection, QStringLiteral("select name from sqlite_master where type = 'table' and name not "
                                           "like 'sqlite_%'"));
    query.Open();
    QSet<QString> names;
    for (int row = 0; row < query.RecordCount(); ++row)
        names.insert(query.Value(row, 0).toString());
    return names;
}

// Every row of a query as lists of values.
std::vector<QVariantList> RowsOf(Connection& connection, const QString& sql,
                                 const QVariantList& params = {}) {
    Query query(connection, sql);
    // The parameters are set before the query is opened, as they belong to the statement being
    // run; SQL without a question mark goes with the empty default.
    query.SetParams(params);
    query.Open();
    std::vector<QVariantList> rows;
    for (int row = 0; row < query.RecordCount(); ++row) {
        QVariantList values;
        for (int field = 0; field < query.FieldCount(); ++field)
            values << query.Value(row, field);
        rows.push_back(values);
    }
    return rows;
}

// Builds numbered column names with both ends included and no leading zeros: "Units", 0, 9 and
// "Count" give the ten names from Units0Count to Units9Count.
QStringList Sequence(const QString& prefix, int first, int last, const QString& suffix = {}) {
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << prefix + QString::number(i) + suffix;
    return names;
}

// Puts the two columns that the tables of drawings begin with in front of the given ones; an empty
// list leaves just those two, as for NumbersHits.
QStringList Drawn(const QStringList& fields) {
    return QStringList{QStringLiteral("DrawDate"), QStringLiteral("DrawNumbers")} + fields;
}

// A table with its columns in the order they must be declared.
struct TableColumns {
    QString table;
    QStringList columns;
};

// The whole layout expected of the main database. The order within each list matters as much as
// the names, because columns are also read by position: in lottery, index 2 is the name and 3 is
// From, and in Filters, index 5 is the tag. A table added to the schema has to be added here as
// well, since the set of tables is compared exactly.
std::vector<TableColumns> MainTables() {
    return {
        {"lottery",
         {"Groups", "Country_State", "Lottery_Name", "From", "Match", "Bouns", "Lottery_File", "Des",
          "PB_Max"}},
        {"Filters",
         {"ID", "Checked", "Condition_Caption", "Condition_Name", "Condition_Type", "Condition_Tag",
          "Condition", "Condition_Memo", "IncludePos", "HoldRemove", "Spare"}},
        {"Tickets", {"ID", "Tickets", "Tag"}},
        {"FilterReport", {"Item_No", "Item_Name", "Item_Value"}},
        {"tmp", {"Value", "Frequency", "Percent"}},
        {"tmpDrawings", {"DrawDate", "DrawNumbers"}},
        {"CheckWinning", {"HitNo", "TicketNo", "Numbers", "Matched"}},
        {"nsStat", {"RowNo", "Numbers", "AppearCount", "Percent"}},
        {"ComprehensiveAnalyze", Drawn({"Odd",
                                        "Even",
                                        "High",
                                        "Low",
                                        "Prime",
                                        "NumberSum",
                                        "AverageValue",
                                        "UnitNumberSum",
                                        "UnitNumberDifferentNumbers",
                                        "Successive",
                                        "SuccessiveGroups",
                                        "OddSuccessive",
                                        "EvenSuccessive",
                                        "MinimumNumber",
                                        "MaximumNumber",
                                        "FirstLastDistance",
                                        "MaxDistance",
                                        "AverageDistance",
                                        "DifferentDistance",
                                        "AC",
                                        "SameLastDrawn",
                                        "SumValueEvenOdd",
                                        "UnitNumberGroupCount",
                                        "DecadeGroupCount",
                                        "DifferentDecadeCount",
                                        "SameEndUnitsWithLastDrawn"})},
        {"DrawingsDistributing", Drawn(Sequence("N", 1, 80))},
        {"DrawingsNumber", Drawn(Sequence("Ball", 1, 15))},
        {"hotcold",
         Drawn({"HotNumbers", "ColdNumbers", "WarmNumbers", "HotCount", "ColdCount", "WarmCount"})},
        {"OddEven", Drawn({"OddNumbers", "EvenNumbers", "OddCount", "EvenCount", "OddSum", "EvenSum",
                           "OddEvenPattern"})},
        {"BigSmall", Drawn({"LowNumbers", "HighNumbers", "LowCount", "HighCount", "LowSum", "HighSum",
                            "LowHighPattern"})},
        {"BeJoined", Drawn({"Successive", "SuccessiveGroups", "OddSuccessive", "EvenSuccessive"})},
        {"SumA", Drawn({"NumberSum", "HighSum", "LowSum", "OddSum", "EvenSum", "PrimeSum", "UnitNumberSum",
                        "RootSum", "DigitSum"})},
        {"Apart", Drawn({"FirstLastDistance", "MaxDistance", "AverageDistance", "DifferentDistance"})},
        {"IntervalA", Drawn(Sequence("Tmp", 1, 15))},
        {"ACA", Drawn({"AC"})},
        {"Residue", Drawn(QStringList{"ResiduePattern"} + Sequence("Residue", 0, 9))},
        {"Multiple", Drawn({"MultiplePattern", "MultipleOf7", "MultipleOf5", "MultipleOf3", "MultipleOf2",
                            "MultipleOther"})},
        {"AppearCount",
         {"Number", "Never", "Once", "Twice", "ThreeTimes", "MoreTimes", "Spare1", "Spare2", "Spare3"}},
        {"BeforeDrawings", Drawn({"Prior1", "Prior2", "Prior3", "Prior4", "PriorUnion2", "PriorUnion3",
                                  "PriorUnion4", "PriorUnion5"})},
        {"UnitsNumbers",
         Drawn(Sequence("Units", 0, 9, "Count") +
               QStringList{"HighUnitsCount", "OddUnitsCount", "Lowest4UnitsCount",
                           "SuccessivePairedUnitsCount", "PairsCountOddAndEvenUnits",
                           "InterChangeableUnitsCount", "CountFor123Units", "EvenUnitsCount",
                           "PairsCountEvenUnitsOnly", "PairsCountFor123Units", "SuccessiveEndUnits",
                           "PairsCountOddUnitsOnly", "UnitNumberSum", "UnitNumberDifferentNumbers",
                           "UnitNumberGroupCount", "SameEndUnitsWithLastDrawn"})},
        {"NumbersHits", Drawn({})},
    };
}

// The columns that hold whole numbers; every other column of every table holds text.
const QSet<QString> kIntegerColumns = {"lottery.From", "lottery.Match", "lottery.Bouns",     "lottery.PB_Max",
                                       "Filters.ID",   "nsStat.RowNo",  "nsStat.AppearCount"};

// One kind of filter as its row must hold it. The tag is also the row's ID, and the type decides
// which page lists the kind: "1" for the base page, "2" and "3" for the advanced one.
struct FilterKind {
    int tag;
    QString caption;
    QString type;
};

// Lists the expected kinds, 58 written out and ten more made by the loop at the end. There is no
// tag 40. The list is not in the order of the tags, as 58 to 67 come after 69, so a caller that
// needs an order has to sort it, as the map in
// FilterRowsCoverEveryKindOnceAsAFreshInstallHoldsThem does.
std::vector<FilterKind> FilterKinds() {
    std::vector<FilterKind> kinds = {
        {1, "Odd", "1"},
        {2, "Even", "1"},
        {3, "High", "1"},
        {4, "Low", "1"},
        {5, "Prime", "1"},
        {6, "Number Sum", "1"},
        {7, "Average Value", "1"},
        {8, "The Unit Number Sum", "1"},
        {9, "The Unit Number Different Numbers", "1"},
        {10, "Successive", "1"},
        {11, "Successive Groups", "1"},
        {12, "Odd Successive", "1"},
        {13, "Even Successive", "1"},
        {14, "Minimum Number", "1"},
        {15, "Maximum Number", "1"},
        {16, "First-Last Distance", "1"},
        {17, "Max Distance", "1"},
        {18, "Average Distance", "1"},
        {19, "Different Distance", "1"},
        {20, "AC", "1"},
        {21, "Same Last Drawn", "1"},
        {22, "Adv Number Count", "2"},
        {23, "Adv Number Sum", "2"},
        {24, "Successive Number Filter", "2"},
        {25, "Range Filter", "3"},
        {26, "Number Groups Filter", "3"},
        {27, "Must Contain the Numbers", "3"},
        {28, "Locked Numbers", "3"},
        {29, "Divided by 3", "3"},
        {30, "Divided by 4", "3"},
        {31, "Divided by 5", "3"},
        {32, "Divided by 6", "3"},
        {33, "Divided by 7", "3"},
        {34, "Divided by 8", "3"},
        {35, "Divided by 9", "3"},
        {36, "Divided by 10", "3"},
        {37, "Multiple Filter", "3"},
        {38, "Delete History Drawings", "3"},
        {39, "Hot-Cold Filter", "3"},
        {41, "Sum Value Even Odd", "1"},
        {42, "Unit Number Group Count", "1"},
        {43, "Decade Group Count", "1"},
        {44, "Different Decade Count", "1"},
        {45, "Same End Units with Last Drawn", "1"},
        {46, "High Units Count", "1"},
        {47, "Odd Units Count", "1"},
        {48, "Lowest 4 Units Count", "1"},
        {49, "Successive Paired Units Count", "1"},
        {50, "Pairs Count Odd and Even Units", "1"},
        {51, "InterChangeable Units Count", "1"},
        {52, "Count for 1 2 3 Units", "1"},
        {53, "Even Units Count", "1"},
        {54, "Pairs Count Even Units Only", "1"},
        {55, "Pairs Count for 1 2 3 Units", "1"},
        {56, "Successive End Units", "1"},
        {57, "Pairs Count Odd units Only", "1"},
        {68, "Root Sum", "1"},
        {69, "First and Second Unit Sum", "1"},
    };
    // Fills the gap from 58 to 67, one tag for each last digit: digit 7 gets tag 65 and the
    // caption "Units (7) number count".
    for (int digit = 0; digit <= 9; ++digit)
        kinds.push_back({58 + digit, QStringLiteral("Units (%1) number count").arg(digit), "1"});
    return kinds;
}

TEST_F(SchemaTest, EveryMainTableHasItsColumnsInOrder) {
    QSet<QString> expectedTables;
    for (const auto& [table, columns] : MainTables()) {
        expectedTables.insert(table);
        // Both lists are ordered, so two columns that changed places fail just as a missing one
        // does.
        EXPECT_EQ(ColumnsOf(*main_, table), columns) << table.toStdString();
    }
    // Catches tables that the database has but the list does not, which the loop above cannot see.
    EXPECT_EQ(TablesOf(*main_), expectedTables);
}

TEST_F(SchemaTest, ColumnsHoldTextExceptTheWholeNumbers) {
    for (const QString& table : TablesOf(*main_)) {
        // A row of table_info holds the column's index, name and declared type in that order, so
        // positions 1 and 2 are read below.
        for (const QVariantList& column :
             RowsOf(*main_, QStringLiteral("pragma table_info(%1)").arg(table))) {
            // The table is part of the key because a column name can occur in several tables:
            // AppearCount is a column of nsStat and also the name of a table.
            const QString name = table + QLatin1Char('.') + column[1].toString();
            const QString expected = kIntegerColumns.contains(name) ? "INTEGER" : "TEXT";
            EXPECT_EQ(column[2].toString(), expected) << name.toStdString();
        }
    }
}

TEST_F(SchemaTest, FiltersTableIsTheSameInBothDatabases) {
    EXPECT_EQ(TablesOf(*filters_), QSet<QString>{"Filters"});
    const QString layout = QStringLiteral("pragma table_info(Filters)");
    EXPECT_EQ(RowsOf(*filters_, layout), RowsOf(*main_, layout));
    // Ordered by ID, so that equal rows stand at equal places in both lists.
    const QString rows = QStringLiteral("select * from Filters order by ID");
    EXPECT_EQ(RowsOf(*filters_, rows), RowsOf(*main_, rows));
    // Two empty tables would also compare equal, so the rows must be shown to exist.
    EXPECT_FALSE(RowsOf(*main_, rows).empty());
}

TEST_F(SchemaTest, DefaultLotteryIsShippedWithItsFigures) {
    Query query(*main_, QStringLiteral("select * from lottery where Lottery_Name = ?"));
    query.SetParams({QStringLiteral("Powerball-PB553")});
    query.Open();
    // Field reads from the current row below, so there has to be exactly one row of that name.
    ASSERT_EQ(query.RecordCount(), 1);
    const QVariantList expected = {kUnitedStates,       "Multi-State", "Powerball-PB553", 55, 5, 1,
                                   "PowerballPB553.Txt"};
    // Only the first seven columns are compared by position, and as texts, so the number 55 is
    // matched with "55". Des and PB_Max are looked up by name after that.
    for (int field = 0; field < expected.size(); ++field)
        EXPECT_EQ(query.Field(field).toString(), expected[field].toString()) << "field " << field;
    EXPECT_EQ(query.Field(query.FieldIndex("Des")).toString(), "Poweball");
    EXPECT_EQ(query.Field(query.FieldIndex("PB_Max")).toInt(), 42);
}

TEST_F(SchemaTest, ShippedLotteriesHaveSoundFigures) {
    // Matches a quote of either kind, a character that a Windows folder name cannot hold, or a
    // blank at either end of the name.
    static const QRegularExpression unsafeName(QStringLiteral(R"(['"/\\:*?<>|]|^\s|\s$)"));
    Query query(*main_, QStringLiteral("select * from lottery"));
    query.Open();
    ASSERT_GT(query.RecordCount(), 0);
    // Holds the names in lower case, because a file system that ignores case would give "Alpha"
    // and "alpha" the same folder.
    QSet<QString> folderNames;
    QSet<QString> groups;
    for (int row = 0; row < query.RecordCount(); ++row) {
        query.MoveTo(row);
        const QString name = query.FieldText(2);
        SCOPED_TRACE(name.toStdString());
        const QString group = query.FieldText(0);
        groups.insert(group);
        EXPECT_TRUE(group == kUnitedStates || group == kOther);
        EXPECT_FALSE(query.FieldText(1).trimmed().isEmpty());
        // The name is also the lottery's folder name and is pasted into quoted SQL texts.
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(unsafeName.match(name).hasMatch());
        // Has to come before the insert below, or each name would find itself.
        EXPECT_FALSE(folderNames.contains(name.toLower()));
        folderNames.insert(name.toLower());

        const int from = query.Field(3).toInt();
        const int match = query.Field(4).toInt();
        const int bouns = query.Field(5).toInt();
        const int pbMax = query.Field(query.FieldIndex("PB_Max")).toInt();
        const QString des = query.Field(query.FieldIndex("Des")).toString();
        // Narrower than what a user may type: LotteryFiguresError accepts a From of 1. The upper
        // limits 80 and 15 are also the numbers of the N and Ball columns in DrawingsDistributing
        // and DrawingsNumber.
        EXPECT_TRUE(from >= 10 && from <= 80) << from;
        EXPECT_TRUE(match >= 2 && match <= 15 && match <= from) << match;
        EXPECT_TRUE(bouns >= 0 && bouns <= 3) << bouns;
        EXPECT_TRUE(pbMax >= 0 && pbMax <= 80) << pbMax;
        // Compares two yes-or-no answers: a lottery without bonus numbers has 0 as its highest
        // one, and a lottery with them must not have 0. The next line ties the text in Des to the
        // bonus in the same way.
        EXPECT_EQ(bouns == 0, pbMax == 0);
        EXPECT_EQ(bouns == 0, des.isEmpty());
        // This lottery has a file name of its own, PowerballPB553.Txt; the rule below would give
        // Powerball-PB553555.Txt.
        if (name != "Powerball-PB553") {
            EXPECT_EQ(query.FieldText(6), name + QString::number(match) + QString::number(from) + ".Txt");
        }
    }
    // Each row was checked to be in one of the two groups; this adds that both of them occur.
    EXPECT_EQ(groups, (QSet<QString>{kUnitedStates, kOther}));
    // The dialogs read the figures as whole numbers: they must be stored as such.
    EXPECT_TRUE(RowsOf(*main_, QStringLiteral(R"(select * from lottery where typeof("From") <> 'integer' or
                                                 typeof(Match) <> 'integer' or typeof(Bouns) <> 'integer' or
                                                 typeof(PB_Max) <> 'integer')"))
                    .empty());
}

TEST_F(SchemaTest, MultiStateIsTheTwentyFourthStateOfUnitedStates) {
    // The group's name holds no quote, so it can be pasted into the quoted text as it is.
    Query states(*main_, QStringLiteral("select Country_State from lottery where Groups='") + kUnitedStates +
                             QStringLiteral("' group by Country_State"));
    states.Open();
    ASSERT_GT(states.RecordCount(), 23);
    // Index 23 is the twenty-fourth row, the same place that the LotteryTable test expects in the
    // list of states.
    EXPECT_EQ(states.Value(23, 0).toString(), "Multi-State");
    // A strict comparison of neighbours shows that the states are sorted and that none comes
    // twice. It starts at 1 because it looks back one row.
    for (int row = 1; row < states.RecordCount(); ++row)
        EXPECT_LT(states.Value(row - 1, 0).toString(), states.Value(row, 0).toString());

    Query lotteries(*main_, QStringLiteral("select * from lottery where Groups='") + kUnitedStates +
                                QStringLiteral("' and Country_State='Multi-State'"));
    lotteries.Open();
    QStringList names;
    for (int row = 0; row < lotteries.RecordCount(); ++row)
        names << lotteries.Value(row, 2).toString();
    EXPECT_TRUE(names.contains("Powerball-PB553")) << names.join(", ").toStdString();
}

TEST_F(SchemaTest, FilterRowsCoverEveryKindOnceAsAFreshInstallHoldsThem) {
    std::map<int, FilterKind> expected;
    for (const FilterKind& kind : FilterKinds())
        expected[kind.tag] = kind;
    // Guards the list itself: a kind 40 added there by mistake would make the checks below ask for
    // a row that must not exist.
    ASSERT_EQ(expected.count(40), 0u);

    std::map<int, int> seen;
    for (const QVariantList& row : RowsOf(*main_, QStringLiteral("select * from Filters"))) {
        // The tag is stored as text, unlike the ID, so it is turned into a number before it is
        // looked up.
        const int tag = row[5].toString().toInt();
        SCOPED_TRACE(tag);
        ++seen[tag];
        auto kind = expected.find(tag);
        // Must stop the test, as the entry found is read in the lines after it.
        ASSERT_NE(kind, expected.end());
        EXPECT_EQ(row[0].toInt(), tag);
        EXPECT_EQ(row[1].toString(), "0");
        EXPECT_EQ(row[2].toString(), kind->second.caption);
        EXPECT_EQ(row[4].toString(), kind->second.type);
        EXPECT_EQ(row[5].toString(), QString::number(tag));
        EXPECT_EQ(row[6].toString(), "");
        EXPECT_EQ(row[7].toString(), "");
        // A single blank and not an empty text, unlike the two columns before it.
        EXPECT_EQ(row[8].toString(), " ");
        EXPECT_EQ(row[9].toString(), "1");
    }
    // Reading seen with a tag that never came up adds it with 0, so a missing kind is reported
    // here just as a doubled one is.
    for (const auto& [tag, kind] : expected)
        EXPECT_EQ(seen[tag], 1) << "kind " << tag;
}

TEST_F(SchemaTest, FilterPagesListTheirKindsInOrder) {
    // Gives the tags in the order the query returns its rows, which is what the comparisons below
    // check.
    auto tagsOf = [this](const QString& sql) {
        std::vector<int> tags;
        for (const QVariantList& row : RowsOf(*main_, sql))
            tags.push_back(row[5].toString().toInt());
        return tags;
    };
    std::vector<int> base;
    std::vector<int> advanced;
    // Tags 22 to 39 belong to the advanced page and the others up to 69 to the base page, with 40
    // left out of both.
    for (int tag = 1; tag <= 69; ++tag) {
        if (tag >= 22 && tag <= 39)
            advanced.push_back(tag);
        else if (tag != 40)
            base.push_back(tag);
    }
    EXPECT_EQ(tagsOf("Select * from Filters where Condition_Type = '1' order by ID asc"), base);
    // The same list is expected without an "order by", so the rows must also lie in the table in
    // the order of their IDs.
    EXPECT_EQ(tagsOf("Select * from Filters where Condition_Type = '1'"), base);
    EXPECT_EQ(tagsOf("Select * from Filters where Condition_Type = '2' or Condition_Type = '3'"), advanced);
    EXPECT_TRUE(tagsOf("select * from Filters where Checked='1'").empty());
}

// A filter set is copied field by field, by position, as text; the copy must hold the same rows.
TEST_F(SchemaTest, FilterRowsSurviveACopyByPositionAsText) {
    // Gives one row values other than those shipped, so that the copy cannot pass on rows that the
    // target held from the start.
    main_->Exec(
        QStringLiteral("update Filters set Checked = '1', Condition = '1-2 5 7', IncludePos = '1 2 3' "
                       "where ID = 6"));
    // The target starts with the same shipped rows, so without emptying it the copy would come on
    // top of them.
    filters_->Exec(QStringLiteral("delete from Filters"));
    Query target(*filters_, QStringLiteral("select * from Filters"));
    target.Open();
    Query source(*main_, QStringLiteral("select * from Filters"));
    source.Open();
    for (int row = 0; row < source.RecordCount(); ++row) {
        QVariantList texts;
        // Index 10 is the last of the eleven columns of Filters. ID is turned into text along with
        // the others.
        for (int field = 0; field <= 10; ++field)
            texts << source.Value(row, field).toString();
        target.Append(texts);
    }
    const QString rows = QStringLiteral("select * from Filters order by ID");
    EXPECT_EQ(RowsOf(*filters_, rows), RowsOf(*main_, rows));
    // ID arrives as a text such as "6". The column is declared INTEGER, so SQLite stores the
    // number 6, and no row may be left with another type.
    EXPECT_EQ(
        RowsOf(*filters_, QStringLiteral("select ID from Filters where typeof(ID) <> 'integer'")).size(), 0u);
}

// "where AppearCount > 0" must compare numbers even though the counts are written as texts.
TEST_F(SchemaTest, CombinationCountsCompareAsNumbers) {
    Query stat(*main_, QStringLiteral("select * from nsStat"));
    stat.Open();
    // The row "00" tells the two ways of comparing apart. In a TEXT column SQLite would compare
    // with the text '0', and '00' sorts after that, so the row would be shown; stored as a number
    // it is 0 and stays out.
    const struct {
        const char* rowNo;
        const char* numbers;
        const char* count;
        bool shown;
    } cases[] = {
        {"1", "01", "0", false}, {"2", "02", "12", true}, {"3", "03", "9", true}, {"4", "04", "00", false}};
    for (const auto& c : cases)
        stat.Append({c.rowNo, c.numbers, c.count, "0.00%"});
    QStringList shown;
    for (const QVariantList& row :
         RowsOf(*main_, QStringLiteral("select * from nsStat where AppearCount > 0")))
        shown << row[1].toString();
    // Built in the order of the cases, so the query must also return its rows in the order they
    // were appended.
    QStringList expected;
    for (const auto& c : cases)
        if (c.shown)
            expected << c.numbers;
    EXPECT_EQ(shown, expected);
}

// Result tables are read back with "select * from" and no ordering: rows must come back in the order
// they were written, whatever their values.
TEST_F(SchemaTest, RowsComeBackInTheOrderTheyWereWritten) {
    // In neither text nor number order, with "10" before "2", so a table that sorted its rows
    // would be caught. The value given twice would fail on a table whose first column had to be
    // unique.
    const QStringList written = {"9/1/2012", "1/3/2012", "Next Drawing", "10", "2", "1/3/2012"};
    for (const TableColumns& entry : MainTables()) {
        const QString& table = entry.table;
        if (table == "Filters")
            continue; // its pages ask for their own order
        SCOPED_TRACE(table.toStdString());
        // Some tables come with rows, such as lottery, and these would stand before the ones
        // written here.
        main_->Exec(QStringLiteral("delete from ") + table);
        Query query(*main_, QStringLiteral("select * from ") + table);
        query.Open();
        // Only the first two columns are filled, which each table in this loop has. In nsStat the
        // first one is INTEGER, so "10" is stored as a number but reads back as the same text.
        for (const QString& value : written)
            query.Append({value, value + " text"});
        QStringList readBack;
        // Read through a new query, so the order is that of the table and not of rows held by the
        // query that wrote them.
        for (const QVariantList& row : RowsOf(*main_, QStringLiteral("select * from ") + table))
            readBack << row[0].toString();
        EXPECT_EQ(readBack, written);
    }
}

} // namespace

// A new database is made in a scratch file whose rollback log stays in memory: a kill while it is
// made leaves no "-journal" file beside the scratch file, which no clean-up would know.
TEST(SchemaScratch, ANewDatabaseIsMadeWithoutALogFileBesideIt) {
    QTemporaryDir dir;
    std::vector<std::string> synced;
    // The hook collects the path of each file as it is synced, which shows files that are gone
    // again once the database is finished.
    AtSync([&synced](const std::string& path) { synced.push_back(path); });
    CreateFiltersDatabase(dir.filePath(QStringLiteral("Filters_Data.mdb")));
    // The hook refers to the local list, so it has to be taken away before that list goes out of
    // scope.
    AtSync(nullptr);
    // With no path collected, the loop below would pass without having checked anything.
    ASSERT_FALSE(synced.empty());
    for (const std::string& path : synced)
        EXPECT_FALSE(path.ends_with("-journal")) << path;
    // Hidden files are listed too, so a leftover beginning with a dot would be seen beside the
    // finished database.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Filters_Data.mdb")});
}
