/*
 * Copies a tickets file on a thread of its own while the progress bar follows in kilobytes. An
 * optional check first reads the whole source and fills the bar once; the bar then restarts for
 * the copy. Both passes report through Kilobytes, the unit of the bar's length.
 */
#include "TicketsCopyBeside.h"

#include "TicketsFileCopy.h"
#include "common/JobProgress.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QFileInfo>

namespace {

constexpr std::uint64_t kKilobyte = 1024;

// Rounds up, so that 1025 bytes count as 2 and the report of the last byte reaches the bar's end.
std::uint64_t Kilobytes(std::uint64_t bytes) {
    return (bytes + kKilobyte - 1) / kKilobyte;
}

} // namespace

std::int64_t TicketsCopyItems(const QString& path) {
    return static_cast<std::int64_t>(Kilobytes(static_cast<std::uint64_t>(QFileInfo(path).size())));
}

bool CopyTicketsBeside(JobProgress& progress, const QString& source, SafeFileWriter& out, bool check) {
    const std::string path = source.toStdString();
    if (check) {
        // One pass that cannot be cut short; the bar follows it, then starts again for the copy.
        progress.SetText(QStringLiteral("Checking the tickets ..."));
        progress.RunBeside([&progress, &path] {
            CheckTicketsFile(path,
                             [&progress](std::uint64_t checked) { progress.Reached(Kilobytes(checked)); });
            return true;
        });
        progress.SetText(QStringLiteral("Please wait ..."));
        if (progress.Aborted())
            return false;
        progress.Reached(0);
    }
    return progress.RunBeside([&progress, &out, &path] {
        const CopySteps steps = [&progress](std::uint64_t copied) {
            return progress.Reached(Kilobytes(copied));
        };
        // finish() runs only once the whole file is written and no Abort is seen; the test after
        // RunBeside catches an Abort pressed during finish().
        return WriteTicketsFileCopy(path, out, steps) && !progress.Aborted() && out.finish();
    }) && !progress.Aborted();
}
