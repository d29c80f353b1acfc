// The Drawings Filter dialog, driven headless as a user would: opened on a Filters row of kind 38
// or 39, its lists, settings files, filter files and the condition its Ok stores.
#include "conditions/Tadv3Form.h"

#include "EditorWindow.h"
#include "conditions/DrawingsFilterMemo.h"
#include "conditions/DrawingsFilterSettings.h"
#include "conditions/PositionCheckList.h"
#include "data/LotteryState.h"
#include "filtering/FilterRecords.h"
#include "tickets/StoreBytes.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Drawing i of the test history (0-based): five numbers and a bonus number, pool of 20.
QString DrawingNumbers(int i) {
    // The six steps differ and all lie below 20, so a drawing never repeats a number. Drawing 5
    // gives 6 9 13 17 1 4: the last two wrap past 20, so rows are not sorted. Drawing 20 has the
    // same numbers as drawing 0.
    QStringList numbers;
    for (int step : {0, 3, 7, 11, 15, 18})
        numbers << NumberText((i + step) % 20 + 1);
    return numbers.join(QLatin1Char(' '));
}

// The dates run from 1/1/2020 to 1/25/2020, one to a drawing, so the date shown in a From or To
// box tells exactly which drawing is chosen.
QString DateOf(int i) {
    return QStringLiteral("1/%1/2020").arg(i + 1);
}

// The main window shown, with a lottery of five numbers and one bonus number from 1 to 20 and a
// history of 25 drawings (a blank line among them is no drawing).
class DrawingsDialog : public EditorWindow {
public:
    // The lottery's settings and the history file have to be in place before a dialog opens,
    // because its lists and defaults come from them. Tests that need another history overwrite the
    // file after this constructor and before Open.
    DrawingsDialog() {
        MaxNumber = 20;
        DrawnCount = 5;
        BonusCount = 1;
        DrawingsFilePath = f.dir().file(QStringLiteral("Drawings/Test.Txt"));
        std::string bytes;
        for (int i = 0; i < 25; ++i) {
            bytes += (DateOf(i) + QLatin1Char(' ') + DrawingNumbers(i)).toStdString() + "\r\n";
            // The blank line stands after the 13th drawing. A reader that counted it would shift
            // drawings 13 to 24 by one, which the count of 25 and the dates at indexes 5 and 24
            // would show.
            if (i == 12)
                bytes += "\r\n";
        }
        WriteBytes(DrawingsFilePath, bytes);
    }

    void SetMemo(int kind, const QString& memo) { Set(kind, QStringLiteral("Condition_Memo"), memo); }
    std::string Ini(int kind) {
        const QString path = DrawingsFilterSettingsPath(LotteryDir, kind);
        return QFile::exists(path) ? ReadBytes(path) : std::string("<none>");
    }

    // Opens the dialog on the row of the kind through the condition cell's button and runs step on
    // it; a dialog that step leaves open is cancelled.
    void Open(int kind, const std::function<void(Tadv3Form&)>& step) {
        // Set only inside the callback. Without it a dialog that never opened would skip every
        // expectation of the step and the test would still pass.
        bool ran = false;
        // The base class must be named here: this Open hides the inherited one, which takes a
        // callback on a plain QWidget.
        EditorWindow::Open(kind, [&](QWidget* dialog) {
            ran = true;
            auto* form = qobject_cast<Tadv3Form*>(dialog);
            EXPECT_NE(form, nullptr);
            // The global pointer must name this very dialog while it is open; after closing it
            // must be null again, as checked below.
            EXPECT_EQ(form, adv3Form.data());
            // EXPECT_NE records a failure but does not stop, so the pointer is tested again before
            // it is dereferenced.
            if (form != nullptr)
                step(*form);
            // A step that clicked Ok or Cancel has already hidden the dialog. One still visible
            // has to be ended here, or the modal call that opened it would not return.
            if (dialog->isVisible())
                static_cast<QDialog*>(dialog)->reject();
        });
        EXPECT_TRUE(ran);
        EXPECT_TRUE(adv3Form.isNull()); // freed when it closed
    }
};

QStringList Items(QListWidget* list) {
    return ListRows(list);
}

QStringList Checked(const QListWidget* list) {
    return TickedPositions(list);
}

// The user toggles item `text` of a check list.
void Toggle(QListWidget* list, const QString& text) {
    // A text that matches no item changes nothing and reports nothing, so a wrong position shows
    // up only in the expectations that follow.
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            list->item(i)->setCheckState(list->item(i)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                    : Qt::Checked);
}

// The user chooses item `index` of a drop-down list.
void Choose(QComboBox* box, int index) {
    // Setting the index from code does not make Qt emit activated, which stands for a choice by
    // the user. It is emitted by hand, and so also fires when the chosen index was already
    // current.
    box->setCurrentIndex(index);
    emit box->activated(index);
}

// Both ends are included: 5 to 24 gives 20 rows. A from above to gives an empty list, so callers
// pass the ends in ascending order.
QStringList DrawingsFromTo(int from, int to) {
    QStringList rows;
    for (int i = from; i <= to; ++i)
        rows << DrawingNumbers(i);
    return rows;
}

QStringList Numbers(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromLatin1(text);
    return list;
}

// The five drawn numbers' positions. Position 6, the bonus number, is left out, which is also how
// the dialog ticks its positions by default.
const QStringList kFive = Numbers({"1", "2", "3", "4", "5"});

} // namespace

// With 25 drawings the last twenty start at index 25 - 20 = 5 and end at 24. The same two indexes
// reappear in the boxes, the row list, the stored memo and the settings file.
TEST(Tadv3Form, ANewLotteryOpensOnTheLastTwentyDrawingsAndOkStoresTheHistoryCondition) {
    DrawingsDialog d;
    d.Open(38, [&](Tadv3Form& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Delete History Drawings"));
        EXPECT_EQ(w.objectName(), QStringLiteral("adv3Form"));
        // These controls serve the hot and cold lists of kind 39. The same form class handles both
        // kinds, so here they must be hidden rather than absent.
        for (const char* hidden : {"RzEdit1", "RzEdit2", "fconditionEdit", "fconditionEdit2",
                                   "StatisticBitBtn", "Label6", "Label7", "tjLabel", "tjLabel2"})
            EXPECT_TRUE(Child<QWidget>(&w, hidden)->isHidden()) << hidden;
        EXPECT_FALSE(w.matchCheckList->isHidden());
        // Five drawn numbers and one bonus number make six positions.
        EXPECT_EQ(Items(w.seposCheckList), Numbers({"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(Checked(w.seposCheckList), kFive);
        EXPECT_EQ(w.fromComboBox->count(), 25); // the blank line is no drawing
        EXPECT_EQ(w.fromComboBox->currentText(), DateOf(5));
        EXPECT_EQ(w.toComboBox->currentText(), DateOf(24));
        EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(5, 24));
        EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: 20"));
        // The match list counts from 1 up to the number of ticked positions, here 5. On this first
        // opening none is ticked, unlike after a change of positions, which ticks the highest
        // count.
        EXPECT_EQ(Items(w.matchCheckList), kFive);
        EXPECT_TRUE(Checked(w.matchCheckList).isEmpty());
        Toggle(w.matchCheckList, QStringLiteral("4"));
        Toggle(w.matchCheckList, QStringLiteral("5"));
        w.BitBtnOk->click();
    });
    // The memo holds one part per drawing, separated by bars, then a last part with the compared
    // positions, an ampersand and the ticked match counts.
    EXPECT_EQ(d.Field(38, "Condition_Memo"), DrawingsFromTo(5, 24).join(QLatin1Char('|')) + "|1 2 3 4 5&4 5");
    // The Condition field gets only dots; the condition itself is in Condition_Memo.
    EXPECT_EQ(d.Field(38, "Condition"), QStringLiteral("......"));
    EXPECT_EQ(d.Field(38, "IncludePos"), QStringLiteral(" ")); // left as it was
    // The file counts from zero: fromdate and todate are indexes in the drop-down lists, and pos0
    // is position 1, so pos5=0 says that the bonus position is not ticked.
    EXPECT_EQ(d.Ini(38),
              "[DHD]\r\nfromdate=5\r\ntodate=24\r\npos0=1\r\npos1=1\r\npos2=1\r\npos3=1\r\npos4=1\r\n"
              "pos5=0\r\n");
    // Each kind has its own settings file, and Ok in one must not create the other's.
    EXPECT_EQ(d.Ini(39), "<none>");
}

// The drawings listed are those between the two chosen ends, both included, whichever end is the
// greater. From 9 and To 2 give drawings 2 to 9, eight rows.
TEST(Tadv3Form, FromAndToRebuildTheListAndARangeOfOneDrawingHoldsThatDrawing) {
    DrawingsDialog d;
    d.Open(38, [&](Tadv3Form& w) {
        struct Case {
            int from, to;
            QStringList rows;
        } cases[] = {
            {3, 7, DrawingsFromTo(3, 7)},
            {7, 7, DrawingsFromTo(7, 7)}, // From = To: that drawing alone
            {9, 2, DrawingsFromTo(2, 9)}, // To before From: the drawings between them
            {0, 24, DrawingsFromTo(0, 24)},
        };
        // The cases run in one open dialog, so each starts from the ends the case before left. The
        // list is checked only after both choices, since the first one alone pairs the new From
        // with the old To.
        for (const Case& c : cases) {
            Choose(w.fromComboBox, c.from);
            Choose(w.toComboBox, c.to);
            EXPECT_EQ(Items(w.conListBox), c.rows) << c.from << ".." << c.to;
            EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: %1").arg(c.rows.size()));
        }
        Choose(w.fromComboBox, 7);
        Choose(w.toComboBox, 7);
        w.BitBtnOk->click();
    });
    // No match count was ticked, so nothing follows the ampersand. Ok accepts that in this kind,
    // while the hot and cold kind refuses empty conditions.
    EXPECT_EQ(d.Field(38, "Condition_Memo"), DrawingNumbers(7) + "|1 2 3 4 5&");
    // The first 32 characters reach just past the two date lines: 7 for the section line, 12 for
    // fromdate, 10 for todate and 3 for "pos".
    EXPECT_EQ(d.Ini(38).substr(0, 32), "[DHD]\r\nfromdate=7\r\ntodate=7\r\npos");
}

TEST(Tadv3Form, FewerThanTwentyDrawingsOpenOnTheFirst) {
    DrawingsDialog d;
    // Two drawings are fewer than twenty, so From must stop at index 0 instead of going to 2 - 20
    // = -18. To is still the last drawing, index 1.
    WriteBytes(DrawingsFilePath, "1/1/2020 01 02 03 04 05 06\r\n1/2/2020 07 08 09 10 11 12\r\n");
    d.Open(39, [&](Tadv3Form& w) {
        EXPECT_EQ(w.fromComboBox->currentIndex(), 0);
        EXPECT_EQ(w.toComboBox->currentIndex(), 1);
        EXPECT_EQ(Items(w.conListBox), Numbers({"01 02 03 04 05 06", "07 08 09 10 11 12"}));
    });
}

// Each change of positions rebuilds the match list to the new number of ticked positions and ticks
// only the highest count, the one where all compared positions match.
TEST(Tadv3Form, PositionChangesRebuildTheMatchListWithEveryComparedPositionTicked) {
    DrawingsDialog d;
    d.Open(38, [&](Tadv3Form& w) {
        // Five positions are ticked at first. Without position 3 four remain, so 4 is the highest
        // count; ticking position 6 brings it back to 5.
        Toggle(w.seposCheckList, QStringLiteral("3"));
        EXPECT_EQ(Items(w.matchCheckList), Numbers({"1", "2", "3", "4"}));
        EXPECT_EQ(Checked(w.matchCheckList), Numbers({"4"}));
        Toggle(w.seposCheckList, QStringLiteral("6"));
        EXPECT_EQ(Checked(w.matchCheckList), Numbers({"5"}));
        w.clearBitBtn->click();
        EXPECT_TRUE(Checked(w.seposCheckList).isEmpty());
        // With no position compared there is no count to choose, so the list is empty rather than
        // left at its earlier length.
        EXPECT_EQ(w.matchCheckList->count(), 0);
        w.selallBitBtn->click();
        EXPECT_EQ(Checked(w.seposCheckList).size(), 6);
        EXPECT_EQ(Checked(w.matchCheckList), Numbers({"6"}));
        EXPECT_EQ(w.RzEdit1->text(), QString()); // no hot and cold lists in this kind
    });
}

TEST(Tadv3Form, AStoredHistoryConditionOpensOnItsRowsPositionsAndCounts) {
    DrawingsDialog d;
    // Split at the bars, the last part holds positions 1 2 3 and counts 2 3, and the parts before
    // it are the rows. These rows are not in the test history, so finding them in the list proves
    // that they come from the memo.
    const QString memo = QStringLiteral("01 02 03 04 05|06 07 08 09 10|1 2 3&2 3");
    d.SetMemo(38, memo);
    d.Open(38, [&](Tadv3Form& w) {
        EXPECT_EQ(Items(w.conListBox), Numbers({"01 02 03 04 05", "06 07 08 09 10"}));
        EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: 2"));
        EXPECT_EQ(Checked(w.seposCheckList), Numbers({"1", "2", "3"}));
        EXPECT_EQ(Items(w.matchCheckList), Numbers({"1", "2", "3"}));
        EXPECT_EQ(Checked(w.matchCheckList), Numbers({"2", "3"}));
        EXPECT_EQ(w.fromComboBox->currentIndex(), 5); // From and To from the settings file
        w.BitBtnOk->click();
    });
    EXPECT_EQ(d.Field(38, "Condition_Memo"), memo); // reopening and Ok keep the condition
    // The stored rows win over the From and To boxes on opening, but only until a box is used: To
    // = 9 then replaces both rows with drawings 5 to 9. The ticked counts survive, as the
    // positions did not change.
    d.Open(38, [&](Tadv3Form& w) {
        EXPECT_EQ(Items(w.conListBox), Numbers({"01 02 03 04 05", "06 07 08 09 10"}));
        Choose(w.toComboBox, 9); // the next From/To change lists the drawings anew
        EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(5, 9));
        EXPECT_EQ(Checked(w.matchCheckList), Numbers({"2", "3"}));
    });
    // Counts beyond the compared positions tick nothing from there on.
    d.SetMemo(38, QStringLiteral("01 02 03 04 05|1 2 3&4 2"));
    // Three positions are compared, so the count 4 has no item. Reading stops there, and the 2
    // after it is not ticked although it would fit.
    d.Open(38, [&](Tadv3Form& w) { EXPECT_TRUE(Checked(w.matchCheckList).isEmpty()); });
    // An ampersand alone is a stored condition without rows, positions or counts. It opens empty
    // and does not fall back to the last twenty drawings and the default ticks.
    d.SetMemo(38, QStringLiteral("&"));
    d.Open(38, [&](Tadv3Form& w) {
        EXPECT_EQ(w.conListBox->count(), 0);
        EXPECT_TRUE(Checked(w.seposCheckList).isEmpty());
    });
}

TEST(Tadv3Form, AnEmptyHotColdConditionShowsComputedListsAndOkRefusesEmptyConditions) {
    DrawingsDialog d;
    // An empty memo leaves no lists to show, so the dialog computes them from the listed drawings
    // and the ticked positions.
    d.SetMemo(39, QString());
    d.Open(39, [&](Tadv3Form& w) {
        for (const char* shown :
             {"RzEdit1", "RzEdit2", "fconditionEdit", "fconditionEdit2", "StatisticBitBtn"})
            EXPECT_FALSE(Child<QWidget>(&w, shown)->isHidden()) << shown;
        EXPECT_TRUE(w.matchCheckList->isHidden());
        EXPECT_TRUE(w.rejectLabel->isHidden());
        // The expected texts come from CalcHotColdTexts itself. This checks that the dialog passes
        // it the right rows, positions and greatest number, not that the calculation is right.
        const HotColdTexts expected = CalcHotColdTexts(DrawingsFromTo(5, 24), {1, 2, 3, 4, 5}, 20);
        EXPECT_EQ(w.RzEdit1->text(), expected.hot);
        EXPECT_EQ(w.RzEdit2->text(), expected.cold);
        EXPECT_EQ(w.RzEdit1->text().split(QLatin1Char(' ')).size(), 6);
        // Longer than their boxes, the lists show from their first numbers.
        EXPECT_EQ(w.RzEdit1->cursorPosition(), 0);
        EXPECT_EQ(w.RzEdit2->cursorPosition(), 0);

        // Both conditions are empty, yet only one message appears: the check ends at the first
        // empty box, moves the focus there and keeps the dialog open.
        w.BitBtnOk->click();
        EXPECT_EQ(d.messages().texts(), QStringLiteral("[Condition] can't empty!"));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.focusWidget(), w.fconditionEdit);
        w.fconditionEdit->setText(QStringLiteral("0-1"));
        // A blank counts as empty, so the second refusal must come from this box and move the
        // focus to it.
        w.fconditionEdit2->setText(QStringLiteral(" "));
        // Cleared so that the text read next holds only the second refusal and not both.
        d.messages().clear();
        w.BitBtnOk->click();
        EXPECT_EQ(d.messages().texts(), QStringLiteral("[Condition] can't empty!"));
        EXPECT_EQ(w.focusWidget(), w.fconditionEdit2);
        // Neither refused Ok may have written anything, not even the settings file.
        EXPECT_EQ(d.Ini(39), "<none>");
        EXPECT_EQ(d.Field(39, "Condition_Memo"), QString());
        w.fconditionEdit2->setText(QStringLiteral("0"));
        w.BitBtnOk->click();
        EXPECT_FALSE(w.isVisible());
    });
    // Computed again because the earlier value belongs to the callback. The memo joins, for each
    // list, its numbers, the compared positions in brackets and its condition in brackets.
    const HotColdTexts expected = CalcHotColdTexts(DrawingsFromTo(5, 24), {1, 2, 3, 4, 5}, 20);
    EXPECT_EQ(d.Field(39, "Condition_Memo"),
              expected.hot + "[1 2 3 4 5][0-1]|" + expected.cold + "[1 2 3 4 5][0]|$1AND");
    EXPECT_EQ(d.Ini(39),
              "[HCF]\r\nfromdate=5\r\ntodate=24\r\npos0=1\r\npos1=1\r\npos2=1\r\npos3=1\r\npos4=1\r\n"
              "pos5=0\r\n");
}

// Brackets and bars separate the parts of a stored condition, so a text holding one would be cut
// in the wrong place when the memo is read again. Ok must refuse it before writing the settings
// file or the row.
TEST(Tadv3Form, TextsTheMemoCannotCarryAreRefusedAndNothingIsStored) {
    const QString bracket = QStringLiteral(
        "The character \"]\" cannot be used in a condition: it separates the parts of a stored condition.");
    const QString bar = QStringLiteral(
        "The character \"|\" cannot be used in a condition: it separates the parts of a stored condition.");
    DrawingsDialog d;
    d.SetMemo(39, QString());
    d.Open(39, [&](Tadv3Form& w) {
        w.fconditionEdit->setText(QStringLiteral("0-1"));
        w.fconditionEdit2->setText(QStringLiteral("0]1"));
        w.BitBtnOk->click();
        EXPECT_EQ(d.messages().texts(), bracket);
        w.fconditionEdit2->setText(QStringLiteral("0"));
        // The bar goes into the cold list this time, not into a condition: the boxes with the
        // numbers are checked as well.
        w.RzEdit2->setText(w.RzEdit2->text() + QStringLiteral("|"));
        d.messages().clear();
        w.BitBtnOk->click();
        EXPECT_EQ(d.messages().texts(), bar);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(d.Ini(39), "<none>");
        EXPECT_EQ(d.Field(39, "Condition_Memo"), QString());
    });
    // In this kind each row is a part of the memo of its own. The row "01 02|03" would come back
    // as the two rows "01 02" and "03", so the edited text is refused as a whole and the old rows
    // stay.
    d.Open(38, [&](Tadv3Form& w) {
        const QStringList rows = Items(w.conListBox);
        // The callback has to be set up before the click, since the click does not return until
        // the modal editor has closed.
        WhenModal(
            [&](QWidget* editor) {
                Child<QPlainTextEdit>(editor, "textMemo")->setPlainText(QStringLiteral("01 02|03"));
                Child<QPushButton>(editor, "BitBtnOk")->click();
            },
            "the text editor");
        d.messages().clear();
        w.editBitBtn->click();
        EXPECT_EQ(d.messages().texts(), bar);
        EXPECT_EQ(Items(w.conListBox), rows);
    });
}

TEST(Tadv3Form, AStoredHotColdConditionOpensOnItsListsAndPositionsAndListEditsRecompute) {
    DrawingsDialog d;
    // The numbers 41 and 44 lie above the lottery's greatest number, 20, so these lists can only
    // have come from the memo and not from a calculation.
    const QString memo = QStringLiteral("07 23 41[2 4][0-1]|15 30 44[2 4][0]|$1AND");
    d.SetMemo(39, memo);
    d.Open(39, [&](Tadv3Form& w) {
        EXPECT_EQ(w.RzEdit1->text(), QStringLiteral("07 23 41"));
        EXPECT_EQ(w.fconditionEdit->text(), QStringLiteral("0-1"));
        EXPECT_EQ(w.RzEdit2->text(), QStringLiteral("15 30 44"));
        EXPECT_EQ(w.fconditionEdit2->text(), QStringLiteral("0"));
        EXPECT_EQ(Checked(w.seposCheckList), Numbers({"2", "4"}));
        // A memo of this kind holds no drawings, so the rows are listed from the From and To boxes
        // even though the condition was stored.
        EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(5, 24));
        w.BitBtnOk->click();
    });
    EXPECT_EQ(d.Field(39, "Condition_Memo"), memo);
    d.Open(39, [&](Tadv3Form& w) {
        // Twenty rows are listed, so index 19 is the last. Deleting it leaves no row in its place
        // and so no selection, whereas deleting row 0 makes the next row current.
        w.conListBox->setCurrentRow(19); // the last row
        w.delBitBtn->click();
        EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(5, 23));
        EXPECT_TRUE(w.conListBox->selectedItems().isEmpty());
        EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: 19"));
        // Deleting a row computes both lists anew, which replaces the stored 07 23 41. The
        // positions used are 2 and 4, the ones ticked from the memo.
        EXPECT_EQ(w.RzEdit1->text(), CalcHotColdTexts(DrawingsFromTo(5, 23), {2, 4}, 20).hot);
        w.conListBox->setCurrentRow(0);
        w.DeleteSelected->trigger();
        EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(6, 23));
        EXPECT_EQ(w.conListBox->currentRow(), 0);
        w.conListBox->clearSelection();
        w.delBitBtn->click(); // nothing selected: nothing goes
        EXPECT_EQ(w.conListBox->count(), 18);
        // Without drawings no number is ahead of another, so the hot list starts from the low end
        // at 01 and the cold list from the high end at 20, six numbers each.
        w.delallBitBtn->click();
        EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: 0"));
        EXPECT_EQ(w.RzEdit1->text(), QStringLiteral("01 02 03 04 05 06"));
        EXPECT_EQ(w.RzEdit2->text(), QStringLiteral("20 19 18 17 16 15"));
        // Ticking position 1 as well makes the compared positions 1, 2 and 4, which the
        // calculation after the two choices must use.
        Toggle(w.seposCheckList, QStringLiteral("1"));
        Choose(w.fromComboBox, 0);
        Choose(w.toComboBox, 0);
        EXPECT_EQ(w.RzEdit1->text(), CalcHotColdTexts(DrawingsFromTo(0, 0), {1, 2, 4}, 20).hot);
        // The tip is emptied first so that the comparison below proves that the click fills it.
        w.RzEdit1->setToolTip(QString());
        ClickWidget(w.RzEdit1);
        EXPECT_EQ(w.RzEdit1->toolTip(), w.RzEdit1->text());
        EXPECT_EQ(w.RzEdit2->toolTip(), w.RzEdit2->text());
    });
}

TEST(Tadv3Form, CancelLeavesTheRowAndTheSettingsFileAsTheyWere) {
    DrawingsDialog d;
    for (int kind : {38, 39}) {
        d.Open(kind, [&](Tadv3Form& w) {
            // Kind 39 refuses empty conditions on Ok, so both are filled. In kind 38 these boxes
            // are hidden and their texts do not matter.
            w.fconditionEdit->setText(QStringLiteral("1"));
            w.fconditionEdit2->setText(QStringLiteral("1"));
            w.BitBtnOk->click();
        });
        // Taken after an Ok, so there is a written settings file and a stored row to compare with,
        // not just their absence.
        const std::string ini = d.Ini(kind);
        const QStringList row = d.Row(kind);
        d.Open(kind, [&](Tadv3Form& w) {
            // Positions, dates, conditions and rows are all changed before Cancel, so a change
            // stored too early, before Ok, would show in the file or the row.
            Toggle(w.seposCheckList, QStringLiteral("6"));
            Choose(w.fromComboBox, 1);
            w.fconditionEdit->setText(QStringLiteral("2"));
            w.delallBitBtn->click();
            w.BitBtnCnacel->click();
        });
        EXPECT_EQ(d.Ini(kind), ini) << kind;
        EXPECT_EQ(d.Row(kind), row) << kind;
    }
}

TEST(Tadv3Form, SaveWritesTheFilterFileAndAsksBeforeReplacingOne) {
    DrawingsDialog d;
    const QString chosen = d.f.dir().file(QStringLiteral("rows.ffl"));
    // The chosen name ends in .ffl with a small f, which does not count as the filter's suffix, so
    // .Ffl is added to it. Choosing the full name later adds nothing.
    const QString written = chosen + QStringLiteral(".Ffl");
    d.SetMemo(38, QStringLiteral("01 02 03 04 05|06 07 08 09 10|1 3&1"));
    d.Open(38, [&](Tadv3Form& w) {
        d.messages().queueFile(chosen);
        w.saveBitBtn->click();
        // The first line holds the positions, and each row follows on a line of its own. The match
        // counts are not saved: the 1 after the ampersand is missing.
        EXPECT_EQ(ReadBytes(written), "1 3\r\n01 02 03 04 05\r\n06 07 08 09 10\r\n");
        ASSERT_EQ(d.messages().fileDialogs().size(), 1u);
        EXPECT_EQ(d.messages().fileDialogs()[0].filter, QStringLiteral("Filter file(*.Ffl)"));
        EXPECT_TRUE(d.messages().boxes().empty());

        // The list is emptied so that the old and new contents differ: after No the file must
        // still hold two rows, after Yes only the line of positions.
        w.delallBitBtn->click();
        d.messages().queueFile(written);
        d.messages().queueAnswer(mrNo);
        w.saveBitBtn->click();
        ASSERT_EQ(d.messages().boxes().size(), 1u);
        // The question mark in this message is the full-width character; typing an ordinary one
        // here would break the comparison.
        EXPECT_EQ(d.messages().boxes()[0].text, QStringLiteral("File already exists, overwrite？"));
        EXPECT_EQ(d.messages().boxes()[0].caption, QStringLiteral("Tip!"));
        EXPECT_EQ(ReadBytes(written), "1 3\r\n01 02 03 04 05\r\n06 07 08 09 10\r\n");
        d.messages().queueFile(written);
        d.messages().queueAnswer(mrYes);
        w.saveBitBtn->click();
        EXPECT_EQ(ReadBytes(written), "1 3\r\n");
    });
}

TEST(Tadv3Form, LoadChecksTheWholeFileBeforeChangingAnything) {
    DrawingsDialog d;
    const QString good = d.f.dir().file(QStringLiteral("good.Ffl"));
    WriteBytes(good, "1 2 3 9\r\n01 02 03\r\n04 05 06\r\n");
    const QString bad = d.f.dir().file(QStringLiteral("bad.Ffl"));
    // The two blanks leave an empty piece between 1 and 2, which is no position. The row below is
    // well formed, so an unchanged list shows that no row is taken before the first line has been
    // accepted.
    WriteBytes(bad, "1  2\r\n01 02 03\r\n");
    const QString empty = d.f.dir().file(QStringLiteral("empty.Ffl"));
    WriteBytes(empty, "");
    d.SetMemo(39, QStringLiteral("07 23 41[1 2 3 4 5][0-1]|15 30 44[1 2 3 4 5][0]|$1AND"));
    d.Open(39, [&](Tadv3Form& w) {
        // A malformed, an empty and a missing file each give exactly one message and leave ticks
        // and rows alone.
        for (const QString& path : {bad, empty, d.f.dir().file(QStringLiteral("missing.Ffl"))}) {
            d.messages().clear();
            d.messages().queueFile(path);
            w.loadBitBtn->click();
            EXPECT_EQ(d.messages().boxes().size(), 1u) << path.toStdString();
            EXPECT_EQ(Checked(w.seposCheckList), kFive);
            EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(5, 24));
        }
        d.messages().clear();
        d.messages().queueFile(good);
        w.loadBitBtn->click();
        EXPECT_TRUE(d.messages().boxes().empty()) << d.messages().texts().toStdString();
        EXPECT_EQ(Checked(w.seposCheckList), Numbers({"1", "2", "3"})); // 9 is no position of the lottery
        EXPECT_EQ(Items(w.conListBox), Numbers({"01 02 03", "04 05 06"}));
        EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: 2"));
        EXPECT_EQ(w.RzEdit1->text(), QStringLiteral("07 23 41")); // until the next recompute
    });
}

TEST(Tadv3Form, AStoredHistoryConditionFiltersTheTickets) {
    const std::vector<std::vector<int>> tickets = {{1, 2, 3, 4, 5, 6},
                                                   {1, 3, 5, 7, 9, 11},
                                                   {2, 4, 6, 8, 10, 12},
                                                   {1, 3, 5, 7, 10, 12},
                                                   {7, 8, 9, 10, 11, 40}};
    // Builds the whole store from the same tickets with one tag character each, so the expected
    // files before and after the run differ in nothing but the tags. The text passed needs a
    // character for every ticket.
    auto store = [&](const std::string& tags) {
        std::vector<std::string> bytes;
        for (std::size_t i = 0; i < tickets.size(); ++i)
            bytes.push_back(TicketBytes(tickets[i], tags[i]));
        return StoreBytes(bytes);
    };
    DrawingsDialog d;
    const QString storePath = d.f.dir().file(QStringLiteral("Data/Tickets.Txt"));
    WriteBytes(storePath, store("ttttt"));
    // The second drawing equals the third ticket number for number. Only the first drawing is
    // chosen below, so that ticket must keep its tag.
    WriteBytes(DrawingsFilePath, "1/1/2021 01 03 05 07 09 20\r\n1/2/2021 02 04 06 08 10 12\r\n");
    d.Open(38, [&](Tadv3Form& w) {
        Choose(w.fromComboBox, 0);
        Choose(w.toComboBox, 0);
        Toggle(w.matchCheckList, QStringLiteral("4"));
        Toggle(w.matchCheckList, QStringLiteral("5"));
        w.BitBtnOk->click();
    });
    EXPECT_EQ(d.Field(38, "Condition_Memo"), QStringLiteral("01 03 05 07 09 20|1 2 3 4 5&4 5"));

    d.Exec(QStringLiteral("update Filters set Checked='0'"));
    // All other filters were unchecked first, so the run applies this condition alone and exactly
    // one record is expected.
    d.Exec(QStringLiteral("update Filters set Checked='1' where ID=38"));
    std::vector<TFilters_Structure> records;
    for (const FilterRow& row : ReadCheckedFilterRows(DataMod->tmpQuery))
        EXPECT_EQ(AddFilterRecord(row, 6, records), QString());
    ASSERT_EQ(records.size(), 1u);
    // The row keeps its bonus number 20, but the positions stop at 5, so only 1 3 5 7 9 are
    // compared with the tickets.
    EXPECT_EQ(records[0].RowSets, (std::vector<std::vector<int>>{{1, 3, 5, 7, 9, 20}}));
    EXPECT_EQ(records[0].Positions, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(records[0].RowValues, (std::vector<std::vector<int>>{{4, 5}}));

    CurrentPage = 1;
    d.f.window().ReloadTicketPage();
    d.messages().queueAnswer(mrNo);
    d.f.window().ComboRight->setCurrentText(QStringLiteral("AND"));
    // Set up before the click: the report is modal and would otherwise hold the run, and the test
    // with it.
    CloseWhenModal(QStringLiteral("filterrepForm")); // the report a completed run shows
    // Against 1 3 5 7 9 the five tickets share 3, 5, 0, 4 and 2 numbers. The ticked counts are 4
    // and 5, so the second and fourth tickets change from t to y.
    d.f.window().BitBtnFiltering->click();
    // Tickets 2 (five positions match) and 4 (four match) are rejected.
    EXPECT_EQ(ReadBytes(storePath), store("tytyt")) << d.messages().texts().toStdString();
}

TEST(Tadv3Form, EditHandsTheRowsToTheTextEditorAndRecomputesTheHotAndColdLists) {
    DrawingsDialog d;
    d.SetMemo(39, QStringLiteral("07 23 41[1 2][0-1]|15 30 44[1 2][0]|$1AND"));
    d.Open(39, [&](Tadv3Form& w) {
        // Closed without Ok: the rows stay, the lists are computed all the same.
        WhenModal(
            [&](QWidget* editor) {
                EXPECT_EQ(Child<QPlainTextEdit>(editor, "textMemo")->toPlainText(),
                          DrawingsFromTo(5, 24).join(QLatin1Char('\n')));
                Child<QPlainTextEdit>(editor, "textMemo")->setPlainText(QStringLiteral("01 02"));
                Child<QPushButton>(editor, "BitBtnCnacel")->click();
            },
            "the text editor");
        // The stored 07 23 41 gives way to computed lists even though the edited text was dropped,
        // so opening the editor is enough to trigger the calculation.
        w.editBitBtn->click();
        EXPECT_EQ(Items(w.conListBox), DrawingsFromTo(5, 24));
        EXPECT_EQ(w.RzEdit1->text(), CalcHotColdTexts(DrawingsFromTo(5, 24), {1, 2}, 20).hot);

        WhenModal(
            [&](QWidget* editor) {
                Child<QPlainTextEdit>(editor, "textMemo")
                    ->setPlainText(QStringLiteral("01 02 03\n\n04 05 06"));
                Child<QPushButton>(editor, "BitBtnOk")->click();
            },
            "the text editor");
        w.EditRows->trigger();
        // The blank line stays in the list as an empty row and counts in the total of 3, but it
        // adds nothing to the calculation, which is expected to equal that of the two filled rows.
        EXPECT_EQ(Items(w.conListBox), Numbers({"01 02 03", "", "04 05 06"}));
        EXPECT_EQ(w.totalLabel->text(), QStringLiteral("Total: 3"));
        EXPECT_EQ(w.RzEdit1->text(), CalcHotColdTexts(Numbers({"01 02 03", "04 05 06"}), {1, 2}, 20).hot);
    });
}

TEST(Tadv3Form, WithoutADrawingsFileTheErrorIsShownAndTheDialogClosesWritingNothing) {
    DrawingsDialog d;
    // Removed only now, as the constructor has just written it.
    QFile::remove(DrawingsFilePath);
    for (int kind : {38, 39}) {
        d.messages().clear();
        // The button's handler is called directly, because Open expects a dialog that stays up for
        // a step to work on, while this one closes by itself.
        d.Select(kind);
        d.main().condDBEditEhEditButtons0Click(); // returns once the dialog has closed
        ASSERT_EQ(d.messages().boxes().size(), 1u) << kind;
        EXPECT_TRUE(d.messages().boxes()[0].text.contains(QStringLiteral("Test.Txt")))
            << d.messages().texts().toStdString();
        EXPECT_EQ(d.Ini(kind), "<none>");
        EXPECT_EQ(d.Field(kind, "Condition"), QString());
    }
}
