#pragma once

// The main window shown on a fresh program folder (Powerball: 55 numbers, 5 drawn and 1 bonus
// ball), with the filters query on one Filters row, for driving the condition editors the way the
// Condition cell's ellipsis opens them.

#include "support/MainWindowFixture.h"

#include "common/DriveModal.h"
#include "common/WindowDriving.h"
#include "data/DataMod.h"
#include "platform/HandlerGuard.h"

#include <QApplication>
#include <QListWidget>
#include <QTimer>
#include <functional>

class EditorWindow {
public:
    EditorWindow() { f.show(); }

    TfrmMaim& main() { return f.window(); }
    MessageLog& messages() { return f.messages(); }

    void Exec(const QString& sql, const QVariantList& params = {}) { DataMod->daConnect.Exec(sql, params); }
    // Sets fields of a Filters row, by ID.
    void Set(int id, const QString& field, const QString& value) {
        Exec(QStringLiteral("update Filters set %1=? where ID=?").arg(field), {value, id});
    }
    // Puts the filters query on the row, as selecting its Condition cell does.
    void Select(int id) {
        Query& q = DataMod->QueFilters;
        q.Close();
        q.SetSQL(QStringLiteral("select * from Filters where ID=%1").arg(id));
        q.Open();
    }
    // A field of a Filters row as the table holds it.
    QString Field(int id, const QString& field) {
        Query& q = DataMod->tmpQuery;
        q.Close();
        q.SetSQL(QStringLiteral("select %1 from Filters where ID=%2").arg(field).arg(id));
        q.Open();
        const QString text = q.FieldText(0);
        q.Close();
        return text;
    }
    // Every field of the row, for checking that nothing changed.
    QStringList Row(int id) {
        QStringList fields;
        for (const char* name : {"Checked", "Condition_Caption", "Condition_Type", "Condition_Tag",
                                 "Condition", "Condition_Memo", "IncludePos", "HoldRemove"})
            fields << Field(id, QLatin1String(name));
        return fields;
    }
    // Opens the editor of row `id` through the ellipsis and runs `step` on it once it is on screen.
    void Open(int id, std::function<void(QWidget*)> step) {
        Select(id);
        WhenModal(std::move(step), "the condition editor");
        RunGuarded([this] { main().condDBEditEhEditButtons0Click(); });
        RunDeferredDeletes();
    }
    // Runs the ellipsis for row `id` and returns the object name of the dialog it opened ("" for
    // none); a dialog that opens is closed at once.
    QString Opened(int id) {
        Select(id);
        QString name;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal != nullptr && modal->isVisible()) {
                name = modal->objectName();
                modal->close();
            }
        });
        poll.start(5);
        RunGuarded([this] { main().condDBEditEhEditButtons0Click(); });
        poll.stop();
        return name;
    }

    MainWindowFixture f;
};

// Opens the editor of row `kind`, hands it to `step` as its class, then closes it without storing.
template <class Form> void WithEditor(EditorWindow& w, int kind, const std::function<void(Form&)>& step) {
    w.Open(kind, [&](QWidget* dialog) {
        auto* form = qobject_cast<Form*>(dialog);
        ASSERT_NE(form, nullptr);
        step(*form);
        form->close();
    });
}

inline QStringList ListRows(QListWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->count(); ++i)
        rows << list->item(i)->text();
    return rows;
}

inline QStringList PositionItemsOf(QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

// The ticks of a position list as a text of 0s and 1s.
inline QString TickPattern(QListWidget* list) {
    QString pattern;
    for (int i = 0; i < list->count(); ++i)
        pattern += list->item(i)->checkState() == Qt::Checked ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}

// Ticks the positions named by a pattern of 0s and 1s, as a user would.
inline void SetTicks(QListWidget* list, const QString& pattern) {
    for (int i = 0; i < list->count() && i < pattern.size(); ++i)
        list->item(i)->setCheckState(pattern[i] == QLatin1Char('1') ? Qt::Checked : Qt::Unchecked);
}
