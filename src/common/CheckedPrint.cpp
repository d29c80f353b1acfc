#include "common/CheckedPrint.h"

#include "platform/Dialogs.h"
#include "platform/DiskFull.h"
#include "platform/safefiles/SafeFileWriter.h"
#include "platform/safefiles/WriteTarget.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cerrno>
#include <optional>
#include <stdexcept>

QString NotARegularPrintFile(const QString& path) {
    if (path.isEmpty())
        return {};
    std::string named = QFile::encodeName(path).toStdString();
    if (ResolveWriteTarget(named))
        return {};
    // The writer's own words for a name it refuses.
    return WriteFailureText(path, errno, {},
                            QStringLiteral("the print to \"%1\"").arg(QFileInfo(path).fileName()));
}

void RefuseIrregularPrintFile(const QPrinter& printer) {
    const QString refusal = NotARegularPrintFile(printer.outputFileName());
    if (!refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
}

QString PrintFilePath(const QString& typed) {
    if (typed.isEmpty() || !QDir::isRelativePath(typed))
        return typed;
    return QDir::homePath() + QLatin1Char('/') + typed;
}

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
    // The dialog's own check of the file name, run by its Print button before it closes, opens the
    // file: on a FIFO that never returns, and a link to a file not yet there is replaced by an
    // empty file of its own name. The name is looked at first, as the print's writer will take it.
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (buttons == nullptr)
        return;
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        auto* name = findChild<QLineEdit*>(QStringLiteral("filename"));
        const bool toFile = name != nullptr && name->isEnabled();
        const QString typed = toFile ? name->text() : QString();
        const QString path = PrintFilePath(typed);
        const QString refusal = NotARegularPrintFile(path);
        if (!refusal.isEmpty()) {
            ShowError(refusal);
            return;
        }
        if (toFile) {
            // The dialog's check looks at the file the print will be written into: for a link to a
            // file not yet there, that file, so that the link stays; the name the user chose is
            // given back before the dialog hands it to the printer.
            std::string written = QFile::encodeName(path).toStdString();
            ResolveWriteTarget(written);
            const QString target = QFile::decodeName(written.c_str());
            chosen_ = path;
            name->setText(QFileInfo::exists(target) ? path : target);
        }
        if (!QMetaObject::invokeMethod(this, "_q_checkFields", Qt::DirectConnection))
            accept();
        if (toFile && isVisible()) {
            // Refused by the dialog's own check: the name stays as the user typed it.
            chosen_.clear();
            name->setText(typed);
        }
    });
}

void PrintDialog::accept() {
    if (!chosen_.isEmpty())
        if (auto* name = findChild<QLineEdit*>(QStringLiteral("filename")))
            name->setText(chosen_);
    QPrintDialog::accept();
}

namespace {

// The bytes of a print to a file on their way into the temporary file of a SafeFileWriter, which
// keeps the first failure (a full disk) for the commit to see.
class ScratchDevice : public QIODevice {
public:
    explicit ScratchDevice(SafeFileWriter& out) : out_(out) { open(QIODevice::WriteOnly); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        out_.write(data, static_cast<std::size_t>(size));
        return out_.ok() ? size : -1;
    }

private:
    SafeFileWriter& out_;
};

} // namespace

struct CheckedPrint::File {
    explicit File(const QString& chosen)
        : chosen(chosen), older(QFileInfo::exists(chosen)), scratch(QFile::encodeName(chosen).toStdString()),
          device(scratch), pdf(&device) {}

    // What a print to the chosen file that could not be written says; `error` is the system's
    // error number.
    std::runtime_error NotPrinted(int error) const {
        const QString name = QFileInfo(chosen).fileName();
        return std::runtime_error(
            WriteFailureText(chosen, error, {}, QStringLiteral("the print to \"%1\"").arg(name),
                             older ? QStringLiteral("The older file \"%1\" was left as it was.").arg(name)
                                   : QStringLiteral("No file was made."))
                .toStdString());
    }

    QString chosen;
    bool older;
    SafeFileWriter scratch;
    ScratchDevice device;
    QPdfWriter pdf;
};

CheckedPrint::CheckedPrint(QPrinter& printer, QString what)
    : printer_(printer), what_(std::move(what)), output_(&printer) {
    RefuseIrregularPrintFile(printer);
    const QString chosen = printer.outputFileName();
    if (chosen.isEmpty())
        return;
    file_ = std::make_unique<File>(chosen);
    if (!file_->scratch.ok())
        throw file_->NotPrinted(file_->scratch.error());
    QPdfWriter& pdf = file_->pdf;
    pdf.setPageLayout(printer.pageLayout());
    pdf.setResolution(printer.resolution());
    pdf.setPdfVersion(printer.pdfVersion());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    output_ = &pdf;
}

CheckedPrint::~CheckedPrint() = default;

void CheckedPrint::begin(QPainter& painter) {
    if (!painter.begin(output_))
        throw std::runtime_error("The printer cannot be used.");
}

void CheckedPrint::finish(QPainter& painter) {
    const bool ended = painter.end();
    if (!file_) {
        if (!ended || printer_.printerState() == QPrinter::Error)
            throw std::runtime_error(
                QStringLiteral("The printer reported an error: %1 may not have been printed.")
                    .arg(what_)
                    .toStdString());
        return;
    }
    SafeFileWriter& scratch = file_->scratch;
    if (!ended) {
        const int error = scratch.error();
        scratch.discard();
        throw file_->NotPrinted(error);
    }
    if (!scratch.commit())
        throw file_->NotPrinted(scratch.error());
}

void CheckedPrint::abort(QPainter& painter) {
    if (!file_)
        printer_.abort();
    painter.end();
    if (file_)
        file_->scratch.discard();
}

void PrintChecked(QPrinter& printer, const PagePainter& paint, const QString& what) {
    CheckedPrint print(printer, what);
    QPainter painter;
    print.begin(painter);
    paint(painter, print.device());
    print.finish(painter);
}

QRect PagePaintRect(const QPagedPaintDevice& device) {
    const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    return QRect(0, 0, page.width(), page.height());
}
