#pragma once
// Naming of favourites folders, apart from the tree that shows them.

#include <QString>
#include <QStringList>

namespace foldernames {

constexpr int kMaxNameLength = 42;

// The base followed by the smallest number from 1 that no sibling's name
// uses ("My Favorites3"), without a space.
QString NextFolderName(const QString& base, const QStringList& siblingNames);

enum class NameCheck {
    Ok,
    Empty, // "The name cannot be empty."
    Unchanged, // rejected without a message
    Taken // "The folder already exists. Please try another one."
};

// Checks a folder's new name against its current one and its sibling
// folders; `name` is cut to the longest name kept.
NameCheck CheckFolderName(QString& name, const QString& current, const QStringList& siblingFolders);

} // namespace foldernames
