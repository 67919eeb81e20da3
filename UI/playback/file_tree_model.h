#pragma once
// A checkable tree of recording files: group rows show a name, recording rows
// their start, span and kind. A row's check reaches every visible descendant
// and its ancestors follow their visible children. The row equal to the
// remembered recording reports itself playing.

#include <QAbstractItemModel>
#include <QList>
#include <QPointer>
#include <QString>

#include "records_playback.h"

class FileTreeDelegate;
class QTreeView;

class CFileItemBean {
public:
    virtual ~CFileItemBean() = default;

    int groupFlag = 0; // non-zero: a group row that shows only its name
    int downloadFlag = 0; // non-zero: column 3 offers the download tip
    QString name;
    CRecordBean record;
};

class FileTreeItem {
public:
    explicit FileTreeItem(FileTreeItem* parent = nullptr);
    ~FileTreeItem();
    FileTreeItem(const FileTreeItem&) = delete;
    FileTreeItem& operator=(const FileTreeItem&) = delete;

    void AppendChild(FileTreeItem* child);
    void PrependChild(FileTreeItem* child);
    // Only one of this node's own children: it is destroyed.
    void RemoveChild(FileTreeItem* child);
    FileTreeItem* Child(int row) const;
    int ChildCount() const { return m_children.size(); }
    QVariant Data(int column) const;
    FileTreeItem* Parent() const { return m_pParent; }
    // 0 without a parent; -1 when the parent does not hold it.
    int Row() const;
    bool HasChildren() const { return !m_children.isEmpty(); }
    void SetExpanded(bool expanded) { m_bExpanded = expanded; }
    void SetHoverButton(int button) { m_nHoverButton = button; }

    // "hh:mm:ss" of a span in seconds; 100 hours and more give three hour digits.
    static QString SpanText(long long seconds);

    CFileItemBean bean;
    bool m_bExpanded = false;
    bool m_bChecked = false;
    int m_nHoverButton = -1; // 0 over the download cell

private:
    FileTreeItem* m_pParent;
    QList<FileTreeItem*> m_children;
};

class FileTreeModel : public QAbstractItemModel {
    Q_OBJECT

public:
    enum { kColumns = 5, kDownloadColumn = 3 };

    explicit FileTreeModel(QTreeView* view, QObject* parent = nullptr);
    ~FileTreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Adds a copy of the template's payload under parent (the root when null);
    // the caller announces the rows (insertRows).
    FileTreeItem* AddItem(const FileTreeItem& templ, FileTreeItem* parent);
    template <class List>
    void AddEmptyChildren(const List& list, FileTreeItem* parent)
    {
        for (int i = 0; i < list.size(); ++i)
            Node(parent)->AppendChild(new FileTreeItem(Node(parent)));
    }
    void Clear();
    // Every descendant of node (the root when null), each before its children.
    void GetAllItems(FileTreeItem* node, QList<FileTreeItem*>& items) const;
    bool IsTopLevel(const FileTreeItem* node) const { return node && node->Parent() == m_pRoot; }
    // Top-level rows without children are hidden in the view.
    void HideEmptyTopLevel();
    void SetCurrentRecord(const CRecordBean& record) { m_curRecord = record; }

    bool AllChildrenChecked(const QModelIndex& index) const;
    void SetCheckState(const QModelIndex& index, const QVariant& value, int role, bool signal);
    void UpdateParentCheck(const QModelIndex& index);

    static FileTreeItem* ItemFromIndex(const QModelIndex& index)
    {
        return static_cast<FileTreeItem*>(index.internalPointer());
    }
    FileTreeItem* Root() const { return m_pRoot; }

signals:
    void check_changed();

private:
    FileTreeItem* Node(FileTreeItem* node) const { return node ? node : m_pRoot; }
    bool IsHidden(int row, const QModelIndex& parent) const;

    QPointer<QTreeView> m_pView;
    FileTreeItem* m_pRoot;
    FileTreeDelegate* m_pDelegate;
    CRecordBean m_curRecord;
};
