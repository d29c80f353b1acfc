/*
 * Runs each piece of work on its own thread and keeps that thread in one shared list until it is
 * joined. A thread sets its ended flag as its last step; the next start takes flagged threads off
 * the list and joins them, and WaitForAll joins the rest. The mutex guards the list alone: joining
 * happens outside it, so a long wait does not block a new start.
 */
#include "BackgroundWork.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Running {
    std::thread thread;
    // Shared by the list and the thread, so it lives as long as either needs it.
    std::shared_ptr<std::atomic<bool>> ended;
};

// The threads started and not yet joined. Those still running when the program's statics go are
// waited for then.
class Threads {
public:
    ~Threads() { WaitForAll(); }

    void Add(Running running) {
        std::vector<Running> ended;
        {
            std::lock_guard lock(mutex_);
            for (auto it = running_.begin(); it != running_.end();) {
                if (it->ended->load()) {
                    ended.push_back(std::move(*it));
                    it = running_.erase(it);
                } else {
                    ++it;
                }
            }
            running_.push_back(std::move(running));
        }
        for (Running& done : ended)
            done.thread.join();
    }

    // Takes the whole list, joins it, then looks again, since work may have started more work
    // meanwhile. Not to be called from a piece of work, whose thread could then try to join
    // itself.
    void WaitForAll() {
        for (;;) {
            std::vector<Running> all;
            {
                std::lock_guard lock(mutex_);
                all.swap(running_);
            }
            if (all.empty())
                return;
            for (Running& running : all)
                running.thread.join();
        }
    }

private:
    std::mutex mutex_;
    std::vector<Running> running_;
};

Threads& AllThreads() {
    static Threads threads;
    return threads;
}

} // namespace

std::future<bool> StartInBackground(std::function<bool()> work) {
    std::promise<bool> promise;
    // Taken before the promise moves into the thread.
    std::future<bool> result = promise.get_future();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    Threads& threads = AllThreads();
    std::thread thread([work = std::move(work), promise = std::move(promise), ended]() mutable {
        try {
            const bool value = work();
            work = nullptr;
            promise.set_value(value);
        } catch (...) {
            // A failure also releases the work first; the exception then reaches the caller
            // through the future's get.
            work = nullptr;
            promise.set_exception(std::current_exception());
        }
        ended->store(true);
    });
    threads.Add({std::move(thread), std::move(ended)});
    return result;
}

void WaitForBackgroundWork() {
    AllThreads().WaitForAll();
}
