/*
 * Turns the service library's numeric result codes into translated messages. The constructor
 * translates every entry of a static code table once and keeps the results in a map. GetErrText is
 * the single lookup, and WithReason and GetErrReason build on it: the first appends the message in
 * brackets, the second reshapes it into a clause. GetBatchResultText counts the outcomes of a
 * batch and reports only when something failed. Only one instance exists at a time, created on
 * demand. DelInstance destroys it so that the next call translates the table again, and at the
 * same moment it tells the log-format strings to rebuild.
 */
#include "common/txt_err_code.h"

#include <algorithm>

#include "common/txt_log_str.h"
#include "records_device.h"
#include "svc_codes.h"

namespace {

// Pairs a result code with its untranslated English source text. QT_TRANSLATE_NOOP only marks the
// literal so the translation tools can extract it under the given context; the stored pointer
// still points to the English text until the constructor passes it through tr().
struct CodeText {
    // The code as the service returns it; the map built from the table is keyed on this value.
    int code;
    // Points to a string literal with static storage, so the table can be a plain constant array
    // that needs no construction at run time.
    const char* text;
};

// Translated in the context "TxtErrCode"; 7/2033 and 5011/5071 share a text.
const CodeText kCodeTexts[] = {
    { 1, QT_TRANSLATE_NOOP("TxtErrCode", "Failed.") },
    { 2, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid parameter.") },
    { 3, QT_TRANSLATE_NOOP("TxtErrCode", "System failed.") },
    { 4, QT_TRANSLATE_NOOP("TxtErrCode", "Function not supported.") },
    { 5, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient memory.") },
    { 6, QT_TRANSLATE_NOOP("TxtErrCode", "I/O failed.") },
    { 7, QT_TRANSLATE_NOOP("TxtErrCode", "The name already exists.") },
    { 8, QT_TRANSLATE_NOOP("TxtErrCode", "Object not found.") },
    { 9, QT_TRANSLATE_NOOP("TxtErrCode", "Timeout.") },
    { 10, QT_TRANSLATE_NOOP("TxtErrCode", "Not match.") },
    { 11, QT_TRANSLATE_NOOP("TxtErrCode", "The task is being processed.") },
    { 12, QT_TRANSLATE_NOOP("TxtErrCode", "Each process allows only one user to log in.") },
    { 13, QT_TRANSLATE_NOOP("TxtErrCode", "Server busy.") },
    { 14, QT_TRANSLATE_NOOP("TxtErrCode", "Range exceeded.") },
    { 15,
        QT_TRANSLATE_NOOP("TxtErrCode",
            "Storage in MJPEG and JPEG format is not supported. Please check the video compression "
            "format.") },
    { 16, QT_TRANSLATE_NOOP("TxtErrCode", "No more channels are allowed.") },
    { 17, QT_TRANSLATE_NOOP("TxtErrCode", "Please select one video channel.") },
    { 18, QT_TRANSLATE_NOOP("TxtErrCode", "No more decoding channels are allowed.") },
    { 19, QT_TRANSLATE_NOOP("TxtErrCode", "No more devices are allowed.") },
    { 1000, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to database.") },
    { 1001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to operate database.") },
    { 1002, QT_TRANSLATE_NOOP("TxtErrCode", "Auto submitting mode.") },
    { 1003, QT_TRANSLATE_NOOP("TxtErrCode", "Database operation exception.") },
    { 2000, QT_TRANSLATE_NOOP("TxtErrCode", "SDK initialization failed.") },
    { 2001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to call SOAP.") },
    { 2003, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid device capability format.") },
    { 2004, QT_TRANSLATE_NOOP("TxtErrCode", "Connecting...") },
    { 2005, QT_TRANSLATE_NOOP("TxtErrCode", "Disconnected.") },
    { 2007, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid device serial code.") },
    { 2008, QT_TRANSLATE_NOOP("TxtErrCode", "Device serial code expired.") },
    { 2009, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect device password.") },
    { 2010, QT_TRANSLATE_NOOP("TxtErrCode", "Device IP conflict.") },
    { 2013, QT_TRANSLATE_NOOP("TxtErrCode", "Configuration not modified.") },
    { 2014, QT_TRANSLATE_NOOP("TxtErrCode", "Server mode.") },
    { 2015, QT_TRANSLATE_NOOP("TxtErrCode", "The content of the protocol is invalid.") },
    { 2016, QT_TRANSLATE_NOOP("TxtErrCode", "The preset does not exist.") },
    { 2019, QT_TRANSLATE_NOOP("TxtErrCode", "The camera does not exist.") },
    { 2020, QT_TRANSLATE_NOOP("TxtErrCode", "Camera offline.") },
    { 2021, QT_TRANSLATE_NOOP("TxtErrCode", "The camera is not a PTZ camera and you cannot add a preset.") },
    { 2022, QT_TRANSLATE_NOOP("TxtErrCode", "Bandwidth not enough.") },
    { 2023, QT_TRANSLATE_NOOP("TxtErrCode", "The user is offline.") },
    { 2025, QT_TRANSLATE_NOOP("TxtErrCode", "Encoding capability not supported.") },
    { 2026, QT_TRANSLATE_NOOP("TxtErrCode", "You do not have device or operate permission.") },
    { 2027, QT_TRANSLATE_NOOP("TxtErrCode", "The view name already exists.") },
    { 2028, QT_TRANSLATE_NOOP("TxtErrCode", "The emap name already exists.") },
    { 2029, QT_TRANSLATE_NOOP("TxtErrCode", "The hot spot name already exists.") },
    { 2030, QT_TRANSLATE_NOOP("TxtErrCode", "The hot zone name already exists.") },
    { 2031, QT_TRANSLATE_NOOP("TxtErrCode", "The device name already exists.") },
    { 2032, QT_TRANSLATE_NOOP("TxtErrCode", "The IP address already exists.") },
    { 2033, QT_TRANSLATE_NOOP("TxtErrCode", "The name already exists.") },
    { 2034, QT_TRANSLATE_NOOP("TxtErrCode", "The device has been deleted.") },
    { 2035, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to connect to server.") },
    { 2036, QT_TRANSLATE_NOOP("TxtErrCode", "The device name has already been registered.") },
    { 2037, QT_TRANSLATE_NOOP("TxtErrCode", "The register code does not exist.") },
    { 2038, QT_TRANSLATE_NOOP("TxtErrCode", "The device has already been registered.") },
    { 2039, QT_TRANSLATE_NOOP("TxtErrCode", "The device has not been registered.") },
    { 2040,
        QT_TRANSLATE_NOOP(
            "TxtErrCode", "Failed to connect to the SMTP server. Please check server settings.") },
    { 2041,
        QT_TRANSLATE_NOOP("TxtErrCode",
            "Failed to authenticate on the SMTP server. Please check the username or password.") },
    { 2042,
        QT_TRANSLATE_NOOP("TxtErrCode", "Failed to send the email. Please check the recipient's address.") },
    { 2043, QT_TRANSLATE_NOOP("TxtErrCode", "The decoding channel is already in use.") },
    { 2044, QT_TRANSLATE_NOOP("TxtErrCode", "Channel occupied.") },
    { 2045, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set layout.") },
    { 2049, QT_TRANSLATE_NOOP("TxtErrCode", "Channel is not bound.") },
    { 2050, QT_TRANSLATE_NOOP("TxtErrCode", "Cascade splice not supported.") },
    { 2051, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set splice.") },
    { 2052, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot share with yourself.") },
    { 2053, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the camera.") },
    { 2054, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the decoder.") },
    { 2055, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid keyboard number for the window.") },
    { 2056, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid window number. ") },
    { 2057, QT_TRANSLATE_NOOP("TxtErrCode", "No match found.") },
    { 2059, QT_TRANSLATE_NOOP("TxtErrCode", "Decoding device offline.") },
    { 2060, QT_TRANSLATE_NOOP("TxtErrCode", "Video lost.") },
    { 2061, QT_TRANSLATE_NOOP("TxtErrCode", "User has been locked.") },
    { 2062, QT_TRANSLATE_NOOP("TxtErrCode", "Not within valid period.") },
    { 2063,
        QT_TRANSLATE_NOOP("TxtErrCode",
            "Login failed. Please change the password into a strong one locally and try again.") },
    { 2064,
        QT_TRANSLATE_NOOP("TxtErrCode",
            "Login failed. Please contact admin to set a strong password and then try again.") },
    { 2065, QT_TRANSLATE_NOOP("TxtErrCode", "Your IP address is on the blacklist. Please contact admin.") },
    { 2068, QT_TRANSLATE_NOOP("TxtErrCode", "The number of images reached the upper limit.") },
    { 2069, QT_TRANSLATE_NOOP("TxtErrCode", "The root map already exists.") },
    { 2070, QT_TRANSLATE_NOOP("TxtErrCode", "Register code already exists.") },
    { 2071, QT_TRANSLATE_NOOP("TxtErrCode", "The channel has already been bound.") },
    { 2073, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to export.") },
    { 2074, QT_TRANSLATE_NOOP("TxtErrCode", "The cache queue is full.") },
    { 2075, QT_TRANSLATE_NOOP("TxtErrCode", "Recording saved.") },
    { 2076, QT_TRANSLATE_NOOP("TxtErrCode", "Recording already opened.") },
    { 2077, QT_TRANSLATE_NOOP("TxtErrCode", "The snapshot format is not supported.") },
    { 2078, QT_TRANSLATE_NOOP("TxtErrCode", "Not enough disk space.") },
    { 2079, QT_TRANSLATE_NOOP("TxtErrCode", "Single snapshot failed.") },
    { 2080, QT_TRANSLATE_NOOP("TxtErrCode", "Playback ended abnormally.") },
    { 2081, QT_TRANSLATE_NOOP("TxtErrCode", "Playback ended.") },
    { 2082, QT_TRANSLATE_NOOP("TxtErrCode", "No more playback/download allowed.") },
    { 2083, QT_TRANSLATE_NOOP("TxtErrCode", "The device does not support smart playback.") },
    { 2084, QT_TRANSLATE_NOOP("TxtErrCode", "The person does not exist.") },
    { 2085, QT_TRANSLATE_NOOP("TxtErrCode", "The person already exists.") },
    { 2086, QT_TRANSLATE_NOOP("TxtErrCode", "The card already exists.") },
    { 2087, QT_TRANSLATE_NOOP("TxtErrCode", "The card does not exist.") },
    { 2088, QT_TRANSLATE_NOOP("TxtErrCode", "The number of cards reached the upper limit.") },
    { 2089, QT_TRANSLATE_NOOP("TxtErrCode", "Alarm-triggered video is playing on video wall.") },
    { 2090, QT_TRANSLATE_NOOP("TxtErrCode", "Switching video wall scene.") },
    { 2091, QT_TRANSLATE_NOOP("TxtErrCode", "No more scenes allowed.") },
    { 2092, QT_TRANSLATE_NOOP("TxtErrCode", "Sequence resource is playing on video wall.") },
    { 2093, QT_TRANSLATE_NOOP("TxtErrCode", "Please open window(s) first.") },
    { 2094, QT_TRANSLATE_NOOP("TxtErrCode", "Failure. Too may windows overlap.") },
    { 2095,
        QT_TRANSLATE_NOOP(
            "TxtErrCode", "You are using a temporary password. Please change it on the Web client first.") },
    { 2096, QT_TRANSLATE_NOOP("TxtErrCode", "Temporary password is usable on LAN only.") },
    { 2097, QT_TRANSLATE_NOOP("TxtErrCode", "The image size exceeded the upper limit.") },
    { 2099, QT_TRANSLATE_NOOP("TxtErrCode", "No member in this face library.") },
    { 2100, QT_TRANSLATE_NOOP("TxtErrCode", "No more face libraries allowed.") },
    { 2101, QT_TRANSLATE_NOOP("TxtErrCode", "No more monitoring tasks allowed.") },
    { 2102, QT_TRANSLATE_NOOP("TxtErrCode", "No more members allowed in this face library.") },
    { 2103, QT_TRANSLATE_NOOP("TxtErrCode", "Empty ID number.") },
    { 2104, QT_TRANSLATE_NOOP("TxtErrCode", "The ID number already exists.") },
    { 2105, QT_TRANSLATE_NOOP("TxtErrCode", "The versions of face recognition algorithm do not match.") },
    { 2106, QT_TRANSLATE_NOOP("TxtErrCode", "The face library is in use by a monitoring task.") },
    { 2107, QT_TRANSLATE_NOOP("TxtErrCode", "The camera is in use by a monitoring task.") },
    { 2108, QT_TRANSLATE_NOOP("TxtErrCode", "The task name must be 1 to 20 characters.") },
    { 2109, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid plate number.") },
    { 2110, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid cause.") },
    { 2111, QT_TRANSLATE_NOOP("TxtErrCode", "The start time should be earlier than the end time.") },
    { 5000, QT_TRANSLATE_NOOP("TxtErrCode", "Operation failed.") },
    { 5001, QT_TRANSLATE_NOOP("TxtErrCode", "Device stream full.") },
    { 5002,
        QT_TRANSLATE_NOOP(
            "TxtErrCode", "No more stream is allowed or the stream type is not enabled in the device.") },
    { 5003, QT_TRANSLATE_NOOP("TxtErrCode", "Device stream terminated.") },
    { 5004, QT_TRANSLATE_NOOP("TxtErrCode", "The device stream does not exist.") },
    { 5005, QT_TRANSLATE_NOOP("TxtErrCode", "User password has been modified.") },
    { 5006, QT_TRANSLATE_NOOP("TxtErrCode", "User has been deleted.") },
    { 5007, QT_TRANSLATE_NOOP("TxtErrCode", "User mode changed.") },
    { 5008, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to obtain file/folder status.") },
    { 5009, QT_TRANSLATE_NOOP("TxtErrCode", "The file does not exist.") },
    { 5010, QT_TRANSLATE_NOOP("TxtErrCode", "User has not been authorized.") },
    { 5011, QT_TRANSLATE_NOOP("TxtErrCode", "The number of users reached the upper limit.") },
    { 5012, QT_TRANSLATE_NOOP("TxtErrCode", "The user does not exist.") },
    { 5013, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect username or password.") },
    { 5014, QT_TRANSLATE_NOOP("TxtErrCode", "User failed to keep alive.") },
    { 5015, QT_TRANSLATE_NOOP("TxtErrCode", "SDK not initialized.") },
    { 5016, QT_TRANSLATE_NOOP("TxtErrCode", "SDK has been initialized.") },
    { 5018, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create thread.") },
    { 5019, QT_TRANSLATE_NOOP("TxtErrCode", "Buffer for receiving data is too small.") },
    { 5020, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to create listening socket.") },
    { 5021, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot subscribe more.") },
    { 5022, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to send request.") },
    { 5023, QT_TRANSLATE_NOOP("TxtErrCode", "Request timed out.") },
    { 5024, QT_TRANSLATE_NOOP("TxtErrCode", "Only admin can upgrade.") },
    { 5025, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade has not been started yet.") },
    { 5026, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade in process.") },
    { 5027, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient memory for upgrade.") },
    { 5028, QT_TRANSLATE_NOOP("TxtErrCode", "Error occurred when opening image file.") },
    { 5029, QT_TRANSLATE_NOOP("TxtErrCode", "FLASH upgrade error.") },
    { 5030, QT_TRANSLATE_NOOP("TxtErrCode", "Cannot load multiple upgrade processes simultaneously.") },
    { 5031, QT_TRANSLATE_NOOP("TxtErrCode", "Upgrade timed out.") },
    { 5032, QT_TRANSLATE_NOOP("TxtErrCode", "IP address conflict.") },
    { 5034, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid configuration file.") },
    { 5035, QT_TRANSLATE_NOOP("TxtErrCode", "No more audio service allowed.") },
    { 5037, QT_TRANSLATE_NOOP("TxtErrCode", "The route is in use and cannot be deleted.") },
    { 5038, QT_TRANSLATE_NOOP("TxtErrCode", "The serial port mode does not match.") },
    { 5040, QT_TRANSLATE_NOOP("TxtErrCode", "The route does not exist.") },
    { 5041, QT_TRANSLATE_NOOP("TxtErrCode", "The number of actions in mode route reached the upper limit.") },
    { 5042, QT_TRANSLATE_NOOP("TxtErrCode", "Network error.") },
    { 5043, QT_TRANSLATE_NOOP("TxtErrCode", "User already logged in.") },
    { 5044, QT_TRANSLATE_NOOP("TxtErrCode", "Authorization failed.") },
    { 5045, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid IP.") },
    { 5049, QT_TRANSLATE_NOOP("TxtErrCode", "Task full.") },
    { 5051, QT_TRANSLATE_NOOP("TxtErrCode", "Stop when storage is full.") },
    { 5053, QT_TRANSLATE_NOOP("TxtErrCode", "Read/write failed.") },
    { 5054, QT_TRANSLATE_NOOP("TxtErrCode", "Service unavailable.") },
    { 5055, QT_TRANSLATE_NOOP("TxtErrCode", "Service stopped.") },
    { 5056, QT_TRANSLATE_NOOP("TxtErrCode", "Service running.") },
    { 5057, QT_TRANSLATE_NOOP("TxtErrCode", "Port conflict.") },
    { 5058, QT_TRANSLATE_NOOP("TxtErrCode", "The code already exists.") },
    { 5060,
        QT_TRANSLATE_NOOP("TxtErrCode", "Device upgrade failed because the version number does not match.") },
    { 5061, QT_TRANSLATE_NOOP("TxtErrCode", "Device upgrade failed because device type does not match.") },
    { 5062,
        QT_TRANSLATE_NOOP(
            "TxtErrCode", "Device upgrade failed possibly because memory application failed.") },
    { 5063, QT_TRANSLATE_NOOP("TxtErrCode", "Live video established.") },
    { 5064, QT_TRANSLATE_NOOP("TxtErrCode", "Media stream not ready.") },
    { 5065, QT_TRANSLATE_NOOP("TxtErrCode", "Resource required by live video has been occupied.") },
    { 5066, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set the preset.") },
    { 5067, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to query presets.") },
    { 5068, QT_TRANSLATE_NOOP("TxtErrCode", "Invalid preset.") },
    { 5069, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to operate the PTZ.") },
    { 5070, QT_TRANSLATE_NOOP("TxtErrCode", "You do not have permission.") },
    { 5071, QT_TRANSLATE_NOOP("TxtErrCode", "The number of users reached the upper limit.") },
    { 5072, QT_TRANSLATE_NOOP("TxtErrCode", "Username already exists.") },
    { 5074, QT_TRANSLATE_NOOP("TxtErrCode", "No write permission for the network disk.") },
    { 5092, QT_TRANSLATE_NOOP("TxtErrCode", "Incorrect Username or Password.") },
    { 5093, QT_TRANSLATE_NOOP("TxtErrCode", "Network Disconnected.") },
    { 5096, QT_TRANSLATE_NOOP("TxtErrCode", "No more broadcast service allowed.") },
    { 5097, QT_TRANSLATE_NOOP("TxtErrCode", "Audio channel occupied.") },
    { 5098,
        QT_TRANSLATE_NOOP(
            "TxtErrCode", "The preset is in use by auto guard. Please disable auto guard first.") },
    { 5099,
        QT_TRANSLATE_NOOP(
            "TxtErrCode", "The patrol route is in use by auto guard. Please disable auto guard first.") },
    { 5100, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to start recording route.") },
    { 5101, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to end recording route.") },
    { 5102, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to search the patrol route.") },
    { 5103, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to set the patrol route.") },
    { 5104, QT_TRANSLATE_NOOP("TxtErrCode", "The set presets are not continuous.") },
    { 5105, QT_TRANSLATE_NOOP("TxtErrCode", "The preset is in use by a route and cannot be deleted.") },
    { 5106, QT_TRANSLATE_NOOP("TxtErrCode", "The PTZ is in use.") },
    { 5107, QT_TRANSLATE_NOOP("TxtErrCode", "The system administrator cannot be deleted.") },
    { 5108, QT_TRANSLATE_NOOP("TxtErrCode", "The function is not supported.") },
    { 5109, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient bandwidth to receive streams.") },
    { 5110, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient bandwidth to send streams.") },
    { 5111, QT_TRANSLATE_NOOP("TxtErrCode", "Login timed out.") },
    { 5113, QT_TRANSLATE_NOOP("TxtErrCode", "P2P access failed. Please contact technical support.") },
    { 8000, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to initialize player.") },
    { 8001, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to allocate player channel.") },
    { 8002, QT_TRANSLATE_NOOP("TxtErrCode", "The player channel does not exist.") },
    { 8003, QT_TRANSLATE_NOOP("TxtErrCode", "Player start stream failed.") },
    { 8004, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to start playing.") },
    { 8006, QT_TRANSLATE_NOOP("TxtErrCode", "Remaining disk space lower than the threshold.") },
    { 8007, QT_TRANSLATE_NOOP("TxtErrCode", "Insufficient free disk space.") },
    { 8008, QT_TRANSLATE_NOOP("TxtErrCode", "No decoded images can be captured.") },
    { 8009, QT_TRANSLATE_NOOP("TxtErrCode", "Snapshot failed in a continuous snapshot process.") },
    { 8010, QT_TRANSLATE_NOOP("TxtErrCode", "Failed to write file.") },
    { 8011, QT_TRANSLATE_NOOP("TxtErrCode", "File corrupted.") },
    { 8012, QT_TRANSLATE_NOOP("TxtErrCode", "Media encoding format does not support recording.") },
    { 8013, QT_TRANSLATE_NOOP("TxtErrCode", "Media data processing failed.") },
    { 8015, QT_TRANSLATE_NOOP("TxtErrCode", "Stream resolution changed.") },
    { 8016, QT_TRANSLATE_NOOP("TxtErrCode", "An error occurred during two-way audio or broadcast.") },
    { 8017, QT_TRANSLATE_NOOP("TxtErrCode", "Audio device not ready.") },
    { 8018, QT_TRANSLATE_NOOP("TxtErrCode", "Stop manually.") },
    { 8019, QT_TRANSLATE_NOOP("TxtErrCode", "Slip by rule.") },
    { 8020, QT_TRANSLATE_NOOP("TxtErrCode", "Capacity is full.") },
    { 11000, QT_TRANSLATE_NOOP("TxtErrCode", "The storage stopped abnormally.") },
    { 11001, QT_TRANSLATE_NOOP("TxtErrCode", "The array already exists.") },
    { 11002, QT_TRANSLATE_NOOP("TxtErrCode", "Non-array mode.") },
    { 11003, QT_TRANSLATE_NOOP("TxtErrCode", "No recording schedule for the channel.") },
    { 11004, QT_TRANSLATE_NOOP("TxtErrCode", "No disk or disk abnormal.") },
    { 11005, QT_TRANSLATE_NOOP("TxtErrCode", "Slot 1 disk is abnormal.") },
    { 11006,
        QT_TRANSLATE_NOOP("TxtErrCode",
            "The system detected that slot 1 disk has been removed. Please insert the disk first.") },
};

// Stays null until the first GetInstance call and is set back to null by DelInstance. GetInstance
// tests it and allocates without any lock.
TxtErrCode* s_instance = nullptr;

// Treats the ASCII capitals A to Z as upper case directly. For units from 0x80 upward it asks for
// the Unicode category, so an accented or Cyrillic capital also counts. Any other unit below 0x80,
// such as a digit, '/' or a lower-case letter, gives false. CJK ideographs are not in the
// upper-case letter category, so a Chinese character never counts as a capital here.
bool IsUpperCaseLetter(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'A' && u <= 'Z')
        return true;
    return u >= 0x80 && c.category() == QChar::Letter_Uppercase;
}

} // namespace

// tr() inside this Q_OBJECT class looks the text up in the context "TxtErrCode". That is the
// context the table entries were marked with, so each marked source text finds its translation. A
// source text without a translation comes back unchanged. Translation happens only here, so an
// instance that already exists keeps the language it was built in. QMap::insert replaces the value
// of an existing key, so a code listed twice keeps its later text.
TxtErrCode::TxtErrCode()
{
    for (const CodeText& entry : kCodeTexts)
        m_codes.insert(entry.code, tr(entry.text));
}

TxtErrCode::~TxtErrCode() = default;

// Builds the map on first use, which means the translator has to be installed before this first
// call for the messages to come out translated.
TxtErrCode* TxtErrCode::GetInstance()
{
    if (!s_instance)
        s_instance = new TxtErrCode;
    return s_instance;
}

// Deleting a null pointer does nothing, so calling this twice in a row, or before any GetInstance,
// is harmless. Any pointer a caller kept to the old instance now dangles; that is the reason
// callers fetch the instance again at each use.
void TxtErrCode::DelInstance()
{
    delete s_instance;
    s_instance = nullptr;
    // A new language reaches the log formats at the same moment as the error texts.
    TxtLogStr::Invalidate();
}

// constFind reads the map without changing it. An unknown code, say 42, gives the translated
// "Unknown error(42).", so a caller always gets a message to show even when the code is missing
// from the table.
QString TxtErrCode::GetErrText(int code) const
{
    const auto it = m_codes.constFind(code);
    if (it != m_codes.constEnd())
        return it.value();
    return tr("Unknown error(%1).").arg(code);
}

// The multi-argument arg() fills both placeholders in a single pass, so a '%1' that happens to
// appear inside the page text or the message is not substituted a second time. For example, text
// "Configuration Failed." with code 9 gives "Configuration Failed.(Timeout.)". The message is the
// full GetErrText form, keeping its capital letter and final stop.
QString TxtErrCode::WithReason(const QString& text, int code) const
{
    return QStringLiteral("%1(%2)").arg(text, GetErrText(code));
}

// Tracing a few codes: 9, "Timeout.", has a single stop and no second capital, so it becomes
// "timeout". 2000, "SDK initialization failed.", keeps "SDK" and loses only its final stop. 2004,
// "Connecting...", passes the ellipsis test, is lowered to "connecting..." and keeps all three
// dots. 15 contains two sentences, so it comes back exactly as it is.
QString TxtErrCode::GetErrReason(int code) const
{
    // This path goes through GetErrText, so an unknown code gets shaped as well: its fallback text
    // is lowered and loses its final stop just like any other message.
    QString text = GetErrText(code);
    if (text.isEmpty())
        return text;

    // The ideographic full stop ends sentences in Chinese translations. Counting it alongside the
    // ASCII '.' lets the same sentence test work for both languages.
    const QChar ideographicStop(0x3002);
    // Only ASCII dots are counted here. A text with a single final stop stays on the reshaping
    // path, while two or more stops mark it as a multi-sentence message that must not be cut.
    const int stops = text.count(QLatin1Char('.'));
    // A message of several sentences is returned whole. Lowering its first letter and dropping
    // only its last stop would leave a clause that reads oddly once it is embedded in a longer
    // sentence.
    if (stops > 1 || text.count(ideographicStop) > 1) {
        // "Connecting..." is one sentence; anything else with several stops is several.
        const bool loneEllipsis = stops == 3 && text.contains(QLatin1String("..."));
        // The text has more than one stop and they are not a lone ellipsis, so it is several
        // sentences and goes back untouched.
        if (!loneEllipsis)
            return text;
    }

    // An abbreviation keeps its capitals ("SDK", "I/O", a Chinese text that
    // opens with "IP"): a further capital in the first word marks one.
    const int wordEnd = text.indexOf(QLatin1Char(' '));
    // indexOf gives -1 when the text has no space, and then the whole text counts as the first
    // word. For "Timeout." that means the whole string, stop included, is inspected.
    const QStringView firstWord = QStringView(text).left(wordEnd < 0 ? text.size() : wordEnd);
    // The scan starts at the second character because the first one is the letter that may be
    // lowered. A capital anywhere after it, such as the 'D' of "SDK" or the 'O' of "I/O", marks
    // the word as an abbreviation.
    const bool abbreviation
        = std::any_of(firstWord.begin() + 1, firstWord.end(), [](QChar c) { return IsUpperCaseLetter(c); });
    // The empty check above guarantees that text.at(0) exists. Only that single code unit is
    // lowered, so a message opening with a non-capital character, for instance a Chinese
    // ideograph, keeps its first character as it is.
    if (IsUpperCaseLetter(text.at(0)) && !abbreviation)
        text[0] = text.at(0).toLower();

    // A trailing "..." is left alone so an ellipsis keeps all three dots. Otherwise exactly one
    // final stop, ASCII or ideographic, is removed, so the clause can continue inside a longer
    // sentence.
    if (!text.endsWith(QLatin1String("..."))
        && (text.endsWith(QLatin1Char('.')) || text.endsWith(ideographicStop)))
        text.chop(1);
    return text;
}

// Empty lists and lists with no failures both give an empty string, so a caller can show the
// returned text only when it is non-empty. For example, three results with one failure give
// "Result: 2 succeeded, 1 failed."
QString TxtErrCode::GetBatchResultText(const std::list<CBatchTaskResult>& results) const
{
    qlonglong succeeded = 0;
    qlonglong failed = 0;
    for (const CBatchTaskResult& result : results) {
        // Only SVC_OK counts as a success. Every other code, including one that has no message in
        // the table, counts as a failure.
        if (result.result == SVC_OK)
            ++succeeded;
        else
            ++failed;
    }
    if (failed == 0)
        return QString();
    // The second arg() fills %2 in the string the first one returned. The numbers contain no '%',
    // so nothing is substituted twice.
    return tr("Result: %1 succeeded, %2 failed.").arg(succeeded).arg(failed);
}

#include "moc_txt_err_code.cpp"
