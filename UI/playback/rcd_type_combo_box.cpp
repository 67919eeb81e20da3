/*
 * A combo box whose pop-up is a header-less, fully expanded QTreeWidget sharing the combo box's
 * model. Each entry stores its playback type under Qt::UserRole, and the first entry is current at
 * start.
 */
#include "playback/rcd_type_combo_box.h"

#include <QHeaderView>
#include <QTreeWidget>

RcdTypeComboBox::RcdTypeComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_pTree(new QTreeWidget(this))
{
    m_pTree->setRootIsDecorated(false);
    m_pTree->header()->hide();
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree's own model becomes the combo box's, so the items added to the tree below are the
    // combo box's entries.
    setModel(m_pTree->model());
    setView(m_pTree);

    auto top = [this](const QString& text, int value) {
        auto* item = new QTreeWidgetItem(m_pTree, QStringList(text));
        item->setData(0, Qt::UserRole, value);
        return item;
    };
    // Sub-type values are their main type's value plus 1, 2 and so on, e.g. Face Detection is 3000
    // + 2 = 3002.
    auto child = [](QTreeWidgetItem* parentItem, const QString& text, int value) {
        auto* item = new QTreeWidgetItem(parentItem, QStringList(text));
        item->setData(0, Qt::UserRole, value);
    };
    top(tr("Normal Recording Playback"), 0);
    top(tr("Smart Recording Playback"), 300);
    QTreeWidgetItem* event = top(tr("Event Recording Playback"), 1000);
    child(event, tr("Motion Detection"), 1001);
    child(event, tr("Alarm Input"), 1002);
    child(event, tr("Video Loss"), 1003);
    QTreeWidgetItem* vca = top(tr("VCA Recording Playback"), 3000);
    child(vca, tr("Audio Detection"), 3001);
    child(vca, tr("Face Detection"), 3002);
    child(vca, tr("Cross Line Detection"), 3003);
    child(vca, tr("Intrusion Detection"), 3004);
    child(vca, tr("Defocus Detection"), 3005);
    child(vca, tr("Scene Change"), 3006);
    child(vca, tr("Auto Tracking"), 3007);
    m_pTree->expandAll();
    setCurrentIndex(0);
}

#include "moc_rcd_type_combo_box.cpp"
