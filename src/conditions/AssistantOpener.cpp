// The one opener of the filters assistant.
#include "conditions/AssistantOpener.h"

#include "conditions/TassistantfilterForm.h"
#include "platform/ModalWindows.h"

#include <QListWidget>
#include <memory>

void OpenFiltersAssistant(const AssistantOpening& opening) {
    auto form = std::make_unique<TassistantfilterForm>(opening.owner);
    assistantfilterForm = form.get();
    {
        // Filling the list sets check states; with its signals blocked, no handler sees a
        // half-filled list.
        const QSignalBlocker quiet(form->seposCheckList);
        for (int i = 0; i < opening.positionItems.size(); ++i) {
            auto* item = new QListWidgetItem(opening.positionItems[i], form->seposCheckList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // A position beyond the end of the ticked list is left unticked.
            item->setCheckState(i < opening.ticked.size() && opening.ticked[i] ? Qt::Checked : Qt::Unchecked);
        }
    }
    form->seposCheckList->setEnabled(opening.positionsEnabled);
    form->AnalysisTag = opening.analysisTag;
    form->setWindowTitle(opening.caption);
    form->DialogSettings = opening.dialogSettings;
    // The form must be filled by now: the call lasts until the window closes, and the form is
    // destroyed on return.
    ExecModal(*form);
}
