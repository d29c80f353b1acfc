// Files are opened for reading only when they are regular files, and never wait on the way: a FIFO
// put in the place of a history, a settings file or a project would otherwise hold the program
// for good, waiting for a writer that never comes.
#include "support/TestProgramDir.h"

#include "platform/IniFile.h"
#include "platform/MappedFile.h"
#include "platform/RegularFile.h"
#include "platform/TextLines.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ends the test process (a failure) should a call wait for good.
class NoWaitingForGood {
public:
    NoWaitingForGood() { ::alarm(20); }
    ~NoWaitingForGood() { ::alarm(0); }
};

} // namespace

TEST(RegularFile, OnlyARegularFileIsOpenedAndNothingWaits) {
    TestProgramDir dir(false);
    const QString file = dir.file(QStringLiteral("history.txt"));
    WriteBytes(file, "1 2 3\r\n");
    const QString fifo = dir.file(QStringLiteral("fifo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFile = dir.file(QStringLiteral("link.txt"));
    const QString linkToFifo = dir.file(QStringLiteral("fifo-link.txt"));
    ASSERT_TRUE(QFile::link(file, linkToFile));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    const struct {
        const char* name;
        QString path;
        int error; // 0: opened
    } cases[] = {
        {"a regular file", file, 0},
        {"a link to one", linkToFile, 0},
        {"a FIFO", fifo, EINVAL},
        {"a link to a FIFO", linkToFifo, EINVAL},
        {"a folder", dir.path(), EISDIR},
        {"a device", QStringLiteral("/dev/zero"), EINVAL},
        {"nothing there", dir.file(QStringLiteral("gone.txt")), ENOENT},
    };
    NoWaitingForGood watch;
    for (const auto& c : cases) {
        QFile opened;
        errno = 0;
        const bool open = OpenRegularFileForReading(opened, c.path);
        EXPECT_EQ(open, c.error == 0) << c.name;
        if (open)
            EXPECT_EQ(opened.readAll(), QByteArray("1 2 3\r\n")) << c.name;
        else
            EXPECT_EQ(errno, c.error) << c.name;
    }
    // The readers built on it: a FIFO reads as no file.
    bool read = true;
    EXPECT_TRUE(ReadTextLines(fifo, &read).isEmpty());
    EXPECT_FALSE(read);
    MappedFile mapped;
    EXPECT_FALSE(mapped.open(QFile::encodeName(fifo).toStdString()));
    IniFile ini(fifo);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Set"), QStringLiteral("Key"), QStringLiteral("none")),
              QStringLiteral("none"));
}
