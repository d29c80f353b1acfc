#include "conditions/PositionCheckList.h"

#include "common/ParseRangeList.h"
#include "conditions/CurrentFilter.h"
#include "platform/StrToInt.h"
#include "platform/Trim.h"

#include <QListWidget>

QListWidget* NewPositionCheckList(QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QStringLiteral("seposCheckList"));
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFixedHeight(40);
    return list;
}

void FillPositions(QListWidget* list, int count) {
    list->clear();
    for (int n = 1; n <= count; ++n) {
        auto* item = new QListWidgetItem(QString::number(n), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
}

void TickPositions(QListWidget* list, const std::vector<int>& positions) {
    for (int position : positions)
        if (position >= 1 && position <= list->count())
            list->item(position - 1)->setCheckState(Qt::Checked);
}

void SetAllTicks(QListWidget* list, bool ticked) {
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void ShowIncludePositions(QListWidget* list, const QString& includePos, int drawn, int total) {
    FillPositions(list, total);
    const QString positions = Trim(includePos);
    if (positions.isEmpty()) {
        for (int i = 0; i < drawn && i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Checked);
        return;
    }
    TickPositions(list, ParseRangeList(positions));
}

QStringList PositionItems(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QList<bool> PositionTicks(const QListWidget* list) {
    QList<bool> ticks;
    for (int i = 0; i < list->count(); ++i)
        ticks << (list->item(i)->checkState() == Qt::Checked);
    return ticks;
}

QStringList TickedPositions(const QListWidget* list) {
    QStringList ticked;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            ticked << list->item(i)->text();
    return ticked;
}

AssistantOpening CurrentFilterAssistant(QWidget* owner, const QListWidget* positions) {
    AssistantOpening opening;
    opening.owner = owner;
    opening.positionItems = PositionItems(positions);
    opening.ticked = PositionTicks(positions);
    opening.analysisTag = StrToInt(CurrentFilterText(QStringLiteral("Condition_Tag")));
    opening.caption =
        QStringLiteral("Filters Assistant - ") + CurrentFilterText(QStringLiteral("Condition_Caption"));
    return opening;
}
