#pragma once
// The per-user file of what the four live pages show: "<user>_screen.ini" in
// the data folder, one group "screen<n>" per live screen (0, 2, 3, 4) with a
// play type, resource id and stream for each of the 64 panes and the layout.
// The main window writes it when a login ends and plays it again after the
// next login.

#include <map>

#include <QString>

class CViewBean;
class QSettings;

class LiveScreenFile {
public:
    static constexpr int kPaneCount = 64;
    static constexpr int kScreenCount = 4;
    static const int kScreens[kScreenCount];

    enum PlayType { PLAY_NONE = 0, PLAY_CHANNEL = 2, PLAY_SEQUENCE = 6 };

    // The user name as one safe file name component: path separators, other
    // characters refused in file names, '%' and dots next to dots become
    // %XX, so no name leaves the data folder and two names never share a file.
    static QString SafeUserName(const QString& userName);
    // dataFolder ends with a separator.
    static QString FilePath(const QString& dataFolder, const QString& userName);
    // The logged-in user's file in the service library's data folder.
    static QString CurrentFilePath();

    // Rewrites the file in full. false when it could not be written (logged).
    static bool WriteScreenFile(const QString& path, const std::map<int, CViewBean>& screens);
    static void WriteScreenGroup(const CViewBean& view, QSettings& settings);
    // Always gives screens 0, 2, 3 and 4; a missing or unreadable file gives
    // records without panes.
    static void ReadScreenFile(const QString& path, std::map<int, CViewBean>& screens);
    static void ReadScreenGroup(int screen, CViewBean& view, QSettings& settings);
};
