/*
 * Downloads a new drawings file for the current lottery and passes the new drawings on to the main
 * window and the statistics windows. Update only shows a waiting line and starts a timer; the
 * request itself runs in Timer1Timer, with the window disabled until it returns. After a completed
 * download the file is read again and the views are refreshed. A failed one shows its message and
 * either closes the window or, when the file could not be written, leaves it open.
 */
#include "TupdateForm.h"

#include "DrawingsDownload.h"
#include "DrawingsFile.h"
#include "DrawingsHistory.h"
#include "LotteryFormParts.h"
#include "LotteryState.h"
#include "app/MainWindow.h"
#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/HandlerGuard.h"
#include "statistics/StatisticFormOpener.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

QPointer<TupdateForm> updateForm;

namespace {

// Lists the drawings file's dates in the main window's last-drawn list and shows the last one.
void RefillLastDrawn(TfrmMaim& main) {
    // Without a drawings file the last-drawn list is left as it is.
    if (!QFileInfo::exists(DrawingsFilePath))
        return;
    // One reading serves both the report of what was left out and the list, so the two agree.
    const HistoryDrawings history = CurrentDrawings();
    TellOfHistoryReading(history);
    main.ShowLastDrawn(history);
}

} // namespace

TupdateForm::TupdateForm(QWidget* owner) : QDialog(owner) {
    QWidget* page = StartPagedDialog(this, "updateForm", QStringLiteral("Drawings Update"), RzPageControl1);
    RzGroupBox1 =
        Named(new QGroupBox(QStringLiteral(" Drawings Update  "), page), QStringLiteral("RzGroupBox1"));

    Label2 = Named(new QLabel(QStringLiteral("Host:"), RzGroupBox1), QStringLiteral("Label2"));
    RzComboBox = Named(new QComboBox(RzGroupBox1), QStringLiteral("RzComboBox"));
    // The host is the combo's single item and the row is hidden, yet Timer1Timer takes the host
    // from this combo, so the item has to be there.
    RzComboBox->addItem(DrawingsUpdateHost());
    RzComboBox->setCurrentIndex(0);
    Label2->hide();
    RzComboBox->hide();
    Label1 = Named(new QLabel(QStringLiteral("Connecting, please wait..."), RzGroupBox1),
                   QStringLiteral("Label1"));
    Label1->hide();

    auto* group = new QVBoxLayout(RzGroupBox1);
    auto* host = new QHBoxLayout;
    host->addWidget(Label2);
    host->addWidget(RzComboBox, 1);
    group->addLayout(host);
    group->addWidget(Label1);
    group->addStretch();
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(RzGroupBox1);

    RzBitBtn1 = DialogButton(this, "RzBitBtn1", "Update");
    BitBtnOk = DialogButton(this, "BitBtnOk", "Close");
    LayOutPagedDialog(this, RzPageControl1, {}, {RzBitBtn1, BitBtnOk});
    resize(360, 200);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The request starts three seconds after Update is pressed. Until then the window still
    // responds, so the waiting line can appear and Close can call the download off.
    Timer1->setInterval(3000);

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(Timer1, &QTimer::timeout, this, Guarded([this] { Timer1Timer(); }));
    // Closing the window before the timer fires cancels the download.
    connect(this, &QDialog::finished, Timer1, &QTimer::stop);
}

void TupdateForm::RzBitBtn1Click() {
    Label1->show();
    // Starting a running timer would begin its wait anew. Pressing Update again after two seconds
    // therefore changes nothing, and the request still starts at three.
    if (!Timer1->isActive())
        Timer1->start();
}

void TupdateForm::Timer1Timer() {
    // The timer repeats by default, so it is stopped first; otherwise it would fire again after
    // another three seconds and start a second download.
    Timer1->stop();
    const QString address = DrawingsDownloadAddress(RzComboBox->currentText(), DrawingsFilePath);
    // The window does not respond while the request runs.
    setEnabled(false);
    const DownloadResult result =
        DownloadDrawings(address, DrawingsFilePath, CurrentLotteryShape(), TimeoutMs);
    // Enabled again before the result is handled, because a failed write leaves the window open
    // for another press of Update.
    setEnabled(true);
    // Only Completed goes on past the switch. Each other status shows its message and returns, so
    // the refresh below runs for a new file alone.
    switch (result.status) {
    case DownloadStatus::Completed:
        break;
    case DownloadStatus::Failed:
        ShowError(QStringLiteral("Can't get download files!"));
        close();
        return;
    case DownloadStatus::TimedOut:
        ShowError(QStringLiteral("Can't get download files! The server did not answer in time."));
        close();
        return;
    case DownloadStatus::NoDrawings:
        // The file came whole: it is the reading that refused it.
        ShowError(
            QStringLiteral("The drawings file was downloaded whole but not taken. ") + result.misfit +
            QStringLiteral(" A downloaded file is taken only when every line of it is a drawing of this "
                           "lottery. The drawings file keeps its drawings."));
        close();
        return;
    case DownloadStatus::TooLarge:
        ShowError(QStringLiteral("Can't get download files! The download is ") + DrawingsTooLargeText() +
                  QStringLiteral(". The drawings file keeps its drawings."));
        close();
        return;
    case DownloadStatus::WriteFailed:
        // The old drawings file is whole; the user may try again.
        ShowError(QStringLiteral("Can't write the drawings file! ") + result.misfit);
        return;
    // The window stays open, as after WriteFailed, so the user can free some space and press
    // Update again.
    case DownloadStatus::DiskFull:
        ShowError(DiskFullMessage(WrittenFolder(DrawingsFilePath), QStringLiteral("the downloaded drawings"),
                                  QStringLiteral("The drawings file keeps its drawings.")));
        return;
    }
    ForgetToldLines(DrawingsFilePath); // a new file: what its reading leaves out is told anew
    // Comes after ForgetToldLines, since RefillLastDrawn does the reading and the telling. Without
    // a main window the file is new all the same and there is no list to fill.
    if (frmMaim != nullptr)
        RefillLastDrawn(*frmMaim);
    MessageBox(QStringLiteral("Update completed!"), QStringLiteral("Information"), MsgButtons::OK,
               MsgIcon::Information);
    close();
    // A statistics window left open (F4) shows the new drawings' lists.
    StatisticDrawingsChanged();
}

void TupdateForm::BitBtnOkClick() {
    close();
}
