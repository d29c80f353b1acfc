#pragma once

#include <QString>
#include <vector>

class IniFile;

// What the Drawings Filter dialog keeps per lottery and kind, in the lottery's folder:
// "Delete History Drawings.ini" [DHD] for kind 38, "Hot-Cold Filter.ini" [HCF] for kind 39, with
// the keys fromdate and todate (item indexes of From and To, one item per drawing) and pos0,
// pos1, ... (the mark of each position item, pos0 being position 1).
struct DrawingsFilterSettings {
    int from = -1; // -1: no selection
    int to = -1;
    std::vector<bool> marks;
};

// The settings file of a kind, in the folder lotteryDir (ending with "/").
QString DrawingsFilterSettingsPath(const QString& lotteryDir, int kind);

// Reads the settings of a kind from ini (pointed at the kind's file). Missing keys: the last 20
// drawings (From the first drawing when there are fewer), the first drawnCount positions marked.
// An index outside the drawings gives no selection.
DrawingsFilterSettings ReadDrawingsFilterSettings(const IniFile& ini, int kind, int drawings,
                                                  int positionItems, int drawnCount);

// Writes the settings into ini (pointed at the kind's file) and the file; false when the file
// could not be written.
bool WriteDrawingsFilterSettings(IniFile& ini, int kind, const DrawingsFilterSettings& settings);
