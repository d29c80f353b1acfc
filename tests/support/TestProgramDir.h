#pragma once

#include <QString>
#include <QTemporaryDir>
#include <string>

// A fresh program folder for one test, laid out as the built program's folder (Data/ with both
// databases, Drawings/, Formula/, the Current_Set.ini template, the splash picture), and set as
// ProgramDir() for the test's duration.
class TestProgramDir {
public:
    // withShippedFiles: copy the built program's shipped files into the folder. depth: how many
    // folders down the temporary folder the program folder lies ("a/b/" for 2), so that a test can
    // see whether anything was written beside or above it (outside()).
    explicit TestProgramDir(bool withShippedFiles = true, int depth = 0);
    ~TestProgramDir();

    QString path() const; // ends with "/"
    QString file(const QString& relative) const { return path() + relative; }
    // The temporary folder that holds the program folder, `depth` levels up; ends with "/".
    QString outside() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
    QString path_;
};

// Reads or writes a whole file as bytes (writing makes the missing folders of the path).
std::string ReadBytes(const QString& path);
void WriteBytes(const QString& path, const std::string& bytes);
// A file of the test data shipped beside the project (real draw histories). A missing file throws,
// so the test fails with a message naming it rather than reading an empty history.
QString SharedDataFile(const QString& name);
