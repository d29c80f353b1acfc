/*
 * Lets the user type an order for the picked numbers and passes it to the main window. The
 * constructor builds the controls and wires the two buttons; the work is in BitBtnBuildClick,
 * which splits the text, checks the count and then each entry, and writes to frmMaim once all have
 * passed. It reads SelectedNumberTexts and MaxNumber at the moment of the click, and the main
 * window must exist by then.
 */
#include "TcustomwheelForm.h"

#include "NumberEntries.h"
#include "app/MainWindow.h"
#include "data/LotteryState.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/OkButton.h"
#include "platform/StrToInt.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

QPointer<TcustomwheelForm> customwheelForm;

namespace {

// A TColor holds blue in the highest of its three bytes, so this is blue and not red.
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kMemoColor = 14286847;
constexpr TColor kMemoFont = 17919;

// A bold navy button with the desktop's picture for its role (the OK tick, the Close cross).
QPushButton* BoldNavyButton(const QString& name, const QString& caption, QStyle::StandardPixmap image,
                            QWidget* parent) {
    auto* button = new QPushButton(parent->style()->standardIcon(image), caption, parent);
    button->setObjectName(name);
    // A button in a QDialog is auto-default unless told otherwise and would take Return when
    // focused; this leaves the choice to MakeOkTheDefault.
    button->setAutoDefault(false);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    SetFontColor(button, clNavy);
    return button;
}

} // namespace

TcustomwheelForm::TcustomwheelForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("customwheelForm"));
    setWindowTitle(QStringLiteral("Arrange Your Chosen Numbers"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = new QLabel(QStringLiteral("Arrange Your Chosen Numbers:  formate: 09 02 20 11 33 35 40 "), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    SetFontColor(Label1, kBlue);
    MemInfo = new QPlainTextEdit(this);
    MemInfo->setObjectName(QStringLiteral("MemInfo"));
    MemInfo->setToolTip(QStringLiteral("Selected Numbers Information"));
    MemInfo->setFixedSize(436, 60);
    // palette() gives a copy, so the changed colour has to be set back. Base is the role that
    // fills the background of a text field.
    QPalette palette = MemInfo->palette();
    palette.setColor(QPalette::Base, ToQColor(kMemoColor));
    MemInfo->setPalette(palette);
    SetFontColor(MemInfo, kMemoFont);
    BitBtnBuild =
        BoldNavyButton(QStringLiteral("BitBtnBuild"), QStringLiteral("OK"), QStyle::SP_DialogOkButton, this);
    RzBitBtn1 = BoldNavyButton(QStringLiteral("RzBitBtn1"), QStringLiteral("Close"),
                               QStyle::SP_DialogCloseButton, this);
    // Return in the numbers is a new line; elsewhere it presses OK.
    MakeOkTheDefault(BitBtnBuild);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(MemInfo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnBuild);
    buttons->addWidget(RzBitBtn1);
    buttons->addStretch();
    layout->addLayout(buttons);
    resize(464, 179);

    connect(BitBtnBuild, &QPushButton::clicked, this, Guarded([this] { BitBtnBuildClick(); }));
    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
}

// The new order is gathered in a local list, so a refused entry leaves the main window as it was
// and this dialog open with the typed text.
void TcustomwheelForm::BitBtnBuildClick() {
    const QString typed = MemInfo->toPlainText();
    const QStringList entries = SplitArrangeEntries(typed);
    // An empty text counts as one empty entry: with one number picked it passes this test and is
    // refused below.
    if (entries.size() != SelectedNumberTexts.size()) {
        MessageBox(QStringLiteral("Error Numbers Count"), QStringLiteral("Tip"), MsgButtons::OK,
                   MsgIcon::Information);
        return;
    }
    // Each entry must name a number of the pool; it is kept as the two-digit text that the
    // ticket generators look for.
    QStringList arranged;
    for (const QString& entry : entries) {
        // The default 0 lies outside the pool, so text that is no integer falls under the same
        // refusal as a typed 0.
        const int number = StrToIntDef(entry.toStdString(), 0);
        // With MaxNumber 49, 49 passes and 50 is refused; the limit does not rise above 80.
        if (number < 1 || number > std::min(MaxNumber, 80)) {
            MessageBox(OutsidePoolMessage(entry, MaxNumber), QStringLiteral("Tip"), MsgButtons::OK,
                       MsgIcon::Information);
            return;
        }
        // Writing the number anew makes "9" and "09" the same entry.
        arranged << NumberText(number);
    }

    frmMaim->ArrangedNumbers = arranged;
    SetFontColor(frmMaim->arrangeButton, clRed);
    QStringList lines = frmMaim->MemInfo->toPlainText().split(QLatin1Char('\n'));
    // The third line must exist before it is replaced. An empty memo splits into one empty line,
    // so two are added; lines after the third are kept.
    while (lines.size() < 3)
        lines << QString();
    lines[2] = QStringLiteral("Selected Numbers: ") + typed;
    frmMaim->MemInfo->setPlainText(lines.join(QLatin1Char('\n')));
    // close() ends a QDialog as rejected, here as with the Close button, so the dialog's result
    // does not tell the two apart; ArrangedNumbers does.
    close();
}

void TcustomwheelForm::RzBitBtn1Click() {
    close();
}
