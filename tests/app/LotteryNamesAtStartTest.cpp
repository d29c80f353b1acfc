// Lottery_Set.ini written by hand with a lottery name or a drawings file name that would lead out of
// the program's folders: the start says so once, and neither the start nor the close writes anything
// outside the program folder, or into the program's own folders and files.
#include "support/MainWindowFixture.h"

#include "data/LotteryState.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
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
          tooLong}) {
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
