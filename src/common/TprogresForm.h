#pragma once

#include <QDialog>
#include <QPointer>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

// The progress window of long computations. It has no handlers of its own: the opener shows it
// (not modal), sets the bar's maximum to the number of items and steps it once per item.
class TprogresForm : public QDialog {
    Q_OBJECT
public:
    explicit TprogresForm(QWidget* owner);

    QFrame* RzPanel1;
    QLabel* Label;
    QProgressBar* ProgressBar;
    QLabel* Panel;         // hidden; an opener shows it with a text of its own over Label
    QPushButton* BtnAbort; // "Abort", hidden; shown beside the bar by OfferAbort

    // Shows BtnAbort at the right of a shortened bar, for a job that can be given up.
    void OfferAbort();
    // Hides BtnAbort again, disabled, and gives the bar its whole length back.
    void WithdrawAbort();

    // Adds 1 to the bar's position (never past its maximum) and repaints the bar and Label at once.
    void StepIt();
};

extern QPointer<TprogresForm> progresForm;
