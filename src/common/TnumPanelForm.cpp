/*
 * Lets the user pick numbers from 1 to 80 and hands them on as one line of text. The font colour
 * of a number button is the selection itself: kPickedNumber marks a picked button, 0 an unpicked
 * one, and RzEditSel shows text made from that state. The opener sets the public fields first;
 * showing the panel then runs FormShow, which hides, disables and picks buttons to match. Clicks,
 * presets, Random and Input all toggle buttons through RzButton1Click. Ok copies the text to its
 * target, and done() readies the buttons for the next showing.
 */
#include "TnumPanelForm.h"

#include "NumberButtons.h"
#include "NumberEntries.h"
#include "ParseRangeList.h"
#include "TrandomForm.h"
#include "app/MainWindow.h"
#include "data/LotteryState.h"
#include "platform/Controls.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <span>

// Set by SharedNumberPicker and not by the constructor, so building another panel leaves this
// pointer alone.
QPointer<TnumPanelForm> numPanelForm;
std::function<void(QWidget* owner, int position)> ShowPositionAssistant;

namespace {

// A TColor keeps red in its lowest byte, so this is a dark red; read in RRGGBB order the same
// digits would be navy.
constexpr TColor kMaroon = 0x000080;

// Auto-default is off because a QDialog otherwise lets the focused button take Enter away from the
// default button.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// k for a target name "Position k" with k from 1 to 8, else 0.
int TargetPosition(const QString& target) {
    static const QString prefix = QStringLiteral("Position ");
    // The length test admits exactly one character after the prefix: "Position 3" gives 3,
    // "Position 12" fails here, and "Position 9" fails the digit test below.
    if (target.size() != prefix.size() + 1 || !target.startsWith(prefix))
        return 0;
    const QChar digit = target.back();
    return digit >= QLatin1Char('1') && digit <= QLatin1Char('8') ? digit.digitValue() : 0;
}

// The number edit of an open condition editor, found by the editor's window name.
QLineEdit* ConditionEditorNumbers(const char* editorName) {
    // Hidden windows are among the top-level widgets too, so an editor need not be visible to be
    // found. The first one with the right name and an RzEdit1 inside wins; without one the result
    // is null and the caller must test for it.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(editorName))
            if (auto* edit = window->findChild<QLineEdit*>(QStringLiteral("RzEdit1")))
                return edit;
    return nullptr;
}

} // namespace

TnumPanelForm::TnumPanelForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("numPanelForm"));
    setWindowTitle(QStringLiteral("Select Panel"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("TabSheet1"));
    PageControl->addTab(sheet, QStringLiteral("Select Panel"));
    auto* sheetLayout = new QVBoxLayout(sheet);

    auto* numbers = new QGridLayout;
    numbers->setSpacing(2);
    for (int k = 1; k <= 80; ++k) {
        QPushButton* button = Button(QStringLiteral("RzButton%1").arg(k), NumberText(k), sheet);
        // Index, tag and caption belong together: RzButton[k - 1] carries tag k, and the other
        // methods reach a number's button by number - 1. In the grid, ten to a row, 37 lands in
        // row 3, column 6, both counted from 0.
        SetTag(button, k);
        SetFontColor(button, 0);
        button->setFixedSize(34, 26);
        RzButton[k - 1] = button;
        numbers->addWidget(button, (k - 1) / 10, (k - 1) % 10);
        connect(button, &QPushButton::clicked, this, Guarded([this, button] { RzButton1Click(button); }));
    }
    SetNumberButtonKeys(RzButton);
    sheetLayout->addLayout(numbers);

    RzButton81 = Button(QStringLiteral("RzButton81"), QStringLiteral("Random"), sheet);
    RzButton81->setToolTip(QStringLiteral("Random"));
    RzButton82 = Button(QStringLiteral("RzButton82"), QStringLiteral("Input"), sheet);
    RzButton82->setToolTip(QStringLiteral("Input Numbers"));
    RzButton83 = Button(QStringLiteral("RzButton83"), QStringLiteral("Clear"), sheet);
    RzButton83->setToolTip(QStringLiteral("Clear Selected All Numbers"));
    statRzButton = Button(QStringLiteral("statRzButton"), QStringLiteral("..."), sheet);
    SetTag(statRzButton, 1);
    statRzButton->hide();
    roboRzButton = Button(QStringLiteral("roboRzButton"), QStringLiteral("Smart"), sheet);
    roboRzButton->setToolTip(QStringLiteral("Random"));
    roboRzButton->hide();
    posLabel = new QLabel(QStringLiteral("[ Position ]"), sheet);
    posLabel->setObjectName(QStringLiteral("posLabel"));
    QFont bold = posLabel->font();
    bold.setBold(true);
    posLabel->setFont(bold);
    SetFontColor(posLabel, kMaroon);
    posLabel->hide();
    auto* commands = new QHBoxLayout;
    commands->addWidget(posLabel, 1);
    for (QPushButton* button : {RzButton81, RzButton82, RzButton83, statRzButton, roboRzButton})
        commands->addWidget(button);
    sheetLayout->addLayout(commands);

    RzEditSel = new QLineEdit(this);
    RzEditSel->setObjectName(QStringLiteral("RzEditSel"));
    RzEditSel->setReadOnly(true);
    RzEditSel->setFont(bold);
    SetFontColor(RzEditSel, kPickedNumber);
    BitBtnOk = Button(QStringLiteral("BitBtnOk"), QStringLiteral("Ok(&O)"), this);
    BitBtnCnacel = Button(QStringLiteral("BitBtnCnacel"), QStringLiteral("Closel(&C)"), this);
    MakeOkTheDefault(BitBtnOk);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(RzEditSel, 1);
    bottom->addWidget(BitBtnOk);
    bottom->addWidget(BitBtnCnacel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(bottom);
    // A size of its own that the user cannot change, made anew whenever its contents change: the
    // caption of the field it fills shows whole beside the buttons.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(RzButton81, &QPushButton::clicked, this, Guarded([this] { RzButton81Click(); }));
    connect(RzButton82, &QPushButton::clicked, this, Guarded([this] { RzButton82Click(); }));
    connect(RzButton83, &QPushButton::clicked, this, Guarded([this] { RzButton83Click(); }));
    connect(statRzButton, &QPushButton::clicked, this, Guarded([this] { statRzButtonClick(); }));
    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
}

bool TnumPanelForm::Pickable(const QPushButton* button) const {
    // isHidden() reads the button's own state. isVisible() would also be false whenever a parent
    // is not on screen, and would then rule out every button.
    return !button->isHidden() && button->isEnabled();
}

void TnumPanelForm::showEvent(QShowEvent* event) {
    // The caption and buttons its opener set are laid out before the panel is on the screen, so
    // that it opens at the size they need.
    for (QWidget* child : findChildren<QWidget*>())
        QCoreApplication::sendPostedEvents(child, QEvent::LayoutRequest);
    // The panel's own layout comes after those of its children, since its fixed size is worked out
    // from theirs.
    QCoreApplication::sendPostedEvents(this, QEvent::LayoutRequest);
    QDialog::showEvent(event);
    RunGuarded([this] { FormShow(); });
}

void TnumPanelForm::FormShow() {
    // A HighestNumber of 26 hides the buttons 27 to 80, and a value above 80 is cut to the last
    // button there is.
    const int highest = HighestNumber > 0 ? std::min(HighestNumber, 80) : MaxNumber;
    for (QPushButton* button : RzButton) {
        button->setHidden(Tag(button) > highest);
        // The colour outlives a closing of the panel, so the previous selection has to be wiped
        // here.
        SetFontColor(button, 0);
    }
    RzEditSel->clear();
    // Disabling comes before the presets, so a number named in both texts fails Pickable below and
    // stays unpicked. Numbers outside 1 to 80 are skipped because they have no button.
    if (!DisabledNumbers.isEmpty())
        for (int number : ParseRangeList(DisabledNumbers.trimmed()))
            if (number >= 1 && number <= 80 && !RzButton[number - 1]->isHidden())
                RzButton[number - 1]->setEnabled(false);
    // RzButton1Click toggles, so a number named twice would be unpicked again. The colour test
    // skips the repeat: "7 7 9" leaves 7 and 9 picked.
    if (!PresetNumbers.isEmpty())
        for (int number : ParseRangeList(PresetNumbers.trimmed()))
            if (number >= 1 && number <= 80 && Pickable(RzButton[number - 1]) &&
                FontColor(RzButton[number - 1]) != kPickedNumber)
                RzButton1Click(RzButton[number - 1]);
}

// Goes through the buttons in number order, so the text ascends whatever the order of the clicks:
// after picking 9 and then 4, 4 stands first. Each number is followed by a blank, the last one
// too.
void TnumPanelForm::RebuildSelection() {
    QString selection;
    for (const QPushButton* button : RzButton)
        if (Pickable(button) && FontColor(button) == kPickedNumber)
            selection += button->text() + QLatin1Char(' ');
    RzEditSel->setText(selection);
}

void TnumPanelForm::RzButton1Click(QPushButton* button) {
    // Any colour other than 0 counts as picked here, so a second click takes the number back.
    SetFontColor(button, FontColor(button) != 0 ? 0 : kPickedNumber);
    RebuildSelection();
}

void TnumPanelForm::RzButton83Click() {
    for (QPushButton* button : RzButton)
        if (FontColor(button) == kPickedNumber)
            SetFontColor(button, 0);
    RzEditSel->clear();
}

void TnumPanelForm::RzButton81Click() {
    const std::optional<int> count = AskRandomCount(this, RzRegIniFile);
    if (!count)
        return;
    // Clearing waits until a count has been confirmed, so Cancel keeps the old selection. It must
    // come before the draw, because each drawn button is toggled and one still picked would be
    // switched off.
    RzButton83Click();
    // Draws reach the numbers 1..MaxNumber only, so only those count as candidates.
    PickAtRandom(
        *count, std::span(RzButton).first(static_cast<std::size_t>(std::clamp(MaxNumber, 0, 80))),
        [this](const QPushButton* button) { return Pickable(button); },
        [this](QPushButton* button) { RzButton1Click(button); });
}

void TnumPanelForm::RzButton82Click() {
    // Only numbers of the pool reach the target field: numbers above it are left out, and a list
    // naming 0 is refused.
    const std::optional<std::vector<int>> numbers = AskPoolNumbers(this, RzRegIniFile);
    if (!numbers)
        return;
    RzButton83Click();
    QStringList texts;
    // AskPoolNumbers returns numbers from the pool and none above 80, so number - 1 is a valid
    // index. Repeats have to go, since a second toggle would unpick the number.
    for (int number : FirstOccurrences(*numbers)) {
        QPushButton* button = RzButton[number - 1];
        if (!Pickable(button))
            continue; // a disabled number belongs to another field
        RzButton1Click(button);
        texts << NumberText(number);
    }
    // Replaces the ascending text that the clicks have just built, so the typed order is kept:
    // after entering 9 4, 9 stands before 4 until the next click on a number rebuilds the text.
    RzEditSel->setText(texts.join(QLatin1Char(' ')));
}

void TnumPanelForm::BitBtnOkClick() {
    const QString result = RzEditSel->text();
    OkFlag = true;
    // CallerKind and TargetName are looked at independently, so one Ok can fill a condition editor
    // and a main window field. An editor that is not found is passed over.
    if (CallerKind == 1 || CallerKind == 2)
        if (QLineEdit* edit = ConditionEditorNumbers(CallerKind == 1 ? "adv1Form" : "adv2Form"))
            edit->setText(result);
    if (frmMaim != nullptr) {
        // Position 0 means the target is no position field; "Position 3" fills posRzEdit[2].
        if (const int position = TargetPosition(TargetName))
            frmMaim->posRzEdit[position - 1]->setText(result);
        if (TargetName == frmMaim->bounsLabel->text())
            frmMaim->bounsMemo->setPlainText(result);
    }
    accept();
}

void TnumPanelForm::BitBtnCnacelClick() {
    OkFlag = false;
    reject();
}

void TnumPanelForm::statRzButtonClick() {
    const int position = TargetPosition(TargetName);
    // Calling an empty std::function throws, so the hook is tested before use.
    if (position == 0 || !ShowPositionAssistant)
        return;
    ShowPositionAssistant(this, position);
}

void TnumPanelForm::FormClose() {
    for (QPushButton* button : RzButton)
        if (Tag(button) <= MaxNumber)
            button->setEnabled(true);
}

void TnumPanelForm::done(int result) {
    // accept() and reject() both end in done(), so this runs for Ok, Cancel and Escape alike.
    FormClose();
    QDialog::done(result);
}

// To be called before the opener sets its own limit, presets and disabled numbers, because this
// wipes all three. The text of posLabel is left for the opener to set.
void TnumPanelForm::PrepareForTarget(bool showAnalyse) {
    HighestNumber = 0;
    RzButton81->hide();
    statRzButton->setVisible(showAnalyse);
    posLabel->show();
    PresetNumbers.clear();
    DisabledNumbers.clear();
}

// TargetName and CallerKind are not reset here and keep their values until an opener changes them.
void TnumPanelForm::RestoreUsualFace() {
    HighestNumber = 0;
    RzButton81->show();
    roboRzButton->hide();
    posLabel->hide();
    statRzButton->hide();
    PresetNumbers.clear();
    DisabledNumbers.clear();
    posLabel->clear();
}

TnumPanelForm& SharedNumberPicker(QWidget* owner) {
    // The QPointer turns null when the owner deletes the picker, so a later call builds a new one.
    // While the picker exists, the owner passed in is ignored.
    if (numPanelForm.isNull())
        numPanelForm = new TnumPanelForm(owner);
    return *numPanelForm;
}
