#pragma once

// The small modal window shown while a filtering run works: it starts the run when it is shown,
// closes itself once the run has ended (polled once a second), and asks "Abort filtering?" when
// the user closes it before that.

#include <QDialog>
#include <functional>
#include <memory>

class FilteringWorker;
class QLabel;
class QPushButton;
class QTimer;

class TfilteringForm : public QDialog {
    Q_OBJECT
public:
    // startRun starts the run and hands back the worker whose end the window waits for.
    using RunStarter = std::function<std::unique_ptr<FilteringWorker>()>;
    TfilteringForm(QWidget* owner, RunStarter startRun);
    ~TfilteringForm() override;

    QLabel* LabelCaption = nullptr;
    QPushButton* BitBtnBuild = nullptr; // "Abort"
    QTimer* Timer1 = nullptr;           // the end of the run, every 1000 ms
    QTimer* Timer2 = nullptr;           // the label's colour, every 500 ms
    std::unique_ptr<FilteringWorker> FilteringThread;

    void FormShow();
    // Whether the window may close now: at once when the run has ended; otherwise after the user
    // confirmed the abort and the run has stopped.
    bool FormClose();
    void Timer1Timer();
    void Timer2Timer();
    void BitBtnBuildClick();

    // Escape asks like the close box.
    void reject() override;

    // True once the user confirmed the abort and the run has not yet stopped.
    bool Aborting() const { return aborting_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool RunEnded() const;

    RunStarter startRun_;
    bool aborting_ = false;
};

extern TfilteringForm* filteringForm;
