#include "Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace {

MessageResponder g_messageResponder;
FileDialogResponder g_fileResponder;

QMessageBox::StandardButtons ToQt(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::OKCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OK:
        break;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Warning:
        return QMessageBox::Warning;
    case MsgIcon::Error:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

int FromQt(int button) {
    switch (button) {
    case QMessageBox::Ok:
        return mrOk;
    case QMessageBox::Cancel:
        return mrCancel;
    case QMessageBox::Yes:
        return mrYes;
    case QMessageBox::No:
        return mrNo;
    default:
        return mrCancel;
    }
}

QMessageBox::StandardButton ToQtButton(int result) {
    switch (result) {
    case mrOk:
        return QMessageBox::Ok;
    case mrCancel:
        return QMessageBox::Cancel;
    case mrYes:
        return QMessageBox::Yes;
    case mrNo:
        return QMessageBox::No;
    default:
        return QMessageBox::NoButton;
    }
}

// Room a title bar takes beside its caption: the window's icon, its buttons and their spacing.
constexpr int kTitleBarExtras = 150;

// A box sized by its text alone can be narrower than its caption, which the title bar then cuts
// ("Balic... 2012"): a spacer as wide as the caption (in the bold face title bars commonly use)
// and the title bar's buttons keeps the caption whole, within the screen.
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || box.windowTitle().isEmpty())
        return;
    QFont font = box.font();
    font.setBold(true);
    int wanted = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    if (const QScreen* screen = box.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
}

QString Ask(const FileDialogRequest& request) {
    if (g_fileResponder)
        return g_fileResponder(request);
    QWidget* parent = QApplication::activeWindow();
    if (request.kind == FileDialogRequest::Open)
        return QFileDialog::getOpenFileName(parent, request.caption, request.fileName, request.filter);
    // Replacing is asked by GetSaveFileName itself, through the one message-box function.
    return QFileDialog::getSaveFileName(parent, request.caption, request.fileName, request.filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

} // namespace

QString ApplicationTitle() {
    return QCoreApplication::applicationName();
}

int MessageBox(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon,
               int defaultButton) {
    MessageRecord record{text, caption, buttons, icon, defaultButton};
    if (g_messageResponder)
        return g_messageResponder(record);
    QMessageBox box(ToQt(icon), caption, text, ToQt(buttons), QApplication::activeWindow());
    if (const QMessageBox::StandardButton button = ToQtButton(defaultButton); button != QMessageBox::NoButton)
        box.setDefaultButton(button);
    FitCaption(box);
    return FromQt(box.exec());
}

void ShowMessage(const QString& text) {
    MessageBox(text, ApplicationTitle(), MsgButtons::OK, MsgIcon::None);
}

QString GetOpenFileName(const QString& caption, const QString& fileName, const QString& filter) {
    return Ask({FileDialogRequest::Open, caption, fileName, filter, QString()});
}

QString GetSaveFileName(const QString& caption, const QString& fileName, const QString& filter,
                        const QString& defaultExt, bool askBeforeReplacing) {
    QString path = Ask({FileDialogRequest::Save, caption, fileName, filter, defaultExt});
    if (path.isEmpty())
        return path;
    if (!defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + defaultExt;
    if (askBeforeReplacing && QFileInfo::exists(path)) {
        QString question =
            QFileInfo(path).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?");
        if (MessageBox(question, caption, MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
            return QString();
    }
    return path;
}

void SetMessageResponder(MessageResponder responder) {
    g_messageResponder = std::move(responder);
}

void SetFileDialogResponder(FileDialogResponder responder) {
    g_fileResponder = std::move(responder);
}
