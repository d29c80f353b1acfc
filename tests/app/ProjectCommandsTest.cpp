// Projects: saving the working state, the tickets, the filters and the random lines together, and
// bringing them back into the current lottery.
#include "support/CutShortStarts.h"
#include "support/FileCalls.h"
#include "support/FileFaults.h"
#include "support/HeldSync.h"
#include "support/ProgramCopyRun.h"
#include "support/QuietFork.h"
#include "support/RealFileDialog.h"
#include "support/SmallDisk.h"
#include "support/SyncedStates.h"
#include "support/WorkingFolder.h"
#include "tickets/TicketsWindowFixture.h"

#include "app/WorkingState.h"
#include "common/TprogresForm.h"
#include "data/DataMod.h"
#include "data/FilterSets.h"
#include "platform/Database.h"
#include "platform/safefiles/SafeFileSet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kStoreA =
    StoreBytes({TicketBytes({1, 2, 3, 4, 5, 6}, 'y'), TicketBytes({7, 8, 9, 10, 11, 12})});
const std::string kStoreB = StoreBytes(SampleTickets(150));

// The condition of the first row of the main database's Filters table.
QString FirstFilterCondition() {
    QSqlQuery query(DataMod->daConnect.Handle());
    query.exec(QStringLiteral("select Condition from Filters order by rowid limit 1"));
    return query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
}

void SetFirstFilterCondition(TfrmMaim& w, const QString& condition) {
    DataMod->daConnect.Exec(
        QStringLiteral("update Filters set Condition = ? where rowid = (select min(rowid) from Filters)"),
        {condition});
    w.RzPageControl2Change();
}

QStringList RandomList(const TfrmMaim& w) {
    QStringList lines;
    for (int i = 0; i < w.randomRzListBox->count(); ++i)
        lines << w.randomRzListBox->item(i)->text();
    return lines;
}

void SetRandomLines(TfrmMaim& w, const QStringList& lines) {
    w.randomRzListBox->clear();
    w.randomRzListBox->addItems(lines);
}

void ShowStoreBytes(MainWindowFixture& f, TfrmMaim& w, const std::string& bytes) {
    WriteBytes(StorePath(f), bytes);
    w.ShowNewTicketStore();
}

// Everything a failed load must leave as it was.
struct Files {
    std::string settings, store, randomLines;
    QString filter;
    bool operator==(const Files&) const = default;
};
Files FilesOf(MainWindowFixture& f) {
    return {ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini")), ReadBytes(StorePath(f)),
            ReadBytes(f.dir().file(QStringLiteral("randomlines.txt"))), FirstFilterCondition()};
}

// The message of a save that could not write a file, for the reason given.
QString NotSaved(const QString& reason) {
    return reason +
           QStringLiteral(": the project could not be saved. The files of the project have been left "
                          "as they were.");
}

// Saves a project as plays/week1 (kStoreA, the picks 3 9 17, one random line, the first filter's
// condition 1-9), then puts other work on screen (kStoreB, 1 2, another line, 20-30).
void SaveOldProject(MainWindowFixture& f, TfrmMaim& w) {
    ShowStoreBytes(f, w, kStoreA);
    Pick(w, {3, 17, 9});
    SetRandomLines(w, {QStringLiteral("01 02 03 04 05 06")});
    SetFirstFilterCondition(w, QStringLiteral("1-9"));
    f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1")));
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    ASSERT_EQ(f.messages().boxes()[0].icon, MsgIcon::Information);
    ASSERT_TRUE(QFileInfo(f.dir().file(QStringLiteral("plays/week1/Filters_Data.mdb"))).isFile());

    // Other work to save over it.
    ShowStoreBytes(f, w, kStoreB);
    w.RzButton83Click();
    Pick(w, {1, 2});
    SetRandomLines(w, {QStringLiteral("40 41 42 43 44 45")});
    SetFirstFilterCondition(w, QStringLiteral("20-30"));
    f.messages().clear();
}

// The Data folder on a small disk of its own, full to the last byte, under a program shown afresh
// from the files the work left there.
TfrmMaim& ShowOnAFullDataDisk(MainWindowFixture& f, std::unique_ptr<SmallDisk>& disk) {
    f.end();
    disk = std::make_unique<SmallDisk>(f.dir().file(QStringLiteral("Data")), 4096);
    if (disk->mounted())
        disk->Fill();
    TfrmMaim& w = f.show();
    f.messages().clear(); // the page on view could not go into the database: said at the start
    return w;
}

QString DataFolder(MainWindowFixture& f) {
    return QDir::cleanPath(f.dir().file(QStringLiteral("Data")));
}

// The hidden scratch files (".<name>.tmp-XXXXXX") in folders, by their paths.
QStringList ScratchFilesIn(const QStringList& folders) {
    static const QRegularExpression scratch(QStringLiteral(R"(^\..+\.(tmp|parts)-[A-Za-z0-9]{6}$)"));
    QStringList found;
    for (const QString& folder : folders)
        for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System))
            if (scratch.match(name).hasMatch())
                found << QDir(folder).filePath(name);
    return found;
}

// What a start does with the files a cut left, before its window reads any: the settle of cut saves
// and the clean-up of scratch files.
std::string StartsFiles() {
    return SettleCutShortFileSets();
}

// A rename refused after others have been made (the old project file cannot be replaced): the
// files already replaced go back, and the old project is left byte for byte.
TEST(Projects, ARenameRefusedAfterOthersLeavesTheOldProjectAsItWas) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    const QString plays = f.dir().file(QStringLiteral("plays/"));
    const QString prj = plays + QStringLiteral("week1.prj");
    if (!SetImmutable(prj.toStdString(), true))
        GTEST_SKIP() << kNoImmutableFiles;
    const auto before = FolderPicture(plays);

    f.messages().queueFile(plays + QStringLiteral("week1"));
    w.BtnSave->click();
    SetImmutable(prj.toStdString(), false);
    ASSERT_EQ(f.messages().boxes().size(), 2u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[1].text,
              NotSaved(QStringLiteral("The file %1 may not be replaced").arg(prj)));
    EXPECT_TRUE(FolderPicture(plays) == before);
}

namespace {

// Swallows every request to paint a window, for a forked child: it has none of the parent's
// threads, and Qt shares painting out among the threads of its pool, so that the windows the save
// shows (its progress window) would wait for ever to be painted.
class NoPainting : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Paint:
        case QEvent::UpdateRequest:
        case QEvent::UpdateLater:
            return true;
        default:
            return false;
        }
    }
};

// The next start of the program after a kill: a copy of the program run as a process of its own on
// the program folder until its window is on screen, then killed.
void StartTheProgramOn(MainWindowFixture& f) {
    QProcess program;
    program.start(QStringLiteral(PROGRAM_COPY),
                  {f.dir().path().chopped(1), f.dir().file(QStringLiteral("unused"))});
    QByteArray output;
    while (!output.contains("running\n") && program.waitForReadyRead(120000))
        output += program.readAllStandardOutput();
    EXPECT_TRUE(output.contains("running\n")) << output.toStdString();
    program.kill();
    program.waitForFinished(30000);
}

} // namespace

// Save Project killed at each of its renames, over an old project and under a new name, then the
// next start: the old project whole (for a new name: no project and no folder), or the new one.
TEST(Projects, ASaveKilledAtAnyOfItsRenamesLeavesTheOldProjectOrTheNewOneAfterTheNextStart) {
    for (const char* name : {"week1", "week2"}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        SaveOldProject(f, w);
        const QString plays = f.dir().file(QStringLiteral("plays/"));
        const auto old = FolderPicture(plays);
        int killedOld = 0;
        int killedNew = 0;
        for (int kill = 1;; ++kill) {
            const std::string what = std::string(name) + ", killed at rename " + std::to_string(kill);
            const pid_t child = ForkAlone();
            ASSERT_GE(child, 0);
            if (child == 0) {
                NoPainting noPainting;
                qApp->installEventFilter(&noPainting);
                KillAtRename(kill);
                f.messages().queueFile(plays + QLatin1String(name));
                w.BtnSave->click();
                ::_exit(f.messages().texts().contains(QStringLiteral("Project has been saved")) ? 0 : 3);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << what;
            // The real start for the new name at a few kill points; the start's file recovery for the
            // others, which are many.
            if (QLatin1String(name) == QLatin1String("week2") && (kill <= 2 || kill % 4 == 0))
                StartTheProgramOn(f);
            else
                SettleCutShortFileSets();

            // The new project as the save wrote it from the files of the moment.
            auto fresh = old;
            const QString project = plays + QLatin1String(name);
            fresh[QLatin1String(name)] = "<folder>";
            fresh[QLatin1String(name) + QStringLiteral(".prj")] =
                QByteArray::fromStdString(ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini")));
            fresh[QLatin1String(name) + QStringLiteral("/Tickets.Txt")] =
                QByteArray::fromStdString(ReadBytes(StorePath(f)));
            fresh[QLatin1String(name) + QStringLiteral("/randomlines.txt")] =
                QByteArray::fromStdString(ReadBytes(RandomLinesPath()));
            fresh[QLatin1String(name) + QStringLiteral("/Filters_Data.mdb")] =
                QByteArray::fromStdString(ReadBytes(FilterTemplatePath()));
            const auto now = FolderPicture(plays);
            if (WIFEXITED(status)) {
                EXPECT_TRUE(now == fresh) << what << ": not killed";
                break;
            }
            if (now == old)
                ++killedOld;
            else if (now == fresh)
                ++killedNew;
            else
                ADD_FAILURE() << what << ": a mixed project";
            EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Data/ScratchFiles.txt"))), "") << what;
            EXPECT_EQ(QDir(f.dir().file(QStringLiteral("Data"))).entryList({QStringLiteral("FileSet-*")}),
                      QStringList())
                << what << ": the journal is gone";
            ASSERT_LT(kill, 200);
            // Each round starts from the old project again.
            QDir(project).removeRecursively();
            QFile::remove(project + QStringLiteral(".prj"));
            for (const auto& [path, bytes] : old)
                if (bytes != "<folder>")
                    WriteBytes(plays + path, bytes.toStdString());
        }
        EXPECT_GE(killedOld, 3) << name;
        EXPECT_GE(killedNew, 1) << name;
    }
}

} // namespace

TEST(Projects, ASavedProjectComesBackWholeFromAFolderWithAFullStopInItsPath) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    const QString folder = f.dir().file(QStringLiteral("Plays.2012"));
    QDir().mkpath(folder);

    // The work to save.
    ShowStoreBytes(f, w, kStoreA);
    Pick(w, {3, 17, 9});
    SetRandomLines(w, {QStringLiteral("01 02 03 04 05 06"), QStringLiteral("07 08 09 10 11 12")});
    SetFirstFilterCondition(w, QStringLiteral("1-9"));
    const QString picks = w.RzEditSel->text();
    ASSERT_FALSE(picks.isEmpty());
    f.messages().queueFile(folder + QStringLiteral("/week1"));
    w.BtnSave->click();

    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Project has been saved to: ") + folder + "/week1");
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Tip!"));
    EXPECT_EQ(f.messages().fileDialogs()[0].filter, QStringLiteral("Project file(*.prj)"));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/week1.prj")), ReadBytes(LotteryDir + "Current_Set.ini"));
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/week1/Tickets.Txt")), kStoreA);
    EXPECT_EQ(ReadBytes(folder + QStringLiteral("/week1/randomlines.txt")),
              "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("/week1/Filters_Data.mdb")).isFile());
    // Nothing lands in a folder cut at the full stop of the folder's name.
    EXPECT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("Plays"))));

    // Other work replaces it all.
    ShowStoreBytes(f, w, kStoreB);
    w.RzButton83Click();
    Pick(w, {1, 2});
    SetRandomLines(w, {QStringLiteral("40 41 42 43 44 45")});
    SetFirstFilterCondition(w, QStringLiteral("20-30"));
    w.SaveCurrentSettings();
    ASSERT_NE(w.RzEditSel->text(), picks);

    f.messages().clear();
    f.messages().queueFile(folder + QStringLiteral("/week1.prj"));
    w.MenuItem(QStringLiteral("MnuCustomFraming"))->trigger();

    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Project has been open from: ") + folder + QStringLiteral("/week1.prj"));
    EXPECT_EQ(f.messages().fileDialogs()[0].kind, FileDialogRequest::Open);
    EXPECT_EQ(f.messages().fileDialogs()[0].filter, QStringLiteral("Project file(*.prj)"));
    EXPECT_EQ(ReadBytes(StorePath(f)), kStoreA);
    EXPECT_EQ(GridRows(w),
              (std::vector<GridRow>{{"1", "01 02 03 04 05 06", "x"}, {"2", "07 08 09 10 11 12", " "}}));
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 1 Pages."));
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 2 Tickets."));
    EXPECT_EQ(CurrentPage, 1);
    EXPECT_EQ(w.RzEditSel->text().trimmed(), picks.trimmed());
    EXPECT_EQ(SelectedNumberTexts, QStringList({"03", "09", "17"}));
    EXPECT_EQ(RandomList(w), QStringList({"01 02 03 04 05 06", "07 08 09 10 11 12"}));
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("randomlines.txt"))),
              "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n");
    EXPECT_EQ(FirstFilterCondition(), QStringLiteral("1-9"));
}

TEST(Projects, TheNameOfAProjectGetsItsExtensionOnlyWhenItLacksIt) {
    const struct {
        const char* chosen;
        const char* file;
        const char* folder;
    } cases[] = {
        {"week1", "week1.prj", "week1"},
        {"week1.prj", "week1.prj", "week1"},
        {"week1.PRJ", "week1.PRJ", "week1"},
        {"week1.Prj", "week1.Prj.prj", "week1.Prj"},
        {"a.b/c.d/week1", "a.b/c.d/week1.prj", "a.b/c.d/week1"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        ShowStoreBytes(f, w, kStoreA);
        QDir().mkpath(f.dir().file(QStringLiteral("a.b/c.d")));
        f.messages().queueFile(f.dir().file(QLatin1String(c.chosen)));
        w.MenuItem(QStringLiteral("MnuWidgets"))->trigger();
        EXPECT_TRUE(QFileInfo(f.dir().file(QLatin1String(c.file))).isFile()) << c.chosen;
        EXPECT_EQ(ReadBytes(f.dir().file(QLatin1String(c.folder)) + QStringLiteral("/Tickets.Txt")), kStoreA)
            << c.chosen;
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.chosen << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].text,
                  QStringLiteral("Project has been saved to: ") + f.dir().file(QLatin1String(c.chosen)));
    }
}

TEST(Projects, AnExistingProjectIsReplacedOnlyAfterAYes) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    ShowStoreBytes(f, w, kStoreA);
    const QString project = f.dir().file(QStringLiteral("week1.prj"));
    WriteBytes(project, "old");
    f.messages().queueFile(project);
    f.messages().queueAnswer(mrNo);
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u);
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("File already exists, overwrite？"));
    EXPECT_EQ(f.messages().boxes()[0].caption, QStringLiteral("Tip!"));
    EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(ReadBytes(project), "old");
    EXPECT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("week1"))));

    f.messages().clear();
    f.messages().queueFile(project);
    f.messages().queueAnswer(mrYes);
    w.BtnSave->click();
    EXPECT_EQ(ReadBytes(project), ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini")));
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("week1/Tickets.Txt"))), kStoreA);
}

// A project the user made read-only (its project file, or a file of its folder) is replaced only
// after a Yes to a question that says its files are read-only; a No leaves every file as it was.
TEST(Projects, AReadOnlyProjectIsReplacedOnlyAfterAYesToAQuestionThatSaysSo) {
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    for (const char* protectedFile : {"plays/week1.prj", "plays/week1/Tickets.Txt"}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        SaveOldProject(f, w);
        const QString path = f.dir().file(QLatin1String(protectedFile));
        ASSERT_TRUE(QFile::setPermissions(path, readOnly));
        const auto before = FolderPicture(f.dir().file(QStringLiteral("plays")));
        f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1")));
        f.messages().queueAnswer(mrNo);
        w.BtnSave->click();
        ASSERT_EQ(f.messages().boxes().size(), 1u)
            << protectedFile << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].text,
                  QStringLiteral("File already exists and its files are read-only, overwrite？"))
            << protectedFile;
        EXPECT_EQ(f.messages().boxes()[0].buttons, MsgButtons::YesNo);
        EXPECT_TRUE(FolderPicture(f.dir().file(QStringLiteral("plays"))) == before) << protectedFile;

        f.messages().clear();
        f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1")));
        f.messages().queueAnswer(mrYes);
        w.BtnSave->click();
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("plays/week1/Tickets.Txt"))), kStoreB)
            << protectedFile;
    }
}

TEST(Projects, AFolderThatCannotBeMadeLeavesTheOldProjectFile) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    const QString project = f.dir().file(QStringLiteral("week1.prj"));
    WriteBytes(project, "old");
    WriteBytes(f.dir().file(QStringLiteral("week1")), "a file where the folder would go");
    f.messages().queueFile(project);
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 2u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[1].text,
        QStringLiteral("Cannot create:%1 directory. %1 is not a folder: the project could not be saved. The "
                       "files of the project have been left as they were.")
            .arg(QDir::cleanPath(f.dir().file(QStringLiteral("week1")))));
    EXPECT_EQ(ReadBytes(project), "old");
}

// A folder the project cannot be made in (here the system's /sys): said in the words of every other
// save, naming the folder the user must change.
TEST(Projects, AFolderThatMayNotBeWrittenIsNamedAsTheOneToChange) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    f.messages().queueFile(QStringLiteral("/sys/week1.prj"));
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Cannot create:/sys/week1 directory. The folder /sys may not be written to: the "
                             "project could not be saved. No project was made."));
}

TEST(Projects, AProjectWithoutTicketsIsSavedAsAnEmptyStore) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    QFile::remove(StorePath(f));
    f.messages().queueFile(f.dir().file(QStringLiteral("empty")));
    w.BtnSave->click();
    EXPECT_TRUE(QFileInfo(f.dir().file(QStringLiteral("empty/Tickets.Txt"))).isFile());
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("empty/Tickets.Txt"))), "");
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].icon, MsgIcon::Information);
}

TEST(Projects, AProjectWithoutFiltersReplacesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    const QString filters = f.dir().file(QStringLiteral("plays/week1/Filters_Data.mdb"));
    QFile::remove(filters);
    w.SaveCurrentSettings();
    const Files before = FilesOf(f);
    const QString picks = w.RzEditSel->text();

    f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
    w.BtnOpen->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Cannot find file:  ") + filters);
    EXPECT_TRUE(FilesOf(f) == before);
    EXPECT_EQ(w.RzEditSel->text(), picks);
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets."));
}

TEST(Projects, AProjectWithoutTicketsLoadsTheRestAndLeavesTheTickets) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    QFile::remove(f.dir().file(QStringLiteral("plays/week1/Tickets.Txt")));
    w.SaveCurrentSettings();

    const QString project = f.dir().file(QStringLiteral("plays/week1.prj"));
    f.messages().queueFile(project);
    w.BtnOpen->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("Project has been open from: ") + project);
    EXPECT_EQ(ReadBytes(StorePath(f)), kStoreB);
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets."));
    EXPECT_EQ(w.LabelPage->text(), QStringLiteral("Total: 2 Pages."));
    EXPECT_EQ(GridRows(w).size(), 100u);
    EXPECT_EQ(SelectedNumberTexts, QStringList({"03", "09", "17"}));
    EXPECT_EQ(FirstFilterCondition(), QStringLiteral("1-9"));
    EXPECT_EQ(RandomList(w), QStringList({"01 02 03 04 05 06"}));
}

TEST(Projects, AProjectWhoseTicketsAreNoTicketsStoreReplacesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    ShowStoreBytes(f, w, kStoreA);
    f.messages().queueFile(f.dir().file(QStringLiteral("week1")));
    w.BtnSave->click();
    const QString tickets = f.dir().file(QStringLiteral("week1/Tickets.Txt"));
    WriteBytes(tickets, std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16));

    ShowStoreBytes(f, w, kStoreB);
    SetFirstFilterCondition(w, QStringLiteral("20-30"));
    w.SaveCurrentSettings();
    const Files before = FilesOf(f);
    f.messages().clear();
    f.messages().queueFile(f.dir().file(QStringLiteral("week1.prj")));
    w.BtnOpen->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("\"%1\" is not a tickets file: ticket 1 is not written as the tickets store "
                             "writes tickets. The tickets were not changed.")
                  .arg(tickets));
    EXPECT_TRUE(FilesOf(f) == before);
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets."));
}

// The message that the project is open stands over the loaded project: counted and on view.
TEST(Projects, TheLoadedProjectIsOnViewWhenTheMessageShows) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    ShowStoreBytes(f, w, kStoreB);
    f.messages().queueFile(f.dir().file(QStringLiteral("week1")));
    w.BtnSave->click();
    ShowStoreBytes(f, w, "");
    ASSERT_EQ(w.LabelPage->text(), QStringLiteral("Total: 0 Pages."));

    QStringList seen;
    f.messages().queueFile(f.dir().file(QStringLiteral("week1.prj")));
    SetMessageResponder([&](const MessageRecord& box) {
        seen << box.text << w.LabelPage->text() << w.LabelTotal->text()
             << QString::number(GridRows(w).size());
        return int(mrOk);
    });
    w.BtnOpen->click();
    EXPECT_EQ(seen, QStringList({QStringLiteral("Project has been open from: ") +
                                     f.dir().file(QStringLiteral("week1.prj")),
                                 QStringLiteral("Total: 2 Pages."), QStringLiteral("Total: 150 Tickets."),
                                 QStringLiteral("100")}));
}

TEST(Projects, CancellingTheLoadChangesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    ShowStoreBytes(f, w, kStoreA);
    w.SaveCurrentSettings();
    Pick(w, {4, 5, 6}); // picked after the working state was last written
    const QString picks = w.RzEditSel->text();
    w.BtnOpen->click(); // no file chosen
    EXPECT_EQ(f.messages().fileDialogs().size(), 1u);
    EXPECT_TRUE(f.messages().boxes().empty());
    EXPECT_EQ(w.RzEditSel->text(), picks);
    EXPECT_EQ(ReadBytes(StorePath(f)), kStoreA);
}

// A project file that cannot be read (no right to it, a pipe in its place) is said with why, in
// words, and nothing changes; a pipe does not hold the load.
TEST(Projects, AProjectFileThatCannotBeReadSaysWhyAndChangesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    ShowStoreBytes(f, w, kStoreA);
    w.SaveCurrentSettings();
    const QString pipe = f.dir().file(QStringLiteral("week1.prj"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const Files before = FilesOf(f);
    f.messages().queueFile(pipe);
    w.BtnOpen->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Cannot read file: %1 (it is a pipe or a device, not a file)").arg(pipe));
    EXPECT_TRUE(FilesOf(f) == before);
}

// A save over an old project puts no new file in place before every one is written: a failure at
// any of them leaves every file of the old project as it was and no temporary file behind.
TEST(Projects, AFailureAtAnyFileOfASaveLeavesTheOldProjectAsItWas) {
    enum Fault { FolderInItsPlace, TooLarge };
    const struct {
        const char* file;
        Fault fault;
    } cases[] = {
        {"week1/Tickets.Txt", FolderInItsPlace},
        {"week1/randomlines.txt", FolderInItsPlace},
        {"week1/Filters_Data.mdb", FolderInItsPlace},
        {"week1.prj", FolderInItsPlace},
        {"week1/Tickets.Txt", TooLarge},
        {"week1/randomlines.txt", TooLarge},
        {"week1/Filters_Data.mdb", TooLarge},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.file) + (c.fault == TooLarge ? " too large" : " a folder");
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        SaveOldProject(f, w);
        const QString plays = f.dir().file(QStringLiteral("plays/"));
        const QString file = plays + QLatin1String(c.file);
        QString message =
            NotSaved(c.fault == FolderInItsPlace ? QStringLiteral("%1 is a folder, not a file").arg(file)
                                                 : QStringLiteral("Writing into %1 failed (File too large)")
                                                       .arg(QFileInfo(file).absolutePath()));
        if (c.fault == FolderInItsPlace) {
            QFile::remove(file);
            WriteBytes(file + QStringLiteral("/inside"), "kept");
        } else if (file.endsWith(QLatin1String("Tickets.Txt"))) {
            ShowStoreBytes(f, w, StoreBytes(SampleTickets(30000)));
        } else if (file.endsWith(QLatin1String("randomlines.txt"))) {
            SetRandomLines(w, {}); // the program folder's file stays as written below
            std::string lines;
            while (lines.size() < 300 * 1024)
                lines += "01 02 03 04 05 06\r\n";
            WriteBytes(RandomLinesPath(), lines);
        } else {
            // The filters go through the program's filter database, which cannot take them.
            SetFirstFilterCondition(w, QString(300 * 1024, QLatin1Char('1')));
            message =
                QStringLiteral("The filters could not be saved: the filter database \"%1\" could not be "
                               "written.")
                    .arg(FilterTemplatePath());
        }
        const auto before = FolderPicture(plays);

        f.messages().queueFile(plays + QStringLiteral("week1"));
        {
            FileSizeLimit limit(256 * 1024);
            w.BtnSave->click();
        }
        ASSERT_EQ(f.messages().boxes().size(), 2u) << what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].text, QStringLiteral("File already exists, overwrite？")) << what;
        EXPECT_EQ(f.messages().boxes()[1].text, message) << what;
        EXPECT_TRUE(FolderPicture(plays) == before) << what;
    }
}

// The list of scratch files must name every scratch file of a save before anything is replaced: with
// that list unwritable (a folder in its place) a save over an old project leaves it byte for byte, a
// save under a new name makes no project at all (no folder, no file), and the box names the list.
TEST(Projects, AScratchListThatCannotBeWrittenStopsASaveBeforeAnythingIsReplaced) {
    const std::map<QString, QString> said{
        {QStringLiteral("week1"), QStringLiteral("The files of the project have been left as they were.")},
        {QStringLiteral("week2"), QStringLiteral("No project was made.")}};
    for (const auto& [name, left] : said) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        SaveOldProject(f, w);
        const QString plays = f.dir().file(QStringLiteral("plays/"));
        const auto before = FolderPicture(plays);
        const QString list = f.dir().file(QStringLiteral("Data/ScratchFiles.txt"));
        ASSERT_TRUE(QFile::remove(list) || !QFileInfo::exists(list));
        ASSERT_TRUE(QDir().mkpath(list));

        f.messages().queueFile(plays + name);
        w.BtnSave->click();
        QDir().rmdir(list);
        ASSERT_FALSE(f.messages().boxes().empty()) << name.toStdString();
        const QString text = f.messages().boxes().back().text;
        EXPECT_EQ(f.messages().boxes().back().icon, MsgIcon::Error) << name.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("ScratchFiles.txt"))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(left)) << text.toStdString();
        EXPECT_TRUE(FolderPicture(plays) == before)
            << name.toStdString() << ": nothing replaced, nothing left";
        EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList())
            << name.toStdString();
    }
}

// A full disk is said so, with the room a save needs: the new project is written whole beside the
// old one (here a store of 660 kB and the rest of the project, on a disk of 512 kB).
TEST(Projects, AFullDiskLeavesTheOldProjectAsItWasAndANewOneUnmade) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    const QString plays = f.dir().file(QStringLiteral("plays/"));
    SmallDisk disk(plays, 512);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    SaveOldProject(f, w);
    ShowStoreBytes(f, w, StoreBytes(SampleTickets(60000)));
    const double storeKB = double(QFileInfo(StorePath(f)).size()) / 1024;
    const auto before = FolderPicture(plays);

    for (const char* name : {"week1", "week2"}) {
        f.messages().clear();
        f.messages().queueFile(plays + QLatin1String(name));
        w.BtnSave->click();
        ASSERT_EQ(f.messages().boxes().size(), name == std::string("week1") ? 2u : 1u)
            << name << ": " << f.messages().texts().toStdString();
        // week1 is there from before; week2 is new.
        const QString left = name == std::string("week1")
                                 ? QStringLiteral("The files of the project have been left as they were\\.")
                                 : QStringLiteral("No project was made\\.");
        const QRegularExpressionMatch said =
            QRegularExpression(
                QStringLiteral(
                    "^The disk that holds (.*) is full: the project could not be saved\\. %1 A save "
                    "writes the new project beside the old one before it replaces it: it needs "
                    "about ([0-9.]+) (kB|MB) free there\\. Make room on that disk, then try again\\.$")
                    .arg(left))
                .match(f.messages().boxes().back().text);
        ASSERT_TRUE(said.hasMatch()) << name << ": " << f.messages().boxes().back().text.toStdString();
        EXPECT_EQ(said.captured(1), QDir::cleanPath(plays)) << name;
        const double kilobytes = said.captured(2).toDouble() * (said.captured(3) == "MB" ? 1024 : 1);
        EXPECT_GE(kilobytes, storeKB) << name;
        EXPECT_LE(kilobytes, storeKB + 1024) << name;
        EXPECT_TRUE(FolderPicture(plays) == before) << name;
    }
}

// The filters of a save go through the program's filter database on the Data disk: with that disk
// full the project is not saved, and the message says so of the project, not of the filters.
TEST(Projects, ASaveWithTheDataDiskFullSaysTheProjectWasNotSaved) {
    MainWindowFixture f;
    SaveOldProject(f, ShowTestLottery(f, 49, 6));
    f.window().SaveCurrentSettings();
    std::unique_ptr<SmallDisk> disk;
    TfrmMaim& w = ShowOnAFullDataDisk(f, disk);
    if (!disk->mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    const QString plays = f.dir().file(QStringLiteral("plays/"));
    const auto before = FolderPicture(plays);

    f.messages().queueFile(plays + QStringLiteral("week1"));
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 2u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[1].text,
        QStringLiteral("The disk that holds %1 is full: the project could not be saved. The files of the "
                       "project have been left as they were. Make room on that disk, then try again.")
            .arg(DataFolder(f)));
    EXPECT_TRUE(FolderPicture(plays) == before);
}

// Loading is whole or nothing: the project's tickets are copied beside the store first, and with
// no room for them the store, the filters, the working state and the window stay as they were. A
// project without tickets or random lines copies only the working state, outside the Data folder;
// the record of what the load replaces goes into the Data folder, and the message says what it is.
TEST(Projects, ALoadOntoAFullDataDiskChangesNothing) {
    const struct {
        bool withTickets;
        const char* what;
    } cases[] = {
        {true, "a copy of the project's tickets"},
        {false, "the record of the files that the load replaces"},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        SaveOldProject(f, ShowTestLottery(f, 49, 6));
        const QString projectTickets = f.dir().file(QStringLiteral("plays/week1/Tickets.Txt"));
        if (c.withTickets) {
            WriteBytes(projectTickets, StoreBytes(SampleTickets(60000)));
        } else {
            QFile::remove(projectTickets);
            QFile::remove(f.dir().file(QStringLiteral("plays/week1/randomlines.txt")));
        }
        f.window().SaveCurrentSettings();
        std::unique_ptr<SmallDisk> disk;
        TfrmMaim& w = ShowOnAFullDataDisk(f, disk);
        if (!disk->mounted())
            GTEST_SKIP() << "no right to mount a small file system";
        const Files before = FilesOf(f);
        const auto dataBefore = FolderPicture(DataFolder(f));
        const QString picks = w.RzEditSel->text();

        f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
        w.BtnOpen->click();
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(f.messages().boxes()[0].text,
                  QStringLiteral("The disk that holds %1 is full: %2 could not be saved. The project was not "
                                 "loaded; nothing was changed. Make room on that disk, then try again.")
                      .arg(DataFolder(f), QLatin1String(c.what)));
        EXPECT_TRUE(FilesOf(f) == before) << c.what;
        EXPECT_TRUE(FolderPicture(DataFolder(f)) == dataBefore) << c.what;
        EXPECT_EQ(w.RzEditSel->text(), picks) << c.what;
        EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets.")) << c.what;
    }
}

// The filters are loaded after the tickets, the random lines and the working state are in place:
// filters that cannot be loaded put all of them back.
TEST(Projects, FiltersThatCannotBeLoadedPutTheReplacedFilesBack) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    const QString filters = f.dir().file(QStringLiteral("plays/week1/Filters_Data.mdb"));
    WriteBytes(filters, "not a database");
    w.SaveCurrentSettings();
    const Files before = FilesOf(f);
    const auto programFolder = FolderPicture(f.dir().path());
    const QString picks = w.RzEditSel->text();

    f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
    w.BtnOpen->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_TRUE(f.messages().boxes()[0].text.startsWith(
        QStringLiteral("The filter set \"%1\" cannot be loaded: ").arg(filters)))
        << f.messages().texts().toStdString();
    EXPECT_TRUE(FilesOf(f) == before);
    EXPECT_TRUE(FolderPicture(f.dir().path()) == programFolder) << "no file replaced, none left beside";
    EXPECT_EQ(w.RzEditSel->text(), picks);
    EXPECT_EQ(RandomList(w), QStringList({"40 41 42 43 44 45"}));
}

// After a start-up whose show sequence did not finish, the work on screen is not the lottery's:
// Save Project writes nothing, as the close does not; without a lottery folder neither command
// writes a working state into the folder the program was started from.
TEST(Projects, AfterAStartThatDidNotFinishNothingIsWritten) {
    for (const CutShortStart& c : kCutShortStarts) {
        WorkingFolder started;
        MainWindowFixture f;
        TfrmMaim& w = ShowCutShort(f, c);
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what;
        ASSERT_EQ(!LotteryDir.isEmpty(), c.lotteryLoaded) << c.what;
        f.messages().clear();
        const auto before = FolderPicture(f.dir().path());

        f.messages().queueFile(f.dir().file(QStringLiteral("week1")));
        w.BtnSave->click();
        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        EXPECT_EQ(
            f.messages().boxes()[0].text,
            QStringLiteral("The project cannot be saved: the lottery's work was not loaded whole when the "
                           "program started (see the message shown then). Nothing was written."))
            << c.what;
        EXPECT_TRUE(f.messages().fileDialogs().empty()) << c.what;

        if (!c.lotteryLoaded) {
            f.messages().clear();
            f.messages().queueFile(f.dir().file(QStringLiteral("week1.prj")));
            w.BtnOpen->click();
            ASSERT_EQ(f.messages().boxes().size(), 1u)
                << c.what << ": " << f.messages().texts().toStdString();
            EXPECT_EQ(f.messages().boxes()[0].text,
                      QStringLiteral(
                          "No lottery is loaded, so the lottery's folder is not known: choose a "
                          "lottery (\"Lottery\" on the tool bar), then try again. Nothing was changed."));
        }
        EXPECT_TRUE(FolderPicture(f.dir().path()) == before) << c.what;
        EXPECT_EQ(started.entries(), QStringList()) << c.what;
    }
}

// The real save dialog adds ".prj" to a name typed without it; the message names the project as
// the user typed it.
TEST(Projects, TheSaveMessageNamesTheProjectAsTyped) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    ShowStoreBytes(f, w, kStoreA);
    SetFileDialogResponder({});
    TypeIntoNextFileDialog(f.dir().file(QStringLiteral("week1")));
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Project has been saved to: ") + f.dir().file(QStringLiteral("week1")));
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("week1/Tickets.Txt"))), kStoreA);
    EXPECT_TRUE(QFileInfo(f.dir().file(QStringLiteral("week1.prj"))).isFile());
}

namespace {

// The work a load replaces, read from the files while no copy of the program runs.
struct Work {
    std::string settings, store, randomLines;
    QString filter;
    bool operator==(const Work&) const = default;
};
Work WorkOf(MainWindowFixture& f) {
    QString filter;
    {
        Connection db(QStringLiteral("test-work"));
        db.Open(f.dir().file(QStringLiteral("Data/Numbrella_data.mdb")));
        QSqlQuery query(db.Handle());
        query.exec(QStringLiteral("select Condition from Filters order by rowid limit 1"));
        filter = query.next() ? query.value(0).toString() : QStringLiteral("<no row>");
    }
    return {ReadBytes(f.dir().file(QStringLiteral("Test/Current_Set.ini"))), ReadBytes(StorePath(f)),
            ReadBytes(f.dir().file(QStringLiteral("randomlines.txt"))), filter};
}

std::ostream& operator<<(std::ostream& out, const Work& work) {
    return out << "settings " << work.settings.size() << " bytes, store " << work.store.size()
               << " bytes, lines " << work.randomLines << ", filter " << work.filter.toStdString();
}

} // namespace

namespace {

// The work before a load of plays/week1.prj by a copy of the program (the old project's on disk, the
// other work on view, as a start after the close leaves it) and after the copy has loaded it whole;
// restore() puts the files of the work before back. The main database lies in databaseFolder
// (relative to the program folder), reached through a link in Data when that is not Data.
struct LoadedByACopy {
    explicit LoadedByACopy(MainWindowFixture& f, const QString& databaseFolder = QStringLiteral("Data"))
        : f_(f) {
        SaveOldProject(f, ShowTestLottery(f, 49, 6));
        f.close();
        f.end();
        const QString database = QStringLiteral("Data/Numbrella_data.mdb");
        const QString real = databaseFolder + QStringLiteral("/Numbrella_data.mdb");
        if (real != database) {
            QDir().mkpath(f.dir().file(databaseFolder));
            EXPECT_TRUE(QFile::rename(f.dir().file(database), f.dir().file(real)));
            EXPECT_TRUE(QFile::link(f.dir().file(real), f.dir().file(database)));
        }
        RunACopy(f, {}, "running\n");
        for (const QString& file :
             {real, real + QStringLiteral("-wal"), QStringLiteral("Test/Current_Set.ini"),
              StorePath(f).mid(f.dir().path().size()), QStringLiteral("randomlines.txt")})
            saved_[file] = QFileInfo::exists(f.dir().file(file))
                               ? std::optional(ReadBytes(f.dir().file(file)))
                               : std::nullopt;
        shm_ = f.dir().file(real + QStringLiteral("-shm"));
        old = WorkOf(f);
        EXPECT_TRUE(
            RunACopy(f, {QStringLiteral("--load-project"), project(), QStringLiteral("none")}, "loaded\n")
                .contains("loaded\n"));
        RunACopy(f, {}, "running\n");
        loaded = WorkOf(f);
        EXPECT_EQ(loaded.filter, QStringLiteral("1-9"));
        EXPECT_NE(old.store, loaded.store);
    }
    QString project() const { return f_.dir().file(QStringLiteral("plays/week1.prj")); }
    void restore() const {
        QFile::remove(shm_);
        for (const auto& [file, bytes] : saved_)
            if (bytes)
                WriteBytes(f_.dir().file(file), *bytes);
            else
                QFile::remove(f_.dir().file(file));
    }

    Work old;
    Work loaded;

private:
    MainWindowFixture& f_;
    std::map<QString, std::optional<std::string>> saved_;
    QString shm_;
};

} // namespace

// Load Project killed at any moment: at its renames, inside its filters' transaction, at that
// transaction's commit, once it is synced. The next start leaves the old work whole or the project's
// whole, never the project's tickets, lines and settings beside the old filters. (Every step of a
// load's put-back, refused and killed, is in the settle table; here a few renames, spread from the
// first to one past the last.)
TEST(Projects, ALoadKilledAtAnyMomentLeavesTheOldWorkOrTheProjectsWhole) {
    MainWindowFixture f;
    const LoadedByACopy work(f);
    const Work& old = work.old;
    const Work& loaded = work.loaded;

    QStringList kills{QStringLiteral("row:1"), QStringLiteral("row:40"), QStringLiteral("record"),
                      QStringLiteral("commit"), QStringLiteral("synced")};
    int renames[2] = {0, 1}; // each kill point the sum of the two before it
    int killedOld = 0;
    int killedNew = 0;
    for (int at = 0; at < kills.size(); ++at) {
        const QString& kill = kills[at];
        work.restore();
        ASSERT_TRUE(WorkOf(f) == old) << kill.toStdString();
        const QByteArray output =
            RunACopy(f, {QStringLiteral("--load-project"), work.project(), kill}, "loaded\n");
        ASSERT_TRUE(output.contains("running\n")) << output.toStdString();
        const bool done = output.contains("loaded\n");
        EXPECT_TRUE(!done || kill.startsWith(QStringLiteral("rename:"))) << kill.toStdString();
        // Renames of the load, until one past its last.
        if (at == kills.size() - 1 && !done) {
            const int next = renames[0] + renames[1];
            renames[0] = renames[1];
            renames[1] = next;
            kills << QStringLiteral("rename:%1").arg(next);
        }
        RunACopy(f, {}, "running\n"); // the next start settles the load
        const Work now = WorkOf(f);
        if (now == old)
            ++killedOld;
        else if (now == loaded)
            ++killedNew;
        else
            ADD_FAILURE() << kill.toStdString() << ": a mixed working state: " << now;
        EXPECT_EQ(QDir(f.dir().file(QStringLiteral("Data"))).entryList({QStringLiteral("FileSet-*")}),
                  QStringList())
            << kill.toStdString();
        ASSERT_LT(kills.size(), 60);
    }
    EXPECT_GE(killedOld, 5);
    EXPECT_GE(killedNew, 1);
}

// The sync of a load's record fails (an I/O error on the database's log): the load says its filters
// were not loaded and puts the old files back, the record's absence made sure on disk first; when
// that fails too, it says the next start decides, and leaves its files to it. Either way the program
// then ends without closing its database, and the next start leaves the old work whole.
TEST(Projects, ALoadWhoseRecordCannotBeSyncedLeavesTheOldWorkAfterAnUncleanEnd) {
    MainWindowFixture f;
    const LoadedByACopy work(f);
    const struct {
        const char* refused;
        const char* said;
    } cases[] = {
        {"unsynced:1", "The filters have not been changed."},
        {"unsynced:2", "could not be loaded for certain"},
    };
    for (const auto& c : cases) {
        work.restore();
        ASSERT_TRUE(WorkOf(f) == work.old) << c.refused;
        const QByteArray output = RunACopy(
            f, {QStringLiteral("--load-project"), work.project(), QLatin1String(c.refused)}, "loaded\n");
        ASSERT_TRUE(output.contains("loaded\n")) << c.refused << ": " << output.toStdString();
        EXPECT_TRUE(output.contains(c.said)) << c.refused << ": " << output.toStdString();
        RunACopy(f, {}, "running\n");
        EXPECT_TRUE(WorkOf(f) == work.old) << c.refused << ": " << WorkOf(f);
        EXPECT_EQ(QDir(f.dir().file(QStringLiteral("Data"))).entryList({QStringLiteral("FileSet-*")}),
                  QStringList())
            << c.refused;
    }
}

// The same load whose record's absence cannot be made sure (it says the next start decides), then a
// plain Exit, which writes the working state and the random lines of the project the window shows:
// what it saves is taken into the load's journal, and the next start decides the load whole by the
// record it finds, as it said, saying nothing more: the project whole (its settings as the Exit
// wrote them from the project on screen) when the database holds its filters, and otherwise the
// work before the load, whole.
TEST(Projects, AnUnsureLoadFollowedByAnExitIsSettledWholeAtTheNextStart) {
    MainWindowFixture f;
    const LoadedByACopy work(f);
    const QByteArray output = RunACopy(f,
                                       {QStringLiteral("--load-project"), work.project(),
                                        QStringLiteral("unsynced:2"), QStringLiteral("--exit")},
                                       "closed\n");
    ASSERT_TRUE(output.contains("closed\n")) << output.toStdString();
    EXPECT_TRUE(output.contains("could not be loaded for certain")) << output.toStdString();
    EXPECT_EQ(QDir(f.dir().file(QStringLiteral("Data"))).entryList({QStringLiteral("FileSet-*")}).size(), 1);
    const QByteArray start = RunACopy(f, {}, "running\n");
    EXPECT_FALSE(start.contains("box")) << start.toStdString();
    const Work now = WorkOf(f);
    if (now.filter == work.loaded.filter) {
        EXPECT_EQ(now.store, work.loaded.store);
        EXPECT_EQ(now.randomLines, work.loaded.randomLines);
        EXPECT_NE(now.settings, work.old.settings);
    } else {
        EXPECT_TRUE(now == work.old) << now;
    }
    EXPECT_EQ(QDir(f.dir().file(QStringLiteral("Data"))).entryList({QStringLiteral("FileSet-*")}),
              QStringList());
}

// A load killed inside its filters' transaction, then a start whose put-back of the old work is
// refused (the rename of the old picks and settings back, an I/O error), also when tried again: the
// start says which files may be a mix, where the old ones lie and what to do, and ends without
// running on them, so that nothing the user would do on the mix (Clear All Tickets, Save Project,
// Exit) is undone without a word or saved into a project. The next start that can put them back
// does, saying nothing, and the old work is whole.
TEST(Projects, AStartThatCannotPutTheOldWorkBackSaysWhichFilesAndEnds) {
    MainWindowFixture f;
    const LoadedByACopy work(f);
    work.restore();
    ASSERT_TRUE(WorkOf(f) == work.old);
    const QByteArray killed =
        RunACopy(f, {QStringLiteral("--load-project"), work.project(), QStringLiteral("row:1")}, "loaded\n");
    ASSERT_TRUE(killed.contains("running\n")) << killed.toStdString();
    ASSERT_FALSE(killed.contains("loaded\n")) << killed.toStdString();
    const QString settings =
        QFileInfo(f.dir().file(QStringLiteral("Test/Current_Set.ini"))).canonicalFilePath();
    const QStringList journals = QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")});
    ASSERT_EQ(journals.size(), 1);
    const Work mixed = WorkOf(f);
    ASSERT_FALSE(mixed == work.old);

    const QByteArray refused =
        RunACopy(f,
                 {QStringLiteral("--refuse-rename"), settings, QStringLiteral("--save-project"),
                  f.dir().file(QStringLiteral("plays/week2.prj"))},
                 "running\n");
    EXPECT_FALSE(refused.contains("running\n")) << refused.toStdString();
    EXPECT_EQ(refused.count("box on top: "), 1) << refused.toStdString();
    EXPECT_TRUE(refused.contains("These files may be a mix of old and new ones:")) << refused.toStdString();
    EXPECT_TRUE(refused.contains(settings.toUtf8())) << refused.toStdString();
    EXPECT_TRUE(refused.contains(QByteArray("(") + strerror(EIO) + ")")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("The old files lie in:")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("It ends now.")) << refused.toStdString();
    EXPECT_TRUE(refused.contains("start the program again")) << refused.toStdString();
    EXPECT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("plays/week2.prj")))) << "no project of a mix";
    EXPECT_TRUE(WorkOf(f) == mixed) << WorkOf(f);
    EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), journals);

    const QByteArray start = RunACopy(f, {}, "running\n");
    ASSERT_TRUE(start.contains("running\n")) << start.toStdString();
    EXPECT_FALSE(start.contains("box")) << start.toStdString();
    EXPECT_TRUE(WorkOf(f) == work.old) << WorkOf(f);
    EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList());
}

// A load whose record could not be made sure waits for the next start with its journal; the same
// project loaded again in that run takes its files out of that journal once they are in place. That
// second load killed at each of its file calls (each rename and sync), then the next start: the
// old work whole or the project's, no journal left, and no scratch file left anywhere for good.
TEST(Projects, ALoadTakingItsFilesOutOfAWaitingJournalKilledAnywhereLeavesNoScratchFile) {
    MainWindowFixture f;
    const LoadedByACopy work(f);
    const QStringList folders{f.dir().path(), DataFolder(f), f.dir().file(QStringLiteral("Test")),
                              f.dir().file(QStringLiteral("plays")),
                              f.dir().file(QStringLiteral("plays/week1"))};
    int killed = 0;
    for (int call = 1;; ++call) {
        const std::string what = "killed at file call " + std::to_string(call);
        work.restore();
        const QByteArray output =
            RunACopy(f,
                     {QStringLiteral("--load-project"), work.project(), QStringLiteral("unsynced:2"),
                      QStringLiteral("--then-load"), QStringLiteral("call:%1").arg(call)},
                     "loaded again\n");
        ASSERT_TRUE(output.contains("could not be loaded for certain"))
            << what << ": " << output.toStdString();
        const bool done = output.contains("loaded again\n");
        const QByteArray start = RunACopy(f, {}, "running\n");
        EXPECT_TRUE(start.contains("running\n")) << what << ": " << start.toStdString();
        EXPECT_FALSE(start.contains("box")) << what << ": " << start.toStdString();
        const Work now = WorkOf(f);
        EXPECT_TRUE(now == work.old || now == work.loaded) << what << ": a mixed working state: " << now;
        EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList()) << what;
        EXPECT_EQ(ScratchFilesIn(folders), QStringList()) << what << ": left for good";
        if (done)
            break;
        ++killed;
        ASSERT_LT(call, 120);
    }
    EXPECT_GE(killed, 10);
}

// With the main database reached through a symbolic link, a killed load is settled at the next
// start as it is without one: by the record the database holds where the link leads. Nothing is
// said, nothing waits for a later start.
TEST(Projects, ALoadKilledWithTheMainDatabaseBehindALinkIsSettledAtTheNextStart) {
    MainWindowFixture f;
    const LoadedByACopy work(f, QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QFileInfo(f.dir().file(QStringLiteral("Data/Numbrella_data.mdb"))).isSymLink());
    const struct {
        const char* kill;
        bool loaded; // the next start keeps the project's work
    } cases[] = {
        {"rename:1", false}, {"rename:3", false}, {"record", false}, {"commit", false}, {"synced", true},
    };
    for (const auto& c : cases) {
        work.restore();
        ASSERT_TRUE(WorkOf(f) == work.old) << c.kill;
        const QByteArray output = RunACopy(
            f, {QStringLiteral("--load-project"), work.project(), QLatin1String(c.kill)}, "loaded\n");
        ASSERT_TRUE(output.contains("running\n")) << c.kill << ": " << output.toStdString();
        EXPECT_FALSE(output.contains("loaded\n")) << c.kill;
        const QByteArray start = RunACopy(f, {}, "running\n");
        EXPECT_FALSE(start.contains("box")) << c.kill << ": " << start.toStdString();
        EXPECT_TRUE(WorkOf(f) == (c.loaded ? work.loaded : work.old)) << c.kill << ": " << WorkOf(f);
        EXPECT_EQ(QDir(f.dir().file(QStringLiteral("Data"))).entryList({QStringLiteral("FileSet-*")}),
                  QStringList())
            << c.kill;
        EXPECT_TRUE(QFileInfo(f.dir().file(QStringLiteral("Data/Numbrella_data.mdb"))).isSymLink()) << c.kill;
    }
}

// A power cut at any moment of a load: the state after each of its syncs, with all it had not
// synced lost (the main database as its file and its log stood at their last syncs). The next start
// leaves the old work whole or the project's whole, never the project's tickets, lines and settings
// beside the old filters with the old files gone.
TEST(Projects, APowerCutAtAnyMomentOfALoadLeavesTheOldWorkOrTheProjectsWhole) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    w.SaveCurrentSettings();
    // What the load starts from is on disk.
    DataMod->daConnect.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const auto asWork = [](const Files& files) {
        return Work{files.settings, files.store, files.randomLines, files.filter};
    };
    const Work old = asWork(FilesOf(f));
    const QString database = f.dir().file(QStringLiteral("Data/Numbrella_data.mdb"));
    SyncedStates states({f.dir().path(), DataFolder(f), LotteryDir},
                        {database, database + QStringLiteral("-wal")});
    f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
    w.BtnOpen->click();
    states.Stop();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    ASSERT_EQ(f.messages().boxes()[0].icon, MsgIcon::Information) << f.messages().texts().toStdString();
    const Work loaded = asWork(FilesOf(f));
    ASSERT_EQ(loaded.filter, QStringLiteral("1-9"));
    ASSERT_NE(loaded.store, old.store);
    f.end();

    int cutOld = 0;
    int cutNew = 0;
    const QStringList watched{f.dir().path(), DataFolder(f), LotteryDir,
                              f.dir().file(QStringLiteral("plays")),
                              f.dir().file(QStringLiteral("plays/week1"))};
    for (std::size_t n = 0; n <= states.Syncs(); ++n) {
        states.Lay(n);
        const std::string notice = StartsFiles();
        EXPECT_EQ(ScratchFilesIn(watched), QStringList()) << "cut after sync " << n << ": left for good";
        const Work now = WorkOf(f);
        if (now == old)
            ++cutOld;
        else if (now == loaded)
            ++cutNew;
        else
            ADD_FAILURE() << "cut after sync " << n << " of " << states.Syncs()
                          << ": a mixed working state: " << now << "\n"
                          << notice;
        EXPECT_EQ(notice, "") << "cut after sync " << n;
        EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList())
            << "cut after sync " << n;
    }
    EXPECT_GE(cutOld, 1);
    EXPECT_GE(cutNew, 1);
}

// A power cut at any moment of a Save Project over an old project: the state after each of its
// syncs, with all it had not synced lost. The next start leaves the old project whole or the new one,
// and no scratch file of the save anywhere: each was named in the scratch-file list, on disk, before
// it was made, and its line went only once it was gone for good.
TEST(Projects, APowerCutAtAnyMomentOfASaveLeavesAWholeProjectAndNoScratchFile) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    w.SaveCurrentSettings();
    DataMod->daConnect.Exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    const QString plays = f.dir().file(QStringLiteral("plays/"));
    const auto old = FolderPicture(plays);
    const QString database = f.dir().file(QStringLiteral("Data/Numbrella_data.mdb"));
    const QStringList watched{f.dir().path(), DataFolder(f), LotteryDir, QDir::cleanPath(plays),
                              plays + QStringLiteral("week1")};
    SyncedStates states(watched, {database, database + QStringLiteral("-wal")});
    f.messages().queueFile(plays + QStringLiteral("week1"));
    w.BtnSave->click();
    states.Stop();
    ASSERT_EQ(f.messages().boxes().size(), 2u) << f.messages().texts().toStdString(); // overwrite?, saved
    ASSERT_EQ(f.messages().boxes()[1].icon, MsgIcon::Information) << f.messages().texts().toStdString();
    const auto fresh = FolderPicture(plays);
    ASSERT_NE(fresh, old);
    f.end();

    int cutOld = 0;
    int cutNew = 0;
    for (std::size_t n = 0; n <= states.Syncs(); ++n) {
        states.Lay(n);
        const std::string notice = StartsFiles();
        const auto now = FolderPicture(plays);
        if (now == old)
            ++cutOld;
        else if (now == fresh)
            ++cutNew;
        else
            ADD_FAILURE() << "cut after sync " << n << " of " << states.Syncs() << ": a mixed project\n"
                          << notice;
        EXPECT_EQ(notice, "") << "cut after sync " << n;
        EXPECT_EQ(ScratchFilesIn(watched), QStringList()) << "cut after sync " << n << ": left for good";
        EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList())
            << "cut after sync " << n;
    }
    EXPECT_GE(cutOld, 1);
    EXPECT_GE(cutNew, 1);
}

// A load whose old files could not all be put back (the rename that would put the old picks and
// settings back refused, when the project's own could not be renamed in, or after its filters could
// not be loaded) does not say that nothing was changed: it says which files may be a mix and where
// the old ones lie, and keeps its record, with which the next start puts the old work back.
TEST(Projects, ALoadWhoseOldFilesCannotBePutBackSaysWhereTheyLie) {
    const struct {
        const char* what;
        bool badFilters; // the settings' rename in succeeds, the filters fail, their put-back is refused
    } cases[] = {
        {"the settings' rename in refused, and their put-back", false},
        {"the filters refused, then the settings' put-back", true},
    };
    for (const auto& c : cases) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        SaveOldProject(f, w);
        const QString filters = f.dir().file(QStringLiteral("plays/week1/Filters_Data.mdb"));
        if (c.badFilters)
            WriteBytes(filters, "not a database");
        w.SaveCurrentSettings();
        const Files before = FilesOf(f);
        const Work oldWork{before.settings, before.store, before.randomLines, before.filter};
        const std::string settings =
            QFileInfo(LotteryDir + QStringLiteral("Current_Set.ini")).canonicalFilePath().toStdString();
        if (c.badFilters) {
            AfterRenameOnto("Current_Set.ini", [settings] { RefuseRenameOnto(settings, EIO); });
        } else {
            RefuseLinks(true); // the old file is moved aside, so that the refused rename leaves none
            RefuseRenameOnto(settings, EIO);
        }
        f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
        w.BtnOpen->click();
        AfterRenameOnto({}, nullptr);
        RefuseRenameOnto({}, 0);
        RefuseLinks(false);

        ASSERT_EQ(f.messages().boxes().size(), 1u) << c.what << ": " << f.messages().texts().toStdString();
        const QString text = f.messages().boxes()[0].text;
        EXPECT_TRUE(text.startsWith(
            c.badFilters
                ? QStringLiteral("The filter set \"%1\" cannot be loaded: ").arg(filters)
                : QStringLiteral("The project was not loaded: %1 could not be replaced (%2). The old "
                                 "files could not all be put back")
                      .arg(QString::fromStdString(settings), QString::fromLocal8Bit(strerror(EIO)))))
            << c.what << ": " << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("othing was changed"))) << c.what;
        EXPECT_TRUE(text.contains(QStringLiteral("These files may be a mix of old and new ones:")))
            << c.what << ": " << text.toStdString();
        const qsizetype old = text.indexOf(QStringLiteral("The old files lie in:\n"));
        EXPECT_GE(old, 0) << c.what << ": " << text.toStdString();
        EXPECT_GT(text.indexOf(QFileInfo(QString::fromStdString(settings)).absolutePath() +
                                   QStringLiteral("/.Current_Set.ini.tmp-"),
                               old),
                  old)
            << c.what << ": " << text.toStdString();
        const QStringList journals = QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")});
        EXPECT_EQ(journals.size(), 1) << c.what << ": kept for the next start";

        // The next start puts the old work back, and says nothing.
        f.end();
        EXPECT_EQ(SettleCutShortFileSets(), "") << c.what;
        EXPECT_EQ(WorkOf(f), oldWork) << c.what;
        EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList()) << c.what;
    }
}

// The tickets of a project are copied under the progress window, on a thread of their own: the
// window is up with its bar and its Abort while the copy is made, and goes with the command.
TEST(Projects, SaveAndLoadCopyTheTicketsUnderTheProgressWindow) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    const std::string tickets = StoreBytes(SampleTickets(3000));
    ShowStoreBytes(f, w, tickets);
    const QString plays = f.dir().file(QStringLiteral("plays/"));
    {
        HeldSync copy(".Tickets.Txt.tmp-", HeldSync::Then::GoOn);
        f.messages().queueFile(plays + QStringLiteral("week1"));
        w.BtnSave->click();
        EXPECT_TRUE(copy.SeenWithAbort());
    }
    EXPECT_TRUE(progresForm.isNull());
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(ReadBytes(plays + QStringLiteral("week1/Tickets.Txt")), tickets);

    ShowStoreBytes(f, w, kStoreB);
    f.messages().clear();
    {
        HeldSync copy(".Tickets.Txt.tmp-", HeldSync::Then::GoOn);
        f.messages().queueFile(plays + QStringLiteral("week1.prj"));
        w.BtnOpen->click();
        EXPECT_TRUE(copy.SeenWithAbort());
    }
    EXPECT_TRUE(progresForm.isNull());
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("Project has been open from: ") + plays + QStringLiteral("week1.prj"));
    EXPECT_EQ(ReadBytes(StorePath(f)), tickets);
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 3000 Tickets."));
}

// From the end of the copies until the loaded project is on view the program shows that it is
// busy: the wait cursor stands over the filters' commit (which syncs the main database's log) and
// the rebuilding of the window; the message that follows stands without it, the progress window
// gone.
TEST(Projects, ALoadShowsItIsBusyUntilTheProjectIsOnView) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    const auto busy = [] {
        return QGuiApplication::overrideCursor() != nullptr &&
               QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
    };
    int commits = 0;
    int busyCommits = 0;
    AtSync([&](const std::string& path) {
        if (path.ends_with("Numbrella_data.mdb-wal")) {
            ++commits;
            busyCommits += busy() ? 1 : 0;
        }
    });
    QStringList boxes;
    bool busyAtBox = true;
    bool progressAtBox = true;
    SetMessageResponder([&](const MessageRecord& box) {
        boxes << box.text;
        busyAtBox = QGuiApplication::overrideCursor() != nullptr;
        progressAtBox = !progresForm.isNull();
        return mrOk;
    });
    f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
    w.BtnOpen->click();
    AtSync(nullptr);
    ASSERT_EQ(boxes, QStringList{QStringLiteral("Project has been open from: ") +
                                 f.dir().file(QStringLiteral("plays/week1.prj"))});
    EXPECT_GE(commits, 1) << "the filters' transaction is synced when it commits";
    EXPECT_EQ(busyCommits, commits);
    EXPECT_FALSE(busyAtBox);
    EXPECT_FALSE(progressAtBox);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(FirstFilterCondition(), QStringLiteral("1-9"));
}

// Abort pressed while the tickets are copied gives the save up before anything is put in place:
// an old project stays byte for byte, a new one is not made, no file is left beside them, and one
// line says so (by then the scratch files have gone).
TEST(Projects, AnAbortedSaveLeavesTheOldProjectAndNoScratchFile) {
    const std::map<QString, QString> said{
        {QStringLiteral("week1"), QStringLiteral("The files of the project have been left as they were.")},
        {QStringLiteral("week2"), QStringLiteral("No project was made.")}};
    for (const char* name : {"week1", "week2"}) {
        MainWindowFixture f;
        TfrmMaim& w = ShowTestLottery(f, 49, 6);
        SaveOldProject(f, w);
        ShowStoreBytes(f, w, StoreBytes(SampleTickets(3000)));
        const QString plays = f.dir().file(QStringLiteral("plays/"));
        const auto before = FolderPicture(plays);
        QStringList texts;
        auto atLastBox = before;
        SetMessageResponder([&](const MessageRecord& box) {
            texts << box.text;
            atLastBox = FolderPicture(plays);
            return mrYes; // replace week1
        });
        {
            HeldSync copy(".Tickets.Txt.tmp-", HeldSync::Then::Abort);
            f.messages().queueFile(plays + QLatin1String(name));
            w.BtnSave->click();
            EXPECT_TRUE(copy.SeenWithAbort()) << name;
        }
        EXPECT_TRUE(progresForm.isNull());
        EXPECT_TRUE(FolderPicture(plays) == before) << name;
        EXPECT_TRUE(atLastBox == before) << name;
        const QString given = plays + QLatin1String(name);
        QStringList expected{QStringLiteral("The project was not saved to %1 (Abort). ").arg(given) +
                             said.at(QLatin1String(name))};
        if (given.endsWith(QLatin1String("week1")))
            expected.prepend(QStringLiteral("File already exists, overwrite？"));
        EXPECT_EQ(texts, expected) << name;
        EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Data/ScratchFiles.txt"))), "") << name;
    }
}

// The tickets are copied in blocks: an Abort pressed between two of them stops the copy there (no
// block after it is written) and gives the save up, the old project byte for byte, no scratch file
// left and none listed.
TEST(Projects, AnAbortBetweenBlocksOfTheTicketsCopyLeavesTheOldProject) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    ShowStoreBytes(f, w, StoreBytes(SampleTickets(1600000)));
    ASSERT_GT(QFileInfo(StorePath(f)).size(), 2 * (8 << 20)) << "three blocks at least";
    const QString plays = f.dir().file(QStringLiteral("plays/"));
    const auto before = FolderPicture(plays);
    // The writer hands each block to the file in slices of 128 KB: the second slice waits until Abort
    // has been pressed, and the copy stops at the end of that first block.
    constexpr int kSlicesPerBlock = (8 << 20) / (128 << 10);
    std::promise<void> pressed;
    std::shared_future<void> abortPressed = pressed.get_future().share();
    std::atomic<int> blocks = 0;
    AtFileCall(".Tickets.Txt.tmp-", [&blocks, abortPressed] {
        if (++blocks == 2)
            abortPressed.wait_for(std::chrono::minutes(1));
    });
    bool clicked = false;
    QTimer abort;
    abort.setInterval(0);
    QObject::connect(&abort, &QTimer::timeout, [&] {
        if (!clicked && blocks >= 2 && !progresForm.isNull() && progresForm->BtnAbort->isEnabled()) {
            clicked = true;
            progresForm->BtnAbort->click();
            pressed.set_value();
        }
    });
    abort.start();
    QStringList texts;
    SetMessageResponder([&](const MessageRecord& box) {
        texts << box.text;
        return mrYes; // replace week1
    });
    f.messages().queueFile(plays + QStringLiteral("week1"));
    w.BtnSave->click();
    abort.stop();
    AtFileCall("", nullptr);
    if (!clicked)
        pressed.set_value();

    EXPECT_TRUE(clicked);
    EXPECT_LE(blocks, kSlicesPerBlock) << "no block written after the Abort";
    EXPECT_EQ(texts, QStringList({QStringLiteral("File already exists, overwrite？"),
                                  QStringLiteral("The project was not saved to %1 (Abort). The files of the "
                                                 "project have been left as they were.")
                                      .arg(plays + QStringLiteral("week1"))}));
    EXPECT_TRUE(FolderPicture(plays) == before);
    EXPECT_EQ(ReadBytes(f.dir().file(QStringLiteral("Data/ScratchFiles.txt"))), "");
    EXPECT_EQ(QDir(DataFolder(f)).entryList({QStringLiteral("FileSet-*")}), QStringList());
}

// Abort pressed while the project's tickets are copied gives the load up with nothing replaced.
TEST(Projects, AnAbortedLoadChangesNothing) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    SaveOldProject(f, w);
    WriteBytes(f.dir().file(QStringLiteral("plays/week1/Tickets.Txt")), StoreBytes(SampleTickets(3000)));
    w.SaveCurrentSettings();
    const Files before = FilesOf(f);
    const auto programFolder = FolderPicture(f.dir().path());
    const QString picks = w.RzEditSel->text();
    {
        HeldSync copy(".Tickets.Txt.tmp-", HeldSync::Then::Abort);
        f.messages().queueFile(f.dir().file(QStringLiteral("plays/week1.prj")));
        w.BtnOpen->click();
        EXPECT_TRUE(copy.SeenWithAbort());
    }
    EXPECT_TRUE(progresForm.isNull());
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(f.messages().boxes()[0].text,
              QStringLiteral("The project %1 was not loaded (Abort). The tickets, picks, filters and random "
                             "lines in use have been left as they were.")
                  .arg(f.dir().file(QStringLiteral("plays/week1.prj"))));
    EXPECT_TRUE(FilesOf(f) == before);
    EXPECT_TRUE(FolderPicture(f.dir().path()) == programFolder) << "no file replaced, none left beside";
    EXPECT_EQ(w.RzEditSel->text(), picks);
    EXPECT_EQ(w.LabelTotal->text(), QStringLiteral("Total: 150 Tickets."));
}

// Save Project writes the lottery's working state first: with the lottery folder's disk full it
// says so, and that the project was not saved; a new project is not made.
TEST(Projects, ASaveWithTheLotteryFolderFullSaysTheProjectWasNotSaved) {
    MainWindowFixture f;
    TfrmMaim& w = ShowTestLottery(f, 49, 6);
    const QString lottery = QDir::cleanPath(LotteryDir);
    SmallDisk disk(lottery, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    disk.Fill();
    const QString settings = ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini")).c_str();
    Pick(w, {3, 9, 17});
    f.messages().queueFile(f.dir().file(QStringLiteral("week1")));
    w.BtnSave->click();
    ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
    EXPECT_EQ(
        f.messages().boxes()[0].text,
        QStringLiteral("The disk that holds %1 is full: the picks and settings of Test could not be saved. "
                       "The project was not saved. Make room on that disk, then try again.")
            .arg(lottery));
    EXPECT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("week1.prj"))));
    EXPECT_FALSE(QFileInfo::exists(f.dir().file(QStringLiteral("week1"))));
    EXPECT_EQ(QString::fromStdString(ReadBytes(LotteryDir + QStringLiteral("Current_Set.ini"))), settings);
}
