#include "IniFile.h"

#include "RegularFile.h"
#include "StrToInt.h"
#include "safefiles/SafeFileWriter.h"

// Bytes are kept as they are: the program writes UTF-8 and reads what it wrote.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <QByteArrayView>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <list>
#include <stdexcept>

struct IniFile::Impl {
    // Case-insensitive sections and keys, no multi-key, no multi-line values.
    CSimpleIniA ini{false, false, false};
};

namespace {

// Names and texts are UTF-8; a byte that is not part of a UTF-8 sequence stands for itself as the
// lone surrogate U+DC80..U+DCFF, so that any name read from a file finds its entry again.
constexpr char16_t kByteEscape = 0xDC00;

std::string Bytes(const QString& s) {
    std::string out;
    qsizetype runStart = 0;
    auto flushRun = [&](qsizetype end) { out += s.mid(runStart, end - runStart).toUtf8().toStdString(); };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t unit = s[i].unicode();
        const bool escaped = unit >= kByteEscape + 0x80 && unit <= kByteEscape + 0xFF &&
                             (i == 0 || !s[i - 1].isHighSurrogate());
        if (!escaped)
            continue;
        flushRun(i);
        out += static_cast<char>(unit - kByteEscape);
        runStart = i + 1;
    }
    flushRun(s.size());
    return out;
}

int Utf8Length(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// UTF-8 as it stands: a U+FEFF is a character like any other, also at the start of a name or value
// (QString::fromUtf8 would drop it there).
QString FromUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString Text(const char* bytes) {
    const std::string_view in(bytes);
    if (QByteArrayView(in.data(), static_cast<qsizetype>(in.size())).isValidUtf8())
        return FromUtf8(QByteArrayView(in.data(), static_cast<qsizetype>(in.size())));
    QString out;
    for (std::size_t i = 0; i < in.size();) {
        const std::size_t n = Utf8Length(static_cast<unsigned char>(in[i]));
        if (n > 0 && i + n <= in.size() && QByteArrayView(in.data() + i, n).isValidUtf8()) {
            out += FromUtf8(QByteArrayView(in.data() + i, static_cast<qsizetype>(n)));
            i += n;
        } else {
            out += QChar(static_cast<char16_t>(kByteEscape + static_cast<unsigned char>(in[i])));
            ++i;
        }
    }
    return out;
}

QStringList NamesInOrder(CSimpleIniA::TNamesDepend names) {
    names.sort(CSimpleIniA::Entry::LoadOrder());
    QStringList out;
    for (const auto& entry : names)
        out << Text(entry.pItem);
    return out;
}

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// A "[" whose "]" does not come before the line ends opens no section: the line is not a header
// and the keys after it stay in the section before it. The parser below would otherwise take the
// text up to the next key's "=" as the section's name, so such a "[" is turned into a comment.
// Mirrors how the parser walks the file: blanks and empty lines are skipped, "[" is followed by
// blanks (line ends included) and the name, ";" and "#" start comment lines, a NUL ends the text.
void DisarmOpenHeaders(std::string& data) {
    std::size_t i = std::string_view(data).starts_with(kUtf8Mark) ? kUtf8Mark.size() : 0;
    const std::size_t end = data.find('\0') == std::string::npos ? data.size() : data.find('\0');
    while (i < end) {
        while (i < end && IsBlank(data[i]))
            ++i;
        if (i == end)
            break;
        if (data[i] == '[') {
            const std::size_t open = i++;
            while (i < end && IsBlank(data[i]))
                ++i;
            while (i < end && data[i] != ']' && !IsLineEnd(data[i]))
                ++i;
            if (i == end || data[i] != ']') {
                // The line is a comment now; the lines the name was looked for on are read anew.
                data[open] = ';';
                i = open;
            }
        }
        while (i < end && !IsLineEnd(data[i]))
            ++i;
    }
}

bool HasLineEndOrNul(const std::string& s) {
    return s.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// The text as it reads back: without the blanks around it.
std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    return first == std::string::npos ? std::string()
                                      : s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Why a name or value cannot be written so that the file reads it back; empty when it can.
std::string SectionFault(const std::string& s) {
    if (HasLineEndOrNul(s))
        return "holds a line end or a NUL character";
    if (s.find(']') != std::string::npos)
        return "holds \"]\"";
    return {};
}

std::string KeyFault(const std::string& s) {
    if (HasLineEndOrNul(s))
        return "holds a line end or a NUL character";
    const std::string name = Trimmed(s);
    if (name.empty())
        return "is empty";
    if (name.find('=') != std::string::npos)
        return "holds \"=\"";
    if (name.front() == '[' || name.front() == ';' || name.front() == '#')
        return "begins with \"" + name.substr(0, 1) + "\"";
    return {};
}

std::string ValueFault(const std::string& s) {
    return HasLineEndOrNul(s) ? "holds a line end or a NUL character" : std::string();
}

// A name or value is stored as bytes; one that does not come back from its bytes as the same text
// (a lone surrogate, byte stand-ins that together form a UTF-8 character) cannot be kept.
std::string TextFault(const QString& text, const std::string& bytes) {
    const QString back = Text(bytes.c_str());
    return back == text ? std::string() : "holds a character that cannot be stored";
}

void Refuse(const QString& path, const std::string& what, const std::string& fault) {
    throw std::invalid_argument("Cannot write to \"" + path.toStdString() + "\": " + what + " " + fault +
                                ".");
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
    if (!QFileInfo(path).isFile()) // a missing file (or a folder in its place) reads as empty
        return;
    QFile file;
    if (!OpenRegularFileForReading(file, path))
        return;
    std::string data = file.readAll().toStdString();
    DisarmOpenHeaders(data);
    impl_->ini.LoadData(data);
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const char* value = impl_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr);
    return value ? Text(value) : fallback;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    const char* value = impl_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr);
    return value ? StrToIntDef(value, fallback) : fallback;
}

long long IniFile::ReadInt64(const QString& section, const QString& key, long long fallback) const {
    const char* value = impl_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr);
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
    const std::string s = Bytes(section), k = Bytes(key), v = Bytes(value);
    auto firstFault = [](std::string fault, const std::string& other) {
        return fault.empty() ? other : fault;
    };
    if (std::string fault = firstFault(SectionFault(s), TextFault(section, s)); !fault.empty())
        Refuse(path_, "the section name \"" + s + "\"", fault);
    if (std::string fault = firstFault(KeyFault(k), TextFault(key, k)); !fault.empty())
        Refuse(path_, "the key name \"" + k + "\" in [" + s + "]", fault);
    if (std::string fault = firstFault(ValueFault(v), TextFault(value, v)); !fault.empty())
        Refuse(path_, "the value of " + k + " in [" + s + "]", fault);
    impl_->ini.SetValue(s.c_str(), k.c_str(), v.c_str());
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
    return impl_->ini.GetSection(Bytes(section).c_str()) != nullptr;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const {
    return impl_->ini.GetValue(Bytes(section).c_str(), Bytes(key).c_str(), nullptr) != nullptr;
}

QStringList IniFile::ReadSection(const QString& section) const {
    CSimpleIniA::TNamesDepend keys;
    impl_->ini.GetAllKeys(Bytes(section).c_str(), keys);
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
    if (impl_->ini.Delete(Bytes(section).c_str(), nullptr))
        modified_ = true;
}

void IniFile::DeleteKey(const QString& section, const QString& key) {
    if (impl_->ini.Delete(Bytes(section).c_str(), Bytes(key).c_str()))
        modified_ = true;
}

bool IniFile::UpdateFile() {
    if (!modified_)
        return true;
    if (path_.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    // Written as the platform writes INI files: "key=value" lines, a blank line between sections.
    std::string crlf;
    CSimpleIniA::TNamesDepend sections;
    impl_->ini.GetAllSections(sections);
    sections.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& section : sections) {
        if (!crlf.empty())
            crlf += "\r\n";
        CSimpleIniA::TNamesDepend keys;
        impl_->ini.GetAllKeys(section.pItem, keys);
        keys.sort(CSimpleIniA::Entry::LoadOrder());
        // The unnamed section needs its "[]" unless it comes first: its keys would join the
        // section before them. First in the file, a key name beginning with U+FEFF would be read
        // as the file's UTF-8 mark, so "[]" stands before it then too.
        const bool markFirst = !keys.empty() && std::string_view(keys.front().pItem).starts_with(kUtf8Mark);
        if (*section.pItem != '\0' || !crlf.empty() || markFirst)
            crlf += std::string("[") + section.pItem + "]\r\n";
        for (const auto& key : keys) {
            const char* value = impl_->ini.GetValue(section.pItem, key.pItem, "");
            crlf += std::string(key.pItem) + "=" + value + "\r\n";
        }
    }
    if (!WriteFileSafely(path_.toStdString(), crlf)) {
        const int error = errno;
        crlf.clear();
        errno = error;
        return false;
    }
    modified_ = false;
    return true;
}
