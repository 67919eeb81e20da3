#pragma once
// The record type selector of the playback page: a drop-down whose pop-up
// is a small tree of four main types, two of them with sub-types. Each
// entry carries its playback type under Qt::UserRole.

#include <QComboBox>

class QTreeWidget;

class RcdTypeComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit RcdTypeComboBox(QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_pTree; }

private:
    QTreeWidget* m_pTree;
};
