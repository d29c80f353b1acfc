/*
 * Builds a resizable window with one tab page that holds a text field, above a strip with a Close
 * button. It computes nothing itself: Memo starts empty and is public so that the opener can fill
 * it.
 */
#include "TfrequencyForm.h"

#include "platform/HandlerGuard.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QPointer<TfrequencyForm> frequencyForm;

TfrequencyForm::TfrequencyForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("frequencyForm"));
    setWindowTitle(QStringLiteral("Numbers Hits"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Gets its parent from addTab, so PageControl frees it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl->addTab(TabSheet1, QStringLiteral("Numbers Hits"));

    Memo = new QPlainTextEdit(TabSheet1);
    Memo->setObjectName(QStringLiteral("Memo"));
    // Without wrapping, a long line stays on one row and is reached with the horizontal bar.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* page = new QVBoxLayout(TabSheet1);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(Memo);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    // The strip keeps its height, so a taller window gives the gain to the text.
    Panel1->setFixedHeight(39);
    // The "&" makes Alt+C press the button.
    RzBitBtn3 = new QPushButton(QStringLiteral("Close(&C)"), Panel1);
    RzBitBtn3->setObjectName(QStringLiteral("RzBitBtn3"));
    auto* strip = new QHBoxLayout(Panel1);
    strip->addStretch();
    strip->addWidget(RzBitBtn3);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(Panel1);
    resize(508, 349);
    // Puts the focus in the text, so the arrow and page keys scroll it at once.
    Memo->setFocus();

    connect(RzBitBtn3, &QPushButton::clicked, this, Guarded([this] { RzBitBtn3Click(); }));
}

// Closing hides the window without freeing it, since the constructor does not set
// WA_DeleteOnClose.
void TfrequencyForm::RzBitBtn3Click() {
    close();
}
