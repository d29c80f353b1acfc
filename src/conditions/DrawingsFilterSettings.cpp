/*
 * Stores the dialog's range and position marks as keys of one ini section and reads them back.
 * Section and MarkKey name the keys for both directions, so changing either makes values already
 * saved read as missing. The caller must point ini at the path for the same kind, because the
 * section name depends on the kind too.
 */
#include "conditions/DrawingsFilterSettings.h"

#include "conditions/DrawingsFilterMemo.h"
#include "data/DrawingsRange.h"
#include "platform/IniFile.h"

namespace {

QString Section(int kind) {
    return kind == kHotColdKind ? QStringLiteral("HCF") : QStringLiteral("DHD");
}

QString MarkKey(size_t item) {
    return QStringLiteral("pos") + QString::number(item);
}

// Valid indexes end at items - 1: with 20 items 19 stays 19, while 20 or -5 gives -1, and with
// none everything gives -1.
int ItemOrNone(int index, int items) {
    return index >= 0 && index < items ? index : -1;
}

} // namespace

QString DrawingsFilterSettingsPath(const QString& lotteryDir, int kind) {
    return lotteryDir + (kind == kHotColdKind ? QStringLiteral("Hot-Cold Filter.ini")
                                              : QStringLiteral("Delete History Drawings.ini"));
}

DrawingsFilterSettings ReadDrawingsFilterSettings(const IniFile& ini, int kind, int drawings,
                                                  int positionItems, int drawnCount) {
    const QString section = Section(kind);
    const DrawingRangeItems range = DefaultDrawingRange(drawings);
    DrawingsFilterSettings settings;
    settings.from = ItemOrNone(ini.ReadInteger(section, QStringLiteral("fromdate"), range.from), drawings);
    settings.to = ItemOrNone(ini.ReadInteger(section, QStringLiteral("todate"), range.to), drawings);
    // The caller, not the file, decides how many marks come back. With drawnCount 5 and no keys
    // stored, pos0 to pos4 are true and the rest false.
    for (int i = 0; i < positionItems; ++i)
        settings.marks.push_back(ini.ReadBool(section, MarkKey(static_cast<size_t>(i)), i < drawnCount));
    return settings;
}

bool WriteDrawingsFilterSettings(IniFile& ini, int kind, const DrawingsFilterSettings& settings) {
    const QString section = Section(kind);
    ini.WriteInteger(section, QStringLiteral("fromdate"), settings.from);
    ini.WriteInteger(section, QStringLiteral("todate"), settings.to);
    for (size_t i = 0; i < settings.marks.size(); ++i)
        ini.WriteBool(section, MarkKey(i), settings.marks[i]);
    return ini.UpdateFile();
}
