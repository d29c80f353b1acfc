#include "common/JobProgress.h"
#include "common/TprogresForm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

// Waits on the work's thread, at most a minute, until `until` holds.
template <class Until> void WaitFor(const Until& until) {
    for (int i = 0; i < 6000 && !until(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void PressEscape() {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(progresForm, &press);
}

// The work runs on a thread of its own while the window handles its events: each step it reaches
// is on the bar before it goes on, and its result comes back.
TEST(JobProgress, TheBarFollowsTheWorkOfItsOwnThread) {
    const std::thread::id main = std::this_thread::get_id();
    std::atomic<int> shown = -1;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&shown] {
        if (!progresForm.isNull() && progresForm->isVisible())
            shown = progresForm->ProgressBar->value();
    });
    timer.start();
    bool result = false;
    {
        JobProgress progress(nullptr, 3, nullptr);
        result = progress.RunBeside([&] {
            EXPECT_NE(std::this_thread::get_id(), main);
            for (int step = 1; step <= 3; ++step) {
                EXPECT_TRUE(progress.Reached(step));
                WaitFor([&] { return shown == step; });
                EXPECT_EQ(shown, step);
            }
            return true;
        });
    }
    timer.stop();
    EXPECT_TRUE(result);
    EXPECT_TRUE(progresForm.isNull());
}

TEST(JobProgress, WhatTheWorkRaisesPassesOnAndTheWindowGoes) {
    try {
        JobProgress progress(nullptr, 1, nullptr);
        progress.RunBeside([]() -> bool { throw std::runtime_error("Cannot read file: x"); });
        ADD_FAILURE() << "nothing raised";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot read file: x");
    }
    EXPECT_TRUE(progresForm.isNull());
}

// Abort, by the button or Escape, tells the work to stop at its next step; once Abort has been
// withdrawn, neither is there to press and the job goes on to its end.
TEST(JobProgress, AbortStopsTheWorkUntilItIsWithdrawn) {
    const struct {
        const char* what;
        bool escape;
        bool withdrawn;
    } cases[] = {
        {"Abort", false, false},
        {"Escape", true, false},
        {"Escape after the withdrawal", true, true},
    };
    for (const auto& c : cases) {
        JobProgress progress(nullptr, 10, nullptr, JobProgress::Abort::Offered);
        ASSERT_TRUE(progresForm->BtnAbort->isVisible()) << c.what;
        if (c.withdrawn) {
            progress.WithdrawAbort();
            EXPECT_FALSE(progresForm->BtnAbort->isVisible()) << c.what;
            EXPECT_EQ(progresForm->ProgressBar->geometry().right(), progresForm->BtnAbort->geometry().right())
                << c.what << ": the bar has its whole length back";
        }
        std::atomic<bool> pressed = false;
        QTimer press;
        press.setInterval(0);
        QObject::connect(&press, &QTimer::timeout, [&] {
            if (pressed)
                return;
            if (c.escape)
                PressEscape();
            else
                progresForm->BtnAbort->click();
            pressed = true;
        });
        press.start();
        int steps = 0;
        const bool whole = progress.RunBeside([&] {
            WaitFor([&] { return pressed.load(); });
            while (steps < 10 && progress.Reached(static_cast<std::uint64_t>(steps) + 1))
                ++steps;
            return steps == 10;
        });
        EXPECT_EQ(whole, c.withdrawn) << c.what;
        EXPECT_EQ(progress.Aborted(), !c.withdrawn) << c.what;
        EXPECT_EQ(steps, c.withdrawn ? 10 : 0) << c.what;
    }
}

} // namespace
