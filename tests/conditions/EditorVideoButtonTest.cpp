// The video button of the condition editors: it opens the tutorial address that the main window
// holds.
#include "EditorWindow.h"
#include "data/LotteryState.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ConditionEditors, TheVideoButtonOpensTheTutorialAddress) {
    const struct {
        const char* editor; // the class of the dialog the row's condition cell opens
        int row;
        bool cellEditorReadOnlyAfter; // a base filter's dialog leaves the cell editor read-only
    } cases[] = {
        {"TbasefiltersForm", 1, true},
        {"Tadv1Form", 24, false},
        {"Tadv3Form", 38, false},
    };
    for (const auto& c : cases) {
        EditorWindow w;
        WriteBytes(DrawingsFilePath,
                   "1/1/2020 01 02 03 04 05 06\r\n"); // the history the drawings filter shows
        OpenedUrls urls;
        w.main().WatchVideoTutorialurl = QStringLiteral("https://example.com/video");
        w.main().condDBEditEh->setReadOnly(false);
        QString opened;
        QPointer<QWidget> editor;
        w.Open(c.row, [&](QWidget* dialog) {
            editor = dialog;
            opened = QLatin1String(dialog->metaObject()->className());
            Child<QPushButton>(dialog, "RzBitBtn2")->click();
            dialog->close();
        });
        EXPECT_EQ(opened, QLatin1String(c.editor));
        EXPECT_TRUE(editor.isNull()) << c.editor << ": freed when it closed";
        EXPECT_EQ(urls.urls, QStringList{QStringLiteral("https://example.com/video")}) << c.editor;
        if (c.cellEditorReadOnlyAfter) {
            EXPECT_TRUE(w.main().condDBEditEh->isReadOnly()) << c.editor;
        }
        EXPECT_TRUE(w.messages().boxes().empty()) << c.editor << ": " << w.messages().texts().toStdString();
    }
}

} // namespace
