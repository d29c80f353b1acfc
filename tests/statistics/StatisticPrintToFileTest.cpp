// The statistics print preview's Print, by keys, to a PDF file: the file is put in place only
// whole, a full disk keeps the older file and is said, a name that is not a regular file is refused.
#include "statistics/StatisticPrint.h"

#include "common/PreviewPrinting.h"
#include "support/MessageLog.h"
#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>
#include <sys/stat.h>

namespace {

// Sixty rows whose day is d % 28 + 1: d = 27 gives 28, d = 28 gives 1 and d = 60 gives 5. The days
// therefore repeat, and only the last column, 101 to 160, tells one row from another.
GridPrintJob SmallJob() {
    GridPrintJob job;
    job.header = QStringLiteral("Ballcaster XP 2012 - Statistics Report");
    job.title = QStringLiteral("Lotto 649: Sum Analysis Report");
    job.grid.titles << QStringLiteral("Date") << QStringLiteral("Numbers") << QStringLiteral("Sum");
    for (int d = 1; d <= 60; ++d)
        job.grid.rows << QStringList{QStringLiteral("1/%1/2024").arg(d % 28 + 1),
                                     QStringLiteral("03 11 17 25 38 42"), QString::number(100 + d)};
    return job;
}

// It starts like a PDF but has no end mark, so no whole new print can equal it: a comparison of
// the bytes shows whether the older file was replaced.
const std::string kOlder = "%PDF-1.4 an older print\n";

TEST(StatisticPrintToFile, CtrlPPrintsToTheChosenFileWholeOrKeepsTheOlderOneOnAFullDisk) {
    // The two cases with room come first, since a disk that cannot be mounted skips the rest of
    // the test from inside the loop.
    const struct {
        bool full;  // the file's disk has no room left
        bool older; // a file of that name is there before
    } cases[] = {{false, false}, {false, true}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "full " << c.full << ", older " << c.older);
        // A new folder for each case, so nothing from an earlier print is counted. It is declared
        // before the disk, so it is destroyed after it.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("Disk"));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString pdf = folder + QStringLiteral("/out.pdf");
        // The older file has to be written before the disk is filled; afterwards there would be no
        // room for it.
        if (c.older)
            WriteBytes(pdf, kOlder);
        std::optional<SmallDisk> disk;
        if (c.full) {
            disk.emplace(folder, 256);
            if (!disk->mounted())
                GTEST_SKIP() << "mounting a small disk needs root";
            disk->Fill();
        }
        // One log for each case, so the counts of messages below concern this print alone.
        MessageLog log;
        QWidget owner;
        owner.show();
        PreviewPrint outcome;
        // The answers to the dialogs are set up before the preview opens, because the outcome is
        // read as soon as PreviewGridPrint returns.
        PrintFromNextPreview(pdf, outcome);
        PreviewGridPrint(SmallJob(), &owner);
        EXPECT_TRUE(outcome.dialogShown);
        EXPECT_FALSE(outcome.dialogKept);
        // Hidden files are listed too, so a scratch file whose name starts with a dot would be
        // seen.
        QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        if (!c.full) {
            EXPECT_TRUE(outcome.previewClosed) << "the preview closes once printed";
            EXPECT_EQ(log.texts(), QString());
            const std::string bytes = ReadBytes(pdf);
            // rfind with start 0 can match only at the first byte, so this says that the file
            // begins with the mark.
            EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
            // The end mark must start within the last eight bytes, which leaves room for a line
            // end after its five. For a file shorter than eight bytes the unsigned start wraps to
            // a huge number, nothing is found and the check fails as well.
            EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos) << "the file is whole";
            EXPECT_EQ(files, QStringList{QStringLiteral("out.pdf")}) << "no scratch file left";
            continue;
        }
        EXPECT_FALSE(outcome.previewClosed) << "the preview stays for another try";
        // The one box is asserted first: the text compared next is that of the whole log, which
        // would hold more than this message if there were several boxes.
        ASSERT_EQ(log.boxes().size(), 1u) << log.texts().toStdString();
        // Both texts go in through a single arg call, so a percent sign in the folder's path is
        // not taken for a place to fill.
        EXPECT_EQ(
            log.texts(),
            QStringLiteral("The disk that holds %1 is full: the print to \"out.pdf\" could not be saved. %2 "
                           "Make room on that disk, then try again.")
                .arg(folder, c.older ? QStringLiteral("The older file \"out.pdf\" was left as it was.")
                                     : QStringLiteral("No file was made.")));
        // The name .fill is not the print's, so it is taken out before the list is compared; what
        // is left over must come from the print.
        files.removeAll(QStringLiteral(".fill"));
        if (c.older) {
            EXPECT_EQ(ReadBytes(pdf), kOlder);
            EXPECT_EQ(files, QStringList{QStringLiteral("out.pdf")}) << "no scratch file left";
        } else {
            // Opening the chosen name for writing would already make an empty file, so the list
            // must be empty, not just free of a finished PDF.
            EXPECT_EQ(files, QStringList()) << "no file, empty or scratch, is left";
        }
    }
}

// A FIFO (or a folder) given as the PDF file is refused in the print dialog, which the dialog itself
// would open and wait on for good: the user is told and may choose another name; nothing is
// written.
TEST(StatisticPrintToFile, ANameThatIsNotARegularFileIsRefusedWithoutWaiting) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fifo = dir.filePath(QStringLiteral("pipe.pdf"));
    // The pipe has no reader or writer in this test, so a plain open of it for writing would wait
    // without end.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString folder = dir.filePath(QStringLiteral("folder.pdf"));
    ASSERT_TRUE(QDir().mkpath(folder));
    // Both names stay in the same folder through both passes, so the listing at the end shows what
    // either print left behind.
    for (const QString& name : {fifo, folder}) {
        MessageLog log;
        QWidget owner;
        owner.show();
        PreviewPrint outcome;
        PrintFromNextPreview(name, outcome);
        PreviewGridPrint(SmallJob(), &owner);
        EXPECT_TRUE(outcome.dialogKept) << "the dialog stays open for another name";
        ASSERT_EQ(log.boxes().size(), 1u) << log.texts().toStdString();
        EXPECT_EQ(log.boxes()[0].text,
                  QStringLiteral("%1 is %2, not a file: the print to \"%3\" could not be saved. It was left "
                                 "as it is.")
                      .arg(name,
                           name == folder ? QStringLiteral("a folder") : QStringLiteral("a pipe or a device"),
                           QFileInfo(name).fileName()));
        EXPECT_EQ(log.boxes()[0].icon, MsgIcon::Error);
    }
    // stat asks for the kind of file without opening it, so this check cannot wait on the pipe
    // itself.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    // QDir::System is needed here: on Unix, Qt lists a FIFO only with that filter, and without it
    // pipe.pdf would be absent from the list.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList({QStringLiteral("folder.pdf"), QStringLiteral("pipe.pdf")}));
}

// The preview's Print is reached by Tab and pressed by Space, as well as by Ctrl+P.
TEST(StatisticPrintToFile, TabReachesPrintAndSpacePressesIt) {
    QWidget owner;
    owner.show();
    // Both flags are set from inside the modal windows and checked after the preview is gone. A
    // preview or print dialog that never opens leaves its flag false, which fails the test.
    bool reached = false;
    bool asked = false;
    WhenModal(
        [&](QWidget* preview) {
            ActivatePreview(preview);
            auto* print = Child<QToolButton>(preview, "PrintButton");
            ASSERT_NE(print, nullptr);
            // Sixty steps bound the walk, as Tab goes round and would never end if the button
            // could not take the focus. The loop stops on the button itself, so the key pressed
            // next goes to it.
            for (int i = 0; i < 60 && !reached; ++i)
                reached = TabFromFocus(true) == print;
            if (reached) {
                // Set up before the key is pressed, since the press is what opens the print dialog
                // and the dialog then waits for an answer.
                WhenModal(
                    [&](QWidget* dialog) {
                        // The cast gives null for any other kind of dialog, so a message box in
                        // its place leaves the flag false. Rejecting the dialog ends it with
                        // nothing printed.
                        asked = qobject_cast<QPrintDialog*>(dialog) != nullptr;
                        qobject_cast<QDialog*>(dialog)->reject();
                    },
                    "the print dialog");
                PressOnFocus(Qt::Key_Space);
            }
            // Closed whether or not the button was reached, so that the modal preview ends and
            // PreviewGridPrint can return.
            preview->close();
        },
        "the print preview");
    PreviewGridPrint(SmallJob(), &owner);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(asked);
}

} // namespace
