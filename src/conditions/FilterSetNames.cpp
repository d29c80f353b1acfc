/*
 * Derives a filter set's folder and database paths from its marker by plain text work on the
 * suffix, without looking at the disk.
 */
#include "conditions/FilterSetNames.h"

QString FilterSetMarkerName(const QString& chosen) {
    for (const char* ending : {".FLT", ".Flt", ".flt"})
        if (chosen.endsWith(QLatin1String(ending), Qt::CaseSensitive))
            return chosen;
    return chosen + QStringLiteral(".FLT");
}

QString FilterSetFolder(const QString& marker) {
    const QString suffix = QStringLiteral(".flt");
    QString folder = marker;
    // The size test leaves a bare ".flt" whole, so it gives ".flt/" and not "/".
    if (marker.endsWith(suffix, Qt::CaseInsensitive) && marker.size() > suffix.size())
        folder.chop(suffix.size());
    return folder + QLatin1Char('/');
}

QString FilterSetDatabase(const QString& marker) {
    return FilterSetFolder(marker) + QStringLiteral("Filters_Data.mdb");
}
