// The openers of the filters assistant on the main window and the number panel: a double click on
// a base filter, and the analyse buttons of the positions.
#include "app/MainWindow.h"

#include "common/TnumPanelForm.h"
#include "conditions/AssistantCallers.h"
#include "conditions/AssistantOpener.h"
#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "platform/StrToInt.h"

namespace {

// "1" .. the count of drawn and bonus balls; the first `ticked` of them ticked.
void FillPositions(AssistantOpening& opening, int ticked) {
    for (int k = 1; k <= DrawnCount + BonusCount; ++k) {
        opening.positionItems << QString::number(k);
        opening.ticked << (k <= ticked);
    }
}

} // namespace

void TfrmMaim::DBGridEhFBaseDblClick() {
    const Query& filters = DataMod->QueFilters;
    if (!filters.Active() || filters.Eof())
        return;
    AssistantOpening opening;
    opening.owner = this;
    opening.analysisTag = StrToInt(filters.FieldText(filters.FieldIndex(QStringLiteral("Condition_Tag"))));
    opening.caption = QStringLiteral("Filters Assistant - ") +
                      filters.FieldText(filters.FieldIndex(QStringLiteral("Condition_Caption")));
    FillPositions(opening, DrawnCount);
    OpenFiltersAssistant(opening);
}

// Opens the numbers of one position (1 to 8) with the list locked; the two callers caption it
// each in their own way.
static void OpenPositionAssistant(QWidget* owner, int position, const QString& caption) {
    AssistantOpening opening;
    opening.owner = owner;
    opening.analysisTag = 109;
    opening.positionsEnabled = false;
    opening.caption = caption;
    FillPositions(opening, 0);
    if (position >= 1 && position <= opening.ticked.size())
        opening.ticked[position - 1] = true;
    OpenFiltersAssistant(opening);
}

void OpenPositionAssistant(QWidget* owner, int position) {
    const bool fromMainWindow = qobject_cast<TfrmMaim*>(owner) != nullptr;
    OpenPositionAssistant(owner, position,
                          (fromMainWindow ? QStringLiteral("Position: ") : QStringLiteral("Position ")) +
                              QString::number(position) + QStringLiteral(" Numbers Analyze"));
}
