/*
 * Splits and joins paths purely as text, with "/" as the separator, and holds the program folder
 * in one global that SetProgramDir() replaces.
 */
#include "Paths.h"

namespace {
QString g_programDir;
}

const QString& ProgramDir() {
    return g_programDir;
}

void SetProgramDir(const QString& dir) {
    g_programDir = dir;
    // An empty folder stays empty, since adding "/" would turn it into the root.
    if (!g_programDir.isEmpty() && !g_programDir.endsWith(QLatin1Char('/')))
        g_programDir += QLatin1Char('/');
}

QString JoinPath(const QString& dir, const QString& name) {
    if (dir.isEmpty() || dir.endsWith(QLatin1Char('/')))
        return dir + name;
    return dir + QLatin1Char('/') + name;
}

QString ExtractFilePath(const QString& path) {
    int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString ExtractFileName(const QString& path) {
    // Without a slash lastIndexOf gives -1, so mid(0) keeps the whole path.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString& path) {
    QString name = ExtractFileName(path);
    int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

QString ChangeFileExt(const QString& path, const QString& ext) {
    QString ownExt = ExtractFileExt(path);
    // "a.b/c.txt" with ".ini" keeps 9 - 4 = 5 characters, giving "a.b/c.ini".
    return path.left(path.size() - ownExt.size()) + ext;
}
