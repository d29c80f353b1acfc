// Lottery_Set.ini written by hand with a lottery name or a drawings file name that would lead out of
// the program's folders: the start says so once, and neither the start nor the close writes anything
// outside the program folder, or into the program's own folders and files.
#include "support/MainWindowFixture.h"
#include "support/UnseenCharacterNames.h"

#include "data/LotteryState.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

void WriteLotterySet(MainWindowFixture& f, const std::string& name, const std::string& file) {
    WriteBytes(f.dir().file(QStringLiteral("Lottery_Set.ini")),
               "[PlayLottery]\r\nLotteryName=" + name +
                   "\r\nFrom=49\r\nMatch=6\r\nBouns=0\r\nLotteryFile=" + file + "\r\n");
}

// Every entry under the folder by its relative path, with the bytes of each file but the databases
// (which the program opens as it starts), the program's own files of every start left out.
std::map<QString, std::string> Tree(const QString& folder) {
    std::map<QString, std::string> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // A database's journal, there while it is open, and the list of scratch files that every start
        // lays out.
        if (path.contains(QLatin1String(".mdb-")) || path.endsWith(QLatin1String("/Data/ScratchFiles.txt")))
            continue;
        tree[QDir(folder).relativeFilePath(path)] =
            it.fileInfo().isFile() && !path.endsWith(QLatin1String(".mdb")) ? ReadBytes(path)
                                                                            : std::string("(entry)");
    }
    return tree;
}

// Closes a dialog that opened though it should not, so that the test fails rather than waits.
class NoDialog {
public:
    NoDialog() {
        timer_.setInterval(50);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a dialog opened: " << modal->objectName().toStdString();
                modal->close();
            }
        });
        timer_.start();
    }

private:
    QTimer timer_;
};

} // namespace

// Names the lottery dialog refuses, and the names of the program's own folders: no lottery is loaded,
// the user is told so once at the start, and the picks of the session are not written anywhere.
TEST(LotteryNamesAtStart, ANameThatIsNoLotterysIsNoLotteryAndNothingIsWrittenForIt) {
    const std::string tooLong(300, 'L');
    for (const std::string& name :
         {std::string("."), std::string(".."), std::string("../esc1"), std::string("../../esc2"),
          std::string("Data"), std::string(" drawings "), std::string("Formula"),
          std::string("Current_Set.ini"), std::string("a/b"), std::string("a\\b"), std::string("Lotto\x01"),
          std::string("ballcaster"), std::string("TMP_DRAWINGS.TXT"), tooLong}) {
        SCOPED_TRACE("name \"" + name + "\"");
        MainWindowFixture f(true, 2);
        WriteLotterySet(f, name, "Test.Txt");
        const std::map<QString, std::string> before = Tree(f.dir().outside());

        TfrmMaim& w = f.show();
        EXPECT_FALSE(LotteryLoaded());
        EXPECT_EQ(LotteryDir, QString());
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        const MessageRecord& told = f.messages().boxes()[0];
        EXPECT_EQ(told.icon, MsgIcon::Warning);
        EXPECT_TRUE(
            told.text.contains(QStringLiteral("no lottery is loaded: the picks and settings of this session "
                                              "will not be kept")))
            << told.text.toStdString();
        w.RzButton[6]->click();
        f.close();

        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(f.messages().boxes().size(), 1u) << "told once: " << f.messages().texts().toStdString();
        EXPECT_EQ(Tree(f.dir().outside()), before);
    }
}

// The program's own file and Load Drawings' scratch file, in any case, and names with a character that is
// not shown: one notice at the start, which quotes the name with the character written out and says
// why; nothing is written at the start nor at the close.
TEST(LotteryNamesAtStart, TheNoticeSaysWhyANameIsNoLotterysAndShowsWhatIsNotSeen) {
    struct Case {
        std::string name;
        QString shown; // the label's name and the notice's quote
        QString why;
    };
    std::vector<Case> cases = {
        {"ballcaster", "\"ballcaster\"",
         "Lottery Name can't be \"ballcaster\": the program keeps its own file of that name in its folder!"},
        {"BallCaster", "\"BallCaster\"",
         "Lottery Name can't be \"ballcaster\": the program keeps its own file of that name in its folder!"},
        {"tmp_drawings.Txt", "\"tmp_drawings.Txt\"",
         "Lottery Name can't be \"tmp_drawings.Txt\": the program keeps its own file of that name in its "
         "folder!"},
        {"Tmp_Drawings.TXT", "\"Tmp_Drawings.TXT\"",
         "Lottery Name can't be \"tmp_drawings.Txt\": the program keeps its own file of that name in its "
         "folder!"},
    };
    for (const UnseenCharacterName& unseen : UnseenCharacterNames())
        cases.push_back({unseen.name.toStdString(), unseen.quoted, unseen.refusal});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        MainWindowFixture f(true, 2);
        WriteLotterySet(f, c.name, "Test.Txt");
        const std::map<QString, std::string> before = Tree(f.dir().outside());

        TfrmMaim& w = f.show();
        EXPECT_FALSE(LotteryLoaded());
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        EXPECT_EQ(
            f.messages().boxes()[0].text,
            QStringLiteral("Lottery_Set.ini names the lottery %1, which cannot be the name of a lottery's "
                           "folder in the program's folder, so no lottery is loaded: the picks and settings "
                           "of this session will not be kept. %2 Choose a lottery (\"Lottery\" on the tool "
                           "bar) to mend it.")
                .arg(c.shown, c.why));
        EXPECT_EQ(w.LabelLotteryName->text(), QStringLiteral("Lottery  Name: ") + c.shown);
        f.close();
        EXPECT_EQ(f.messages().boxes().size(), 1u) << "told once: " << f.messages().texts().toStdString();
        EXPECT_EQ(Tree(f.dir().outside()), before);
    }
}

// A lottery whose folder is a link: one that leads out of the program folder, into the program's own
// folders or nowhere loads no lottery, is said once with advice that keeps the files, and nothing is
// written anywhere, at the start nor at the close; one that leads to a folder inside is the lottery's
// folder, its files written there.
TEST(LotteryNamesAtStart, ALotteryFolderIsJudgedByWhereItReallyLies) {
    const struct {
        const char* target; // "@": under the folder that holds the program folder
        bool loaded;
        const char* words;
    } cases[] = {
        {"@elsewhere", false, "which lies outside the program's folder"},
        {"..", false, "which lies outside the program's folder"},
        {"Data", false, "which is no lottery's folder"},
        {"@gone", false, "which is not there"},
        {"Lotto Home", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        MainWindowFixture f(true, 2);
        WriteLotterySet(f, "Linked", "Test.Txt");
        WriteBytes(f.dir().outside() + QStringLiteral("elsewhere/Current_Set.ini"),
                   "[LotteryParam]\r\nkept=1\r\n");
        ASSERT_TRUE(QDir().mkpath(f.dir().file(QStringLiteral("Lotto Home"))));
        const QString target = c.target[0] == '@' ? f.dir().outside() + QString::fromLatin1(c.target + 1)
                                                  : QString::fromLatin1(c.target);
        ASSERT_TRUE(QFile::link(target, f.dir().file(QStringLiteral("Linked"))));
        const std::map<QString, std::string> before = Tree(f.dir().outside());

        TfrmMaim& w = f.show();
        EXPECT_EQ(LotteryLoaded(), c.loaded);
        if (c.loaded) {
            EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();
            EXPECT_EQ(LotteryDir, f.dir().file(QStringLiteral("Linked/")));
        } else {
            ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
            const QString told = f.messages().boxes()[0].text;
            EXPECT_TRUE(
                told.startsWith(QStringLiteral("The folder \"%1\" of the lottery \"Linked\" is a link to ")
                                    .arg(f.dir().file(QStringLiteral("Linked")))))
                << told.toStdString();
            EXPECT_TRUE(told.contains(QString::fromLatin1(c.words))) << told.toStdString();
            EXPECT_TRUE(
                told.contains(QStringLiteral("Until then no lottery is loaded: the picks and settings of "
                                             "this session will not be kept.")))
                << told.toStdString();
        }
        w.RzButton[6]->click();
        f.close();
        EXPECT_EQ(f.messages().boxes().size(), c.loaded ? 0u : 1u) << f.messages().texts().toStdString();
        std::map<QString, std::string> after = Tree(f.dir().outside());
        if (c.loaded) {
            // The lottery's files are in the folder the link leads to.
            EXPECT_TRUE(after.count(QStringLiteral("a/b/Lotto Home/Current_Set.ini")));
            std::erase_if(after, [](const auto& entry) {
                return entry.first.startsWith(QLatin1String("a/b/Lotto Home/"));
            });
        }
        EXPECT_EQ(after, before);
    }
}

// A drawings file named outside the Drawings folder is no drawings file: nothing is read from it, and
// neither Edit Drawings nor Drawings Update opens to write it.
TEST(LotteryNamesAtStart, ADrawingsFileOutsideTheDrawingsFolderIsNoDrawingsFile) {
    for (const char* file : {"../../../drw.Txt", "../Data/Tickets.Txt", "..", ".", "", "a\\b.Txt"}) {
        SCOPED_TRACE(std::string("file \"") + file + "\"");
        MainWindowFixture f(true, 2);
        WriteLotterySet(f, "Test", file);
        WriteBytes(f.dir().outside() + QStringLiteral("drw.Txt"), "1/3/2012 01 05 17 23 44 48\r\n");
        WriteBytes(f.dir().file(QStringLiteral("Data/Tickets.Txt")), "010203040506\r\n");
        const std::map<QString, std::string> before = Tree(f.dir().outside());

        TfrmMaim& w = f.show();
        EXPECT_TRUE(LotteryLoaded());
        EXPECT_EQ(DrawingsFilePath, QString());
        EXPECT_EQ(w.ComboDrawndata->count(), 0);
        ASSERT_EQ(f.messages().boxes().size(), 1u) << f.messages().texts().toStdString();
        EXPECT_TRUE(f.messages().boxes()[0].text.contains(
            QStringLiteral("drawings file \"%1\", which is not the name of a file in the Drawings folder")
                .arg(QString::fromLatin1(file))))
            << f.messages().texts().toStdString();

        {
            const NoDialog guard;
            for (const char* command : {"EditDraings", "DrawingsUpdate1"}) {
                f.messages().clear();
                w.MenuItem(QString::fromLatin1(command))->trigger();
                QApplication::processEvents();
                ASSERT_EQ(f.messages().boxes().size(), 1u) << command;
                EXPECT_TRUE(f.messages().boxes()[0].text.startsWith(
                    QStringLiteral("The lottery \"Test\" has no drawings file")))
                    << f.messages().texts().toStdString();
            }
        }
        f.messages().clear();
        f.close();
        EXPECT_TRUE(f.messages().boxes().empty()) << f.messages().texts().toStdString();

        // The lottery's own folder is made in the program folder; nothing else changes.
        std::map<QString, std::string> after = Tree(f.dir().outside());
        std::erase_if(after,
                      [](const auto& entry) { return entry.first.startsWith(QLatin1String("a/b/Test")); });
        EXPECT_EQ(after, before);
    }
}
