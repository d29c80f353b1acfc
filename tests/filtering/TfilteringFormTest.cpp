// The filtering window with a stand-in run whose end the test decides.
#include "filtering/TfilteringForm.h"
#include "filtering/TBeginFiltering.h"

#include "platform/Controls.h"
#include "support/MessageLog.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stands in for a run by reporting whatever the shared flag says. The worker holds its own share
// of the flag, so the flag lives on for whichever of the test's window and the worker lasts
// longer.
class FakeWorker : public FilteringWorker {
public:
    explicit FakeWorker(std::shared_ptr<std::atomic<bool>> finished) : finished_(std::move(finished)) {}
    bool Finished() const override { return *finished_; }

private:
    std::shared_ptr<std::atomic<bool>> finished_;
};

// A window whose run ends when the test sets `finished`; `starts` counts the runs it started.
struct Window {
    // Declared before the form because the form's start function captures this struct and uses
    // both the flag and the counter. Members are built in order and destroyed in reverse, so the
    // two exist before the form and outlive it.
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
    int starts = 0;
    // Each start makes a new worker on the same flag, so a test that sets the flag before showing
    // the window gets a run that has already ended.
    TfilteringForm form{nullptr, [this]() -> std::unique_ptr<FilteringWorker> {
                            ++starts;
                            return std::make_unique<FakeWorker>(finished);
                        }};
    // Serves the pending events once after showing, so that work the window posts while it appears
    // is done before the checks.
    void show() {
        form.show();
        QApplication::processEvents();
    }
};

const QString AbortQuestion = QStringLiteral("Abort filtering?");

TEST(TfilteringForm, ShowingTheWindowStartsOneRunAndClearsTheAbortFlag) {
    MessageLog log;
    // Set beforehand so that the false expected after the show has to come from the window and not
    // from the flag's earlier state.
    AbortFilteringFlag = true;
    Window w;
    EXPECT_EQ(w.form.windowTitle(), QStringLiteral("Filtering..."));
    EXPECT_EQ(w.form.findChild<QLabel*>(QStringLiteral("LabelCaption"))->text(),
              QStringLiteral("Please wait..."));
    EXPECT_EQ(w.form.findChild<QPushButton*>(QStringLiteral("BitBtnBuild"))->text(), QStringLiteral("Abort"));
    // Building the window starts nothing; the run belongs to the first show.
    EXPECT_EQ(w.starts, 0);
    w.show();
    EXPECT_EQ(w.starts, 1);
    EXPECT_FALSE(AbortFilteringFlag);
    EXPECT_TRUE(w.form.Timer1->isActive());
    EXPECT_TRUE(w.form.Timer2->isActive());
    // Hiding and showing again must not start a second run, so the count stays at 1.
    w.form.hide();
    w.show();
    EXPECT_EQ(w.starts, 1);
}

TEST(TfilteringForm, ClosesWithoutAskingOnceTheRunHasEnded) {
    for (bool byTimer : {true, false}) {
        MessageLog log;
        Window w;
        w.show();
        // The poll is called directly, so the test need not wait for the timer's interval. While
        // the flag is false it must leave the window open.
        w.form.Timer1Timer();
        EXPECT_TRUE(w.form.isVisible()) << "the run has not ended";
        *w.finished = true;
        if (byTimer)
            w.form.Timer1Timer();
        else
            w.form.BitBtnBuild->click(); // before the next poll
        EXPECT_FALSE(w.form.isVisible());
        EXPECT_TRUE(log.boxes().empty()) << log.texts().toStdString();
        EXPECT_FALSE(w.form.Timer1->isActive());
        EXPECT_FALSE(w.form.Timer2->isActive());
        // A run that ended by itself is not an abort, so neither way of closing may raise the
        // flag.
        EXPECT_FALSE(AbortFilteringFlag);
    }
}

TEST(TfilteringForm, AnsweringNoKeepsTheRunGoingAndAsksAgainNextTime) {
    MessageLog log;
    // One answer for each expected question: the first for the button, the second for the close
    // box.
    log.queueAnswer(mrNo);
    log.queueAnswer(mrNo);
    Window w;
    w.show();
    w.form.BitBtnBuild->click();
    ASSERT_EQ(log.boxes().size(), 1u);
    EXPECT_EQ(log.boxes()[0].text, AbortQuestion);
    EXPECT_EQ(log.boxes()[0].caption, QStringLiteral("Tip\uFF01"));
    EXPECT_EQ(log.boxes()[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(log.boxes()[0].icon, MsgIcon::Question);
    EXPECT_EQ(log.boxes()[0].defaultButton, mrNo) << "Return must not abort a long run";
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_TRUE(w.form.Timer1->isActive());
    EXPECT_TRUE(w.form.Timer2->isActive());
    EXPECT_FALSE(AbortFilteringFlag);
    w.form.close(); // the title bar's close box
    EXPECT_EQ(log.boxes().size(), 2u);
    EXPECT_TRUE(w.form.isVisible());
    *w.finished = true;
    w.form.Timer1Timer();
    EXPECT_FALSE(w.form.isVisible());
    // The count is still 2, so the poll that found the run ended closed the window without a third
    // question.
    EXPECT_EQ(log.boxes().size(), 2u);
}

// After "Yes" the window waits for the run to stop without blocking: events go on being served,
// a second close does not ask again, and the window closes as soon as the run has ended.
TEST(TfilteringForm, AnsweringYesAsksTheRunToStopAndWaitsWithoutBlocking) {
    MessageLog log;
    // Only one answer is queued, because the second close below must not open another box.
    log.queueAnswer(mrYes);
    Window w;
    w.show();
    w.form.BitBtnBuild->click();
    EXPECT_TRUE(AbortFilteringFlag);
    EXPECT_TRUE(w.form.Aborting());
    EXPECT_TRUE(w.form.isVisible());
    EXPECT_FALSE(w.form.BitBtnBuild->isEnabled());
    w.form.close();
    EXPECT_EQ(log.boxes().size(), 1u);
    EXPECT_TRUE(w.form.isVisible());

    bool served = false;
    // The first timer shows that events are served while the window waits; the second ends the run
    // after 200 ms, when the wait is already under way.
    QTimer::singleShot(0, [&] { served = true; });
    QTimer::singleShot(200, [&] { *w.finished = true; });
    QElapsedTimer clock;
    clock.start();
    // The limit of 5000 ms keeps a window that never closes from holding the loop for ever; the
    // visibility check after it then fails.
    while (w.form.isVisible() && clock.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_TRUE(served);
    EXPECT_FALSE(w.form.isVisible());
    // The run ends at about 200 ms, so this leaves the window some 1800 ms to notice it.
    EXPECT_LT(clock.elapsed(), 2000) << "the window looks for the end of an aborted run often";
    EXPECT_EQ(log.boxes().size(), 1u);
}

// With Yes the window closes at once, since there is nothing left to wait for. With No it stays
// until the next poll finds the run ended. Either way the user is asked once.
TEST(TfilteringForm, TheRunEndingWhileTheQuestionIsOpen) {
    for (int answer : {int(mrYes), int(mrNo)}) {
        Window w;
        int asked = 0;
        // The responder refers to locals of this loop pass, so it has to be removed before the
        // pass ends.
        SetMessageResponder([&](const MessageRecord&) {
            ++asked;
            *w.finished = true; // the run ends while the user reads the question
            return answer;
        });
        w.show();
        w.form.close();
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(w.form.isVisible(), answer == mrNo) << answer;
        w.form.Timer1Timer(); // the next poll closes without asking
        EXPECT_FALSE(w.form.isVisible()) << answer;
        EXPECT_EQ(asked, 1);
        SetMessageResponder({});
    }
    // The flag is global and outlives these windows, so an answer of Yes must not leave it raised
    // for later tests.
    AbortFilteringFlag = false;
}

TEST(TfilteringForm, EscapeAsksLikeTheCloseBox) {
    MessageLog log;
    log.queueAnswer(mrNo);
    Window w;
    w.show();
    // QDialog turns the Escape key into a call of reject, so this takes the same path as the key.
    w.form.reject();
    EXPECT_EQ(log.boxes().size(), 1u);
    EXPECT_TRUE(w.form.isVisible());
    *w.finished = true;
    // The only queued answer is used up; with the run ended, this close needs none.
    w.form.close();
}

TEST(TfilteringForm, TheLabelBlinksBetweenNavyAndGreenOnly) {
    MessageLog log;
    Window w;
    struct Case {
        TColor before, after;
    } cases[] = {{clNavy, 32768}, {32768, clNavy}, {17919, 17919}};
    for (const Case& c : cases) {
        SetFontColor(w.form.LabelCaption, c.before);
        w.form.Timer2Timer();
        EXPECT_EQ(FontColor(w.form.LabelCaption), c.after) << c.before;
    }
}

TEST(TfilteringForm, TheModalShowReturnsWhenTheRunEnds) {
    MessageLog log;
    Window w;
    // Scheduled before exec, which does not return until the window closes; from then on only the
    // window's own polling can end the wait.
    QTimer::singleShot(100, [&] { *w.finished = true; });
    QElapsedTimer clock;
    clock.start();
    w.form.exec();
    EXPECT_EQ(w.starts, 1);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_TRUE(log.boxes().empty());
}

} // namespace

namespace {

// The colours of the button as drawn: the face at its middle row, left of the caption, and the
// frame at the middle of its left edge.
struct Drawn {
    QColor face;
    QColor frame;
};

// The grabbed image is in device pixels while the button's size is in logical ones, so the
// coordinates are scaled. With a ratio of 2 and a height of 30, the face is read at x 8, y 30 and
// the frame at x 0, y 30.
Drawn Draw(QPushButton* button) {
    const QImage image = button->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const int y = static_cast<int>(button->height() / 2 * ratio);
    return {image.pixelColor(static_cast<int>(4 * ratio), y), image.pixelColor(0, y)};
}

} // namespace

TEST(TfilteringForm, TheAbortButtonHasItsFaceAndTracksTheMouse) {
    MessageLog log;
    Window w;
    *w.finished = true;
    w.show();
    QPushButton* abort = w.form.BitBtnBuild;
    EXPECT_EQ(FontColor(abort), clNavy);
    const Drawn resting = Draw(abort);
    EXPECT_EQ(resting.face, QColor(244, 244, 240));
    // If the resting frame already had the highlight colour, the check under the mouse would prove
    // nothing.
    EXPECT_NE(resting.frame, QColor(255, 199, 60));

    QCursor::setPos(abort->mapToGlobal(abort->rect().center()));
    QApplication::processEvents();
    // Stops here if the moved cursor did not reach the button, since the colours read next would
    // then say nothing about tracking.
    ASSERT_TRUE(abort->underMouse());
    const Drawn hot = Draw(abort);
    EXPECT_EQ(hot.frame, QColor(255, 199, 60));
    EXPECT_EQ(hot.face, QColor(244, 244, 240));

    // setDown changes only the pressed look and emits no click, so no closing is set off while the
    // colours are read.
    abort->setDown(true);
    EXPECT_EQ(Draw(abort).face, QColor(106, 141, 244));
    abort->setDown(false);
    // 50 pixels beyond the lower right corner of the window, so the button loses the mouse and its
    // frame must return to the resting colour.
    QCursor::setPos(w.form.mapToGlobal(QPoint(w.form.width() + 50, w.form.height() + 50)));
    QApplication::processEvents();
    EXPECT_EQ(Draw(abort).frame, resting.frame);
    w.form.close();
}
