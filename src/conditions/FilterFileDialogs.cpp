/*
 * Puts the file dialogs in front of the filter file functions. Both commands return early when no
 * name is chosen, and let FilterFileError pass through to the caller.
 */
#include "conditions/FilterFileDialogs.h"

#include "platform/Dialogs.h"

#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("Filter file(*.Ffl)");

} // namespace

bool SaveFilterFileAs(const FilterFileContent& content) {
    CheckFilterFileContent(content);
    const QString chosen = GetSaveFileName(QString(), QString(), kFilter, QString(), false);
    if (chosen.isEmpty())
        return false;
    const QString name = FilterFileName(chosen);
    // The test uses the completed name because that is the file written: choosing "abc" asks about
    // "abc.Ffl".
    if (QFileInfo::exists(name) &&
        MessageBox(QStringLiteral("File already exists, overwrite？"), QStringLiteral("Tip!"),
                   MsgButtons::YesNo, MsgIcon::Warning) != mrYes)
        return false;
    WriteFilterFile(name, content);
    return true;
}

std::optional<FilterFileContent> LoadFilterFileChosen(bool withLogic) {
    const QString chosen = GetOpenFileName(QString(), QString(), kFilter);
    if (chosen.isEmpty())
        return std::nullopt;
    return ReadFilterFile(chosen, withLogic);
}
