#pragma once
// The save dialog every export of the client asks its file name with: Qt's
// own dialog (translated with the client), opened in the folder of the last
// export (the first time the user's documents folder), and the file type's
// extension added to a name chosen without it. The folder is kept in group
// "Export" of "config.ini" in the data folder.

#include <QString>

class QWidget;

namespace exportdialog {

// The chosen path with the extension of `filter` ("Alarm(*.csv)" → ".csv")
// added when it does not end in it; empty when the operator cancelled.
// `name` is the proposed file name, placed in the start folder.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& name, const QString& filter);

// The folder the next export dialog starts in.
QString StartFolder();
// Keeps the folder of a chosen path for the next dialog; false (logged) when
// it cannot be stored.
bool RememberFolderOf(const QString& path);

// The first "*.ext" pattern of a dialog filter, without "*." ("" for none).
QString ExtensionOf(const QString& filter);
// `path` ending in "." + `extension` (case-insensitive), appended when not.
QString WithExtension(const QString& path, const QString& extension);

} // namespace exportdialog
