#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <unistd.h>

// A program folder whose Data folder is a symbolic link (to program + "-data"), and a copy of it made
// as cp -a makes one, the link kept (program + "-copy"): both share one Data folder. Undone when it
// goes: the Data folder back in place, the copy removed.
class LinkedDataCopy {
public:
    // program: the program folder, without the last "/".
    explicit LinkedDataCopy(const QString& program)
        : program_(program), data_(program + QStringLiteral("-data")),
          copy_(program + QStringLiteral("-copy")) {
        linked_ = QDir().rename(program_ + QStringLiteral("/Data"), data_) &&
                  QFile::link(data_, program_ + QStringLiteral("/Data"));
    }
    ~LinkedDataCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(copy_.toStdString(), ignored);
        if (QFileInfo(program_ + QStringLiteral("/Data")).isSymLink())
            QFile::remove(program_ + QStringLiteral("/Data"));
        QDir().rename(data_, program_ + QStringLiteral("/Data"));
    }
    LinkedDataCopy(const LinkedDataCopy&) = delete;
    LinkedDataCopy& operator=(const LinkedDataCopy&) = delete;

    bool linked() const { return linked_; }
    // Copies the program folder, its Data folder's link as a link; the copy's path.
    QString copy() const {
        std::filesystem::copy(program_.toStdString(), copy_.toStdString(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::copy_symlinks);
        return copy_;
    }

private:
    QString program_;
    QString data_;
    QString copy_;
    bool linked_ = false;
};
