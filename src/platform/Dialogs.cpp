#include "Dialogs.h"

#include "ModalWindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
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

// The extension a typed name gets: the default extension, else that of the filter's one pattern
// ("Project file(*.prj)" gives "prj"); "" when the filter names no single extension.
QString SaveSuffix(const FileDialogRequest& request) {
    if (!request.defaultExt.isEmpty())
        return request.defaultExt;
    static const QRegularExpression pattern(QStringLiteral("^[^(]*\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(request.filter.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

// The save dialog of the program: a name typed without an extension gets the default suffix
// before the dialog looks at it, so that a folder of that name beside it (a project's folder) is
// not opened instead of the file being saved. Folders are still opened with a double click.
class SaveDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        appended_.clear(); // an earlier Return may have opened a folder instead
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (edit != nullptr && !defaultSuffix().isEmpty()) {
            const QString typed = edit->text().trimmed();
            const QString name = typed.section(QLatin1Char('/'), -1);
            if (!name.isEmpty() && !name.contains(QLatin1Char('.'))) {
                appended_ = QLatin1Char('.') + defaultSuffix();
                edit->setText(typed + appended_);
                // A folder of the typed name, picked out in the listing, would still be taken.
                for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
                    if (view->selectionModel() != nullptr)
                        view->selectionModel()->clearSelection();
            }
        }
        QFileDialog::accept();
    }

    // The extension that accept() added to the typed name ("" when none).
    const QString& appended() const { return appended_; }

private:
    QString appended_;
};

// Room a title bar takes beside its caption: the window's icon, its buttons and their spacing.
constexpr int kTitleBarExtras = 150;

// A box sized by its text alone can be narrower than its caption, which the title bar then cuts
// ("Balic... 2012"): a spacer as wide as the caption (in the bold face title bars commonly use)
// and the title bar's buttons keeps the caption whole, within the screen.
// Returns the width the box is kept to at least (0: none).
int FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr || box.windowTitle().isEmpty())
        return 0;
    QFont font = box.font();
    font.setBold(true);
    int wanted = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    if (const QScreen* screen = box.screen())
        wanted = std::min(wanted, screen->availableGeometry().width() * 9 / 10);
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0,
                  1, grid->columnCount());
    return wanted;
}

// What a box takes beside its text: the title bar, the buttons, the margins, and the details when
// they are shown (a scrolling text of a few lines).
constexpr int kBoxBesideText = 280;
// Room the icon and the margins take beside the text, in width.
constexpr int kIconAndMargins = 110;

const QString kRestInDetails = QStringLiteral("(The whole text is under Show Details.)");

// How tall the text stands at the width, wrapped as a box wraps it.
int TextHeight(const QFontMetrics& metrics, int width, const QString& text) {
    return metrics.boundingRect(QRect(0, 0, width, 1 << 24), Qt::TextWordWrap, text).height();
}

// A box as tall as its text would put its buttons below a small screen (800x600): text that does
// not fit goes whole into the box's details, a scrolling text under "Show Details...", and the box
// shows its first paragraphs (as many as fit; the first one cut when even it does not), then says
// where the rest is.
void FitToScreen(QMessageBox& box, const QString& text, int leastWidth) {
    const QScreen* screen = box.screen() != nullptr ? box.screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect area = screen->availableGeometry();
    // The box wraps its text at half the screen's width (500 pixels at most), or its caption's.
    const int width = std::max(std::min(area.width() / 2, 500), leastWidth) - kIconAndMargins;
    const int room = area.height() - kBoxBesideText;
    const QFontMetrics metrics(box.font());
    const auto fits = [&](const QString& shown) { return TextHeight(metrics, width, shown) <= room; };
    if (fits(text))
        return;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    QString shown;
    for (const QString& paragraph : paragraphs) {
        const QString longer = shown.isEmpty() ? paragraph : shown + QLatin1Char('\n') + paragraph;
        if (!fits(longer + QLatin1Char('\n') + kRestInDetails))
            break;
        shown = longer;
    }
    if (shown.isEmpty()) { // the first paragraph alone is too tall: as much of it as fits
        qsizetype low = 0;
        qsizetype high = paragraphs.constFirst().size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (fits(paragraphs.constFirst().left(middle) + QStringLiteral("...\n") + kRestInDetails))
                low = middle;
            else
                high = middle - 1;
        }
        shown = paragraphs.constFirst().left(low) + QStringLiteral("...");
    }
    box.setText(shown + QLatin1Char('\n') + kRestInDetails);
    box.setDetailedText(text);
    // Return answers the box by its default button, also once "Show Details..." holds the focus:
    // it never shows or hides the details.
    for (QAbstractButton* button : box.buttons())
        if (auto* push = qobject_cast<QPushButton*>(button);
            push && box.standardButton(button) == QMessageBox::NoButton)
            push->setAutoDefault(false);
}

// The chosen path; `appended` receives the extension that the save dialog added to a typed name.
QString Ask(const FileDialogRequest& request, QString* appended = nullptr) {
    if (g_fileResponder)
        return g_fileResponder(request);
    QWidget* parent = QApplication::activeWindow();
    if (request.kind == FileDialogRequest::Open) {
        QFileDialog dialog(parent, request.caption, request.fileName, request.filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }
    // A name typed without an extension gets the filter's, so that "week1" saves week1.prj rather
    // than opening a folder "week1" beside it. Replacing is asked by GetSaveFileName itself,
    // through the one message-box function.
    SaveDialog dialog(parent, request.caption, request.fileName, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setDefaultSuffix(SaveSuffix(request));
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (appended != nullptr)
        *appended = dialog.appended();
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString ApplicationTitle() {
    return QCoreApplication::applicationName();
}

int MessageBox(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon,
               int defaultButton, MsgStacking stacking) {
    MessageRecord record{text, caption, buttons, icon, defaultButton, stacking};
    if (g_messageResponder)
        return g_messageResponder(record);
    QMessageBox box(ToQt(icon), caption, text, ToQt(buttons), QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // a quoted line of a file is shown as it is, never as markup
    if (const QMessageBox::StandardButton button = ToQtButton(defaultButton); button != QMessageBox::NoButton)
        box.setDefaultButton(button);
    FitToScreen(box, text, FitCaption(box));
    if (stacking == MsgStacking::OnTop) {
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        ShowModal(box);
        box.raise();
        box.activateWindow();
    }
    return FromQt(ExecModal(box));
}

void ShowMessage(const QString& text) {
    MessageBox(text, ApplicationTitle(), MsgButtons::OK, MsgIcon::None);
}

void ShowError(const QString& text, MsgStacking stacking) {
    MessageBox(text, QStringLiteral("Error"), MsgButtons::OK, MsgIcon::Error, mrNone, stacking);
}

QString GetOpenFileName(const QString& caption, const QString& fileName, const QString& filter) {
    return Ask({FileDialogRequest::Open, caption, fileName, filter, QString()});
}

QString GetSaveFileName(const QString& caption, const QString& fileName, const QString& filter,
                        const QString& defaultExt, bool askBeforeReplacing) {
    return ChooseSaveFile(caption, fileName, filter, defaultExt, askBeforeReplacing).path;
}

SaveFileChoice ChooseSaveFile(const QString& caption, const QString& fileName, const QString& filter,
                              const QString& defaultExt, bool askBeforeReplacing) {
    QString appended;
    QString path = Ask({FileDialogRequest::Save, caption, fileName, filter, defaultExt}, &appended);
    if (path.isEmpty())
        return {};
    if (!defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        appended = QLatin1Char('.') + defaultExt;
        path += appended;
    }
    if (askBeforeReplacing && QFileInfo::exists(path)) {
        QString question =
            QFileInfo(path).fileName() + QStringLiteral(" already exists.\nDo you want to replace it?");
        if (MessageBox(question, caption, MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
            return {};
    }
    return {path, path.endsWith(appended) ? path.left(path.size() - appended.size()) : path};
}

void SetMessageResponder(MessageResponder responder) {
    g_messageResponder = std::move(responder);
}

void SetFileDialogResponder(FileDialogResponder responder) {
    g_fileResponder = std::move(responder);
}
