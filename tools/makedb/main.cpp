// Writes the shipped databases, Numbrella_data.mdb and Filters_Data.mdb, into the folder given.
#include "data/DatabaseSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

// The exit status is 2 for a wrong argument count, 1 when an exception ends the work and 0
// otherwise.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: lotto_makedb FOLDER\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    try {
        QDir().mkpath(folder);
        // The main database comes first, so an exception while it is made means the filters
        // database is not started.
        CreateMainDatabase(folder + QStringLiteral("/Numbrella_data.mdb"));
        CreateFiltersDatabase(folder + QStringLiteral("/Filters_Data.mdb"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lotto_makedb: %s\n", e.what());
        return 1;
    }
    return 0;
}
