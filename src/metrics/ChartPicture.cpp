/*
 * Turns a chart widget into a bitmap file or a printed page. Saving grabs the widget's pixels,
 * encodes them in memory and then writes the file. Printing takes the page's print area, fits the
 * chart's proportions into it and renders the scene there.
 */
#include "metrics/ChartPicture.h"

#include "platform/DiskFull.h"
#include "platform/safefiles/SafeFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <cerrno>
#include <stdexcept>

void SaveChartBitmap(QWidget* chart, const QString& path) {
    const QPixmap picture = chart->grab();
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painting before the image is encoded.
        QPainter painter(&image);
        painter.drawPixmap(0, 0, picture);
    }
    // Encoding into memory first means that a failed encoding leaves the file on disk untouched.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP"))
        throw std::runtime_error("Cannot write " + path.toStdString());
    if (!WriteFileSafely(QFile::encodeName(path).toStdString(),
                         std::string_view(bytes.constData(), bytes.size())))
        ThrowWriteFailure(path, errno);
}

QRect ChartPrintRect(const QSize& page) {
    const int w = page.width(), h = page.height();
    // A page of 1000 x 900 gives left 200, top 300, width 600 and height 420.
    return QRect(QPoint(w / 5, h / 3), QSize(w - w / 5 - w / 5, h - h / 5 - h / 3));
}

QRect FittedRect(const QSize& picture, const QRect& within) {
    if (picture.isEmpty() || within.isEmpty())
        return QRect();
    const QSize fitted = picture.scaled(within.size(), Qt::KeepAspectRatio);
    // A 200 x 100 picture within 600 x 420 scales to 600 x 300 and moves down by 60.
    return QRect(within.topLeft() +
                     QPoint((within.width() - fitted.width()) / 2, (within.height() - fitted.height()) / 2),
                 fitted);
}

void PaintChartPage(QPainter& painter, const QSize& page, QGraphicsView* chart) {
    // The chart's scene is drawn, sharp at the printer's resolution.
    const QRect source = chart->viewport()->rect();
    const QRect target = FittedRect(source.size(), ChartPrintRect(page));
    if (!target.isEmpty())
        chart->render(&painter, QRectF(target), source, Qt::IgnoreAspectRatio);
}
