#pragma once

#include <QElapsedTimer>
#include <atomic>
#include <cstdint>
#include <functional>

class QString;
class QWidget;
class TprogresForm;

// The progress window of a long report job: shown (and kept in progresForm) while the job runs,
// freed on every way out, the job included when it fails. While it is up it is the one window that
// takes the user's input (the others are blocked, as under a modal window), and the job's calls to
// Show let the program handle its events, so the window is drawn, the bar moves, the clock of the
// status bar goes on and the desktop does not take the program for hung. Neither its close box nor
// Escape closes it; a job that can be stopped gives it an "Abort" button.
class JobProgress {
public:
    enum class Abort { No, Offered };

    // Shows the window with its bar from 0 to `items`, lets it be drawn, then pauses `sleep` for 200 ms.
    JobProgress(QWidget* owner, std::int64_t items, const std::function<void(int)>& sleep,
                Abort abort = Abort::No);
    ~JobProgress();
    JobProgress(const JobProgress&) = delete;
    JobProgress& operator=(const JobProgress&) = delete;

    // Puts the bar at `done` items and, when it has moved by a hundredth of its length or some time
    // has passed since, handles the events that are waiting.
    void Show(std::uint64_t done);
    // Puts `what` over the bar in place of "Please wait ...".
    void SetText(const QString& what);
    // Turns to the job's last step, one of no known length (such as the packing of a workbook):
    // `what` stands over a busy bar, and Show from then on only lets the program handle its events.
    void ShowBusy(const QString& what);
    // Whether the user pressed "Abort" (or Escape) in the window; a job's own thread may ask too.
    bool Aborted() const { return aborted_; }
    // Takes "Abort" away for the rest of the job, once it has gone past the point where it could
    // still be given up; an Abort pressed before stays pressed.
    void WithdrawAbort();

    // Runs `work` on a thread of its own and keeps the window up, drawn and moving until it has
    // ended: the program handles its events meanwhile, and the bar follows Reached. The work must
    // touch neither a widget nor the database. Returns what the work returned; raises what it raised.
    bool RunBeside(const std::function<bool()>& work);
    // Called by the work of RunBeside from its thread: puts the bar at `done` items and answers
    // whether the work is to go on (false once "Abort" was pressed).
    bool Reached(std::uint64_t done) {
        reached_ = done;
        return !aborted_;
    }

private:
    void HandleEvents();

    TprogresForm* form_;
    std::atomic<bool> aborted_ = false;
    std::atomic<std::uint64_t> reached_ = 0; // set by the work of RunBeside
    int handledAt_ = 0;                      // the bar's position when the events were last handled
    QElapsedTimer sinceHandled_;
};
