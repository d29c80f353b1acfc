// The condition list editor (kinds 22 to 27): rows built and taken apart, the list commands, the
// text editor, the number picker and filter files.
#include "conditions/Tadv1Form.h"

#include "EditorWindow.h"
#include "common/TnumPanelForm.h"
#include "support/FocusWalk.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Emits the list's signal directly instead of sending mouse events, after making the row current,
// so the form sees both the current row and the item that a real double click gives it. The row
// must exist, because item() returns null for an index past the end.
void DoubleClick(Tadv1Form& form, int row) {
    form.conListBox->setCurrentRow(row);
    emit form.conListBox->itemDoubleClicked(form.conListBox->item(row));
}

// Each block opens the editor for another kind, whose rows start with a different part: a name for
// 22, an interval for 25, typed numbers for 26 and 27. The one window serves all four blocks and
// its messages are not cleared between them, so a box raised in any block fails the last check.
TEST(ConditionListEditor, RowsAreBuiltFromTheKindsControls) {
    EditorWindow w;
    WithEditor<Tadv1Form>(w, 22, [](Tadv1Form& f) {
        f.fnameRzComboBox->setCurrentIndex(4);
        // The pattern has one character per position, so 101000 ticks positions 1 and 3. The row
        // writes them as "[1 3 ]", with a blank after the last one too.
        SetTicks(f.seposCheckList, QStringLiteral("101000"));
        f.fconditionEdit->setText(QStringLiteral("0-1"));
        f.addBitBtn->click();
        // Add leaves the condition text in place, so the second row reuses 0-1. It also accepts a
        // row without any ticked position, which gives the empty brackets in "Prime[][0-1]".
        Child<QPushButton>(&f, "clearBitBtn")->click();
        f.addBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"Prime[1 3 ][0-1]", "Prime[][0-1]"}));
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 2"));
        f.selallBitBtn->click();
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("111111"));
    });
    WithEditor<Tadv1Form>(w, 25, [](Tadv1Form& f) {
        f.fconditionEdit->setText(QStringLiteral("1"));
        f.addBitBtn->click();
        // The boxes take typed text as well as their entries, and Add copies it as typed: 5 stays
        // "5" in the row, although the preset interval is written "01-10".
        f.Intervalt1ComboBox->setEditText(QStringLiteral("5"));
        f.Intervalt2ComboBox->setEditText(QStringLiteral("12"));
        f.addBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"01-10[1 2 3 4 5 ][1]", "5-12[1 2 3 4 5 ][1]"}));
    });
    WithEditor<Tadv1Form>(w, 26, [](Tadv1Form& f) {
        // The blanks around the numbers are there to be trimmed: " 03 07 " must reach the row as
        // "03 07", right before the bracket.
        f.RzEdit1->setText(QStringLiteral(" 03 07 "));
        f.fconditionEdit->setText(QStringLiteral("0-1"));
        f.addBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"03 07[1 2 3 4 5 ][0-1]"});
    });
    WithEditor<Tadv1Form>(w, 27, [](Tadv1Form& f) {
        f.addBitBtn->click(); // no condition part, no test of the numbers
        f.RzEdit1->setText(QStringLiteral("07 21 "));
        f.addBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"[1 2 3 4 5 ]", "07 21[1 2 3 4 5 ]"}));
    });
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

TEST(ConditionListEditor, AnEmptyConditionIsRefusedAndReplaceNeedsASelectedRow) {
    EditorWindow w;
    // A refusal has three parts that are checked together: the message, the focus moved to the
    // edit that needs a text, and the unchanged list.
    WithEditor<Tadv1Form>(w, 23, [&](Tadv1Form& f) {
        f.addBitBtn->click();
        EXPECT_EQ(w.messages().texts(), QStringLiteral("[Condition] can't empty!"));
        EXPECT_EQ(f.focusWidget(), f.fconditionEdit);
        EXPECT_EQ(f.conListBox->count(), 0);
        w.messages().clear();
        f.fconditionEdit->setText(QStringLiteral("9"));
        f.repBitBtn->click(); // nothing selected: nothing happens
        EXPECT_EQ(f.conListBox->count(), 0);
        f.addBitBtn->click();
        f.conListBox->setCurrentRow(0);
        // The row is selected this time, so the empty condition is the one reason left for Replace
        // to refuse. The row must keep its "[9]".
        f.fconditionEdit->clear();
        f.repBitBtn->click();
        EXPECT_EQ(w.messages().texts(), QStringLiteral("[Condition] can't empty!"));
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"Number Sum[1 2 3 4 5 ][9]"});
    });
}

TEST(ConditionListEditor, ReplaceDeleteAndDeleteAllKeepTheTotalRight) {
    EditorWindow w;
    WithEditor<Tadv1Form>(w, 22, [](Tadv1Form& f) {
        // Rows put straight into the list widget bypass the form's commands, so the label still
        // says 0 while three rows are there. That difference shows which commands recount: Replace
        // must leave the 0, and the delete commands must set the real number.
        f.conListBox->addItems({"a", "b", "c"});
        f.fconditionEdit->setText(QStringLiteral("2"));
        f.conListBox->setCurrentRow(1);
        f.repBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"a", "Odd[1 2 3 4 5 ][2]", "c"}));
        EXPECT_EQ(f.conListBox->currentRow(), 1);
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 0")) << "Replace leaves the total alone";
        // Row 1 is the replaced one. After it is gone "c" moves up into its place, and the
        // selection stays at index 1, so repeated deletes work their way down the list.
        f.delBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"a", "c"}));
        EXPECT_EQ(f.conListBox->currentRow(), 1) << "the row now at the same place";
        // The menu action must act like the button. It deletes "c", the last row; index 1 no
        // longer exists then, and the selection is dropped instead of moving up to "a".
        f.DeleteSelected1->trigger();
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"a"});
        EXPECT_EQ(f.conListBox->currentRow(), -1) << "the last row was deleted";
        f.delBitBtn->click(); // nothing selected: only the total
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"a"});
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 1"));
        f.DeleteAll1->trigger();
        EXPECT_EQ(f.conListBox->count(), 0);
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 0"));
        f.conListBox->addItem(QStringLiteral("x"));
        f.delallBitBtn->click();
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 0"));
    });
}

TEST(ConditionListEditor, ADoubleClickedRowGoesBackIntoTheControls) {
    EditorWindow w;
    WithEditor<Tadv1Form>(w, 22, [&](Tadv1Form& f) {
        // The three rows are a well-formed one, one with an unknown name and positions up to 9,
        // and one with two blanks between its positions. They are taken in this order because the
        // later checks depend on what the row before left in the controls.
        f.conListBox->addItems({"Low[2 4 ][1-2]", "Bogus[1 2 3 4 5 6 7 8 9 ][0]", "Even[1  2 ][3]"});
        DoubleClick(f, 0);
        EXPECT_EQ(f.fnameRzComboBox->currentText(), QStringLiteral("Low"));
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("010100"));
        EXPECT_EQ(f.fconditionEdit->text(), QStringLiteral("1-2"));
        // A name that the box does not offer clears its selection without a message. Positions 1
        // to 6 are ticked and 7 to 9 dropped, so the result is 111111.
        DoubleClick(f, 1);
        EXPECT_EQ(f.fnameRzComboBox->currentIndex(), -1);
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("111111")) << "positions past 6 skipped";
        EXPECT_TRUE(w.messages().boxes().empty());
        // The two blanks in "1  2 " enclose an empty piece, which is the '' in the message. The
        // parts are applied from left to right and the error stops the rest, so the condition edit
        // still holds the 0 of the row before and not this row's 3.
        DoubleClick(f, 2); // a malformed positions part: the name is set, the ticks stay
        EXPECT_EQ(f.fnameRzComboBox->currentText(), QStringLiteral("Even"));
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("111111"));
        EXPECT_EQ(f.fconditionEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(w.messages().texts(), QStringLiteral("'' is not a valid integer value"));
    });
    WithEditor<Tadv1Form>(w, 25, [](Tadv1Form& f) {
        // The interval is split at the dash and each end is selected among the entries of its box.
        // 03 and 09 are found; 5 and 12 are not, which leaves both boxes without a selection and
        // not with the ends of the row before.
        f.conListBox->addItems({"03-09[1 ][2]", "5-12[1 ][0]"});
        DoubleClick(f, 0);
        EXPECT_EQ(f.Intervalt1ComboBox->currentText(), QStringLiteral("03"));
        EXPECT_EQ(f.Intervalt2ComboBox->currentText(), QStringLiteral("09"));
        EXPECT_EQ(f.fconditionEdit->text(), QStringLiteral("2"));
        DoubleClick(f, 1);
        EXPECT_EQ(f.Intervalt1ComboBox->currentIndex(), -1);
        EXPECT_EQ(f.Intervalt2ComboBox->currentIndex(), -1);
    });
    WithEditor<Tadv1Form>(w, 27, [](Tadv1Form& f) {
        // Rows of kind 27 have no condition part, so a double click has nothing to write here and
        // must not empty the edit.
        f.fconditionEdit->setText(QStringLiteral("kept"));
        f.conListBox->addItem(QStringLiteral("07 21[3 ]"));
        DoubleClick(f, 0);
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("07 21"));
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("001000"));
        EXPECT_EQ(f.fconditionEdit->text(), QStringLiteral("kept"));
    });
}

TEST(ConditionListEditor, TheRowsAreEditedAsTextAfterOkOnly) {
    EditorWindow w;
    WithEditor<Tadv1Form>(w, 26, [](Tadv1Form& f) {
        f.conListBox->addItems({"01[1 ][1]", "02[1 ][1]"});
        // The handler has to be set up before the click, because the click returns only when the
        // modal editor is closed. The checks after it therefore see the final list.
        WhenModal([](QWidget* editor) {
            EXPECT_EQ(Child<QPlainTextEdit>(editor, "textMemo")->toPlainText(),
                      QStringLiteral("01[1 ][1]\n02[1 ][1]"));
            Child<QPlainTextEdit>(editor, "textMemo")->setPlainText(QStringLiteral("x"));
            // The lookup goes by object name, so the spelling has to match the form's exactly.
            Child<QPushButton>(editor, "BitBtnCnacel")->click();
        });
        f.editBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"01[1 ][1]", "02[1 ][1]"}));
        WhenModal([](QWidget* editor) {
            // The text is split by lines without any test of the row format. The blank line in the
            // middle becomes an empty row and counts, which makes the total 3.
            Child<QPlainTextEdit>(editor, "textMemo")->setPlainText(QStringLiteral("a\n\nb"));
            Child<QPushButton>(editor, "BitBtnOk")->click();
        });
        f.Edit1->trigger();
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"a", "", "b"}));
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 3"));
    });
}

TEST(ConditionListEditor, SelectNumberFillsTheNumbersThroughItsOwnPicker) {
    EditorWindow w;
    // Kept for the comparison after the editor has closed: the editor must neither replace nor
    // delete the shared picker when it makes and drops its own.
    TnumPanelForm* shared = numPanelForm.data();
    WithEditor<Tadv1Form>(w, 26, [&](Tadv1Form& f) {
        f.RzEdit1->setText(QStringLiteral("40"));
        WhenModal([](QWidget* picker) {
            auto* panel = qobject_cast<TnumPanelForm*>(picker);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->CallerKind, 1);
            EXPECT_EQ(panel->PresetNumbers, QStringLiteral("40"));
            // Buttons are indexed from 0, so index 4 is number 05 and index 11 is number 12.
            // Together with the preset 40 they come back in ascending order, with a blank after
            // the last number.
            panel->RzButton[4]->click();
            panel->RzButton[11]->click();
            panel->BitBtnOk->click();
        });
        f.senumberRzBitBtn->click();
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("05 12 40 "));
        f.fconditionEdit->setText(QStringLiteral("1"));
        // Add trims the blank that the picker leaves at the end, so the row reads "05 12 40[" and
        // not "05 12 40 [".
        f.addBitBtn->click();
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"05 12 40[1 2 3 4 5 ][1]"});
        WhenModal([](QWidget* picker) { Child<QPushButton>(picker, "BitBtnCnacel")->click(); });
        f.senumberRzBitBtn->click();
        EXPECT_EQ(f.RzEdit1->text(), QStringLiteral("05 12 40 "));
    });
    EXPECT_EQ(numPanelForm.data(), shared) << "the shared picker is left alone";
}

TEST(ConditionListEditor, SavedFilterFilesAreByteExactAndAskBeforeReplacing) {
    EditorWindow w;
    // File names are appended to this path directly, so it has to end with a separator.
    const QString dir = w.f.dir().path();
    WithEditor<Tadv1Form>(w, 22, [&](Tadv1Form& f) {
        SetTicks(f.seposCheckList, QStringLiteral("110001"));
        f.CheckRight->click();
        f.ComboRight->setCurrentText(QStringLiteral("OR"));
        f.conListBox->addItems({"Odd[1 2 ][2-3]", "Prime[6 ][0-1]"});
        // The first line lists the ticked positions, here without a blank at the end, unlike the
        // rows. The second is 1 or 0 for the check box, followed at once by the logic text. Then
        // comes one line per row, and each line, also the last, ends with CR LF.
        const std::string bytes = "1 2 6\r\n1OR\r\nOdd[1 2 ][2-3]\r\nPrime[6 ][0-1]\r\n";

        // The lower-case ending does not count as the filter's extension, so ".Ffl" is added and
        // the file becomes "set.ffl.Ffl". The next save gives that full name, which is used as it
        // is.
        w.messages().queueFile(dir + QStringLiteral("set.ffl"));
        f.saveBitBtn->click();
        EXPECT_EQ(ReadBytes(dir + QStringLiteral("set.ffl.Ffl")), bytes);
        EXPECT_EQ(w.messages().fileDialogs().back().filter, QStringLiteral("Filter file(*.Ffl)"));
        EXPECT_TRUE(w.messages().boxes().empty());

        // Emptying the list makes an unwanted write visible: after the answer No the file must
        // still hold the two rows. After Yes it holds just the two leading lines, so a save
        // without rows is allowed.
        f.conListBox->clear();
        w.messages().queueFile(dir + QStringLiteral("set.ffl.Ffl"));
        w.messages().queueAnswer(mrNo);
        f.saveBitBtn->click();
        ASSERT_EQ(w.messages().boxes().size(), 1u);
        EXPECT_EQ(w.messages().boxes()[0].text, QStringLiteral("File already exists, overwrite？"));
        EXPECT_EQ(w.messages().boxes()[0].caption, QStringLiteral("Tip!"));
        EXPECT_EQ(ReadBytes(dir + QStringLiteral("set.ffl.Ffl")), bytes);

        w.messages().queueFile(dir + QStringLiteral("set.ffl"));
        w.messages().queueAnswer(mrYes);
        f.saveBitBtn->click();
        EXPECT_EQ(ReadBytes(dir + QStringLiteral("set.ffl.Ffl")), "1 2 6\r\n1OR\r\n");

        w.messages().clear();
        // The folder is missing here. The save must end in one box that names the folder and the
        // file apart.
        w.messages().queueFile(dir + QStringLiteral("missing/x.Ffl"));
        f.saveBitBtn->click();
        ASSERT_EQ(w.messages().boxes().size(), 1u);
        EXPECT_EQ(
            w.messages().boxes()[0].text,
            QStringLiteral("The folder %1missing does not exist: x.Ffl could not be saved. No file was made.")
                .arg(dir));
    });
}

TEST(ConditionListEditor, LoadReadsTheWholeFileBeforeChangingAnything) {
    EditorWindow w;
    const QString dir = w.f.dir().path();
    // Position 9 is past the six boxes and is skipped, so the first line gives 011000. The second
    // line combines an unticked box with OR, to show that the logic text is loaded even while its
    // box is disabled.
    WriteBytes(dir + QStringLiteral("good.Ffl"), "2 3 9\r\n0OR\r\n07[2 ][1]\r\n08[3 ][0]\r\n");
    // An empty file, an empty piece between two blanks, a missing second line, and a second line
    // without its leading digit. The last one has a good first line: a load that applied lines as
    // it read them would leave 110000 instead of the 111110 the editor started with.
    const char* bad[] = {"", "1  2\r\n1AND\r\na\r\n", "1 2\r\n", "1 2\r\nAND\r\na\r\n"};
    WithEditor<Tadv1Form>(w, 26, [&](Tadv1Form& f) {
        f.conListBox->addItem(QStringLiteral("kept"));
        // Ticked so that a load that failed halfway would show: the check after each bad file
        // expects the box still ticked and the one row still there.
        f.CheckRight->click();
        int n = 0;
        for (const char* bytes : bad) {
            const QString path = dir + QStringLiteral("bad%1.Ffl").arg(n++);
            WriteBytes(path, bytes);
            w.messages().clear();
            w.messages().queueFile(path);
            f.loadBitBtn->click();
            EXPECT_EQ(w.messages().boxes().size(), 1u) << bytes;
            EXPECT_EQ(ListRows(f.conListBox), QStringList{"kept"}) << bytes;
            EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("111110")) << bytes;
            EXPECT_TRUE(f.CheckRight->isChecked()) << bytes;
        }
        w.messages().clear();
        w.messages().queueFile(dir + QStringLiteral("none.Ffl"));
        f.loadBitBtn->click();
        EXPECT_EQ(w.messages().boxes().size(), 1u);

        w.messages().clear();
        w.messages().queueFile(dir + QStringLiteral("good.Ffl"));
        f.loadBitBtn->click();
        EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
        EXPECT_EQ(TickPattern(f.seposCheckList), QStringLiteral("011000"));
        EXPECT_FALSE(f.CheckRight->isChecked());
        EXPECT_FALSE(f.ComboRight->isEnabled());
        EXPECT_EQ(f.ComboRight->currentText(), QStringLiteral("OR"));
        EXPECT_EQ(ListRows(f.conListBox), (QStringList{"07[2 ][1]", "08[3 ][0]"}));
        EXPECT_EQ(f.totalLabel->text(), QStringLiteral("Total: 2"));
    });
}

TEST(ConditionListEditor, TextsTheMemoCannotCarryAreRefusedWhereTypedAndNothingChanges) {
    const QString bar = QStringLiteral(
        "The character \"|\" cannot be used in a condition: it separates the parts of a stored condition.");
    // Builds the same message for the other separators, so that the expected text names the very
    // character that was typed.
    auto shown = [](const char* c) {
        return QStringLiteral("The character \"%1\" cannot be used in a condition: it separates the parts "
                              "of a stored condition.")
            .arg(QLatin1String(c));
    };
    EditorWindow w;
    struct Typed {
        int kind;
        const char* box; // the object name of the edit or combo typed into
        const char* text;
        QString message;
    };
    // The first six cases use the characters that separate the parts of a stored condition, each
    // in a field that goes into a row of that kind. The last is refused for another reason, the
    // single-byte storage, and so has its own message.
    const Typed cases[] = {
        {22, "fconditionEdit", "2|3", bar},
        {22, "fconditionEdit", "2]3", shown("]")},
        {25, "Intervalt1ComboBox", "0[1", shown("[")},
        {25, "Intervalt2ComboBox", "1|0", bar},
        {26, "RzEdit1", "03 07]", shown("]")},
        {27, "RzEdit1", "07|21", bar},
        {26, "fconditionEdit", "1€",
         QString::fromUtf8("The character \"€\" cannot be used in a condition: conditions are stored as "
                           "single-byte text.")},
    };
    for (const Typed& c : cases) {
        WithEditor<Tadv1Form>(w, c.kind, [&](Tadv1Form& f) {
            // All other inputs get an acceptable text first, so the field under test is the only
            // cause for a refusal. A row is selected as well, because Replace does nothing without
            // one.
            f.fconditionEdit->setText(QStringLiteral("1"));
            f.RzEdit1->setText(QStringLiteral("05"));
            f.conListBox->addItem(QStringLiteral("kept"));
            f.conListBox->setCurrentRow(0);
            // The name may belong to an edit or to a combo box. The typed search returns null for
            // a combo box, which then gets the text through its own edit part.
            if (auto* edit = f.findChild<QLineEdit*>(QLatin1String(c.box)))
                edit->setText(QString::fromUtf8(c.text));
            else
                Child<QComboBox>(&f, c.box)->setEditText(QString::fromUtf8(c.text));
            // Both commands build a row from the controls, so both must refuse. The messages are
            // cleared for each button, which makes the comparison prove exactly one message per
            // click.
            for (QPushButton* button : {f.addBitBtn, f.repBitBtn}) {
                w.messages().clear();
                button->click();
                EXPECT_EQ(w.messages().texts(), c.message) << c.box << " " << c.text;
                EXPECT_EQ(ListRows(f.conListBox), QStringList{"kept"}) << c.box << " " << c.text;
            }
        });
    }

    // The logic box, a row given through the text editor, and Ok: the stored row stays as it was.
    w.Set(26, QStringLiteral("Condition_Memo"), QStringLiteral("05[1 ][1]|$0AND"));
    // In the stored text a bar ends the rows and "$0AND" follows, so a bar inside a row could not
    // be told from that end. The copy is compared after each refused Ok.
    const QStringList before = w.Row(26);
    WithEditor<Tadv1Form>(w, 26, [&](Tadv1Form& f) {
        WhenModal([](QWidget* editor) {
            // The first line is good and the second is not. The text must be refused as a whole,
            // so the list keeps its single row.
            Child<QPlainTextEdit>(editor, "textMemo")->setPlainText(QStringLiteral("05[1 ][1]\n06[1 ][1]|x"));
            Child<QPushButton>(editor, "BitBtnOk")->click();
        });
        w.messages().clear();
        f.editBitBtn->click();
        EXPECT_EQ(w.messages().texts(), bar);
        EXPECT_EQ(ListRows(f.conListBox), QStringList{"05[1 ][1]"});

        f.CheckRight->click();
        f.ComboRight->setCurrentText(QStringLiteral("1|2"));
        w.messages().clear();
        f.BitBtnOk->click();
        EXPECT_EQ(w.messages().texts(), bar);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(w.Row(26), before);

        // Added straight to the list, this row has not passed the checks of Add or the text
        // editor, so Ok has to test the rows itself. The logic text is made acceptable next, so
        // that the message can only be about the row.
        f.conListBox->addItem(QString::fromUtf8("05 中[1 ][1]"));
        f.ComboRight->setCurrentText(QStringLiteral("1-2"));
        w.messages().clear();
        f.BitBtnOk->click();
        EXPECT_EQ(
            w.messages().texts(),
            QString::fromUtf8("The character \"中\" cannot be used in a condition: conditions are stored as "
                              "single-byte text."));
        EXPECT_EQ(w.Row(26), before);

        // The row with the refused character is still in the list, so Save must stop on it too.
        // The queued file name has to stay unused.
        w.messages().clear();
        w.messages().queueFile(w.f.dir().path() + QStringLiteral("set.Ffl"));
        f.saveBitBtn->click();
        EXPECT_EQ(w.messages().boxes().size(), 1u);
        EXPECT_TRUE(w.messages().fileDialogs().empty()) << "refused before a name is asked";
        EXPECT_FALSE(QFile::exists(w.f.dir().path() + QStringLiteral("set.Ffl")));
    });
}

TEST(ConditionListEditor, EveryControlThatTabReachesShowsTheFocus) {
    EditorWindow w;
    for (int kind : {22, 23, 25, 26}) {
        SCOPED_TRACE(kind);
        WithEditor<Tadv1Form>(w, kind, [](Tadv1Form& f) {
            // The main window, shown with the editor, may take the activation back once.
            ASSERT_TRUE(QTest::qWaitFor([&f] {
                // The wait runs this function again until it returns true, so the activation is
                // repeated on each try.
                ActivateWindow(f);
                return QApplication::activeWindow() == &f;
            }));
            EXPECT_EQ(NamesOf(StopsShowingNoFocus(f.fconditionEdit)), "");
            // With rows the list is a stop, and shows its current row.
            f.fconditionEdit->setText(QStringLiteral("1"));
            // An empty list is walked first. Adding a row then brings the list into the tab order,
            // and the whole walk is checked again.
            f.addBitBtn->click();
            EXPECT_TRUE(Visits(FocusWalk(f.fconditionEdit, true), f.conListBox));
            EXPECT_EQ(NamesOf(StopsShowingNoFocus(f.fconditionEdit)), "");
        });
    }
}

} // namespace
