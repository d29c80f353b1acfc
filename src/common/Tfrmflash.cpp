#include "Tfrmflash.h"

#include "common/JpegImage.h"
#include "common/ShellOpen.h"
#include "platform/HandlerGuard.h"
#include "platform/Paths.h"
#include "platform/ProgramFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QWindow>

QPointer<Tfrmflash> frmflash;

namespace {

constexpr int kClientWidth = 442;
constexpr int kClientHeight = 296;
constexpr int kBorder = 1;

// The picture built into the program, shown until the program folder supplies its own.
QPixmap DesignPicture() {
    QFile resource(QStringLiteral(":/splash/design.jpg"));
    if (!resource.open(QIODevice::ReadOnly))
        return {};
    return QPixmap::fromImage(DecodeJpeg(resource.readAll()));
}

// A light shadow below and right of the text, so it looks pressed into the picture.
void SetSunkenEffect(QLabel* label) {
    auto* effect = new QGraphicsDropShadowEffect(label);
    effect->setBlurRadius(0);
    effect->setOffset(1, 1);
    effect->setColor(QColor(255, 255, 255, 200));
    label->setGraphicsEffect(effect);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(left, top);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    SetSunkenEffect(label);
    label->adjustSize();
    return label;
}

void SetLabelText(QLabel* label, const QString& text) {
    label->setText(text);
    label->adjustSize();
}

} // namespace

Tfrmflash::Tfrmflash(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmflash"));
    // FormClose: the window frees itself once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kClientWidth + 2 * kBorder, kClientHeight + 2 * kBorder);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    auto* client = new QWidget(this);
    client->setGeometry(kBorder, kBorder, kClientWidth, kClientHeight);

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, kClientWidth, kClientHeight);
    Image1->setScaledContents(true);
    Image1->setPixmap(DesignPicture());

    LMDLabel2 = MakeLabel(client, "LMDLabel2", QString(), 216, 220);
    QFont link = LMDLabel2->font();
    link.setUnderline(true);
    LMDLabel2->setFont(link);
    LMDLabel2->setStyleSheet(QStringLiteral("color: blue;"));
    LMDLabel2->setCursor(Qt::PointingHandCursor);

    LMDLabel1 = MakeLabel(client, "LMDLabel1", QStringLiteral("Ballcaster XP 2012"), 216, 241);
    LMDLabel1->setStyleSheet(QStringLiteral("color: black;"));

    ConnectClick(LMDLabel2, [this] { LMDLabel2Click(); });
    ConnectClick(Image1, [this] { Image1Click(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void Tfrmflash::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RunGuarded([this] { FormShow(); });
}

bool Tfrmflash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        painted_ = true;
    return QWidget::eventFilter(watched, event);
}

void Tfrmflash::ShowPainted() {
    // The window system maps the window some time after show(); a repaint asked for before the
    // window is exposed paints nothing. Wait for the picture's first paint instead.
    // A click on the picture closes (and frees) the window meanwhile: the wait then ends.
    const QPointer<Tfrmflash> self(this);
    Image1->installEventFilter(this);
    show();
    QElapsedTimer waited;
    waited.start();
    while (!painted_ && isVisible() && waited.elapsed() < 2000) {
        if (windowHandle() != nullptr && windowHandle()->isExposed())
            repaint();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (self.isNull())
            return;
        if (!painted_)
            QThread::msleep(5);
    }
    Image1->removeEventFilter(this);
}

void Tfrmflash::FormShow() {
    const QString settings = ProgramPath(ProgramEntry::SettingsTemplate);
    RzRegIniFile.SetPath(settings);
    if (!QFileInfo::exists(settings))
        return;
    const QString section = QStringLiteral("LotteryParam");
    const QString webAddress = RzRegIniFile.ReadString(section, QStringLiteral("Websiteurl"), QString());
    const QString programName = RzRegIniFile.ReadString(section, QStringLiteral("ProgramName"), QString());
    SetLabelText(LMDLabel2, webAddress);
    SetLabelText(LMDLabel1, programName);
    // A missing or broken picture raises here, after the labels are set; the design picture stays.
    Image1->setPixmap(QPixmap::fromImage(LoadJpegFile(ProgramPath(ProgramEntry::Splash))));
}

void Tfrmflash::LMDLabel2Click() {
    OpenWebAddress(LMDLabel2->text());
}

void Tfrmflash::Image1Click() {
    close();
}
