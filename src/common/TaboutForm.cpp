/*
 * Builds the about window in code and fills it when it is shown. The constructor stores the three
 * texts and leaves their labels empty; showEvent runs FormShow, which copies the texts into the
 * labels and then fixes the window's size. A click on either link label opens the text the label
 * holds at that moment.
 */
#include "TaboutForm.h"

#include "common/ShellOpen.h"
#include "platform/HandlerGuard.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

// A QPointer reads null again once the window it holds is destroyed.
QPointer<TaboutForm> aboutForm;

namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Changes the look alone; the click is wired separately with ConnectClick.
void MakeLink(QLabel* label) {
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: blue;"));
    label->setCursor(Qt::PointingHandCursor);
}

} // namespace

TaboutForm::TaboutForm(QWidget* owner, const QString& programName, const QString& websiteurl,
                       const QString& mailtourl)
    : QDialog(owner), programName_(programName), websiteurl_(websiteurl), mailtourl_(mailtourl) {
    setObjectName(QStringLiteral("aboutForm"));
    setWindowTitle(QStringLiteral("About"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    PageControl = new QTabWidget(this);
    PageControl->setObjectName(QStringLiteral("PageControl"));
    // Made without a parent because addTab hands the page to PageControl, which then owns it.
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl->addTab(TabSheet1, QStringLiteral(" About    "));

    Label4 = MakeLabel(TabSheet1, "Label4", QString());
    QFont title = Label4->font();
    title.setBold(true);
    title.setUnderline(true);
    Label4->setFont(title);
    Label2 = MakeLabel(TabSheet1, "Label2", QStringLiteral("Version: 2013"));
    Label5 = MakeLabel(TabSheet1, "Label5", QString());
    MakeLink(Label5);
    Label7 = MakeLabel(TabSheet1, "Label7", QString());
    MakeLink(Label7);
    Label6 = MakeLabel(TabSheet1, "Label6", QStringLiteral("Last Update: 11/21/2012"));
    Bevel1 = new QFrame(TabSheet1);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);

    auto* page = new QVBoxLayout(TabSheet1);
    // The order of this list is the order down the page. The casts give the braces one element
    // type, which the loop needs to deduce it from mixed label and frame pointers.
    for (QWidget* widget :
         {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
          static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label6), static_cast<QWidget*>(Bevel1)})
        page->addWidget(widget);
    // The stretch takes the spare height, so the lines stay together at the top.
    page->addStretch();

    BitBtnOk = new QPushButton(QStringLiteral("OK"), this);
    BitBtnOk->setObjectName(QStringLiteral("BitBtnOk"));
    BitBtnOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Return presses OK from anywhere in the window.
    BitBtnOk->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addWidget(BitBtnOk, 0, Qt::AlignHCenter);

    // ConnectClick guards its handlers itself; the button's signal is connected directly and so
    // needs Guarded.
    ConnectClick(Label5, [this] { Label5Click(); });
    ConnectClick(Label7, [this] { Label7Click(); });
    connect(BitBtnOk, &QPushButton::clicked, this, Guarded([this] { BitBtnOkClick(); }));
}

// Runs on each show, so a window that is hidden and shown again has its texts and size set afresh.
void TaboutForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RunGuarded([this] { FormShow(); });
}

// The texts go in before the size is taken, because sizeHint() depends on them. expandedTo() takes
// the larger value per side: a hint of 420 by 200 gives 420 by 242.
void TaboutForm::FormShow() {
    Label4->setText(programName_);
    Label5->setText(websiteurl_);
    Label7->setText(mailtourl_);
    // A dialog border: not sizeable, but wide enough for long addresses.
    setFixedSize(sizeHint().expandedTo(QSize(301, 242)));
}

void TaboutForm::Label5Click() {
    OpenWebAddress(Label5->text());
}

// OpenMailAddress adds the "mailto" scheme, so the label holds the bare address.
void TaboutForm::Label7Click() {
    OpenMailAddress(Label7->text());
}

void TaboutForm::BitBtnOkClick() {
    accept();
}
