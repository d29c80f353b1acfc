// The toolbar of the filters assistant: paging the charts, saving the chart as a bitmap, printing
// it, the manual, the hidden background colours, and closing the window.
#include "conditions/TassistantfilterForm.h"

#include "app/WidgetNaming.h"
#include "common/PrintPreview.h"
#include "common/ShellOpen.h"
#include "metrics/ChartPicture.h"
#include "metrics/DistributionChart.h"
#include "metrics/PagedLineChart.h"
#include "platform/Dialogs.h"
#include "platform/HandlerGuard.h"
#include "platform/WaitCursor.h"

#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>

namespace {

// Changes only the Base colour in a copy of the grid's palette, so its other colours stay as they
// are.
void SetBackground(QTableView* grid, const QColor& color) {
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, color);
    grid->setPalette(palette);
}

} // namespace

// Creates the toolbar's widgets from left to right, as the order of the addWidget calls is the
// order on screen. The charts and grids are not touched here, only in the handlers.
void TassistantfilterForm::BuildToolbar() {
    RzToolbar1 = Named(new QWidget(this), QStringLiteral("RzToolbar1"));
    auto* bar = new QHBoxLayout(RzToolbar1);
    bar->setContentsMargins(0, 0, 0, 0);
    // Makes one push button, adds it at the end of the bar and connects its click through Guarded.
    // The form is the connection's context, so the connection ends with the form.
    auto button = [this, bar](const char* name, const char* caption, std::function<void()> handler) {
        auto* b = Named(new QPushButton(QLatin1String(caption), RzToolbar1), QLatin1String(name));
        b->setMinimumWidth(60);
        bar->addWidget(b);
        connect(b, &QPushButton::clicked, this, Guarded(std::move(handler)));
        return b;
    };
    BtnSave = button("BtnSave", "Save", [this] { BtnSaveClick(); });
    BtnPrint = button("BtnPrint", "Print", [this] { BtnPrintClick(); });
    BtnLeft = button("BtnLeft", "Pre", [this] { BtnLeftClick(); });
    BtnRight = button("BtnRight", "Next", [this] { BtnRightClick(); });
    Label7 = Named(new QLabel(QStringLiteral("Background Color:"), RzToolbar1), QStringLiteral("Label7"));
    bar->addWidget(Label7);
    RzColorComboBox1 = Named(new QComboBox(RzToolbar1), QStringLiteral("RzColorComboBox1"));
    // Each entry carries its colour as item data, which RzColorComboBox1Change reads back.
    for (const QString& name : QColor::colorNames())
        RzColorComboBox1->addItem(name, QColor(name));
    bar->addWidget(RzColorComboBox1);
    // Connected only after the list is filled: the first item added to an empty combo box becomes
    // current and signals a change, which would otherwise run the handler while the toolbar is
    // still being built.
    connect(RzColorComboBox1, &QComboBox::currentIndexChanged, this,
            Guarded([this] { RzColorComboBox1Change(); }));
    BtnUndo = button("BtnUndo", "Undo", [this] { BtnUndoClick(); });
    // The colour controls are created and connected like the others but not shown. The casts give
    // the list one element type, which the loop needs.
    for (QWidget* hidden : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(RzColorComboBox1),
                            static_cast<QWidget*>(BtnUndo)})
        hidden->hide();
    BtnHelp = button("BtnHelp", "Help", [this] { BtnHelpClick(); });
    BtnExit = button("BtnExit", "Exit", [this] { BtnExitClick(); });
    bar->addStretch(1);
}

// Moves both charts, not just the one VisibleChart returns, so that they are paged in step.
void TassistantfilterForm::BtnLeftClick() {
    Chart->PriorPage();
    Chart2->PriorPage();
}

void TassistantfilterForm::BtnRightClick() {
    Chart->NextPage();
    Chart2->NextPage();
}

void TassistantfilterForm::BtnSaveClick() {
    QString name =
        GetSaveFileName(QString(), QString(), QStringLiteral("Bitmap file (*.Bmp)"), QString(), false);
    if (name.isEmpty())
        return;
    // The suffix is added before the test for an existing file, so the question concerns the name
    // that is really written: "chart" is checked and saved as "chart.Bmp".
    if (!name.endsWith(QLatin1String(".Bmp"), Qt::CaseSensitive))
        name += QStringLiteral(".Bmp");
    // Any answer but Yes leaves the existing file alone and saves nothing.
    if (QFileInfo::exists(name) &&
        MessageBox(QStringLiteral("File exists replace it? "), QStringLiteral("Replace?"), MsgButtons::YesNo,
                   MsgIcon::Warning) != mrYes)
        return;
    SaveChartBitmap(VisibleChart(), name);
}

void TassistantfilterForm::BtnPrintClick() {
    // The painting needs a graphics view; for another kind of widget, or none, printing does
    // nothing.
    auto* chart = qobject_cast<QGraphicsView*>(VisibleChart());
    if (chart == nullptr)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The callback paints the chart at the size of the page area of whatever device it is handed.
    // It holds the chart as a plain pointer, and the printer is a local variable, so neither may
    // be used after this method has returned.
    ShowPrintPreview(
        printer, this,
        [chart](QPainter& painter, QPagedPaintDevice& device) {
            const WaitCursor wait;
            PaintChartPage(painter, PagePaintRect(device).size(), chart);
        },
        QStringLiteral("the chart"), QStringLiteral("PrintPreview"));
}

void TassistantfilterForm::BtnHelpClick() {
    OpenManual();
}

void TassistantfilterForm::RzColorComboBox1Change() {
    const QColor color = RzColorComboBox1->currentData().value<QColor>();
    Chart->chart()->setBackgroundBrush(color);
    Chart2->chart()->setBackgroundBrush(color);
    SetBackground(DBGridEhdrawings, color);
    SetBackground(DBGridEhFBase, color);
}

void TassistantfilterForm::BtnUndoClick() {
    Chart->chart()->setBackgroundBrush(Qt::white);
    Chart2->chart()->setBackgroundBrush(Qt::white);
    SetBackground(DBGridEhdrawings, Qt::white);
    SetBackground(DBGridEhFBase, Qt::white);
    // The white set above must stay: without the block, moving the index would run
    // RzColorComboBox1Change, which would paint the charts and grids in that entry's colour.
    const QSignalBlocker quiet(RzColorComboBox1);
    RzColorComboBox1->setCurrentIndex(16);
}

void TassistantfilterForm::BtnExitClick() {
    close();
}
