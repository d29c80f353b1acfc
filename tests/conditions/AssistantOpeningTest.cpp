// What the condition dialogs hand the filters assistant and which statistics page "Statistic"
// opens: the positions as they stand, the filter's kind and caption, and the dialog's settings.
#include "conditions/PositionCheckList.h"
#include "conditions/Tadv1Form.h"
#include "conditions/Tadv2Form.h"
#include "conditions/TbasefiltersForm.h"

#include "EditorWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(AssistantOpening, TheBaseDialogHandsOverItsPositionsAsTheyStand) {
    EditorWindow w;
    w.Open(6, [](QWidget* dialog) {
        auto* list = Child<QListWidget>(dialog, "seposCheckList");
        // One character for each position, 1 for ticked: "100001" ticks the first and the last of
        // six.
        SetTicks(list, QStringLiteral("100001"));
        const AssistantOpening opening = CurrentFilterAssistant(dialog, list);
        EXPECT_EQ(opening.owner, dialog);
        // The unticked positions are handed over too. The two lists run in parallel, so ticked[i]
        // belongs to positionItems[i].
        EXPECT_EQ(opening.positionItems, (QStringList{"1", "2", "3", "4", "5", "6"}));
        EXPECT_EQ(opening.ticked, (QList<bool>{true, false, false, false, false, true}));
        EXPECT_EQ(opening.analysisTag, 6);
        EXPECT_EQ(opening.caption, QStringLiteral("Filters Assistant - Number Sum"));
        // A base filter such as kind 6 has nothing but positions to pass on, so the settings stay
        // unset instead of being filled with defaults.
        EXPECT_FALSE(opening.dialogSettings.has_value());
        dialog->close();
    });
}

TEST(AssistantOpening, TheListEditorsHandOverWhatTheAssistantReadsOfThem) {
    EditorWindow w;
    WithEditor<Tadv1Form>(w, 23, [](Tadv1Form& f) {
        // The row travels as the index in the combo box, not as its text, so the order of the
        // entries matters to whoever reads rowNameIndex.
        f.fnameRzComboBox->setCurrentIndex(3);
        const AssistantOpening opening = f.AssistantOpeningNow();
        EXPECT_EQ(opening.analysisTag, 23);
        EXPECT_EQ(opening.caption, QStringLiteral("Filters Assistant - Adv Number Sum"));
        // Inside a lambda ASSERT returns from the lambda only: it guards the dereference below,
        // and the editors after this one are still tested.
        ASSERT_TRUE(opening.dialogSettings.has_value());
        EXPECT_EQ(opening.dialogSettings->rowNameIndex, 3);
    });
    WithEditor<Tadv1Form>(w, 25, [](Tadv1Form& f) {
        // Only the upper bound is typed. The lower one arrives as the box's own "01", while the
        // typed "7" is passed on as it stands, without padding.
        f.Intervalt2ComboBox->setEditText(QStringLiteral("7"));
        const AssistantOpening opening = f.AssistantOpeningNow();
        ASSERT_TRUE(opening.dialogSettings.has_value());
        EXPECT_EQ(opening.dialogSettings->rangeFrom, QStringLiteral("01"));
        EXPECT_EQ(opening.dialogSettings->rangeTo, QStringLiteral("7"));
    });
    WithEditor<Tadv1Form>(w, 26, [](Tadv1Form& f) {
        // Outer spaces are trimmed before the text is handed over; the inner spacing and the range
        // stay as typed.
        f.RzEdit1->setText(QStringLiteral(" 03 07-09 "));
        ASSERT_TRUE(f.AssistantOpeningNow().dialogSettings.has_value());
        EXPECT_EQ(f.AssistantOpeningNow().dialogSettings->numbersText, QStringLiteral("03 07-09"));
        EXPECT_TRUE(f.assitBtn->isEnabled());
    });
    WithEditor<Tadv2Form>(w, 31, [](Tadv2Form& f) {
        // Ticking residues also fills the numbers box. For kind 31 the numbers that leave 0 or 2
        // when divided by 5 begin 02 05 07 10, which is what the text is checked for below.
        f.residueItems[0]->click();
        f.residueItems[2]->click();
        const AssistantOpening opening = f.AssistantOpeningNow();
        EXPECT_EQ(opening.analysisTag, 31);
        ASSERT_TRUE(opening.dialogSettings.has_value());
        EXPECT_EQ(opening.dialogSettings->residueTexts, (QStringList{"0", "2"}));
        EXPECT_EQ(opening.dialogSettings->numbersText, f.RzEdit1->text());
        EXPECT_TRUE(opening.dialogSettings->numbersText.startsWith(QStringLiteral("02 05 07 10")));
    });
    // Kind 28 uses the same form but hands over no settings.
    WithEditor<Tadv2Form>(
        w, 28, [](Tadv2Form& f) { EXPECT_FALSE(f.AssistantOpeningNow().dialogSettings.has_value()); });
}

TEST(AssistantOpening, StatisticOpensThePageOfTheKind) {
    EditorWindow w;
    // For the kinds on page 11 the divisor is the kind less 26: 29 gives 3, 33 gives 7 and 36
    // gives 10. The other pages get 0.
    const struct {
        int kind, page, divisor;
    } cases[] = {{28, 13, 0}, {29, 11, 3}, {33, 11, 7}, {36, 11, 10}, {37, 12, 0}};
    for (const auto& c : cases)
        WithEditor<Tadv2Form>(w, c.kind, [&](Tadv2Form& f) {
            EXPECT_EQ(f.StatisticPage(), std::make_pair(c.page, c.divisor)) << c.kind;
            EXPECT_TRUE(f.StatisticBitBtn->isEnabled());
        });
}

} // namespace
