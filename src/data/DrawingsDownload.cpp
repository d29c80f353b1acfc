#include "DrawingsDownload.h"

#include "DrawingsFile.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

QString DrawingsDownloadName(const QString& drawingsFilePath) {
    QString name = ExtractFileName(drawingsFilePath);
    name.remove(QLatin1Char(' '));
    name.remove(QLatin1Char('-'));
    return name;
}

QString DrawingsUpdateHost() {
    IniFile ini(ProgramDir() + QStringLiteral("Current_Set.ini"));
    return ini.ReadString(QStringLiteral("LotteryParam"), QStringLiteral("UpdateHost"), QString());
}

QString DrawingsDownloadAddress(const QString& host, const QString& drawingsFilePath) {
    return host + QStringLiteral("/download2/drawingsdownload/") + DrawingsDownloadName(drawingsFilePath);
}

QString DrawingsBodyMisfit(const QByteArray& body, const LotteryShape& lottery) {
    const QStringList lines = DrawingsLinesOf(body);
    if (lines.isEmpty())
        return QStringLiteral("The download holds no drawings.");
    const LineMisfit bad = FirstMisfitLine(lines, lottery, DrawingRules::History);
    if (bad.index < 0)
        return QString();
    return QStringLiteral("Line %1 of the download: ").arg(bad.index + 1) + bad.why;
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

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec();

    if (timedOut && !reply->isFinished()) {
        reply->abort();
        delete reply;
        return {DownloadStatus::TimedOut, {}};
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool good = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300;
    const QByteArray body = good ? reply->readAll() : QByteArray();
    delete reply;
    if (!good)
        return {DownloadStatus::Failed, {}};
    const QString misfit = DrawingsBodyMisfit(body, lottery);
    if (!misfit.isEmpty())
        return {DownloadStatus::NoDrawings, misfit};
    try {
        WriteDrawingsBytes(target, body);
    } catch (const DrawingsFileError&) {
        return {DownloadStatus::WriteFailed, {}};
    }
    return {DownloadStatus::Completed, {}};
}
