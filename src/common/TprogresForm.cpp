/*
 * Builds a frameless progress box that stays on top, with a caption, a bar and two more widgets
 * that start hidden. The code running the job drives it through StepIt and can bring in the Abort
 * button for jobs that may be given up. The geometry is fixed by hand, so the bar's width is set
 * anew whenever that button comes or goes.
 */
#include "TprogresForm.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

QPointer<TprogresForm> progresForm;

namespace {

constexpr int kWidth = 401;
constexpr int kHeight = 68;
constexpr int kAbortWidth = 75;

QLabel* MakeNavyLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(QStringLiteral("Please wait ..."), parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(QStringLiteral("color: navy;"));
    return label;
}

} // namespace

TprogresForm::TprogresForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("progresForm"));
    setFixedSize(kWidth, kHeight);

    RzPanel1 = new QFrame(this);
    RzPanel1->setObjectName(QStringLiteral("RzPanel1"));
    RzPanel1->setGeometry(0, 0, kWidth, kHeight);
    RzPanel1->setStyleSheet(QStringLiteral("#RzPanel1 { border: 1px solid gray; border-radius: 6px; }"));

    Label = MakeNavyLabel(RzPanel1, "Label");
    Label->setGeometry(16, 8, kWidth - 32, 20);

    ProgressBar = new QProgressBar(RzPanel1);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setGeometry(16, 34, kWidth - 32, 20);

    // Created after Label and therefore stacked above it; the filled background hides Label's text
    // while this one is shown.
    Panel = MakeNavyLabel(RzPanel1, "Panel");
    Panel->setGeometry(2, 2, kWidth - 4, 28);
    Panel->setAlignment(Qt::AlignCenter);
    Panel->setAutoFillBackground(true);
    Panel->hide();

    BtnAbort = new QPushButton(QStringLiteral("Abort"), RzPanel1);
    BtnAbort->setObjectName(QStringLiteral("BtnAbort"));
    BtnAbort->setGeometry(kWidth - 16 - kAbortWidth, 31, kAbortWidth, 26);
    BtnAbort->hide();
}

void TprogresForm::OfferAbort() {
    // The bar is 401 - 40 - 75 = 286 wide and ends at 302, which leaves 8 pixels before the button
    // at 310.
    ProgressBar->setGeometry(16, 34, kWidth - 40 - kAbortWidth, 20);
    BtnAbort->show();
}

void TprogresForm::WithdrawAbort() {
    BtnAbort->setEnabled(false);
    BtnAbort->hide();
    ProgressBar->setGeometry(16, 34, kWidth - 32, 20);
}

void TprogresForm::StepIt() {
    // A bar that Qt has reset (value below its minimum) counts from its minimum.
    const int position = std::max(ProgressBar->value(), ProgressBar->minimum());
    if (position < ProgressBar->maximum())
        ProgressBar->setValue(position + 1);
    // repaint() draws immediately, where update() would wait for an event loop that a long
    // computation keeps from running.
    ProgressBar->repaint();
    Label->repaint();
}
