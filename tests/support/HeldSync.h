#pragma once

// A long file job caught while it runs under the progress window: the sync of its big file, which
// the job makes on a thread of its own, is held until the main thread (whose events the window keeps
// handling meanwhile) has seen the progress window up, its bar at the end of the copy and its Abort
// offered, and, when asked, has pressed that Abort. Needs FileCalls.cpp in the test binary.

#include "support/FileCalls.h"

#include "common/TprogresForm.h"

#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>

class HeldSync {
public:
    enum class Then { GoOn, Abort };

    // Holds the first sync of a file whose path holds `part` (at most a minute, so that a job that
    // never shows the window cannot hang the test).
    HeldSync(const std::string& part, Then then) : state_(std::make_shared<State>()) {
        std::shared_future<void> released = state_->letGo.get_future().share();
        AtSync([state = state_, part, released](const std::string& path) {
            if (path.find(part) == std::string::npos || state->held.exchange(true))
                return;
            released.wait_for(std::chrono::minutes(1));
        });
        QObject::connect(&timer_, &QTimer::timeout, [state = state_, then] {
            if (!state->held || state->done || progresForm.isNull())
                return;
            const QProgressBar* bar = progresForm->ProgressBar;
            if (bar->value() != bar->maximum())
                return; // the window has not yet shown the last step of the copy
            state->done = true;
            state->seen = progresForm->isVisible() && progresForm->BtnAbort->isVisible() &&
                          progresForm->BtnAbort->isEnabled();
            if (then == Then::Abort)
                progresForm->BtnAbort->click();
            state->letGo.set_value();
        });
        timer_.setInterval(0);
        timer_.start();
    }
    ~HeldSync() {
        timer_.stop();
        AtSync(nullptr);
        if (!state_->done.exchange(true))
            state_->letGo.set_value();
    }
    HeldSync(const HeldSync&) = delete;
    HeldSync& operator=(const HeldSync&) = delete;

    // Whether the sync was held while the progress window stood up with its bar full and Abort
    // offered.
    bool SeenWithAbort() const { return state_->seen; }

private:
    struct State {
        std::promise<void> letGo;
        std::atomic<bool> held = false;
        std::atomic<bool> done = false;
        bool seen = false;
    };
    std::shared_ptr<State> state_;
    QTimer timer_;
};
