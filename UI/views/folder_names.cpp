/*
 * Picks and checks folder names from the names alone, with no tree involved.
 */
#include "views/folder_names.h"

#include <QSet>

namespace foldernames {

QString NextFolderName(const QString& base, const QStringList& siblingNames)
{
    QSet<int> used;
    for (const QString& name : siblingNames) {
        if (!name.startsWith(base))
            continue;
        const QStringRef digits = name.midRef(base.size());
        // Only plain decimals count: "…01" or "…+1" never collide with "…1".
        if (digits.isEmpty() || digits.startsWith(QLatin1Char('0')))
            continue;
        bool ok = false;
        const int number = digits.toInt(&ok);
        if (ok && number > 0 && QString::number(number) == digits)
            used.insert(number);
    }
    // Example: base "Folder" with siblings "Folder1", "Folder3" and "Folder01" marks {1, 3}, so
    // the result is "Folder2".
    int number = 1;
    while (used.contains(number))
        ++number;
    return base + QString::number(number);
}

NameCheck CheckFolderName(QString& name, const QString& current, const QStringList& siblingFolders)
{
    if (name.isEmpty())
        return NameCheck::Empty;
    // Because the name is cut before the comparison, a longer name whose first 42 characters equal
    // the current one counts as Unchanged.
    name = name.left(kMaxNameLength);
    if (name == current)
        return NameCheck::Unchanged;
    if (siblingFolders.contains(name))
        return NameCheck::Taken;
    return NameCheck::Ok;
}

} // namespace foldernames
