#include "metrics/ChartPicture.h"

#include "platform/SafeFileWriter.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <stdexcept>

void SaveChartBitmap(QWidget* chart, const QString& path) {
    const QPixmap picture = chart->grab();
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.drawPixmap(0, 0, picture);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "BMP") || !WriteFileSafely(QFile::encodeName(path).toStdString(),
                                                        std::string_view(bytes.constData(), bytes.size())))
        throw std::runtime_error("Cannot write " + path.toStdString());
}

QRect ChartPrintRect(const QSize& page) {
    const int w = page.width(), h = page.height();
    return QRect(QPoint(w / 5, h / 3), QSize(w - w / 5 - w / 5, h - h / 5 - h / 3));
}

void PaintChartPage(QPainter& painter, const QSize& page, QWidget* chart) {
    painter.drawPixmap(ChartPrintRect(page), chart->grab());
}
