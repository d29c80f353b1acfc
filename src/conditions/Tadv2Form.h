#pragma once

#include "conditions/ConditionListDialog.h"

#include <QList>
#include <QPointer>

class QGroupBox;

// The number-set condition editor of kinds 28 ("Locked Numbers"), 29 to 36 ("Divided by 3" ..
// "Divided by 10") and 37 ("Multiple Filter"): rows of a number set (with a locked number for 28),
// the positions and the accepted counts. The residue group fills the number edit from remainders
// or multiple groups; the picker opened here writes into the RzEdit1 of the window "adv2Form".
class Tadv2Form : public ConditionListDialog {
    Q_OBJECT
public:
    explicit Tadv2Form(QWidget* owner);

    QLabel* lockedLabel;
    QComboBox* lockedComboBox;
    QGroupBox* residueCheckGroup;
    QList<QCheckBox*> residueItems; // the group's items, in order
    QPushButton* StatisticBitBtn;

    // The opener's preparation for a kind: Kind, the caption, the residue group and buttons.
    void PrepareKind(int kind, const QString& caption);
    // Replaces the residue group's items (all unticked).
    void SetResidueItems(const QStringList& texts);
    QStringList TickedResidueTexts() const;

    void FormShow() override;
    void senumberRzBitBtnClick();
    void residueCheckGroupChange();
    void RzEdit1Click();
    void StatisticBitBtnClick();

protected:
    bool RowInputsReady(bool adding) override;
    void FillRowInputs(RowInputs& inputs) const override;
    void ShowRowHead(const RowParts& parts) override;
    AssistantDialogSettings AssistantSettings() const override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

extern QPointer<Tadv2Form> adv2Form;
