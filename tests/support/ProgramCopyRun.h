#pragma once

// A copy of the program (tests/support/ProgramCopy.cpp) run on a test's program folder as a
// process of its own. The test binary defines PROGRAM_COPY.

#include "support/MainWindowFixture.h"

#include <QByteArray>
#include <QProcess>
#include <QStringList>

// Runs the copy on the fixture's folder with more arguments until it prints `until` or ends, then
// kills it (as a kill -9 would: nothing is written at its end); what it printed.
inline QByteArray RunACopy(MainWindowFixture& f, const QStringList& more, const QByteArray& until) {
    QProcess program;
    program.start(QStringLiteral(PROGRAM_COPY),
                  QStringList{f.dir().path().chopped(1), f.dir().file(QStringLiteral("unused"))} + more);
    QByteArray output;
    while (!output.contains(until) && program.waitForReadyRead(120000))
        output += program.readAllStandardOutput();
    program.kill();
    program.waitForFinished(30000);
    return output + program.readAllStandardOutput();
}
