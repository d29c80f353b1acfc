/*
 * Builds a temporary program folder, fills it on request from the built program's runtime folder,
 * and hands its path to SetProgramDir. The destructor passes a null QString there rather than the
 * earlier value, so two of these objects should not overlap. The free functions below move whole
 * files as bytes, without any line end conversion.
 */
#include "TestProgramDir.h"

#include "platform/Paths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// QFile::copy carries the source's permissions over, so each copy is made writable for its owner;
// otherwise a read-only source would give a file that a test cannot change.
void CopyTree(const QString& from, const QString& to) {
    QDir().mkpath(to);
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString src = it.next();
        QString rel = QDir(from).relativeFilePath(src);
        QString dst = to + QLatin1Char('/') + rel;
        if (it.fileInfo().isDir())
            QDir().mkpath(dst);
        else if (!QFile::copy(src, dst))
            throw std::runtime_error("cannot copy " + src.toStdString());
        else
            QFile(dst).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther);
    }
}

} // namespace

TestProgramDir::TestProgramDir(bool withShippedFiles, int depth) {
    if (!dir_.isValid())
        throw std::runtime_error("cannot create a temporary folder");
    // path_ ends with "/" from here on, because file() joins names to it by plain concatenation.
    path_ = dir_.path() + QLatin1Char('/');
    for (int level = 0; level < depth; ++level)
        path_ += QString(QLatin1Char(static_cast<char>('a' + level))) + QLatin1Char('/');
    if (!QDir().mkpath(path_))
        throw std::runtime_error("cannot create " + path_.toStdString());
    if (withShippedFiles) {
        QDir runtime(QStringLiteral(LOTTO_RUNTIME_DIR));
        for (const QString& entry : runtime.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFileInfo info(runtime.filePath(entry));
            // Folders are tested first: they normally have their execute bit set and would be
            // dropped by the test for executables.
            if (info.isDir())
                CopyTree(info.filePath(), path() + entry);
            else if (!info.isExecutable())
                QFile::copy(info.filePath(), path() + entry);
        }
    }
    // Comes last, since a constructor that throws gets no destructor call to undo it.
    SetProgramDir(path());
}

TestProgramDir::~TestProgramDir() {
    SetProgramDir(QString());
}

QString TestProgramDir::path() const {
    return path_;
}

std::string ReadBytes(const QString& path) {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(path.toStdString(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

QString SharedDataFile(const QString& name) {
    const QString path = QStringLiteral(LOTTO_SHARED_DATA_DIR) + QLatin1Char('/') + name;
    if (!QFileInfo(path).isFile())
        throw std::runtime_error("The shared test data file \"" + path.toStdString() + "\" is missing.");
    return path;
}
