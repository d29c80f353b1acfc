/*
 * Reports a job's progress from inside the job: Show moves the bar and now and then handles
 * waiting events, so slots and timers may run before it returns. RunBeside turns this round: the
 * work runs on a second thread while the calling thread polls its count into Show. The atomics
 * aborted_ and reached_ carry the state between the two. An Abort press sets a flag, which the job
 * must look at to stop.
 */
#include "JobProgress.h"

#include "TprogresForm.h"
#include "platform/ModalWindows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <chrono>
#include <climits>
#include <future>

namespace {

// The longest time between two rounds of event handling during a job.
constexpr qint64 kHandleEveryMs = 50;

// Keeps the window up while the job runs: the close box and Escape do not close it; with an
// "Abort" button Escape presses it.
class KeepOpen : public QObject {
public:
    KeepOpen(QObject* form, QPushButton* abort) : QObject(form), abort_(abort) {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A close() from code is refused too, so the window ends by deletion.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            // A disabled button ignores click(), so a second Escape has no effect.
            if (abort_ != nullptr)
                abort_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPushButton* abort_;
};

} // namespace

JobProgress::JobProgress(QWidget* owner, std::int64_t items, const std::function<void(int)>& sleep,
                         Abort abort)
    : form_(new TprogresForm(owner)) {
    progresForm = form_;
    QPushButton* abortButton = nullptr;
    if (abort == Abort::Offered) {
        form_->OfferAbort();
        abortButton = form_->BtnAbort;
        QObject::connect(abortButton, &QPushButton::clicked, form_, [this, abortButton] {
            aborted_ = true;
            abortButton->setEnabled(false);
        });
    }
    new KeepOpen(form_, abortButton);
    form_->setWindowModality(Qt::ApplicationModal);
    // The bar counts in int: 3,000,000,000 items give a maximum of 2,147,483,647, and Show holds
    // larger counts there.
    form_->ProgressBar->setRange(0, static_cast<int>(std::clamp<std::int64_t>(items, 0, INT_MAX)));
    form_->ProgressBar->setValue(0);
    ShowModal(*form_);
    form_->Label->repaint();
    // Also starts sinceHandled_, which Show reads.
    HandleEvents();
    if (sleep)
        sleep(200);
    HandleEvents();
}

JobProgress::~JobProgress() {
    delete form_;
}

void JobProgress::Show(std::uint64_t done) {
    QProgressBar* bar = form_->ProgressBar;
    const int position =
        static_cast<int>(std::min<std::uint64_t>(done, static_cast<std::uint64_t>(bar->maximum())));
    if (position != bar->value())
        bar->setValue(position);
    // 5,000 items give a step of 50, and 40 items a step of 1; never 0, so an unmoved bar waits
    // for the elapsed time.
    const qint64 step = std::max<qint64>(bar->maximum() / 100, 1);
    if (position - handledAt_ >= step || sinceHandled_.elapsed() >= kHandleEveryMs)
        HandleEvents();
}

void JobProgress::SetText(const QString& what) {
    form_->Label->setText(what);
}

void JobProgress::ShowBusy(const QString& what) {
    SetText(what);
    form_->ProgressBar->setRange(0, 0);
    HandleEvents();
}

void JobProgress::WithdrawAbort() {
    form_->WithdrawAbort();
    QCoreApplication::processEvents();
}

bool JobProgress::RunBeside(const std::function<bool()>& work) {
    // A deferred task would never report ready and the loop would not end, hence launch::async.
    std::future<bool> running = std::async(std::launch::async, work);
    try {
        while (running.wait_for(std::chrono::milliseconds(kHandleEveryMs)) != std::future_status::ready)
            Show(reached_);
    } catch (...) {
        aborted_ = true; // the work stops at its next step: it must not outlive what it was given
        running.wait();
        throw;
    }
    Show(reached_);
    return running.get();
}

void JobProgress::HandleEvents() {
    QCoreApplication::processEvents();
    handledAt_ = form_->ProgressBar->value();
    // Started after the events, so the time they took does not count towards the next round.
    sinceHandled_.start();
}
