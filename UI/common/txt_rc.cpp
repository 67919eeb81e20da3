/*
 * Builds the clauses of the operation-log query and a few shared display strings. The anonymous
 * helpers quote values, escape LIKE keywords, convert times and join clauses. Each public Append
 * method formats one clause and passes it to Append(), so callers chain calls on one string to
 * build a whole condition. The other methods map a code to a translated name or a resource path,
 * or set a control's enabled state and tool tip.
 */
#include "common/txt_rc.h"

#include <QCoreApplication>
#include <QLocale>
#include <QWidget>

#include "common_util.h"
#include "records_device.h"
#include "svc_codes.h"

namespace {

// Takes its argument by value because replace() works in place; doubling turns it's into it''s,
// which SQL reads back as one quote.
QString Quoted(QString value)
{
    return value.replace(QLatin1Char('\''), QLatin1String("''"));
}

// Escapes first and quotes last: Quoted() leaves the added backslashes alone, and a quote is only
// ever doubled, never preceded by a backslash. E.g. 50%_x gives 50\%\_x.
QString LikePattern(const QString& keyword)
{
    QString escaped;
    escaped.reserve(keyword.size() + 8);
    for (const QChar c : keyword) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return Quoted(escaped);
}

QString SysTime(const QDateTime& time)
{
    // Digits as the library expects them, whatever the operator's locale.
    const QByteArray local = QLocale::c().toString(time, QStringLiteral("yyyy-MM-dd hh:mm:ss")).toUtf8();
    // The byte array is held in `local` so the pointer from constData() stays valid for the whole
    // call.
    return QString::fromStdString(CCommonUtil::AscLocalTime2SysTime(local.constData()));
}

void Append(QString& condition, const QString& clause)
{
    // The first clause gets no prefix, so a condition never starts with AND.
    if (!condition.isEmpty())
        condition += QLatin1String("AND ");
    condition += clause;
}

struct IconPair {
    const char* online;
    const char* offline;
};

QString Pick(const IconPair& icons, bool online)
{
    // The online path when `online` is true, otherwise the offline one; both are Qt resource paths
    // in Latin-1.
    return QString::fromLatin1(online ? icons.online : icons.offline);
}

} // namespace

// Every clause is built with one multi-argument arg() so that a "%1" inside a
// value is never substituted again.

void TxtRc::AppendIntEqual(const QString& column, int value, QString& condition)
{
    Append(condition, QStringLiteral("%1= %2 ").arg(column, QString::number(value)));
}

void TxtRc::AppendIntCompare(bool equal, const QString& column, int value, QString& condition)
{
    const QString format = equal ? QStringLiteral("%1= %2 ") : QStringLiteral("%1!= %2 ");
    Append(condition, format.arg(column, QString::number(value)));
}

void TxtRc::AppendLike(const QString& column, const QString& keyword, QString& condition)
{
    // In '%%2%' the outer two % signs stay literal, since a % not followed by a digit is no
    // placeholder; only %2 is replaced.
    Append(condition, QStringLiteral("%1 LIKE '%%2%' ESCAPE '\\'").arg(column, LikePattern(keyword)));
}

QString TxtRc::LikeText(const QString& keyword)
{
    return LikePattern(keyword);
}

void TxtRc::AppendStrCompare(bool equal, const QString& column, const QString& value, QString& condition)
{
    const QString format = equal ? QStringLiteral("%1 = '%2' ") : QStringLiteral("%1 != '%2' ");
    Append(condition, format.arg(column, Quoted(value)));
}

void TxtRc::AppendTimeBetween(
    const QString& column, const QDateTime& from, const QDateTime& to, QString& condition)
{
    // Both bounds are converted and quoted the same way; as with any BETWEEN, a `from` later than
    // `to` matches no row.
    Append(condition,
        QStringLiteral("%1 BETWEEN '%2' AND '%3' ").arg(column, Quoted(SysTime(from)), Quoted(SysTime(to))));
}

QString TxtRc::GetRecordTypeName(int type)
{
    // tr() here uses the "TxtRc" context, unlike the general context used by GetRecordSrcName.
    switch (type) {
    case 0:
        return tr("Normal");
    case 1:
        return tr("Event");
    case 10:
        return tr("VCA");
    case 18:
        return tr("All");
    default:
        return QString();
    }
}

QString TxtRc::GetRecordSrcName(int src)
{
    // These names are shared with other pages through the general context.
    switch (src) {
    case 1:
        return QCoreApplication::translate("QObject", "Center");
    case 2:
        return QCoreApplication::translate("QObject", "Device");
    case 4:
        return QCoreApplication::translate("QObject", "Backup");
    default:
        return QString();
    }
}

QString TxtRc::GetChnIconPath(const CChannelBean& chn, bool cloud)
{
    static const IconPair kVideo
        = { ":/pic/tree_node/chn_video.png", ":/pic/tree_node/chn_video_offline.png" };
    static const IconPair kVideoPtz
        = { ":/pic/tree_node/chn_video_ptz.png", ":/pic/tree_node/chn_video_ptz_offline.png" };
    static const IconPair kVideoCloud
        = { ":/pic/tree_node/chn_video_cloud.png", ":/pic/tree_node/chn_video_cloud_offline.png" };
    static const IconPair kVideoCloudPtz
        = { ":/pic/tree_node/chn_video_cloudptz.png", ":/pic/tree_node/chn_video_cloudptz_offline.png" };
    static const IconPair kDecode = { ":/pic/tree_node/chn_dc.png", ":/pic/tree_node/chn_dc_offline.png" };
    static const IconPair kSwitch
        = { ":/pic/tree_node/chn_switch.png", ":/pic/tree_node/chn_switch_offline.png" };
    static const IconPair kAudioCam
        = { ":/pic/tree_node/chn_audio_cam.png", ":/pic/tree_node/chn_audio_cam_offline.png" };
    static const IconPair kAudioNvr
        = { ":/pic/tree_node/chn_audio_nvr.png", ":/pic/tree_node/chn_audio_nvr_offline.png" };
    static const IconPair kPoint
        = { ":/pic/tree_node/chn_da_point.png", ":/pic/tree_node/chn_da_point_offline.png" };
    static const IconPair kDoor
        = { ":/pic/tree_node/chn_da_door.png", ":/pic/tree_node/chn_da_door_offline.png" };
    static const IconPair kRing = { ":/pic/tree_node/chn_ring.png", ":/pic/tree_node/chn_ring_offline.png" };

    // Computed once; it then picks within whichever pair the channel type selects.
    const bool online = IsOnlineStatus(chn.status);
    switch (chn.type) {
    case CHANNEL_TYPE_VIDEO:
        // The cloud flag matters only for video channels; with it set, ptz still chooses between
        // the two cloud icons.
        if (cloud)
            return Pick(chn.ptz ? kVideoCloudPtz : kVideoCloud, online);
        return Pick(chn.ptz ? kVideoPtz : kVideo, online);
    case CHANNEL_TYPE_DECODE:
        return Pick(kDecode, online);
    case CHANNEL_TYPE_ALARM_IN:
    case CHANNEL_TYPE_ALARM_OUT:
        return Pick(kSwitch, online);
    case CHANNEL_TYPE_AUDIO:
        // A true audioSource picks the camera audio icon, false the NVR audio icon.
        return Pick(chn.audioSource ? kAudioCam : kAudioNvr, online);
    case CHANNEL_TYPE_ALARM_POINT:
        return Pick(kPoint, online);
    case CHANNEL_TYPE_DOOR:
        return Pick(kDoor, online);
    case CHANNEL_TYPE_RING:
        return Pick(kRing, online);
    default:
        // Wall-controller encoding channels (5) and input ports (8) have no
        // node in these trees and so no icon.
        return QString();
    }
}

void TxtRc::SetWidgetRight(QWidget* widget, bool allowed)
{
    // A null widget is ignored, so callers can pass a control that may not exist.
    if (!widget)
        return;
    widget->setEnabled(allowed);
    // The tool tip is cleared when allowed, so a "No Rights" set by an earlier call does not
    // linger.
    widget->setToolTip(allowed ? QString() : tr("No Rights"));
}

#include "moc_txt_rc.cpp"
