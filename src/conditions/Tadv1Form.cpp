/*
 * Adds the row inputs for the kinds 22 to 27 to the base condition dialog. The constructor creates
 * the inputs for all these kinds and hides nearly all of them; PrepareKind then shows those of one
 * kind and fills their lists. After that, ShowRowHead puts the head of a stored row into the
 * inputs, while FillRowInputs and AssistantSettings read the inputs back. Kind steers both
 * PrepareKind's choice and ShowRowHead's, so the form has to be prepared before a row is shown.
 */
#include "conditions/Tadv1Form.h"

#include "app/WidgetNaming.h"
#include "common/TnumPanelForm.h"
#include "data/LotteryState.h"
#include "filtering/AdvancedMemo.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/OkButton.h"
#include "platform/Trim.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

// A QPointer turns null by itself when the form is destroyed, so it does not dangle.
QPointer<Tadv1Form> adv1Form;

namespace {

QComboBox* NewCombo(const QString& name, bool editable, QWidget* parent) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->setEditable(editable);
    combo->setMaxVisibleItems(20);
    return combo;
}

// Selects the item whose text is `text`; none when there is no such item.
void SelectItem(QComboBox* combo, const QString& text) {
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace

Tadv1Form::Tadv1Form(QWidget* owner) : ConditionListDialog(owner, QStringLiteral("adv1Form")) {
    // The new inputs take the parent of RzEdit1, which puts them on the same sheet as the base
    // dialog's own inputs.
    QWidget* sheet = RzEdit1->parentWidget();
    seLabel = Named(new QLabel(QStringLiteral("Select:"), sheet), QStringLiteral("seLabel"));
    fnameRzComboBox = NewCombo(QStringLiteral("fnameRzComboBox"), false, sheet);
    intervaltcLabel = Named(new QLabel(QStringLiteral("Range:"), sheet), QStringLiteral("intervaltcLabel"));
    Intervalt1ComboBox = NewCombo(QStringLiteral("Intervalt1ComboBox"), true, sheet);
    intervaltc2Label = Named(new QLabel(QStringLiteral("----"), sheet), QStringLiteral("intervaltc2Label"));
    Intervalt2ComboBox = NewCombo(QStringLiteral("Intervalt2ComboBox"), true, sheet);

    inputsGrid->addWidget(seLabel, 0, 0);
    inputsGrid->addWidget(fnameRzComboBox, 0, 1);
    inputsGrid->addWidget(intervaltcLabel, 1, 0);
    auto* range = new QHBoxLayout;
    range->addWidget(Intervalt1ComboBox, 1);
    range->addWidget(intervaltc2Label);
    range->addWidget(Intervalt2ComboBox, 1);
    inputsGrid->addLayout(range, 1, 1);

    // Hidden until PrepareKind shows the ones its kind needs.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{fnameRzComboBox, seLabel, Intervalt1ComboBox, Intervalt2ComboBox,
                                         intervaltc2Label, RzEdit1, senumberRzBitBtn})
        hidden->hide();
    fconditionEdit->setFocus();
    MakeOkTheDefault(BitBtnOk);

    // The activated signal comes from the user's choice only, so selecting an item in PrepareKind
    // or ShowRowHead does not move the focus.
    connect(fnameRzComboBox, &QComboBox::activated, this, Guarded([this] { fnameRzComboBoxChange(); }));
    connect(senumberRzBitBtn, &QPushButton::clicked, this, Guarded([this] { senumberRzBitBtnClick(); }));
}

void Tadv1Form::PrepareKind(int kind) {
    Kind = kind;
    // The kinds fall into three input groups: a name from a list (22 to 24), a range of two
    // numbers (25) and a number list (26 and 27).
    const bool named = kind >= 22 && kind <= 24;
    const bool range = kind == 25;
    const bool numbers = kind == 26 || kind == 27;
    for (QWidget* w : std::initializer_list<QWidget*>{fnameRzComboBox, seLabel})
        w->setVisible(named);
    for (QWidget* w : std::initializer_list<QWidget*>{intervaltcLabel, intervaltc2Label, Intervalt1ComboBox,
                                                      Intervalt2ComboBox})
        w->setVisible(range);
    for (QWidget* w : std::initializer_list<QWidget*>{RzEdit1, numberLabel, senumberRzBitBtn})
        w->setVisible(numbers);
    // Kind 27 shows the number list without the condition edit and the assistant button. No branch
    // here shows them again, so they stay hidden if the same form is prepared for another kind.
    if (kind == 27)
        for (QWidget* w : std::initializer_list<QWidget*>{fconditionEdit, tjLabel, Label4, assitBtn})
            w->hide();
    if (named) {
        fnameRzComboBox->clear();
        // A string_view need not end in a null character, so its length is passed along.
        for (std::string_view name : AdvancedRowNames(kind))
            fnameRzComboBox->addItem(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
        fnameRzComboBox->setCurrentIndex(0);
    }
    if (range) {
        for (int n = 1; n <= MaxNumber; ++n) {
            Intervalt1ComboBox->addItem(NumberText(n));
            Intervalt2ComboBox->addItem(NumberText(n));
        }
        Intervalt1ComboBox->setCurrentIndex(0);
        // Index 9 is the tenth item, so the range opens as 1 to 10 when MaxNumber is at least 10.
        Intervalt2ComboBox->setCurrentIndex(9);
    }
}

void Tadv1Form::fnameRzComboBoxChange() {
    fconditionEdit->setFocus();
}

void Tadv1Form::senumberRzBitBtnClick() {
    // The unique_ptr destroys the picker when the handler ends, also by an exception; otherwise it
    // would live on as a child of this form.
    auto picker = std::make_unique<TnumPanelForm>(this);
    picker->CallerKind = 1;
    picker->PresetNumbers = RzEdit1->text();
    ExecModal(*picker);
}

// Reads the combo boxes whatever the kind; one that was never filled or typed into gives an empty
// text.
void Tadv1Form::FillRowInputs(RowInputs& inputs) const {
    inputs.name = fnameRzComboBox->currentText();
    inputs.rangeFrom = Intervalt1ComboBox->currentText();
    inputs.rangeTo = Intervalt2ComboBox->currentText();
}

void Tadv1Form::ShowRowHead(const RowParts& parts) {
    if (Kind >= 22 && Kind <= 24) {
        SelectItem(fnameRzComboBox, parts.head);
    } else if (Kind == 25) {
        // The head is read as two two-digit numbers with one character between them: "05-12" gives
        // "05" from offset 0 and "12" from offset 3. A number that matches no item leaves its box
        // without a selection.
        SelectItem(Intervalt1ComboBox, parts.head.mid(0, 2));
        SelectItem(Intervalt2ComboBox, parts.head.mid(3, 2));
    } else if (Kind == 26 || Kind == 27) {
        RzEdit1->setText(parts.head);
    }
}

AssistantDialogSettings Tadv1Form::AssistantSettings() const {
    AssistantDialogSettings settings;
    // The index is -1 while the name list is empty, as it is when the form has been prepared only
    // for a kind from 25 to 27.
    settings.rowNameIndex = fnameRzComboBox->currentIndex();
    settings.rangeFrom = Intervalt1ComboBox->currentText();
    settings.rangeTo = Intervalt2ComboBox->currentText();
    settings.numbersText = Trim(RzEdit1->text());
    return settings;
}
