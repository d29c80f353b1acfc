#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/inotify.h>
#include <unistd.h>

// A fresh, empty folder as the folder the program was started from, for one test: what lands
// there was written to a relative path.
class WorkingFolder {
public:
    WorkingFolder() {
        QDir::setCurrent(dir_.path());
        watch_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch_ >= 0)
            ::inotify_add_watch(watch_, QFile::encodeName(dir_.path()).constData(), IN_CREATE | IN_MOVED_TO);
    }
    ~WorkingFolder() {
        QDir::setCurrent(previous_);
        if (watch_ >= 0)
            ::close(watch_);
    }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    QStringList entries() const {
        return QDir(dir_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Every name made or moved into the folder so far, also those gone again (a temporary file
    // that was removed), in the order they came; "<no watch>" when the folder cannot be watched.
    QStringList appeared() {
        if (watch_ < 0)
            return {QStringLiteral("<no watch>")};
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t got = 0; (got = ::read(watch_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    appeared_ << QFile::decodeName(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return appeared_;
    }

private:
    QString previous_ = QDir::currentPath();
    QTemporaryDir dir_;
    int watch_ = -1;
    QStringList appeared_;
};
