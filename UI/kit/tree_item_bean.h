#pragma once
// The payload record of every tree node and the node kinds of the trees.

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "common/pinyin_manager.h"
#include "svc_codes.h"

// Every value is a single bit; callers combine them into masks. Channel
// nodes follow the channel kind (tagChannelType).
enum TREE_NODE_TYPE_E {
    TREE_NODE_ORG = 0x1,
    TREE_NODE_FOLDER = 0x2,
    TREE_NODE_DEVICE = 0x4,
    TREE_NODE_VIDEO = 0x8, // kind 0
    TREE_NODE_DECODE = 0x10, // kind 1
    TREE_NODE_ALARM_IN = 0x20, // kinds 2 and 9 (rings)
    TREE_NODE_ALARM_OUT = 0x40, // kind 3
    TREE_NODE_ALARM_POINT = 0x100, // kind 6
    TREE_NODE_DOOR = 0x200, // kind 7
    TREE_NODE_AUDIO = 0x400, // kind 4 without the camera-audio flag
    TREE_NODE_CAM_AUDIO = 0x800, // kind 4 with the camera-audio flag
    TREE_NODE_ALARM_GROUP = 0x1000,
    TREE_NODE_ALARM_TYPE = 0x2000,
    TREE_NODE_SEQUENCE = 0x4000,
    TREE_NODE_WALL_TASK = 0x20000,
    TREE_NODE_SIGNAL_PORT = 0x80000, // kind 8, a decoder's input port (signal source trees)
    TREE_NODE_GROUP = 0x100000,
    TREE_NODE_ANY = 0x10000000
};
Q_DECLARE_METATYPE(TREE_NODE_TYPE_E)

class CTreeItemBean {
public:
    CTreeItemBean() = default;
    CTreeItemBean(const CTreeItemBean&) = default;
    CTreeItemBean& operator=(const CTreeItemBean&) = default;
    virtual ~CTreeItemBean() = default;

    // The id as the trees use it: a value that is no number counts as 0.
    qint64 Id64() const { return id.toLongLong(); }

    // The service's online codes (tagDeviceStatus); every other code is offline.
    static bool IsOnlineStatus(int code) { return ::IsOnlineStatus(code); }
    bool IsOnline() const { return IsOnlineStatus(status); }

    QVariant id = QVariant(0);
    QString name = QStringLiteral("");
    QList<PinyinItem> pinyin;
    int status = 0;
    int number = 0;
    QStringList extraTexts;
    int nodeType = TREE_NODE_ANY;
};
