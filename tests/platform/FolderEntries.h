#pragma once

#include <QString>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The names in a folder, hidden ones included, sorted: shows a temporary file left behind.
inline std::vector<std::string> FolderEntries(const QString& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.toStdString()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
