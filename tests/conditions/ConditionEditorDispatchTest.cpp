// The Condition cell's ellipsis: which editor opens for a filter row and how it is prepared.
#include "conditions/Tadv1Form.h"
#include "conditions/Tadv2Form.h"

#include "EditorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Returns the entries in display order, so a whole combo box can be compared with one expected
// list; a box without entries gives an empty list.
QStringList Items(QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The type is looked at before the tag: tag 22 opens basefiltersForm under type 1 but adv1Form
// under type 2. Under type 3 the tag counts as text, so " 25" and "025" open nothing although both
// would read as the number 25.
TEST(ConditionEditorDispatch, TheTypeChoosesFirstThenTheExactTagText) {
    struct Case {
        const char* type;
        const char* tag;
        const char* opened;
    } cases[] = {
        {"1", "22", "basefiltersForm"},
        {"2", "22", "adv1Form"},
        {"3", "27", "adv1Form"},
        {"3", "28", "adv2Form"},
        {"3", "37", "adv2Form"},
        {"3", "40", ""},
        {"3", " 25", ""},
        {"3", "025", ""},
        {"3", "21", ""},
    };
    EditorWindow w;
    // Row 22 serves every case. Both fields are overwritten before each opening, so no case
    // depends on what an earlier one stored.
    for (const Case& c : cases) {
        w.Set(22, QStringLiteral("Condition_Type"), QLatin1String(c.type));
        w.Set(22, QStringLiteral("Condition_Tag"), QLatin1String(c.tag));
        EXPECT_EQ(w.Opened(22), QLatin1String(c.opened)) << c.type << " " << c.tag;
    }
    // The row is selected while the query is still open; the click handler then has to cope with a
    // closed one by itself.
    w.Select(22);
    DataMod->QueFilters.Close();
    w.main().condDBEditEhEditButtons0Click(); // no open query: nothing happens
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

// Kinds 22 to 24 choose by name, 25 by a range, 26 and 27 by typed numbers. Kind 27 is the only
// one of them without a condition field.
TEST(ConditionEditorDispatch, TheListEditorIsLaidOutForItsKind) {
    struct Case {
        int kind;
        bool names, range, numbers, condition;
        QStringList nameItems;
    } cases[] = {
        {22, true, false, false, true, {"Odd", "Even", "High", "Low", "Prime"}},
        {23,
         true,
         false,
         false,
         true,
         {"Number Sum", "High Numbers Sum", "Low Numbers Sum", "Odd Numbers Sum", "Even Numbers Sum",
          "Prime Sum", "The Unit Number Sum"}},
        {24,
         true,
         false,
         false,
         true,
         {"Successive", "Successive Groups", "Odd Successive", "Even Successive", "Successive 2",
          "Successive 3", "Successive 4", "Successive 5"}},
        {25, false, true, false, true, {}},
        {26, false, false, true, true, {}},
        {27, false, false, true, false, {}},
    };
    EditorWindow w;
    for (const Case& c : cases)
        w.Open(c.kind, [&](QWidget* dialog) {
            EXPECT_EQ(adv1Form.data(), dialog);
            EXPECT_EQ(dialog->windowTitle(), w.Field(c.kind, "Condition_Caption"));
            // Qt reports a widget as visible only while its parents are shown too, so these checks
            // have to run while the dialog is open.
            auto shown = [dialog](const char* name) { return Child<QWidget>(dialog, name)->isVisible(); };
            for (const char* name : {"fnameRzComboBox", "seLabel"})
                EXPECT_EQ(shown(name), c.names) << c.kind << name;
            for (const char* name :
                 {"Intervalt1ComboBox", "Intervalt2ComboBox", "intervaltcLabel", "intervaltc2Label"})
                EXPECT_EQ(shown(name), c.range) << c.kind << name;
            for (const char* name : {"RzEdit1", "numberLabel", "senumberRzBitBtn"})
                EXPECT_EQ(shown(name), c.numbers) << c.kind << name;
            for (const char* name : {"fconditionEdit", "tjLabel", "Label4", "assitBtn"})
                EXPECT_EQ(shown(name), c.condition) << c.kind << name;
            auto* names = Child<QComboBox>(dialog, "fnameRzComboBox");
            EXPECT_EQ(Items(names), c.nameItems) << c.kind;
            // A combo box without entries has the index -1, so this tells "first name preselected"
            // from "nothing to select".
            EXPECT_EQ(names->currentIndex(), c.names ? 0 : -1);
            auto* from = Child<QComboBox>(dialog, "Intervalt1ComboBox");
            auto* to = Child<QComboBox>(dialog, "Intervalt2ComboBox");
            // Both boxes hold the same two-digit texts, with index 0 reading 01 and index 54
            // reading 55. The range offered at the start is 01 to 10, not the full span.
            if (c.range) {
                ASSERT_EQ(from->count(), 55);
                EXPECT_EQ(Items(from), Items(to));
                EXPECT_EQ(from->itemText(0), QStringLiteral("01"));
                EXPECT_EQ(from->itemText(54), QStringLiteral("55"));
                EXPECT_EQ(from->currentText(), QStringLiteral("01"));
                EXPECT_EQ(to->currentText(), QStringLiteral("10"));
            } else {
                EXPECT_EQ(from->count(), 0);
            }
            // No memo was set for these rows, so the editor starts with an empty list, the flag
            // off and AND in a disabled box.
            EXPECT_EQ(Child<QLabel>(dialog, "totalLabel")->text(), QStringLiteral("Total: 0"));
            EXPECT_FALSE(Child<QCheckBox>(dialog, "CheckRight")->isChecked());
            EXPECT_EQ(Child<QComboBox>(dialog, "ComboRight")->currentText(), QStringLiteral("AND"));
            EXPECT_FALSE(Child<QComboBox>(dialog, "ComboRight")->isEnabled());
            dialog->close();
        });
}

// The residue check boxes and the locked number box exclude each other: kind 28 shows the number
// box, the other kinds here the check boxes. For a divisor the boxes are the possible remainders,
// 0 to 2 for 3 and 0 to 9 for 10, while kind 37 lists its multiples from 7 down to 1.
TEST(ConditionEditorDispatch, TheNumberSetEditorIsLaidOutForItsKind) {
    struct Case {
        int kind;
        const char* caption;
        QStringList residues; // empty: the group is hidden
        const char* groupCaption;
    } cases[] = {
        {28, "Locked Numbers", {}, ""},
        {29, "Divided by 3", {"0", "1", "2"}, "Divided by 3: "},
        {36, "Divided by 10", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "Divided by 10: "},
        {37, "Multiple Filter", {"7", "5", "3", "2", "1"}, "Select multiple: "},
    };
    EditorWindow w;
    // The stored caption is changed to show that this editor ignores it: the title expected for
    // kind 37 is still "Multiple Filter", whereas the list editor takes its title from the row.
    w.Set(37, QStringLiteral("Condition_Caption"), QStringLiteral("My multiples"));
    for (const Case& c : cases)
        w.Open(c.kind, [&](QWidget* dialog) {
            auto* form = qobject_cast<Tadv2Form*>(dialog);
            // The cast gives null for a dialog of another class, so this must hold before the
            // form's members are used.
            ASSERT_NE(form, nullptr);
            EXPECT_EQ(adv2Form.data(), form);
            EXPECT_EQ(form->windowTitle(), QLatin1String(c.caption));
            const bool residues = !c.residues.isEmpty();
            EXPECT_EQ(form->residueCheckGroup->isVisible(), residues) << c.kind;
            EXPECT_EQ(form->lockedComboBox->isVisible(), !residues) << c.kind;
            EXPECT_EQ(form->senumberRzBitBtn->isVisible(), !residues) << c.kind;
            EXPECT_EQ(form->assitBtn->isVisible(), residues) << c.kind;
            EXPECT_TRUE(form->StatisticBitBtn->isVisible());
            if (residues) {
                QStringList texts;
                for (QCheckBox* item : form->residueItems) {
                    texts << item->text();
                    EXPECT_FALSE(item->isChecked());
                }
                EXPECT_EQ(texts, c.residues);
                EXPECT_EQ(form->residueCheckGroup->title(), QLatin1String(c.groupCaption));
            }
            // Checked for every kind, as the number box is filled even where it is hidden.
            ASSERT_EQ(form->lockedComboBox->count(), 55);
            EXPECT_EQ(form->lockedComboBox->currentText(), QStringLiteral("01"));
            EXPECT_EQ(form->RzEdit1->text(), QString());
            dialog->close();
        });
}

// A memo holds its rows, each ended by a bar, then a dollar sign, one flag digit and the logic
// text. "01 02[1 ][1]|03[2 ][0]|$1&&" gives two rows, the flag on and AND. The flag is exactly one
// digit, so "$11-2" reads as flag 1 and logic "1-2". The signs && and ## are shown as AND and OR,
// and an empty memo gives no rows, no flag and AND.
TEST(ConditionEditorDispatch, AStoredMemoFillsTheListTheFlagAndTheLogicText) {
    struct Case {
        int kind;
        const char* memo;
        QStringList rows;
        bool flag;
        const char* logic;
    } cases[] = {
        {22, "Odd[1 2 3 4 5 ][2-3]|$1OR", {"Odd[1 2 3 4 5 ][2-3]"}, true, "OR"},
        {22, "$0AND", {}, false, "AND"},
        {23, "", {}, false, "AND"},
        {26, "01 02[1 ][1]|03[2 ][0]|$1&&", {"01 02[1 ][1]", "03[2 ][0]"}, true, "AND"},
        {27, "07[1 ]|$0##", {"07[1 ]"}, false, "OR"},
        {28, "05[01 07 12][1 2 3 4 5 ][2-3]|$11-2", {"05[01 07 12][1 2 3 4 5 ][2-3]"}, true, "1-2"},
        {33, "07 14[1 ][1]|$0OR", {"07 14[1 ][1]"}, false, "OR"},
    };
    EditorWindow w;
    for (const Case& c : cases) {
        w.Set(c.kind, QStringLiteral("Condition_Memo"), QLatin1String(c.memo));
        w.Open(c.kind, [&](QWidget* dialog) {
            EXPECT_EQ(ListRows(Child<QListWidget>(dialog, "conListBox")), c.rows) << c.memo;
            EXPECT_EQ(Child<QLabel>(dialog, "totalLabel")->text(),
                      QStringLiteral("Total: ") + QString::number(c.rows.size()));
            EXPECT_EQ(Child<QCheckBox>(dialog, "CheckRight")->isChecked(), c.flag) << c.memo;
            // The flag only enables the logic box. Its text is restored either way, so "$0##"
            // shows OR in a disabled box.
            EXPECT_EQ(Child<QComboBox>(dialog, "ComboRight")->isEnabled(), c.flag) << c.memo;
            EXPECT_EQ(Child<QComboBox>(dialog, "ComboRight")->currentText(), QLatin1String(c.logic))
                << c.memo;
            dialog->close();
        });
    }
}

TEST(ConditionEditorDispatch, AMemoWithoutItsFlagIsReportedAndNoEditorOpens) {
    EditorWindow w;
    // The memo ends right after the bar, so the flag is read from an empty text. That conversion
    // fails, which is why the message quotes '' and no dialog appears.
    w.Set(24, QStringLiteral("Condition_Memo"), QStringLiteral("Successive[1 ][1]|"));
    EXPECT_EQ(w.Opened(24), QString());
    ASSERT_EQ(w.messages().boxes().size(), 1u);
    EXPECT_EQ(w.messages().boxes()[0].text, QStringLiteral("'' is not a valid integer value"));
}

TEST(ConditionEditorDispatch, EditsTheCurrentRowOfTheFilterPageOnView) {
    EditorWindow w;
    w.main().RzPageControl2->setCurrentWidget(w.main().TabSheet5);
    w.main().RzPageControl2Change();
    Query& filters = DataMod->QueFilters;
    const int tag = filters.FieldIndex(QStringLiteral("Condition_Tag"));
    // The row is searched by its tag, as its place in the query is not assumed. The -1 stays if no
    // row matches, and the test then stops before moving the cursor.
    int row = -1;
    for (int i = 0; i < filters.RecordCount(); ++i)
        if (filters.Value(i, tag).toString() == QLatin1String("26"))
            row = i;
    ASSERT_GE(row, 0);
    filters.MoveTo(row);
    // The actions are set up before the click because the modal dialog holds up the handler until
    // it closes. The entry has to be added to the list before OK, since the memo is built from the
    // list.
    WhenModal([](QWidget* dialog) {
        Child<QLineEdit>(dialog, "RzEdit1")->setText(QStringLiteral("03 "));
        Child<QLineEdit>(dialog, "fconditionEdit")->setText(QStringLiteral("1"));
        Child<QPushButton>(dialog, "addBitBtn")->click();
        Child<QPushButton>(dialog, "BitBtnOk")->click();
    });
    RunGuarded([&w] { w.main().condDBEditEhEditButtons0Click(); });
    // The typed "03 " loses its trailing blank, the positions 1 to 5 come from the dialog without
    // being entered here, and the condition is 1. The untouched flag and logic box add "$0AND".
    const QString memo = QStringLiteral("03[1 2 3 4 5 ][1]|$0AND");
    EXPECT_EQ(w.Field(26, "Condition_Memo"), memo);
    // The open query must show the new memo at the same row and keep its cursor there, so the user
    // stays on the filter just edited.
    EXPECT_EQ(filters.Value(row, filters.FieldIndex(QStringLiteral("Condition_Memo"))).toString(), memo);
    EXPECT_EQ(filters.RecNo(), row);
    EXPECT_TRUE(w.messages().boxes().empty()) << w.messages().texts().toStdString();
}

} // namespace
