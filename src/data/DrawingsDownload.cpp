/*
 * Builds the web address of a lottery's drawings file from a host in the settings template and the
 * local file's name, fetches it and stores it at a target path. The download blocks its caller in
 * a local event loop until the answer ends, grows too large or times out. The body is held in
 * memory and checked as a drawings history before anything is written, so a failed transfer or a
 * refused body never reaches the target.
 */
#include "DrawingsDownload.h"

#include "DrawingsFile.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

// Blanks and hyphens are dropped from the name: "Power Ball-2.txt" is asked for as
// "PowerBall2.txt".
QString DrawingsDownloadName(const QString& drawingsFilePath) {
    QString name = ExtractFileName(drawingsFilePath);
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('-'));
    return name;
}

QString DrawingsUpdateHost() {
    IniFile ini(ProgramPath(ProgramEntry::SettingsTemplate));
    return ini.ReadString(QStringLiteral("LotteryParam"), QStringLiteral("UpdateHost"), QString());
}

// The host must bring its own scheme, since nothing is put before it; an empty one gives an
// address that DownloadDrawings answers with Failed, without a request.
QString DrawingsDownloadAddress(const QString& host, const QString& drawingsFilePath) {
    return host + QStringLiteral("/download2/drawingsdownload/") + DrawingsDownloadName(drawingsFilePath);
}

QString DrawingsBodyMisfit(const QByteArray& body, const LotteryShape& lottery) {
    return HistoryMisfit(body, lottery, QStringLiteral("the download"));
}

DownloadResult DownloadDrawings(const QString& address, const QString& target, const LotteryShape& lottery,
                                int timeoutMs) {
    const QUrl url(address);
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty())
        return {DownloadStatus::Failed, {}};

    QNetworkAccessManager manager;
    QNetworkRequest request(url);
    request.setRawHeader("Accept", "text/html, */*");
    request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    QNetworkReply* reply = manager.get(request);

    // The body is taken in as it arrives, and no further than a drawings history can reach: an
    // answer announced or grown beyond that is dropped unread.
    QByteArray body;
    bool tooLarge = false;
    QEventLoop loop;
    auto refuse = [&] {
        // Set before abort(), which can emit signals of the reply at once: takeIn then returns
        // without reading.
        tooLarge = true;
        reply->abort();
        loop.quit();
    };
    auto takeIn = [&] {
        if (tooLarge)
            return;
        // Asks for one byte more than the limit leaves, so a body of exactly the limit passes and
        // a longer one shows itself.
        body += reply->read(kDrawingsHistoryLimit + 1 - body.size());
        if (body.size() > kDrawingsHistoryLimit)
            refuse();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > kDrawingsHistoryLimit)
            refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, takeIn);

    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    // A reply already finished emits no further signal, and the loop would then wait for the
    // timer.
    if (!reply->isFinished())
        loop.exec();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool goodStatus = status >= 200 && status < 300;
    // Tested before the reply's error, because abort() sets one too.
    if (tooLarge) {
        delete reply;
        return {goodStatus ? DownloadStatus::TooLarge : DownloadStatus::Failed, {}};
    }
    if (timedOut && !reply->isFinished()) {
        reply->abort();
        delete reply;
        return {DownloadStatus::TimedOut, {}};
    }
    const bool good = reply->error() == QNetworkReply::NoError && goodStatus;
    // Takes what is still buffered, which can pass the limit as well; hence the second test of
    // tooLarge.
    if (good)
        takeIn();
    delete reply;
    if (tooLarge)
        return {DownloadStatus::TooLarge, {}};
    if (!good)
        return {DownloadStatus::Failed, {}};
    const QString misfit = DrawingsBodyMisfit(body, lottery);
    if (!misfit.isEmpty())
        return {DownloadStatus::NoDrawings, misfit};
    try {
        WriteDrawingsBytes(target, WithoutBlankLines(body));
    } catch (const DrawingsFileError& e) {
        return {e.DiskFull() ? DownloadStatus::DiskFull : DownloadStatus::WriteFailed,
                QString::fromUtf8(e.what())};
    }
    return {DownloadStatus::Completed, {}};
}
