#pragma once

#include "conditions/ConditionListDialog.h"

#include <QPointer>

// The condition list editor of kinds 22 to 27 ("Adv Number Count" .. "Must Contain the Numbers"):
// rows from a row name (22-24), a range (25) or a number set (26, 27), the positions and a
// condition. The number picker opened here writes into the RzEdit1 of the window "adv1Form".
class Tadv1Form : public ConditionListDialog {
    Q_OBJECT
public:
    explicit Tadv1Form(QWidget* owner);

    QLabel* seLabel;
    QComboBox* fnameRzComboBox;
    QLabel* intervaltcLabel;
    QComboBox* Intervalt1ComboBox;
    QLabel* intervaltc2Label;
    QComboBox* Intervalt2ComboBox;

    // The opener's preparation for a kind: Kind, which controls show, and the name or range lists.
    void PrepareKind(int kind);

    void fnameRzComboBoxChange();
    void senumberRzBitBtnClick();

protected:
    void FillRowInputs(RowInputs& inputs) const override;
    void ShowRowHead(const RowParts& parts) override;
    AssistantDialogSettings AssistantSettings() const override;
};

extern QPointer<Tadv1Form> adv1Form;
