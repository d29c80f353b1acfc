#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Decodes a JPEG picture with libjpeg. A picture libjpeg cannot read, or one wider or higher than
// kMaxJpegSide pixels, raises std::runtime_error with libjpeg's reason; the program goes on.
constexpr int kMaxJpegSide = 8192;
QImage DecodeJpeg(const QByteArray& bytes);

// Reads a JPEG file and decodes it; a file that cannot be read raises std::runtime_error naming it.
QImage LoadJpegFile(const QString& path);
