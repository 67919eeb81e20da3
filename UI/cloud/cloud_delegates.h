#pragma once
// Row painters of the cloud tables: the upper tables paint the four row
// buttons into their operation column; the management tables a plain row
// with a separator line.

#include <QStyledItemDelegate>

#include "device/decode_delegate.h"

class DecodeCloudDelegate : public DecodeDelegate {
    Q_OBJECT
public:
    explicit DecodeCloudDelegate(DecodeManagerViewEx* view, QObject* parent = nullptr);
};

class DecodeCloudShareDelegate : public DecodeDelegate {
    Q_OBJECT
public:
    explicit DecodeCloudShareDelegate(DecodeManagerViewEx* view, QObject* parent = nullptr);
};

class CloudManageDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CloudManageDelegate(QObject* parent = nullptr);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class CloudShareManageDelegate : public CloudManageDelegate {
    Q_OBJECT
public:
    using CloudManageDelegate::CloudManageDelegate;
};
