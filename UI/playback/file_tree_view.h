#pragma once
// The painter, header and view of the recording file tree (FileTreeModel):
// 24 px rows filled by state with a record sign, a playing sign on the
// remembered recording, and a download tip over the download cell.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTreeView>

class FileTreeItem;

class FileTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit FileTreeDelegate(QAbstractItemView* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The fold sign and the text of a group row; the row painter does not use it.
    void DrawBranch(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    static constexpr int kRowHeight = 24;

private:
    QAbstractItemView* m_pView;
};

class FileTreeViewHeader : public QHeaderView {
    Q_OBJECT

public:
    explicit FileTreeViewHeader(QWidget* parent = nullptr);

    static QString SectionTitle(int logicalIndex);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

class FileTreeViewEx : public QTreeView {
    Q_OBJECT

public:
    explicit FileTreeViewEx(QWidget* parent = nullptr);

    // The current row's node; null without a current row.
    FileTreeItem* GetCurrentItem() const;

public slots:
    void on_collapsed(const QModelIndex& index);
    void on_expanded(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
