#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// What the filters assistant reads of the condition dialog it was opened from, taken when the
// dialog's "Assistant(&A)" is clicked: the dialog stays open, unchanged, under the modal assistant.
struct AssistantDialogSettings {
    int rowNameIndex = -1;    // Tadv1Form::fnameRzComboBox's index (kinds 22 to 24)
    QString rangeFrom;        // Tadv1Form::Intervalt1ComboBox's text (kind 25)
    QString rangeTo;          // Tadv1Form::Intervalt2ComboBox's text (kind 25)
    QString numbersText;      // RzEdit1's text (kind 26 of Tadv1Form, kinds 29 to 37 of Tadv2Form)
    QStringList residueTexts; // the ticked items of Tadv2Form::residueCheckGroup (kinds 29 to 37)
};

// How an opener opens the filters assistant: the window's owner, its position items with their
// ticks, whether the list can be changed, the kind it analyses (a filter kind, or 109 for the
// numbers at one position), its whole caption, and for the advanced kinds the settings of the
// dialog it was opened from (without them those kinds chart nothing).
struct AssistantOpening {
    QWidget* owner = nullptr;
    QStringList positionItems;
    QList<bool> ticked;
    bool positionsEnabled = true;
    int analysisTag = 0;
    QString caption;
    std::optional<AssistantDialogSettings> dialogSettings;
};

// Creates the "Filters Assistant" window as `assistantfilterForm`, shows it modally and frees it.
void OpenFiltersAssistant(const AssistantOpening& opening);
