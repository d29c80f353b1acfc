#pragma once

// The states a power cut could leave while a job runs, built from the job's syncs: after its n-th
// sync, what it had synced by then and nothing else. A folder stands as its files stood when it was
// last synced (a rename, a new name, a removal reach the disk with the sync of their folder); a
// file synced on its own (a database, its log) as it stood at its own last sync. What no sync of
// the job reached stands as it stood before the job. Needs FileCalls.cpp in the test binary.

#include "support/FileCalls.h"
#include "support/TestProgramDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class SyncedStates {
public:
    // Watches the files of `folders` (not their subfolders), and `ownSyncs`, files among them that
    // take their own syncs.
    SyncedStates(const QStringList& folders, const QStringList& ownSyncs) {
        for (const QString& folder : folders)
            folders_.push_back(QFileInfo(folder).canonicalFilePath());
        for (const QString& file : ownSyncs)
            own_.push_back(QFileInfo(QFileInfo(file).absolutePath()).canonicalFilePath() + QLatin1Char('/') +
                           QFileInfo(file).fileName());
        for (const QString& folder : folders_)
            before_[folder] = Picture(folder);
        for (const QString& file : own_)
            before_[file] = Bytes(file);
        AtSync([this](const std::string& path) {
            const QString synced = QFile::decodeName(QByteArray::fromStdString(path));
            const std::lock_guard<std::mutex> lock(mutex_);
            if (folders_.contains(synced))
                syncs_.push_back({synced, Picture(synced)});
            else if (own_.contains(synced))
                syncs_.push_back({synced, Bytes(synced)});
        });
    }
    ~SyncedStates() { AtSync(nullptr); }
    SyncedStates(const SyncedStates&) = delete;
    SyncedStates& operator=(const SyncedStates&) = delete;

    // Stops watching: the job is over.
    void Stop() { AtSync(nullptr); }
    // How many syncs of the watched folders and files were made.
    std::size_t Syncs() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return syncs_.size();
    }
    // Lays the state after the first n of those syncs into the watched folders and files.
    void Lay(std::size_t n) {
        const std::lock_guard<std::mutex> lock(mutex_);
        std::map<QString, std::optional<Files>> state = before_;
        for (std::size_t i = 0; i < n && i < syncs_.size(); ++i)
            state[syncs_[i].path] = syncs_[i].files;
        for (const QString& folder : folders_) {
            const QDir dir(folder);
            for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
                QFile::remove(dir.filePath(name));
            for (const auto& [name, bytes] : *state[folder])
                WriteBytes(dir.filePath(name), bytes);
        }
        for (const QString& file : own_) {
            QFile::remove(file);
            if (const auto& bytes = state[file])
                WriteBytes(file, bytes->at(QString()));
        }
    }

private:
    // A folder's files by name, or a file's bytes under the name "".
    using Files = std::map<QString, std::string>;
    struct Synced {
        QString path;
        std::optional<Files> files;
    };

    Files Picture(const QString& folder) const {
        Files files;
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!own_.contains(dir.filePath(name)))
                files[name] = ReadBytes(dir.filePath(name));
        return files;
    }
    static std::optional<Files> Bytes(const QString& file) {
        if (!QFileInfo(file).isFile())
            return std::nullopt;
        return Files{{QString(), ReadBytes(file)}};
    }

    QStringList folders_;
    QStringList own_;
    std::map<QString, std::optional<Files>> before_;
    std::mutex mutex_;
    std::vector<Synced> syncs_;
};
