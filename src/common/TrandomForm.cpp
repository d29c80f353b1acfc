/*
 * Asks for one line of text in a dialog whose window title selects the mode. The title decides
 * whether Ok insists on an integer and where the text is remembered, so it has to be set before
 * the remembered text is fetched and the dialog shown. AskRandomCount and AskPoolNumbers fill in
 * the last text, run the dialog modally, then read OkFlag and Edit1; done() stores the text on the
 * way out. With a lottery loaded the texts are kept in its Current_Set.ini, otherwise in a map in
 * memory.
 */
#include "TrandomForm.h"

#include "NumberEntries.h"
#include "ParseRangeList.h"
#include "data/LotteryState.h"
#include "platform/Colors.h"
#include "platform/Controls.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/ModalWindows.h"
#include "platform/OkButton.h"
#include "platform/StrToInt.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>

QPointer<TrandomForm> randomForm;

namespace {

// A control character (a tab, a line end) in the text, or a blank.
bool IsBlankOrControl(QChar c) {
    return c.unicode() <= 0x20 || c.unicode() == 0x7F;
}

// The text with every run of blanks and control characters that holds a control character (tabs
// and line ends of a pasted text) read as one blank; runs of blanks alone stay as typed.
QString ControlsAsBlanks(const QString& text) {
    // A tab and a blank between 4 and 7 become a single blank, while two typed blanks stay two.
    // The result holds no control characters, so a second pass changes nothing.
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (!IsBlankOrControl(text[i])) {
            result += text[i++];
            continue;
        }
        // The loop finds the end of the whole run and notes whether anything but a plain blank is
        // in it; i then jumps to that end, whichever way the run was copied.
        qsizetype end = i;
        bool control = false;
        for (; end < text.size() && IsBlankOrControl(text[end]); ++end)
            control = control || text[end] != QLatin1Char(' ');
        result += control ? QString(QLatin1Char(' ')) : text.mid(i, end - i);
        i = end;
    }
    return result;
}

struct RememberedText {
    const char* caption;
    const char* section;
    const char* key;
};

// Where each mode keeps its last text; a dialog with another caption remembers nothing.
constexpr RememberedText kRemembered[] = {
    {"Random", "Ramdom", "RamdomNumbers"},
    {"Input Numbers", "Select", "SelectNumbers"},
    {"Add a Ticket", "AddSelect", "AddNumbers"},
};

// The title must match a caption exactly. The result points into the constant table, so it stays
// valid and must not be freed.
const RememberedText* RememberedOf(const QString& caption) {
    for (const RememberedText& remembered : kRemembered)
        if (caption == QLatin1String(remembered.caption))
            return &remembered;
    return nullptr;
}

// The texts of each mode while no lottery is loaded: kept for the session, never written, as the
// lottery has no folder to keep them in.
std::map<QString, QString>& UnsavedTexts() {
    // FormClose fills this map and RememberedInput reads it, both by caption, so the modes do not
    // overwrite each other.
    static std::map<QString, QString> texts;
    return texts;
}

} // namespace

TrandomForm::TrandomForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("randomForm"));
    setWindowTitle(QStringLiteral("Random"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The newest dialog takes over this pointer, which turns null when that dialog is deleted.
    randomForm = this;

    Label1 = new QLabel(QStringLiteral("Please input random numbers count:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("It's must be integer!"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    SetFontColor(Label2, clNavy);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QFont bold = Edit1->font();
    bold.setBold(true);
    Edit1->setFont(bold);
    Edit1->installEventFilter(this);

    BitBtnOk = new QPushButton(QStringLiteral("Ok(&O)"), this);
    BitBtnOk->setObjectName(QStringLiteral("BitBtnOk"));
    BitBtnCnacel = new QPushButton(QStringLiteral("Cancel(&C)"), this);
    BitBtnCnacel->setObjectName(QStringLiteral("BitBtnCnacel"));
    MakeOkTheDefault(BitBtnOk);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Edit1, 1, 0);
    layout->addWidget(Label2, 2, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    buttons->addWidget(BitBtnCnacel);
    layout->addLayout(buttons, 3, 0);
    setMinimumWidth(320);
    Edit1->setFocus();

    // A pasted text is one line: its tabs and line ends read as blanks.
    connect(Edit1, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString blanks = ControlsAsBlanks(text);
        if (blanks == text)
            return;
        // Worked out before setText, which moves the cursor to the end. The cursor goes back by as
        // much as the text shrinks: at 10 in a text cut from 10 to 8 characters, it ends at 8.
        const int cursor = Edit1->cursorPosition() - static_cast<int>(text.size() - blanks.size());
        // This emits textChanged again; the nested call finds the text already converted and
        // returns, which ends the recursion.
        Edit1->setText(blanks);
        Edit1->setCursorPosition(std::max(0, cursor));
    });
    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
    connect(BitBtnCnacel, &QPushButton::clicked, this, Guarded([this] { BitBtnCnacelClick(); }));
}

void TrandomForm::BitBtnOkClick() {
    const QString text = Edit1->text();
    // An empty text leaves the dialog open without a message.
    if (text.isEmpty())
        return;
    if (windowTitle() == QLatin1String("Random")) {
        // A count: blanks may stand before it, nothing after it.
        qsizetype start = 0;
        while (start < text.size() && text[start] == QLatin1Char(' '))
            ++start;
        try {
            // Only a check, its value is dropped: AskRandomCount converts the text again once the
            // dialog has closed. In the other modes the text is accepted here unparsed.
            StrToInt(text.mid(start));
        } catch (const EConvertError&) {
            ShowMessage(QStringLiteral("Formate error!"));
            return;
        }
    }
    OkFlag = true;
    accept();
}

void TrandomForm::BitBtnCnacelClick() {
    OkFlag = false;
    reject();
}

bool TrandomForm::Edit1KeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // Enter counts as handled even when the text is refused. Passed on, it would reach the
    // dialog's default button and run Ok a second time.
    BitBtnOkClick();
    return true;
}

void TrandomForm::FormClose() {
    const RememberedText* remembered = RememberedOf(windowTitle());
    if (remembered == nullptr)
        return;
    if (!LotteryLoaded()) {
        UnsavedTexts()[windowTitle()] = Edit1->text();
        return;
    }
    RzRegIniFile.SetPath(LotteryFilePath(QStringLiteral("Current_Set.ini")));
    // Remembering is a convenience: a text the settings file cannot carry, or a file that cannot be
    // written, leaves the old text.
    try {
        RzRegIniFile.WriteString(QLatin1String(remembered->section), QLatin1String(remembered->key),
                                 Edit1->text());
    } catch (const std::invalid_argument&) {
        return;
    }
    RzRegIniFile.UpdateFile();
}

void TrandomForm::done(int result) {
    // Every close through accept() or reject() comes by here, so the text of a cancelled dialog is
    // remembered as well.
    RunGuarded([this] { FormClose(); });
    QDialog::done(result);
}

bool TrandomForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        bool handled = false;
        RunGuarded([&] { handled = Edit1KeyDown(static_cast<QKeyEvent*>(event)->key()); });
        if (handled)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

QString RememberedInput(IniFile& ini, const QString& caption) {
    const RememberedText* remembered = RememberedOf(caption);
    if (remembered == nullptr)
        return {};
    if (!LotteryLoaded()) {
        // find() is used because operator[] would add an empty entry for a caption not stored yet.
        const auto unsaved = UnsavedTexts().find(caption);
        return unsaved != UnsavedTexts().end() ? unsaved->second : QString();
    }
    ini.SetPath(LotteryFilePath(QStringLiteral("Current_Set.ini")));
    return ini.ReadString(QLatin1String(remembered->section), QLatin1String(remembered->key), QString());
}

std::optional<int> AskRandomCount(QWidget* owner, IniFile& ini) {
    // The dialog has a Qt parent and is still owned by the unique_ptr: deleting it takes it off
    // the parent's list of children, so it is not deleted twice.
    auto input = std::make_unique<TrandomForm>(owner);
    input->Edit1->setText(RememberedInput(ini, input->windowTitle()));
    ExecModal(*input);
    if (!input->OkFlag)
        return std::nullopt;
    // Ok set OkFlag only after this text had passed the same conversion in BitBtnOkClick.
    return StrToInt(input->Edit1->text().trimmed());
}

std::optional<std::vector<int>> AskPoolNumbers(QWidget* owner, IniFile& ini) {
    // Declared outside the block so that the numbers outlive the dialog, which is destroyed before
    // the message below can appear.
    std::vector<int> numbers;
    {
        auto input = std::make_unique<TrandomForm>(owner);
        // Must precede the RememberedInput call, which looks the text up by this title; otherwise
        // the last random count would be offered.
        input->setWindowTitle(QStringLiteral("Input Numbers"));
        input->Label1->setText(QStringLiteral("Please inpute your numbers:"));
        input->Label2->setText(QStringLiteral("Formate: 4 7 13 16 20-26 36 52"));
        input->Edit1->setText(RememberedInput(ini, input->windowTitle()));
        ExecModal(*input);
        if (!input->OkFlag)
            return std::nullopt;
        numbers = ParseRangeList(input->Edit1->text().trimmed());
    }
    // A number below the pool rejects the whole list, and the caller gets the same empty result as
    // after Cancel. Numbers above the pool are merely dropped: with MaxNumber 49, "5 60" yields 5
    // alone.
    if (const auto below = FirstBelowPool(numbers)) {
        MessageBox(OutsidePoolMessage(QString::number(*below), MaxNumber), QStringLiteral("Tip"),
                   MsgButtons::OK, MsgIcon::Information);
        return std::nullopt;
    }
    // The clamp keeps the numbers within the 80 buttons of the picker, even for a larger
    // MaxNumber.
    return NumbersUpTo(numbers, std::clamp(MaxNumber, 0, 80));
}
