#pragma once

#include "DrawingFit.h"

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

// Why the body cannot be the lottery's drawings file, or "" when it can: it must hold at least
// one drawing, and every line but the blank ones (IsBlankLine) must be a drawing the lottery's
// history may hold (DrawingMisfit, DrawingRules::History), so the drawings readers take every line
// of it. The reason names the first line that fails.
QString DrawingsBodyMisfit(const QByteArray& body, const LotteryShape& lottery);

enum class DownloadStatus {
    Completed,   // the drawings file was replaced by the new one
    Failed,      // the request failed or the server answered with an error
    TimedOut,    // no whole answer within the time-out
    NoDrawings,  // the body was empty or held a line that is no drawing of the lottery
    WriteFailed, // the new file could not be written; the old one stays
    DiskFull,    // the new file could not be written as its disk is full; the old one stays
    TooLarge,    // the answer was larger than any drawings history (kDrawingsHistoryLimit); not read on
};

struct DownloadResult {
    DownloadStatus status = DownloadStatus::Failed;
    QString misfit; // with NoDrawings: why the body was refused (DrawingsBodyMisfit); with WriteFailed: why
                    // the file could not be written (WriteFailureText)
};

// One GET of the address, waiting at most timeoutMs for the whole answer (the event loop runs
// meanwhile); an answer that announces or reaches more than kDrawingsHistoryLimit bytes is dropped
// there. Only a body that fits the lottery (DrawingsBodyMisfit) replaces the file at target, its
// blank lines left out, through a temporary file in the target's folder renamed over it when
// whole; every other outcome leaves the file as it was and no scratch file behind.
DownloadResult DownloadDrawings(const QString& address, const QString& target, const LotteryShape& lottery,
                                int timeoutMs);
