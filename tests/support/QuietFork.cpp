/*
 * Drains Qt's global pool, then counts this process's entries in /proc every 10 ms until one
 * thread is left or the minute is up, and forks.
 */
#include "QuietFork.h"

#include <QThreadPool>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <thread>
#include <unistd.h>

namespace {

std::ptrdiff_t ThreadCount() {
    std::error_code error;
    const std::filesystem::directory_iterator tasks("/proc/self/task", error);
    // An unreadable folder counts as one thread, which ends the wait at once.
    return error ? 1 : std::distance(tasks, std::filesystem::directory_iterator());
}

} // namespace

pid_t ForkAlone() {
    QThreadPool::globalInstance()->waitForDone();
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (ThreadCount() > 1 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return ::fork();
}
