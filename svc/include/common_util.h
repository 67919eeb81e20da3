#pragma once
// Static helpers of the service library.

#include <string>

#include <QDate>
#include <QString>
#include <QStringList>

class CCommonUtil {
public:
    // The executable's folder, ending in a path separator.
    static QString GetModulePath();
    // The data folder (ORVANE_DATA_DIR or ~/.local/share/Orvane/), UTF-8, ending
    // in a separator; created when missing.
    static std::string GetDefaultDataPath();

    // Dotted IPv4 text as its 32-bit number, first octet most significant.
    // Exactly four parts of one to three decimal digits, each 0-255; leading
    // zeros are decimal ("192.168.001.010" is 192.168.1.10, never octal).
    // 0 for anything else, including surrounding or inner spaces.
    static unsigned long ToULongIp(const std::string& ip);
    // The dotted text of the low 32 bits.
    static std::string ToStringIp(unsigned long ip);

    // The library stores times as UTC in the form "yyyy-MM-dd hh:mm:ss".
    // AscLocalTime2SysTime turns a local "yyyy-MM-dd hh:mm:ss" into that form,
    // SysTime2AscLocalTime does the reverse. Null or malformed text gives "".
    static std::string AscLocalTime2SysTime(const char* localTime);
    static std::string SysTime2AscLocalTime(const char* sysTime);
    // Seconds since 1970 as local "yyyy-MM-dd hh:mm:ss".
    static std::string GetLocalTimeString(int seconds);
    // The library's clock: now, in seconds since 1970; always 0.
    static int GetCurTime(int& now);

    // Recording-schedule times: "hh:mm:ss" as seconds since midnight, "24:00:00"
    // giving 86400; text that is no such time gives 0. The reverse clamps the
    // count into 0-86400 and writes "hh:mm:ss" (86400 as "24:00:00").
    static int TimeStringToSecCount2(const std::string& text);
    static void SecCountToString2(int seconds, std::string& text);

    // Encryption of stored passwords (AES-256-GCM with the per-installation
    // key "key.bin" of the data folder, created on first use with mode 0600).
    // The result of EncryptPassword is base64 text ("" for an empty password
    // or when no key can be had); DecryptPassword of anything it did not
    // produce with this key, tampered text included, gives an empty string.
    static std::string EncryptPassword(const std::string& clear);
    static std::string DecryptPassword(const std::string& encrypted);
    // The stored form of a password the client remembers, and its way back
    // (EncryptPassword and DecryptPassword); 0, or SVC_ERR_FAILED when no
    // key can be had or the stored text is not one of ours (`out` empty).
    static int ClearTextEncrypt(const std::string& clear, std::string& out);
    static int ClearTextDecrypt(const std::string& stored, std::string& out);

    // An account password as UserAddElement and UserModifyElement take it:
    // tagged cipher text, also for an empty password. 0, or SVC_ERR_FAILED
    // (`out` empty) when no key can be had.
    static int Encrypt(const std::string& plain, std::string& out);
    // The service permission number of a permission id (records_user.h) and
    // variant; -1 when the pair has none.
    static int ConvertPermToNormal(int id, int variant);
    // Non-zero for a menu permission id, 0 for a resource permission or an unknown id.
    static int IsMenuPermissionType(int id);

    // The picture folder and the small-picture folder beside it, ending in a
    // separator; created when missing.
    static QString GetPicTempDir();
    static QString GetLitPicTempDir();
    // Names (not paths) of the picture files directly in a folder, sorted; 0, or
    // 8 when the folder is missing (the list is then empty).
    static int FindPicFilesInDir(const QString& folder, QStringList& names);
    // Opens the desktop's file browser at the file; 0, 8 when the file is missing,
    // 4 without a desktop.
    static int SelectAssignedFile(const QString& file);
    // The channel-name part of a downloaded recording's file name: the name
    // without its span ("_yyyyMMddhhmmss_yyyyMMddhhmmss"), its "(n)" and its
    // extension; the name itself when it has no span.
    static std::string GetRecordFileChnName(const std::string& fileName);
    // 1 when a file or folder exists at the path (local 8-bit encoding), else 0.
    static int FindFileExists(const std::string& path);
    // A base path that, followed by `extension`, names no existing file: the base
    // itself or the base with "(1)", "(2)" ... appended. UTF-8 paths.
    static std::string GenSameFileName(const std::string& base, const std::string& extension);

    // Panes a window layout (tagVideoLayout 0 to 20) shows; 0 for any other value.
    static int GetWndCountByViewLayout(int layout);
    // The pixel size of one screen in an output format (0-26); false, the sizes
    // untouched, for any other value.
    static bool GetRealPixel(int format, int& width, int& height);
    // A rows x columns layout for that many screens: the squarest that holds
    // them all, wider than high (0 screens: 1 x 1).
    static void GetDefaultWallLayout(unsigned int count, int& rows, int& columns);
    // The stream to play for a stream choice in a window of the layout: 255
    // (automatic) becomes the one the layout's pane count suits, any other
    // choice stays. The wall variant is for a wall window's decoder.
    static int SwitchStreamId(int layout, int stream);
    static int SwitchWallStreamId(int layout, int stream);
    // A folder or file path as the configuration keeps it: absolute, without
    // "." and ".." steps or doubled separators, a folder's trailing separator
    // kept. 0, or SVC_ERR_INVALID_ARG (result empty) for an empty or relative path.
    static int ConvertFolderPath(const QString& folder, QString& result);

    // The folder of a file path (up to its last separator, without it) and the
    // file's name (after it); a path without separator is all name.
    static QString GetFilePath(const QString& path);
    static QString GetFileName(const QString& path);
    // 1 for a forward playback speed (tagPlaybackSpeed), 0 for a backward one.
    static int IsPlayForward(int speed);
    // A time (seconds since 1970) as local "yyyy-MM-dd hh:mm:ss", UTF-8.
    static std::string GetLocalTimeString(long long time);

    // Playback timeline helpers.
    // The local offset from UTC in whole hours, without daylight saving.
    static int GetTimeZone();
    // 1 while daylight saving is in force now, else 0.
    static int GetDST();
    // A time as local "hh:mm" (ruler ticks) and "yyyy-MM-dd hh:mm:ss" (the pointer tip).
    static QString GetLocalTimeString2(long long time);
    static QString GetLocalTimeString4(long long time);
    // How many recorded seconds one second of play covers at a speed
    // (tagPlaybackSpeed); negative backwards, 1 for an unknown code.
    static double GetPlaybackSpeedMagnification(int speed);
    // The first and the last second of a local day (00:00:00 and 23:59:59);
    // an invalid date gives -1 for both.
    static void GetDayBeginEndTime(const QDate& day, long long& begin, long long& end);
};
