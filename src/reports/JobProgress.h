#pragma once

#include <cstdint>
#include <functional>

class QWidget;
class TprogresForm;

// The progress window of a long report job: shown (and kept in progresForm) while the job runs,
// freed on every way out, the job included when it fails.
class JobProgress {
public:
    // Shows the window with its bar from 0 to `items`, then pauses `sleep` for 200 ms.
    JobProgress(QWidget* owner, std::int64_t items, const std::function<void(int)>& sleep);
    ~JobProgress();
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;

    // Puts the bar at `done` items; it moves, and is repainted, only when its position changes.
    void Show(std::uint64_t done);

private:
    TprogresForm* form_;
};
