#include "JpegImage.h"

#include "platform/RegularFile.h"

#include <QFile>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>

#include <jpeglib.h>

namespace {

// libjpeg's default error handler ends the process; this one jumps back into DecodeInto instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnFatalError(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// Warnings (such as a picture that ends early) are not printed; the picture decodes as far as it goes.
void OnOutputMessage(j_common_ptr) {}

// Only trivially destructible objects live in this frame, so the jump out of libjpeg skips no
// destructor. Returns an empty text on success, else the reason.
std::string DecodeInto(const QByteArray& bytes, QImage& image) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnFatalError;
    errors.base.output_message = OnOutputMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return errors.message;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > unsigned(kMaxJpegSide) || info.image_height > unsigned(kMaxJpegSide)) {
        jpeg_destroy_decompress(&info);
        return "the picture is larger than " + std::to_string(kMaxJpegSide) + " pixels a side";
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        return "out of memory";
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return {};
}

} // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
    QImage image;
    const std::string reason = DecodeInto(bytes, image);
    if (!reason.empty())
        throw std::runtime_error("Invalid JPEG picture: " + reason);
    return image;
}

QImage LoadJpegFile(const QString& path) {
    QFile file;
    if (!OpenRegularFileForReading(file, path))
        throw std::runtime_error("Cannot open file \"" + path.toStdString() + "\".");
    const QByteArray bytes = file.readAll();
    try {
        return DecodeJpeg(bytes);
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(std::string(e.what()) + " (" + path.toStdString() + ")");
    }
}
