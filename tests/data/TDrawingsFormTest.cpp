// The drawings editor, driven as the user drives it.
#include "support/FileFaults.h"
#include "support/FocusWalk.h"
#include "support/MessageLog.h"
#include "support/SmallDisk.h"
#include "support/TestProgramDir.h"

#include "ModalDriver.h"
#include "data/DrawingsFile.h"
#include "data/LotteryState.h"
#include "data/TAddInsertForm.h"
#include "data/TDrawingsForm.h"
#include "platform/DiskFull.h"

#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Three drawings in date order, 50 bytes with their CRLF line ends. The tests compare the whole
// file with this text, so a changed line end counts as a failure too.
const std::string kThree = "1/1/2012 01 02\r\n1/2/2012 03 04\r\n12/25/2012 05 06\r\n";

// The current lottery: `drawn` numbers from 1 to `highest` and `bonus` bonus numbers.
void PlayLottery(int highest, int drawn, int bonus) {
    // The lottery lives in globals that outlast a test, so each test sets all four values before
    // it shows a form; otherwise it would run under the lottery of the test before it.
    CurrentLotteryName = QStringLiteral("Test");
    MaxNumber = highest;
    DrawnCount = drawn;
    BonusCount = bonus;
}

// A program folder whose current lottery (two numbers from 1 to 49) has a drawings file holding
// `bytes` (none when null).
struct Editor {
    // The member order matters: members are destroyed in reverse, so the form goes first, while
    // the message log and the program folder it works with still exist.
    TestProgramDir dir;
    MessageLog messages;
    TDrawingsForm form{nullptr};
    explicit Editor(const char* bytes, int highest = 49, int drawn = 2, int bonus = 0) {
        // The form member is already constructed when this body runs. The lottery, the path and
        // the file must therefore all be in place before show(), after which the tests find the
        // list filled.
        PlayLottery(highest, drawn, bonus);
        DrawingsFilePath = dir.file(QStringLiteral("Drawings/Five.Txt"));
        if (bytes != nullptr)
            WriteBytes(DrawingsFilePath, bytes);
        form.show();
    }
    std::string File() const { return ReadBytes(DrawingsFilePath); }
    // Gives -1 when the list has no current item, the value the tests use for "nothing selected".
    int Selected() const { return form.drawsListBox->currentItem() ? form.drawsListBox->currentRow() : -1; }
    QString Edit() const { return form.RzEdit1->text(); }
};

// Answers the add dialog with the date and numbers given (Ok), or closes it (numbers null). A
// dialog that refuses the numbers stays open with them; it is then closed, and `refused` set.
void AnswerAddDialog(QWidget* editor, QDate date, const char* numbers, bool* refused = nullptr) {
    // This only registers the answer; the lambda runs once the dialog is up. Call it before the
    // click that opens the dialog. `numbers` and `refused` are captured as plain pointers, so what
    // they point to must live until that click has returned.
    WhenModal(
        [date, numbers, refused](QWidget* modal) {
            auto* add = qobject_cast<TAddInsertForm*>(modal);
            ASSERT_NE(add, nullptr);
            EXPECT_EQ(add->windowTitle(), QStringLiteral("Insert Drawings"));
            // The dialog proposes today's date. The fixed date set below replaces it, so that the
            // lines expected in the file don't depend on the day of the run.
            EXPECT_EQ(add->RzDateTimePicker1->date(), QDate::currentDate());
            if (numbers == nullptr) {
                add->RzBitBtn3->click();
                return;
            }
            add->RzDateTimePicker1->setDate(date);
            add->RzEdit1->setText(QString::fromLatin1(numbers));
            add->RzBitBtn2->click();
            // A dialog still visible after Ok has refused the numbers. This is recorded before the
            // cancel below hides it in either case.
            if (refused != nullptr)
                *refused = add->isVisible();
            // A refused dialog must be closed here, since nothing else in the test does so and it
            // would stay modal over the editor.
            if (add->isVisible()) {
                EXPECT_EQ(add->RzEdit1->text(), QString::fromLatin1(numbers));
                EXPECT_FALSE(add->OkFlag);
                add->RzBitBtn3->click();
            }
        },
        editor);
}

// Adds a drawing that the file cannot take: the text of the one box shown ("" when not one error
// box was shown).
QString RefusedAdd(Editor& e) {
    // "14 20" fits the lottery of two numbers from 1 to 49, so the dialog accepts it and the error
    // box comes from saving, not from checking the numbers.
    AnswerAddDialog(&e.form, QDate(2013, 3, 4), "14 20");
    e.form.RzBitBtn2->click();
    // The expectation records a wrong count of boxes but lets the function go on, so the test
    // after it keeps boxes()[0] from being read when the log is empty.
    EXPECT_EQ(e.messages.boxes().size(), 1u) << e.messages.texts().toStdString();
    if (e.messages.boxes().size() != 1u || e.messages.boxes()[0].caption != QStringLiteral("Error"))
        return {};
    return e.messages.boxes()[0].text;
}

} // namespace

// A round trip over a long history: the file is loaded, one line is stored again as it stands, and
// the bytes must come out equal. It also pins the layout of the list's rows, which differs from
// the plain line in the edit box.
TEST(DrawingsEditor, ListsTheRealHistoryAndSavesItUnchanged) {
    TestProgramDir dir;
    MessageLog messages;
    PlayLottery(49, 6, 1);
    DrawingsFilePath = dir.file(QStringLiteral("Drawings/Lotto649.Txt"));
    const std::string original = ReadBytes(SharedDataFile("Lotto649.Txt"));
    // The test works on a copy in the temporary program folder, because Modify writes to
    // DrawingsFilePath and the shared data file has to stay as it is for other tests.
    WriteBytes(DrawingsFilePath, original);
    TDrawingsForm form(nullptr);
    form.show();
    ASSERT_EQ(form.drawsListBox->count(), 3622);
    EXPECT_EQ(form.InitialCount, 3622);
    EXPECT_EQ(form.totalLabel->text(), QStringLiteral("Total Drawings: 3622."));
    // The gap after the date grows by two blanks for each character the date is short of ten: one
    // blank after 11/19/2025, three after 6/12/1982, five after 8/7/1982. The bonus number stands
    // last inside the brackets.
    EXPECT_EQ(form.drawsListBox->item(0)->text(),
              QStringLiteral(" 6/12/1982   ----  [03 11 12 14 41 43 13]"));
    EXPECT_EQ(form.drawsListBox->item(2)->text(),
              QStringLiteral(" 8/7/1982     ----  [05 10 23 27 37 38 33]"));
    EXPECT_EQ(form.drawsListBox->item(3621)->text(),
              QStringLiteral(" 11/19/2025 ----  [14 17 28 31 42 48 05]"));
    // The form opens on the last drawing, index 3621 of 3622, with its line in the edit box.
    EXPECT_EQ(form.drawsListBox->currentRow(), 3621);
    EXPECT_EQ(form.RzEdit1->text(), QStringLiteral("11/19/2025 14 17 28 31 42 48 05"));

    form.drawsListBox->setCurrentRow(1);
    // setCurrentRow stands in for choosing the row and this call for the mouse click on it; after
    // both, the edit box holds the line as the file writes it.
    form.drawsListBoxClick();
    EXPECT_EQ(form.RzEdit1->text(), QStringLiteral("6/19/1982 08 33 36 37 39 41 09"));
    form.RzBitBtn1->click(); // Modify with the line as it stands
    // Storing a line over itself must not reformat any of the 3622 lines, so the comparison covers
    // the whole file and not just row 1.
    EXPECT_EQ(ReadBytes(DrawingsFilePath), original);
    EXPECT_EQ(form.drawsListBox->currentRow(), 1);
    EXPECT_TRUE(messages.boxes().empty()) << messages.texts().toStdString();
}

// Stepping past either end leads to "nothing selected" instead of wrapping round. The rows go 2,
// -1, 0, -1, -1, and while nothing is selected the edit box keeps the drawing it showed last.
TEST(DrawingsEditor, NextAndPreviousNeverLeaveTheList) {
    Editor e(kThree.c_str());
    ASSERT_EQ(e.Selected(), 2);
    e.form.RzBitBtn9->click(); // Next on the last drawing: nothing selected, the edit box kept
    EXPECT_EQ(e.Selected(), -1);
    EXPECT_EQ(e.Edit(), QStringLiteral("12/25/2012 05 06"));
    e.form.RzBitBtn9->click(); // Next with nothing selected: the first drawing
    EXPECT_EQ(e.Selected(), 0);
    EXPECT_EQ(e.Edit(), QStringLiteral("1/1/2012 01 02"));
    e.form.RzBitBtn8->click(); // Previous on the first: nothing selected
    EXPECT_EQ(e.Selected(), -1);
    EXPECT_EQ(e.Edit(), QStringLiteral("1/1/2012 01 02"));
    // Previous with nothing selected stays at -1, whereas Next from the same state goes to row 0;
    // the two buttons are not mirror images here.
    e.form.RzBitBtn8->click();
    EXPECT_EQ(e.Selected(), -1);
    EXPECT_TRUE(e.messages.boxes().empty());
}

// In the first case the blanks around the text must not reach the file. In the second, with no row
// to replace, nothing is stored and the edit box goes back to the last drawing, 12/25/2012 05 06,
// instead of keeping the text typed.
TEST(DrawingsEditor, ModifyStoresTheTrimmedTextInPlaceOfTheSelectedDrawing) {
    const struct {
        const char* name;
        int select;
        const char* text;
        std::string after;
        QString shown;
    } cases[] = {
        {"middle", 1, "  2/2/2012 09 10  ", "1/1/2012 01 02\r\n2/2/2012 09 10\r\n12/25/2012 05 06\r\n",
         "2/2/2012 09 10"},
        {"nothing selected", -1, "2/2/2012 09 10", kThree, "12/25/2012 05 06"},
    };
    for (const auto& c : cases) {
        Editor e(kThree.c_str());
        // The editor opens on row 2, the last one, so a single Next leaves nothing selected.
        if (c.select < 0)
            e.form.RzBitBtn9->click();
        else
            e.form.drawsListBox->setCurrentRow(c.select);
        // The text is set after the row is chosen, because choosing a row can put that row's own
        // line into the edit box.
        e.form.RzEdit1->setText(QString::fromLatin1(c.text));
        e.form.RzBitBtn1->click();
        EXPECT_EQ(e.File(), c.after) << c.name;
        EXPECT_EQ(e.Selected(), c.select) << c.name;
        EXPECT_EQ(e.Edit(), c.shown) << c.name;
        EXPECT_TRUE(e.messages.boxes().empty()) << c.name;
    }
}

// After a deletion the index stays and the drawing that moved up to it is shown: with row 1 of
// three gone, row 1 is 12/25/2012. When the last row goes, no drawing has its index, so nothing is
// selected and the edit box shows the new last drawing, or nothing if the list is empty.
TEST(DrawingsEditor, DeleteAsksFirstAndShowsTheDrawingNowAtTheIndex) {
    const struct {
        const char* name;
        const char* file;
        int select;
        int answer;
        std::string after;
        int selected;
        QString shown;
        QString total;
    } cases[] = {
        {"answered No", kThree.c_str(), 1, mrNo, kThree, 1, "1/2/2012 03 04", "Total Drawings: 3."},
        {"the middle", kThree.c_str(), 1, mrYes, "1/1/2012 01 02\r\n12/25/2012 05 06\r\n", 1,
         "12/25/2012 05 06", "Total Drawings: 2."},
        {"the last", kThree.c_str(), 2, mrYes, "1/1/2012 01 02\r\n1/2/2012 03 04\r\n", -1, "1/2/2012 03 04",
         "Total Drawings: 2."},
        {"the only one", "1/1/2012 01 02\r\n", 0, mrYes, "", -1, "", "Total Drawings: 0."},
    };
    for (const auto& c : cases) {
        Editor e(c.file);
        e.form.drawsListBox->setCurrentRow(c.select);
        e.form.drawsListBoxClick();
        // The answer has to be queued before the click, since the question is asked and answered
        // while click() runs.
        e.messages.queueAnswer(c.answer);
        e.form.RzBitBtn4->click();
        // A fatal check, because the reference taken next needs the box to exist.
        ASSERT_EQ(e.messages.boxes().size(), 1u) << c.name;
        const MessageRecord& box = e.messages.boxes()[0];
        EXPECT_EQ(box.text, QStringLiteral("Delete this line?")) << c.name;
        EXPECT_EQ(box.caption, QStringLiteral("Tip")) << c.name;
        EXPECT_EQ(box.buttons, MsgButtons::YesNo) << c.name;
        EXPECT_EQ(e.File(), c.after) << c.name;
        EXPECT_EQ(e.Selected(), c.selected) << c.name;
        EXPECT_EQ(e.Edit(), c.shown) << c.name;
        EXPECT_EQ(e.form.totalLabel->text(), c.total) << c.name;
    }
}

// Add puts the new line at the end of the file and leaves the selected row as it was; Insert puts
// it above the selected row. With nothing selected, Add still works and creates the file if there
// is none, while Insert stores nothing.
TEST(DrawingsEditor, AddAndInsertTakeTheDrawingFromTheAddDialog) {
    const struct {
        const char* name;
        const char* file;
        bool insert;
        int select; // -2: nothing selected
        const char* numbers;
        std::string after;
        int selected;
        QString shown;
    } cases[] = {
        {"add", kThree.c_str(), false, 1, " 07 08 ", kThree + "3/4/2013 07 08\r\n", 1, "1/2/2012 03 04"},
        {"add to no file", nullptr, false, -2, "07 08", "3/4/2013 07 08\r\n", -1, "3/4/2013 07 08"},
        // The new drawing is written above the first line, and chosen where its day puts it.
        {"insert before the first", kThree.c_str(), true, 0, "07 08", "3/4/2013 07 08\r\n" + kThree, 3,
         "3/4/2013 07 08"},
        {"insert nothing selected", kThree.c_str(), true, -2, "07 08", kThree, -1, "12/25/2012 05 06"},
        {"closed without Ok", kThree.c_str(), false, 1, nullptr, kThree, 1, "1/2/2012 03 04"},
    };
    for (const auto& c : cases) {
        Editor e(c.file);
        // From row 2, Next gives -1 and Previous stays at -1. With no file the list is empty, and
        // the same two clicks leave it without a selection as well.
        if (c.select == -2)
            e.form.RzBitBtn9->click(), e.form.RzBitBtn8->click(); // moves off the list
        else
            e.form.drawsListBox->setCurrentRow(c.select), e.form.drawsListBoxClick();
        // Registered before the click on Add or Insert, which opens the dialog and returns after
        // it has closed.
        AnswerAddDialog(&e.form, QDate(2013, 3, 4), c.numbers);
        (c.insert ? e.form.RzBitBtn7 : e.form.RzBitBtn2)->click();
        // A file that doesn't exist is compared as empty text instead of being read.
        EXPECT_EQ(QFileInfo::exists(DrawingsFilePath) ? e.File() : std::string(), c.after) << c.name;
        EXPECT_EQ(e.Selected(), c.selected) << c.name;
        EXPECT_EQ(e.Edit(), c.shown) << c.name;
        EXPECT_TRUE(e.messages.boxes().empty()) << c.name;
        EXPECT_TRUE(AddInsertForm.isNull()) << c.name << ": the add dialog is freed";
    }
}

// The dialog is driven on its own here, without the editor, under a lottery of five numbers from 1
// to 69 and one bonus number. Ok sets OkFlag and hides the dialog only once the numbers fit.
TEST(DrawingsEditor, OkOfTheAddDialogWaitsForNumbersOfADrawingOfTheLottery) {
    MessageLog messages;
    PlayLottery(69, 5, 1);
    TAddInsertForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Add Drawings"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Formate: 01 05 11 23 45 53"));
    form.show();
    form.RzDateTimePicker1->setDate(QDate(2013, 3, 4));
    // With an empty box Ok does nothing and shows no message. That differs from a single blank,
    // which the loop below expects to be refused with a box.
    form.RzBitBtn2->click();
    EXPECT_FALSE(form.OkFlag);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(messages.boxes().empty());
    // Refused with the lottery's rule; the dialog stays open with the text typed.
    for (const char* numbers : {" ", "14 20", "14 20 59 60 75 25"}) {
        // Clearing the log makes the count of one box below apply to this entry alone.
        messages.clear();
        form.RzEdit1->setText(QString::fromLatin1(numbers));
        form.RzBitBtn2->click();
        EXPECT_FALSE(form.OkFlag) << numbers;
        EXPECT_TRUE(form.isVisible()) << numbers;
        EXPECT_EQ(form.RzEdit1->text(), QString::fromLatin1(numbers));
        ASSERT_EQ(messages.boxes().size(), 1u) << numbers;
        // The expected text is built by the program's own DrawingMisfit from the line the dialog
        // would store, so the dialog must show that text unaltered. As this would also hold if the
        // wording changed, the next check pins the rule in plain words.
        EXPECT_EQ(messages.boxes()[0].text,
                  DrawingMisfit(NewDrawingLine(QDate(2013, 3, 4), QString::fromLatin1(numbers)),
                                {69, 5, 1, 0}, DrawingRules::Today));
        EXPECT_TRUE(messages.boxes()[0].text.contains(
            QStringLiteral("5 different numbers from 1 to 69, then 1 bonus number")))
            << messages.texts().toStdString();
    }
    // Five numbers without the bonus number are accepted, although the rule quoted above names
    // one; the refused entry of six failed on 75, which is above 69.
    form.RzEdit1->setText(QStringLiteral("14 20 59 60 65"));
    form.RzBitBtn2->click();
    EXPECT_TRUE(form.OkFlag);
    EXPECT_FALSE(form.isVisible());
}

// The name chosen is brought to the ending .Txt before anything else: a missing ending is added
// and .TXT or .txt is replaced. The question about replacing then concerns the resulting name, so
// choosing picks.txt asks about an existing picks.Txt.
TEST(DrawingsEditor, ExportWritesANameEndingInTxtAndAsksBeforeReplacing) {
    const struct {
        const char* name;
        const char* chosen;
        const char* written;
        bool existing;
        int answer;
        bool copied;
    } cases[] = {
        {"no extension", "out/picks", "out/picks.Txt", false, mrYes, true},
        {"upper-case extension", "out/picks.TXT", "out/picks.Txt", false, mrYes, true},
        {"existing, replaced", "out/picks", "out/picks.Txt", true, mrYes, true},
        {"existing, kept", "out/picks.txt", "out/picks.Txt", true, mrNo, false},
    };
    for (const auto& c : cases) {
        // Bare LF line ends and no line end after the last drawing: an export that rewrote the
        // lines instead of copying the bytes would show up in the comparison.
        Editor e("1/1/2012 01 02\n1/2/2012 03 04");
        QDir().mkpath(e.dir.file(QStringLiteral("out")));
        const QString written = e.dir.file(QString::fromLatin1(c.written));
        if (c.existing)
            WriteBytes(written, "old");
        // The file dialog hands back the queued name, so it must be queued before the click. An
        // answer is queued in every case, though a box is expected only where the target exists.
        e.messages.queueFile(e.dir.file(QString::fromLatin1(c.chosen)));
        e.messages.queueAnswer(c.answer);
        e.form.RzBitBtn5->click();
        ASSERT_EQ(e.messages.fileDialogs().size(), 1u) << c.name;
        // The dialog is offered the path of the current drawings file as its starting name.
        EXPECT_EQ(e.messages.fileDialogs()[0].fileName, DrawingsFilePath) << c.name;
        EXPECT_EQ(e.messages.boxes().size(), c.existing ? 1u : 0u) << c.name;
        if (c.existing) {
            EXPECT_EQ(e.messages.boxes()[0].text, QStringLiteral("The file already exist, replace? "))
                << c.name;
            EXPECT_EQ(e.messages.boxes()[0].caption, QStringLiteral("Replace?")) << c.name;
        }
        EXPECT_EQ(ReadBytes(written), c.copied ? "1/1/2012 01 02\n1/2/2012 03 04" : "old") << c.name;
        EXPECT_EQ(e.File(), "1/1/2012 01 02\n1/2/2012 03 04") << c.name << ": an export only reads";
    }
}

// An import replaces the whole file and selects its last drawing, row 1 of two. The second attempt
// names a file that doesn't exist and must leave the result of the first in place.
TEST(DrawingsEditor, ImportReplacesTheDrawingsOrReportsWhyNot) {
    Editor e(kThree.c_str());
    const QString source = e.dir.file(QStringLiteral("new.txt"));
    WriteBytes(source, "5/5/2015 01 02\r\n6/6/2016 02 03\r\n");
    e.messages.queueFile(source);
    e.form.RzBitBtn6->click();
    EXPECT_EQ(e.File(), "5/5/2015 01 02\r\n6/6/2016 02 03\r\n");
    EXPECT_EQ(e.form.drawsListBox->count(), 2);
    EXPECT_EQ(e.Selected(), 1);

    e.messages.queueFile(e.dir.file(QStringLiteral("missing.txt")));
    e.form.RzBitBtn6->click();
    // The log isn't cleared between the two imports, so a count of one also shows that the
    // successful one displayed no box.
    ASSERT_EQ(e.messages.boxes().size(), 1u);
    EXPECT_EQ(e.messages.boxes()[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(e.File(), "5/5/2015 01 02\r\n6/6/2016 02 03\r\n");
}

// Each text goes in by one of the four commands, and each must end in one error box that quotes
// it, with file and list unchanged. The cases cover letters among the digits, a wrong count, a
// repeated number, a number out of range and a date such as 13/45/2025 that is valid in neither
// order.
TEST(DrawingsEditor, ATextThatIsNoDrawingIsRefusedByNameAndNothingIsStored) {
    enum Command { Modify, Add, Insert, Import };
    const struct {
        Command command;
        const char* text;
    } cases[] = {
        {Modify, "1/5/2012 aa bb cc 1 2"},
        {Modify, ""},
        {Modify, "1/5/2012 01 02 03 04 05 81 07"},
        {Add, "aa bb cc 1 2"},
        {Add, "  "},
        {Add, "01 00 03"},
        {Insert, "01 02 03 04 05 6O 07"},
        {Insert, "01 - 05"},
        {Import, "1/5/2012 aa bb cc 1 2"},
        {Import, "1/5/2012 01 02 03 04 05 99"},
        // Drawings that cannot belong to the lottery (two numbers from 1 to 49).
        {Modify, "13/45/2025 01 02"},
        {Insert, "14 75"},
        {Modify, "1/5/2012 14"},
        {Modify, "1/5/2012 14 14"},
        {Add, "14"},
        {Insert, "14 20 30"},
        {Add, "14 50"},
        {Import, "1/5/2012 14"},
    };
    for (const auto& c : cases) {
        Editor e(kThree.c_str());
        e.form.drawsListBox->setCurrentRow(1);
        e.form.drawsListBoxClick();
        // The text is quoted trimmed. For Add and Insert the dialog's date is put in front further
        // down, so "14" is looked for as 3/4/2013 14.
        QString named = QString::fromLatin1(c.text).trimmed();
        switch (c.command) {
        case Modify:
            e.form.RzEdit1->setText(QString::fromLatin1(c.text));
            e.form.RzBitBtn1->click();
            break;
        case Add:
        case Insert: {
            bool refused = false;
            AnswerAddDialog(&e.form, QDate(2013, 3, 4), c.text, &refused);
            (c.command == Insert ? e.form.RzBitBtn7 : e.form.RzBitBtn2)->click();
            EXPECT_TRUE(refused) << c.text << ": the add dialog stays open";
            named = QStringLiteral("3/4/2013 ") + named;
            break;
        }
        case Import: {
            const QString source = e.dir.file(QStringLiteral("new.txt"));
            // A file holding no drawing of the lottery: the one an import refuses.
            WriteBytes(source, std::string("\r\n") + c.text + "\r\n");
            e.messages.queueFile(source);
            e.form.RzBitBtn6->click();
            break;
        }
        }
        EXPECT_EQ(e.File(), kThree) << c.text;
        ASSERT_EQ(e.messages.boxes().size(), 1u) << c.text;
        EXPECT_EQ(e.messages.boxes()[0].caption, QStringLiteral("Error"));
        // Just the opening quote and the start of the quoted text are matched, which leaves the
        // reason after it free to differ from case to case.
        EXPECT_TRUE(e.messages.boxes()[0].text.contains(QLatin1Char('"') + named))
            << e.messages.texts().toStdString();
        if (c.command == Import) {
            EXPECT_TRUE(e.messages.boxes()[0].text.contains(
                QStringLiteral("holds no drawing of this lottery. Line 2 of")))
                << e.messages.texts().toStdString();
        }
        EXPECT_EQ(e.form.drawsListBox->count(), 3) << c.text;
        if (c.command == Modify) {
            EXPECT_EQ(e.Edit(), QString::fromLatin1(c.text)) << "the refused text stays for correction";
        }
    }
}

// When saving fails, list and edit box part ways: row 0 shows the drawing still in the file, 01
// 02, while the edit box keeps the 01 03 typed.
TEST(DrawingsEditor, AFileThatCannotBeWrittenIsReportedAndListedAsItStands) {
    Editor e(kThree.c_str());
    e.form.drawsListBox->setCurrentRow(0);
    e.form.RzEdit1->setText(QStringLiteral("1/1/2012 01 03"));
    {
        // The new content would be 50 bytes, well over the limit of 8. The block ends the limit
        // right after the click, before the checks run.
        const FileSizeLimit limit(8); // no file of three drawings can be written
        e.form.RzBitBtn1->click();
    }
    ASSERT_EQ(e.messages.boxes().size(), 1u);
    EXPECT_EQ(e.messages.boxes()[0].caption, QStringLiteral("Error"));
    // The expected row is made by the program's own reading and display functions, so the test
    // depends on the drawing and not on the row layout.
    EXPECT_EQ(e.form.drawsListBox->item(0)->text(),
              DrawingDisplayLine(ReadDrawingLine(QStringLiteral("1/1/2012 01 02"))));
    EXPECT_EQ(e.File(), kThree);
    EXPECT_EQ(e.Edit(), QStringLiteral("1/1/2012 01 03")) << "the text stays for another try";
}

TEST(DrawingsEditor, MovingThroughTheListWithTheKeysShowsEachDrawing) {
    Editor e(kThree.c_str());
    // A widget gets keyboard focus only in the active window, so the editor is activated before
    // the list is given the focus.
    QApplication::setActiveWindow(&e.form);
    e.form.drawsListBox->setFocus();
    ASSERT_TRUE(e.form.drawsListBox->hasFocus());
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    // The key goes straight to the list and is handled before sendEvent returns. drawsListBoxClick
    // isn't called here, so the edit box must follow the move from row 2 to row 1 by itself.
    QCoreApplication::sendEvent(e.form.drawsListBox, &up);
    EXPECT_EQ(e.Selected(), 1);
    EXPECT_EQ(e.Edit(), QStringLiteral("1/2/2012 03 04"));
}

TEST(DrawingsEditor, ImportingARealHistoryThatEndsInAnEmptyLineListsItsDrawings) {
    Editor e("1/1/2012 01 02 03 04 05 06\r\n", 49, 6, 1);
    const std::string real = ReadBytes(SharedDataFile(QStringLiteral("Lotto649.Txt")));
    const QString source = e.dir.file(QStringLiteral("Lotto649.txt"));
    // One more line end is added to the real history, and the file stored must equal the history
    // without it: the empty line is dropped, not kept and not reported as a bad drawing.
    WriteBytes(source, real + "\r\n");
    e.messages.queueFile(source);
    e.form.RzBitBtn6->click();
    EXPECT_TRUE(e.messages.boxes().empty()) << e.messages.texts().toStdString();
    EXPECT_EQ(e.File(), real);
    EXPECT_EQ(e.form.drawsListBox->count(), 3622);
    EXPECT_EQ(e.Selected(), 3621);
    EXPECT_EQ(e.Edit(), QStringLiteral("11/19/2025 14 17 28 31 42 48 05"));
    EXPECT_EQ(e.form.totalLabel->text(), QStringLiteral("Total Drawings: 3622."));
}

TEST(DrawingsEditor, AnImportRefusedForALongLineQuotesItsStartOnly) {
    Editor e(kThree.c_str());
    const QString source = e.dir.file(QStringLiteral("new.txt"));
    // The nines join the final 02 into one huge number. The line is 14 + 1048576 = 1048590
    // characters long, and the number 2 + 1048576 = 1048578.
    const std::string longLine = "5/5/2015 01 02" + std::string(1024 * 1024, '9');
    WriteBytes(source, longLine + "\r\n");
    e.messages.queueFile(source);
    e.form.RzBitBtn6->click();
    ASSERT_EQ(e.messages.boxes().size(), 1u);
    // Both quotations stop at 80 characters, hence 02 and 78 nines for the number, while the
    // lengths given are the full ones. The rule quoted is the wider one for stored drawings: up to
    // 4 numbers, those after the first two reaching 80.
    EXPECT_EQ(
        e.messages.boxes()[0].text,
        QLatin1Char('"') + source + QStringLiteral("\" holds no drawing of this lottery. Line 1 of \"") +
            source + QStringLiteral("\": \"") + QString::fromStdString(longLine.substr(0, 80)) +
            QStringLiteral("...\" (1048590 characters) is not a drawing: \"02") +
            QString(78, QLatin1Char('9')) +
            QStringLiteral("...\" (1048578 characters) is not a number. A drawing holds 2 to 4 numbers, "
                           "the first 2 different and from 1 to 49, the others from 1 to 80, each of "
                           "one or two digits, blanks or tabs between them (13 37). Nothing was "
                           "imported."));
    EXPECT_EQ(e.File(), kThree);
}

// A drawing of the history is saved as it stands under the rules of its day (a bonus number once);
// a new drawing must be one of the lottery as it is played today.
TEST(DrawingsEditor, ModifySavesADrawingOfEarlierRulesAndAddRefusesIt) {
    // The middle drawing has a third number, 75, though the lottery now draws two numbers up to 49
    // and has no bonus number.
    const std::string history = "1/1/2012 01 02\r\n1/5/2012 14 20 75\r\n1/6/2012 03 04\r\n";
    Editor e(history.c_str());
    e.form.drawsListBox->setCurrentRow(1);
    e.form.drawsListBoxClick();
    ASSERT_EQ(e.Edit(), QStringLiteral("1/5/2012 14 20 75"));
    e.form.RzBitBtn1->click();
    EXPECT_TRUE(e.messages.boxes().empty()) << e.messages.texts().toStdString();
    EXPECT_EQ(e.File(), history);
    // Changing 75 to 76 shows that Modify applies the wider rule to new text too, and doesn't just
    // let an unchanged line through.
    e.form.RzEdit1->setText(QStringLiteral("1/5/2012 14 20 76"));
    e.form.RzBitBtn1->click();
    EXPECT_TRUE(e.messages.boxes().empty()) << e.messages.texts().toStdString();
    EXPECT_EQ(e.File(), "1/1/2012 01 02\r\n1/5/2012 14 20 76\r\n1/6/2012 03 04\r\n");

    // The same numbers that Modify accepts are refused for a new drawing, which is held to two
    // numbers from 1 to 49.
    AnswerAddDialog(&e.form, QDate(2013, 3, 4), "14 20 75");
    e.form.RzBitBtn2->click();
    ASSERT_EQ(e.messages.boxes().size(), 1u);
    EXPECT_TRUE(
        e.messages.boxes()[0].text.startsWith(QStringLiteral("\"3/4/2013 14 20 75\" is not a drawing")))
        << e.messages.texts().toStdString();
    EXPECT_EQ(e.File(), "1/1/2012 01 02\r\n1/5/2012 14 20 76\r\n1/6/2012 03 04\r\n");
}

TEST(DrawingsEditor, AnImportOfAnEmptyFileIsRefusedAndTheDrawingsStay) {
    // A file of blank lines is treated like one of no bytes. The message differs from the one for
    // a file whose lines can't be read as drawings, and it names no line.
    for (const char* empty : {"", "\r\n  \r\n\r\n"}) {
        Editor e(kThree.c_str());
        const QString source = e.dir.file(QStringLiteral("empty.txt"));
        WriteBytes(source, empty);
        e.messages.queueFile(source);
        e.form.RzBitBtn6->click();
        ASSERT_EQ(e.messages.boxes().size(), 1u);
        EXPECT_EQ(e.messages.boxes()[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(e.messages.boxes()[0].text,
                  QLatin1Char('"') + source + QStringLiteral("\" holds no drawings. Nothing was imported."));
        EXPECT_EQ(e.File(), kThree);
        EXPECT_EQ(e.form.drawsListBox->count(), 3);
        // Changed is looked at after closing: a refused import must not make the form report
        // changed drawings.
        e.form.close();
        EXPECT_FALSE(e.form.Changed);
    }
}

TEST(DrawingsEditor, AnAddOnAFullDiskSaysSoOnceAndTheFileKeepsItsDrawings) {
    Editor e(kThree.c_str());
    const QString folder = QFileInfo(DrawingsFilePath).absolutePath();
    // Declared after the editor, so it is destroyed first, before the temporary folder it is
    // mounted on is removed.
    SmallDisk disk(folder, 64);
    if (!disk.mounted())
        GTEST_SKIP() << "no right to mount a small file system";
    // The space is used up before the add, so that saving the new drawing is what fails.
    disk.Fill();
    EXPECT_EQ(
        RefusedAdd(e),
        QStringLiteral("The disk that holds %1 is full: the new drawing could not be saved. The drawings "
                       "file keeps its drawings. Make room on that disk, then try again.")
            .arg(QDir::cleanPath(folder)));
    EXPECT_EQ(e.File(), kThree);
    EXPECT_EQ(e.form.drawsListBox->count(), 3);
    // The hidden filter is needed to see .fill. The exact list shows that the failed save left no
    // partly written file beside the drawings.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral(".fill"), QStringLiteral("Five.Txt")}));
}

// A drawings file the user made read-only is not replaced by Add: the program says so in one box,
// and the file stays as it was, byte for byte and read-only; the list shows its drawings.
TEST(DrawingsEditor, AnAddToAReadOnlyFileSaysSoOnceAndTheFileStaysAsItWas) {
    Editor e(kThree.c_str());
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(DrawingsFilePath, readOnly));
    const QDir folder = QFileInfo(DrawingsFilePath).absoluteDir();
    // Taken before the add and compared afterwards, hidden files included, so a leftover under any
    // name is noticed.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(
        RefusedAdd(e),
        QStringLiteral("The file %1 is read-only: the new drawing could not be saved. The file was left "
                       "as it is.")
            .arg(DrawingsFilePath));
    EXPECT_EQ(e.File(), kThree);
    // Equal bytes alone wouldn't prove that the file was left alone, since one written anew with
    // the same content could be writable again. None of the three write permissions may be set.
    EXPECT_FALSE(QFileInfo(DrawingsFilePath).permissions() &
                 (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(e.form.drawsListBox->count(), 3);
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), files) << "no scratch file left";
}

// A lottery without drawings lists none: the empty list is no Tab stop, and every stop shows the
// focus; with drawings the list is one again.
TEST(DrawingsEditor, AnEmptyListIsNoTabStopAndEveryStopShowsTheFocus) {
    // The cast gives all three entries the type const char*; with a bare nullptr the type of the
    // list couldn't be deduced.
    for (const char* bytes : {static_cast<const char*>(nullptr), "", kThree.c_str()}) {
        SCOPED_TRACE(bytes == nullptr ? "no file" : bytes);
        Editor e(bytes);
        // Focus moves as it does for a user only in an active window, so the walk can't start
        // before this.
        ASSERT_TRUE(ActivateWindow(e.form));
        const bool filled = e.form.drawsListBox->count() > 0;
        const std::vector<QWidget*> stops = FocusWalk(e.form.RzEdit1, true);
        // The walk must end where it began. That makes it a full round, so a list missing from it
        // really is no Tab stop.
        ASSERT_EQ(stops.back(), e.form.RzEdit1);
        EXPECT_EQ(Visits(stops, e.form.drawsListBox), filled);
        EXPECT_EQ(NamesOf(StopsShowingNoFocus(e.form.RzEdit1)), "");
    }
}

// A history written day/month/year: the editor says so once, lists its drawings as written, and
// Add writes the new drawing's date day first, as the file's other dates.
TEST(DrawingsEditor, AHistoryWrittenDayFirstIsSaidOnceAndAddWritesItsOrder) {
    // 13/1/2012 settles the order, as there is no month 13. 6/1/2012 could be read either way and
    // takes the order of the other line, which makes it 6 January.
    const std::string dayFirst = "6/1/2012 01 02\r\n13/1/2012 03 04\r\n";
    Editor e(dayFirst.c_str());
    ASSERT_EQ(e.messages.boxes().size(), 1u) << e.messages.texts().toStdString();
    EXPECT_EQ(e.messages.boxes()[0].caption, QStringLiteral("Drawings dates"));
    EXPECT_EQ(
        e.messages.boxes()[0].text,
        QStringLiteral("The drawings file \"%1\" writes its dates day/month/year (line 2: \"13/1/2012\"), "
                       "and every date of it is read so; Edit Drawings writes a new drawing's date so too.")
            .arg(QDir::toNativeSeparators(DrawingsFilePath)));
    // The notice is removed from the log so that the later checks for an empty log would catch a
    // second one.
    e.messages.clear();
    EXPECT_EQ(e.form.drawsListBox->count(), 2);
    // 3 February, written as 3/2/2012 in this file; month first it would be 2/3/2012.
    AnswerAddDialog(&e.form, QDate(2012, 2, 3), "05 06");
    e.form.RzBitBtn2->click();
    EXPECT_EQ(e.File(), dayFirst + "3/2/2012 05 06\r\n");
    EXPECT_TRUE(e.messages.boxes().empty()) << e.messages.texts().toStdString();
    // An Insert above the date that shows the order moves it to another line: still told once.
    e.form.drawsListBox->setCurrentRow(0);
    AnswerAddDialog(&e.form, QDate(2012, 1, 2), "07 08");
    e.form.RzBitBtn7->click();
    EXPECT_EQ(e.File(), "2/1/2012 07 08\r\n" + dayFirst + "3/2/2012 05 06\r\n");
    // A second form on the same file stays quiet too, so what has been told is remembered beyond a
    // single form. It lists the two original drawings, the added one and the inserted one.
    TDrawingsForm again{nullptr};
    again.show();
    EXPECT_TRUE(e.messages.boxes().empty()) << "told once: " << e.messages.texts().toStdString();
    EXPECT_EQ(again.drawsListBox->count(), 4);
}
