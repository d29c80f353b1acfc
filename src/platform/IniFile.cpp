#include "IniFile.h"

#include "SafeFileWriter.h"
#include "StrToInt.h"

// Bytes are kept as they are: the program writes UTF-8 and reads what it wrote.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QFileInfo>
#include <list>

struct IniFile::Impl {
    // Case-insensitive sections and keys, no multi-key, no multi-line values.
    CSimpleIniA ini{false, false, false};
};

namespace {

std::string Utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

QStringList NamesInOrder(CSimpleIniA::TNamesDepend names) {
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& entry : names)
        out << QString::fromUtf8(entry.pItem);
    return out;
}

} // namespace

IniFile::IniFile() : impl_(std::make_unique<Impl>()) {}

IniFile::IniFile(const QString& path) : IniFile() {
    SetPath(path);
}

IniFile::~IniFile() = default;

void IniFile::SetPath(const QString& path) {
    if (modified_)
        UpdateFile();
    path_ = path;
    impl_->ini.Reset();
    modified_ = false;
    if (QFileInfo(path).isFile()) // a missing file (or a folder in its place) reads as empty
        impl_->ini.LoadFile(Utf8(path).c_str());
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const char* value = impl_->ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr);
    return value ? QString::fromUtf8(value) : fallback;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    const char* value = impl_->ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr);
    return value ? StrToIntDef(value, fallback) : fallback;
}

long long IniFile::ReadInt64(const QString& section, const QString& key, long long fallback) const {
    const char* value = impl_->ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr);
    if (!value)
        return fallback;
    bool ok = false;
    long long n = QByteArray(value).toLongLong(&ok);
    return ok ? n : fallback;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool fallback) const {
    return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    impl_->ini.SetValue(Utf8(section).c_str(), Utf8(key).c_str(), Utf8(value).c_str());
    modified_ = true;
}

void IniFile::WriteInteger(const QString& section, const QString& key, int value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteInt64(const QString& section, const QString& key, long long value) {
    WriteString(section, key, QString::number(value));
}

void IniFile::WriteBool(const QString& section, const QString& key, bool value) {
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::SectionExists(const QString& section) const {
    return impl_->ini.GetSection(Utf8(section).c_str()) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return impl_->ini.GetValue(Utf8(section).c_str(), Utf8(key).c_str(), nullptr) != nullptr;
}

QStringList IniFile::ReadSection(const QString& section) const {
    CSimpleIniA::TNamesDepend keys;
    impl_->ini.GetAllKeys(Utf8(section).c_str(), keys);
    return NamesInOrder(keys);
}

QStringList IniFile::ReadSections() const {
    CSimpleIniA::TNamesDepend sections;
    impl_->ini.GetAllSections(sections);
    QStringList out = NamesInOrder(sections);
    out.removeAll(QString()); // keys before the first section live in an unnamed one
    return out;
}

void IniFile::EraseSection(const QString& section) {
    if (impl_->ini.Delete(Utf8(section).c_str(), nullptr))
        modified_ = true;
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    if (impl_->ini.Delete(Utf8(section).c_str(), Utf8(key).c_str()))
        modified_ = true;
}

bool IniFile::UpdateFile() {
    if (!modified_)
        return true;
    if (path_.isEmpty())
        return false;
    // Written as the platform writes INI files: "key=value" lines, a blank line between sections.
    std::string crlf;
    CSimpleIniA::TNamesDepend sections;
    impl_->ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& section : sections) {
        if (!crlf.empty())
            crlf += "\r\n";
        if (*section.pItem != '\0')
            crlf += std::string("[") + section.pItem + "]\r\n";
        CSimpleIniA::TNamesDepend keys;
        impl_->ini.GetAllKeys(section.pItem, keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        for (const auto& key : keys) {
            const char* value = impl_->ini.GetValue(section.pItem, key.pItem, "");
            crlf += std::string(key.pItem) + "=" + value + "\r\n";
        }
    }
    if (!WriteFileSafely(Utf8(path_), crlf))
        return false;
    modified_ = false;
    return true;
}
