/*
 * Keeps a progress window open for the lifetime of one object. Construction shows it and scales
 * the bar, Show moves the bar, and destruction frees it. A click on "Abort" only sets a flag, so
 * the job itself must poll Aborted() and stop.
 */
#include "JobProgress.h"

#include "common/TprogresForm.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <climits>

JobProgress::JobProgress(QWidget* owner, std::int64_t items, const std::function<void(int)>& sleep,
                         bool abortable)
    : form_(new TprogresForm(owner)), abortable_(abortable) {
    progresForm = form_;
    if (abortable_) {
        form_->OfferAbort();
        form_->setWindowModality(Qt::ApplicationModal);
        QObject::connect(form_->BtnAbort, &QPushButton::clicked, form_, [this] { aborted_ = true; });
    }
    form_->show();
    form_->Label->repaint();
    form_->ProgressBar->setRange(0, static_cast<int>(std::clamp<std::int64_t>(items, 0, INT_MAX)));
    form_->ProgressBar->setValue(0);
    if (sleep)
        sleep(200);
}

JobProgress::~JobProgress() {
    delete form_;
}

void JobProgress::Show(std::uint64_t done) {
    QProgressBar* bar = form_->ProgressBar;
    const int position =
        static_cast<int>(std::min<std::uint64_t>(done, static_cast<std::uint64_t>(bar->maximum())));
    if (position != bar->value()) {
        bar->setValue(position);
        bar->repaint();
    }
    // The timer starts out invalid, so the first call handles events at once; without this step a
    // click would stay queued while the job keeps the thread busy.
    if (abortable_ && (!sinceEvents_.isValid() || sinceEvents_.elapsed() >= 50)) {
        QCoreApplication::processEvents();
        sinceEvents_.start();
    }
}
