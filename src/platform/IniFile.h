#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// INI settings with the platform's semantics: section and key names compare without case, the
// order of sections and keys is kept, integers are decimal text (a missing or non-numeric value
// reads as the default), booleans are written "1"/"0" and read as true when the integer is not 0,
// texts are kept as written.
//
// A file is read by the rules of a Windows INI file: one entry a line; blanks around section
// names, key names and values are not part of them; a value runs to the end of its line (an "="
// in it is kept); a line starting with ";" or "#" is a comment; keys before the first section, and
// keys under "[]", belong to the unnamed section (section name ""); a "[" line without its "]"
// opens no section, its keys stay in the section before it (also when the next line opens one
// the same way). Names and texts that are not UTF-8 are read with each stray byte as the character
// U+DC80 + byte (a name so read finds its entry again, a text so read is written back as the same
// bytes), never as a U+FFFD that two different bytes would both give. A U+FEFF inside a name or
// value is kept.
//
// What the file could not give back is refused with std::invalid_argument, and nothing changes:
// a line end or NUL in a name or value, "]" in a section name, "=" in a key name, a key name that
// is blank or starts with "[", ";" or "#", a character that its UTF-8 bytes do not give back (a
// lone surrogate). Blanks around a name or value are written as given and, as said above, read
// without them. A file read and saved again therefore reads back the same.
//
// The file is read when the path is set; writes change the copy in memory, and UpdateFile()
// writes it back (through a temporary file and a rename, CRLF line ends, "[]" before the keys
// of the unnamed section unless they come first). Setting another path first writes back
// pending changes of the old one.
class IniFile {
public:
    IniFile();
    explicit IniFile(const QString& path);
    ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // Points the component at a file and reads it (a missing file reads as empty).
    void SetPath(const QString& path);
    const QString& Path() const { return path_; }

    QString ReadString(const QString& section, const QString& key, const QString& fallback) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    long long ReadInt64(const QString& section, const QString& key, long long fallback) const;
    bool ReadBool(const QString& section, const QString& key, bool fallback) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteInt64(const QString& section, const QString& key, long long value);
    void WriteBool(const QString& section, const QString& key, bool value);

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSection(const QString& section) const; // key names in file order
    QStringList ReadSections() const;
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

    // Writes pending changes to the file; false when it could not be written (the old file
    // then stays as it was, and errno tells why). Nothing pending: true without touching the file.
    bool UpdateFile();
    bool Modified() const { return modified_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    QString path_;
    bool modified_ = false;
};
