// The copy of a tickets file beside the event loop: Abort pressed while a block is copied stops the
// copy after that block.
#include "tickets/TicketsCopyBeside.h"

#include "common/JobProgress.h"
#include "common/TprogresForm.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "support/FileCalls.h"
#include "support/TestProgramDir.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

TEST(TicketsCopyBeside, AnAbortBetweenBlocksStopsTheCopyAfterTheBlockAtWork) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("Tickets.Txt"));
    const std::size_t block = std::size_t(8) << 20; // the copy's block
    WriteBytes(source, std::string(5 * block + 10, 't'));
    const std::string target = dir.filePath(QStringLiteral("week1.Tck")).toStdString();

    QWidget owner;
    owner.show();
    JobProgress progress(
        &owner, TicketsCopyItems(source), [](int) {}, JobProgress::Abort::Offered);
    // The writer hands a block to the file in slices of 128 KB: the first slice waits until the
    // window's Abort has been pressed.
    std::atomic<int> writes = 0;
    AtFileCall(".week1.Tck.tmp-", [&writes, &progress] {
        ++writes;
        for (int i = 0; i < 3000 && !progress.Aborted(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    });
    QTimer press;
    QObject::connect(&press, &QTimer::timeout, [&writes] {
        if (writes > 0 && !progresForm.isNull() && progresForm->BtnAbort->isEnabled())
            progresForm->BtnAbort->click();
    });
    press.start(5);
    bool copied = true;
    {
        SafeFileWriter out(target);
        copied = CopyTicketsBeside(progress, source, out);
        EXPECT_EQ(out.bytesWritten(), block) << "the copy stopped after its first block";
    }
    press.stop();
    AtFileCall("", nullptr);
    EXPECT_TRUE(progress.Aborted());
    EXPECT_FALSE(copied);
    EXPECT_EQ(writes, int(block / (128 << 10))) << "no block was written after the Abort";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Tickets.Txt")});
}
