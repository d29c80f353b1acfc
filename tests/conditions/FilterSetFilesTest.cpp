// Whole filter sets saved as ".FLT" markers beside a folder holding the set database, and loaded.
#include "FilterWindow.h"

#include "conditions/FilterSetNames.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <functional>

namespace {

// Every field of every Filters row, as text, in ID order.
QStringList AllFilterFields() {
    QSqlQuery query(DataMod->daConnect.Handle());
    // Sorting by ID lets two results be compared as whole lists, whatever order the rows were
    // stored in. A query that fails gives no rows, so its list looks the same as that of an empty
    // table.
    query.exec(QStringLiteral("select * from Filters order by ID"));
    QStringList rows;
    while (query.next()) {
        QStringList fields;
        // Eleven is the number of columns in Filters, the same ones the handmade table further
        // down lists. A column added after them would not be compared until this count grows. A
        // null field and an empty one both read as empty text.
        for (int k = 0; k < 11; ++k)
            fields << query.value(k).toString();
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

// The path is queued before the trigger because the menu action asks for its file name while
// trigger() runs. Callers look at the files and boxes straight after this returns.
void SaveAs(MainWindowFixture& f, TfrmMaim& w, const QString& path) {
    f.messages().queueFile(path);
    w.MenuItem(QStringLiteral("SaveFilters1"))->trigger();
}

void LoadFrom(MainWindowFixture& f, TfrmMaim& w, const QString& path) {
    f.messages().queueFile(path);
    w.MenuItem(QStringLiteral("LoadFilters1"))->trigger();
}

} // namespace

// Saving keeps the spellings ".FLT", ".flt" and ".Flt" as the marker's extension. Another ending
// counts as part of the name and gets ".FLT" added: "/s/weekly.fLt" becomes the marker
// "/s/weekly.fLt.FLT" with the folder "/s/weekly.fLt/".
TEST(FilterSetNames, MarkerAndFolderOfTheChosenName) {
    const struct {
        const char *chosen, *marker, *folder;
    } cases[] = {
        {"/s/weekly", "/s/weekly.FLT", "/s/weekly/"},
        {"/s/weekly.FLT", "/s/weekly.FLT", "/s/weekly/"},
        {"/s/weekly.flt", "/s/weekly.flt", "/s/weekly/"},
        {"/s/weekly.Flt", "/s/weekly.Flt", "/s/weekly/"},
        {"/s/weekly.fLt", "/s/weekly.fLt.FLT", "/s/weekly.fLt/"},
        {"/s/club.sets", "/s/club.sets.FLT", "/s/club.sets/"},
    };
    for (const auto& c : cases) {
        const QString marker = FilterSetMarkerName(QLatin1String(c.chosen));
        EXPECT_EQ(marker, QLatin1String(c.marker)) << c.chosen;
        // The folder is worked out from the marker and not from the chosen name, so "/s/weekly"
        // and "/s/weekly.FLT" lead to the same folder.
        EXPECT_EQ(FilterSetFolder(marker), QLatin1String(c.folder)) << c.chosen;
    }
    // Loading: a name without the extension names its folder whole.
    EXPECT_EQ(FilterSetDatabase(QStringLiteral("/s/weekly")), QStringLiteral("/s/weekly/Filters_Data.mdb"));
    // Loading also takes off a mixed spelling such as ".fLT", where saving would keep
    // "/s/weekly.fLt" whole as a name.
    EXPECT_EQ(FilterSetDatabase(QStringLiteral("/s/weekly.fLT")),
              QStringLiteral("/s/weekly/Filters_Data.mdb"));
}

TEST(FilterSetFiles, ASavedSetComesBackWithEveryFieldOfEveryRow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    // Only every third row changes, so rows differ from one another, and the memo carries
    // brackets, a bar and a dollar sign that must come through unaltered.
    DataMod->daConnect.Exec(
        QStringLiteral("update Filters set Checked = '1', Condition = '2-5', IncludePos = "
                       "'1 2 3', Condition_Memo = 'a[1][2]|$0AND', HoldRemove = '0', "
                       "Spare = 'x' where ID % 3 = 0"));
    const QStringList saved = AllFilterFields();
    const QString chosen = f.dir().file(QStringLiteral("weekly"));
    SaveAs(f, w, chosen);
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().fileDialogs().back().filter, QStringLiteral("Filters (*.FLT)"));
    EXPECT_TRUE(QFileInfo(chosen + QStringLiteral(".FLT")).isFile());
    // The marker stays empty; the rows themselves are in the folder's database.
    EXPECT_EQ(QFileInfo(chosen + QStringLiteral(".FLT")).size(), 0);
    EXPECT_TRUE(QFileInfo(chosen + QStringLiteral("/Filters_Data.mdb")).isFile());

    // Only Checked and Condition change here. The memo, positions, HoldRemove and Spare values set
    // above stay in the rows, so the later comparisons with `other` still cover them.
    DataMod->daConnect.Exec(QStringLiteral("update Filters set Checked = '0', Condition = 'other'"));
    SaveAs(f, w, chosen + QStringLiteral(".FLT")); // the second save replaces the first, unasked
    EXPECT_TRUE(f.messages().boxes().empty());
    EXPECT_EQ(QFileInfo(chosen + QStringLiteral(".FLT")).size(), 0);
    EXPECT_FALSE(QFileInfo::exists(chosen + QStringLiteral(".FLT.FLT")));
    // This is what the second save wrote. Had the first save survived, loading it would bring back
    // '2-5' in every third row and fail the comparison below.
    const QStringList other = AllFilterFields();

    // Saved while the table still equals `other`, so both sets must load back to the same rows. It
    // has to come before the delete.
    SaveAs(f, w, f.dir().file(QStringLiteral("club.sets")));
    // With rows missing, the load must insert rows and not merely update those it finds.
    DataMod->daConnect.Exec(QStringLiteral("delete from Filters where ID > 10"));
    LoadFrom(f, w, chosen + QStringLiteral(".FLT"));
    EXPECT_EQ(AllFilterFields(), other);
    EXPECT_EQ(w.DBGridEhFBase->model()->rowCount(), 50);

    // The row count serves only as a text other than 'other', so that the next load has something
    // to undo in every row.
    DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = ?"), {saved.size()});
    // Here ".fLt" is taken off and the folder "club.sets/" is read; the dot within the name stays.
    LoadFrom(f, w, f.dir().file(QStringLiteral("club.sets.fLt")));
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_EQ(AllFilterFields(), other);
}

TEST(FilterSetFiles, AFolderThatCannotBeMadeLeavesNoMarker) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    const QString chosen = f.dir().file(QStringLiteral("weekly.flt"));
    // The marker "weekly.flt" needs a folder named "weekly", and a plain file already has that
    // name, so the folder cannot be made.
    WriteBytes(f.dir().file(QStringLiteral("weekly")), "in the way");
    SaveAs(f, w, chosen);
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Cannot create %1. %2 is not a folder: the filter set weekly.flt could not be "
                             "saved. No filter set was made.")
                  .arg(f.dir().file(QStringLiteral("weekly/")), f.dir().file(QStringLiteral("weekly"))));
    // A marker left without its database would be offered as a set, yet loading it could only
    // report a missing file.
    EXPECT_FALSE(QFileInfo::exists(chosen));
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("weekly"))), "in the way");
}

// A folder the set cannot be made in (here the system's /sys, which takes no folder of the user's):
// the words name that folder, which the user must change, not the set's own, which is not there.
TEST(FilterSetFiles, AFolderThatMayNotBeWrittenIsNamedAsTheOneToChange) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    SaveAs(f, w, QStringLiteral("/sys/MySet.FLT"));
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("Cannot create /sys/MySet/. The folder /sys may not be written to: the filter set "
                       "MySet.FLT could not be saved. No filter set was made."));
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Error"));
}

// A set whose marker the user made read-only: neither the marker nor the set's database is
// replaced, and the box says why.
TEST(FilterSetFiles, AReadOnlyMarkerLeavesTheWholeSetAsItWas) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    const QString chosen = f.dir().file(QStringLiteral("weekly.FLT"));
    SaveAs(f, w, chosen);
    ASSERT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    // These bytes are the reference for the check after the refused save. They must not be empty,
    // since two empty reads would compare equal.
    const std::string database = ReadBytes(f.dir().file(QStringLiteral("weekly/Filters_Data.mdb")));
    ASSERT_FALSE(database.empty());
    // Only the marker loses its write permission; the folder and database keep theirs. A save that
    // wrote the database before looking at the marker would therefore change the bytes compared
    // below.
    ASSERT_TRUE(QFile::setPermissions(chosen, QFile::ReadOwner | QFile::ReadGroup));
    // The rows now differ from the saved ones; otherwise a database written again might hold the
    // same bytes and go unnoticed.
    DataMod->daConnect.Exec(QStringLiteral("update Filters set Condition = '1-9'"));

    SaveAs(f, w, chosen);
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The file %1 is read-only: the filter set weekly.FLT could not be saved. The filter "
                       "set that was there is as it was.")
            .arg(chosen));
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("weekly/Filters_Data.mdb"))), database);
    // Hidden entries are listed too, so a temporary or backup file left in the folder by the
    // refused save would fail this.
    EXPECT_EQ(QDir(f.dir().file(QStringLiteral("weekly")))
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Filters_Data.mdb")});
}

TEST(FilterSetFiles, AMissingSetDatabaseIsReportedAndTheRowsStay) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    const QStringList before = AllFilterFields();
    const QString marker = f.dir().file(QStringLiteral("weekly.FLT"));
    // Only the marker exists, without the folder "weekly", so the load fails at the database path
    // it derives from the marker.
    WriteBytes(marker, "");
    LoadFrom(f, w, marker);
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Cannot find file:  ") +
                                                f.dir().file(QStringLiteral("weekly/Filters_Data.mdb")));
    EXPECT_EQ(AllFilterFields(), before);
    EXPECT_EQ(w.DBGridEhFBase->model()->rowCount(), 50);

    // A file that is no database, and a set whose IDs repeat: the message names the marker and
    // says what is wrong without the database's own text; the old rows stay and the page shows them.
    const QString database = f.dir().file(QStringLiteral("weekly/Filters_Data.mdb"));
    const struct {
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {[&] { WriteBytes(database, "not a database"); }, "it is not a filter set"},
        {[&] {
             // Emptying the file first removes the text the previous case wrote, so the script
             // builds its table from nothing.
             WriteBytes(database, "");
             Connection set(QStringLiteral("handmade"));
             set.Open(database);
             // The columns are those of a real set and ID has no unique key, so the second 2 can
             // be inserted and the repeated ID is the only thing wrong.
             set.ExecScript(QStringLiteral(
                 "CREATE TABLE Filters (ID, Checked, Condition_Caption, Condition_Name, Condition_Type, "
                 "Condition_Tag, Condition, Condition_Memo, IncludePos, HoldRemove, Spare);\n"
                 "INSERT INTO Filters (ID) VALUES (1), (2), (2);\n"));
         },
         "it holds the filter ID 2 more than once"},
    };
    for (const auto& c : cases) {
        c.make();
        // texts() is compared whole, so the box of the load before must be gone first.
        f.messages().clear();
        LoadFrom(f, w, marker);
        EXPECT_EQ(f.messages().texts(),
                  QStringLiteral("The filter set \"%1\" cannot be loaded: %2. The filters "
                                 "have not been changed.")
                      .arg(marker, QLatin1String(c.reason)));
        EXPECT_EQ(AllFilterFields(), before);
        EXPECT_EQ(w.DBGridEhFBase->model()->rowCount(), 50);
    }
}

TEST(FilterSetFiles, AnEmptySetEmptiesTheFilterPages) {
    MainWindowFixture f;
    TfrmMaim& w = ShowFilterLottery(f, CountedDrawings(3));
    DataMod->daConnect.Exec(QStringLiteral("delete from Filters"));
    SaveAs(f, w, f.dir().file(QStringLiteral("none")));
    // This row gives the load something to remove. A load that took a set without rows for nothing
    // to do would leave it in the table and on the page.
    DataMod->daConnect.Exec(QStringLiteral("insert into Filters (ID, Condition_Type) values (1, '1')"));
    LoadFrom(f, w, f.dir().file(QStringLiteral("none.FLT")));
    // A set without rows is valid: it loads with no message, unlike the missing or unreadable
    // databases above.
    EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
    EXPECT_TRUE(AllFilterFields().isEmpty());
    EXPECT_EQ(w.DBGridEhFBase->model()->rowCount(), 0);
}
