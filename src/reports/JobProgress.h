#pragma once

#include <QElapsedTimer>
#include <cstdint>
#include <functional>

class QWidget;
class TprogresForm;

// The progress window of a long report job: shown (and kept in progresForm) while the job runs,
// freed on every way out, the job included when it fails.
class JobProgress {
public:
    // Shows the window with its bar from 0 to `items`, then pauses `sleep` for 200 ms. A job that
    // can be given up (`abortable`) gets the window's "Abort" button; the window then holds the
    // input of the program's other windows until it is freed.
    JobProgress(QWidget* owner, std::int64_t items, const std::function<void(int)>& sleep,
                bool abortable = false);
    ~JobProgress();
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;

    // Puts the bar at `done` items; it moves, and is repainted, only when its position changes.
    // For an abortable job the window also takes its clicks here, at most every 50 ms.
    void Show(std::uint64_t done);
    // True once "Abort" has been clicked.
    bool Aborted() const { return aborted_; }

private:
    TprogresForm* form_;
    bool abortable_;
    bool aborted_ = false;
    QElapsedTimer sinceEvents_;
};
