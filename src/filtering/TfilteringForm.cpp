/*
 * Shows a small waiting window while a filtering runs and lets the user abort it. Showing the
 * window starts the run and both timers; Timer1 polls for the run's end and closes the window,
 * Timer2 blinks the caption. The button, Escape, the close box and Timer1 all go through close(),
 * so FormClose alone decides whether the window may go. An abort only sets the shared flag, and
 * the window stays until the run reports its end.
 */
#include "TfilteringForm.h"

#include "app/WidgetNaming.h"
#include "filtering/TBeginFiltering.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfilteringForm* filteringForm = nullptr;

namespace {
constexpr TColor Green = 32768;
// The "Abort" button: a light face, an orange frame under the mouse, blue while held down.
constexpr TColor AbortFace = 15791348;
constexpr TColor AbortHotTrack = 3983359;
constexpr TColor AbortHighlight = 16026986;
// While an abort waits for the run to stop, the window looks for its end more often.
constexpr int AbortPollMilliseconds = 50;
} // namespace

TfilteringForm::TfilteringForm(QWidget* owner, RunStarter startRun)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      startRun_(std::move(startRun)) {
    setObjectName(QStringLiteral("filteringForm"));
    setWindowTitle(QStringLiteral("Filtering..."));
    setModal(true);

    LabelCaption = Named(new QLabel(QStringLiteral("Please wait..."), this), QStringLiteral("LabelCaption"));
    QFont bold = LabelCaption->font();
    bold.setBold(true);
    LabelCaption->setFont(bold);
    SetFontColor(LabelCaption, clNavy);
    BitBtnBuild = Named(new QPushButton(QStringLiteral("Abort"), this), QStringLiteral("BitBtnBuild"));
    SetFontColor(BitBtnBuild, clNavy);
    SetButtonColors(BitBtnBuild, AbortFace, AbortHotTrack, AbortHighlight);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelCaption, 0, Qt::AlignHCenter);
    layout->addWidget(BitBtnBuild, 0, Qt::AlignHCenter);
    setFixedSize(230, 84);

    Timer1 = Named(new QTimer(this), QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    Timer2 = Named(new QTimer(this), QStringLiteral("Timer2"));
    Timer2->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
    connect(BitBtnBuild, &QPushButton::clicked, this, [this] { BitBtnBuildClick(); });
}

TfilteringForm::~TfilteringForm() {
    // Another window may have taken over the global pointer, which must then stay.
    if (filteringForm == this)
        filteringForm = nullptr;
}

void TfilteringForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfilteringForm::FormShow() {
    Timer2->start();
    Timer1->start();
    if (FilteringThread || !startRun_)
        return; // each window starts one run
    // Cleared before the start, because a flag left from an earlier abort would stop the new run.
    AbortFilteringFlag = false;
    FilteringThread = startRun_();
}

// A window without a run counts as ended, so Timer1 closes it at its first tick.
bool TfilteringForm::RunEnded() const {
    return !FilteringThread || FilteringThread->Finished();
}

bool TfilteringForm::FormClose() {
    if (!RunEnded()) {
        if (aborting_)
            return false; // the run stops at its next ticket end; Timer1 closes the window then
        const int answer = MessageBox(QStringLiteral("Abort filtering?"), QStringLiteral("Tip\uFF01"),
                                      MsgButtons::YesNo, MsgIcon::Question, mrNo);
        if (answer != mrYes)
            return false;
        AbortFilteringFlag = true;
        // The run may have ended while the question was open; then the window closes right away
        // instead of waiting for another tick.
        if (!RunEnded()) {
            aborting_ = true;
            BitBtnBuild->setEnabled(false);
            Timer1->setInterval(AbortPollMilliseconds);
            return false;
        }
    }
    Timer1->stop();
    Timer2->stop();
    return true;
}

// FormClose has stopped the timers by the time the event is accepted, so no later tick calls
// close() again.
void TfilteringForm::closeEvent(QCloseEvent* event) {
    if (!FormClose()) {
        event->ignore();
        return;
    }
    event->accept();
    done(QDialog::Rejected);
}

void TfilteringForm::reject() {
    close(); // Escape asks like the close box
}

// Ticks each second, or every 50 milliseconds once an abort is pending. It closes only after the
// end, so it never brings up the abort question itself.
void TfilteringForm::Timer1Timer() {
    if (RunEnded())
        close();
}

// Swaps navy and green every half second; a caption in some other colour keeps it.
void TfilteringForm::Timer2Timer() {
    const TColor colour = FontColor(LabelCaption);
    if (colour == clNavy)
        SetFontColor(LabelCaption, Green);
    else if (colour == Green)
        SetFontColor(LabelCaption, clNavy);
    LabelCaption->repaint();
}

void TfilteringForm::BitBtnBuildClick() {
    close();
}
