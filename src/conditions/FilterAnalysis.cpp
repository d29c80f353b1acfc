// The analysis behind the filters assistant's chart and frequency table.
#include "conditions/AnalysisKinds.h"
#include "conditions/TassistantfilterForm.h"

#include "data/DataMod.h"
#include "data/LotteryState.h"
#include "metrics/ShowValueDistribution.h"
#include "metrics/ValueDistribution.h"
#include "platform/Trim.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

void ShowFilterAnalysis(TassistantfilterForm& form) {
    PrepareTmpQuery(DataMod->tmpQuery);
    const Query& rows = DataMod->tmpDrawings;
    DrawingTexts drawings;
    drawings.reserve(static_cast<std::size_t>(rows.RecordCount()));
    for (int r = 0; r < rows.RecordCount(); ++r)
        drawings.push_back(Trim(rows.Value(r, 1).toString().toStdString()));
    const QString positions = PositionsCaption(AssistantPositions);
    if (const auto analysis =
            AnalyseKind(form.AnalysisTag, drawings, AssistantPositions, form.DialogSettings, MaxNumber))
        ShowValueDistribution(*form.Chart, form.FrequencySource, DataMod->tmpQuery, analysis->values,
                              analysis->title, positions);
    // At least the usual widths, wider where the texts (a drawing's numbers with its bonus, the
    // analysis title over the values) need it.
    auto fit = [](QTableView* grid, int column, int width) {
        const QAbstractItemView* view = grid; // where sizeHintForColumn is public
        grid->setColumnWidth(column, std::max({width, view->sizeHintForColumn(column),
                                               grid->horizontalHeader()->sectionSizeHint(column)}));
    };
    fit(form.DBGridEhFBase, 0, form.DBGridEhFBase->horizontalHeader()->defaultSectionSize());
    fit(form.DBGridEhFBase, 2, 90);
    fit(form.DBGridEhdrawings, 1, 120);
}
