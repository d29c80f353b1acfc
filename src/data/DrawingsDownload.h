#pragma once

#include <QByteArray>
#include <QString>

// Fetching a lottery's drawings file from the update server.

// The name the server publishes a drawings file under: the file's own name with every blank and
// every "-" removed ("Daily Pick-3.Txt" is fetched as "DailyPick3.Txt").
QString DrawingsDownloadName(const QString& drawingsFilePath);
// The server's base address (scheme and host, no trailing "/"): [LotteryParam] UpdateHost of the
// program folder's Current_Set.ini; "" when it is not configured.
QString DrawingsUpdateHost();
// host + "/download2/drawingsdownload/" + the download name.
QString DrawingsDownloadAddress(const QString& host, const QString& drawingsFilePath);

// True when the body holds at least one line and every line is a drawing (IsDrawingLine).
bool IsDrawingsBody(const QByteArray& body);

enum class DownloadStatus {
    Completed,   // the drawings file was replaced by the new one
    Failed,      // the request failed or the server answered with an error
    TimedOut,    // no whole answer within the time-out
    NoDrawings,  // the body was empty or held a line that is not a drawing
    WriteFailed, // the new file could not be written; the old one stays
};

// One GET of the address, waiting at most timeoutMs for the whole answer (the event loop runs
// meanwhile). Only a body of drawings replaces the file at target, through a temporary file in
// the target's folder renamed over it when whole; every other outcome leaves the file as it was
// and no scratch file behind.
DownloadStatus DownloadDrawings(const QString& address, const QString& target, int timeoutMs);
