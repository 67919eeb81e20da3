/*
 * Holds the widgets of one OSD table row: a number cell, an area combo, and an editable content
 * combo whose line edit takes free text. A press on any of them emits signalSelectRow with the row
 * id. A content choice or a finished edit updates m_strContent, the row's last known content, and
 * emits signalContentChanged, which the dialog answers by writing all rows back. The owner fills
 * the combos with SetAreaCount and SetContentTypes before placing them in the table.
 */
#include "camcfg/table_row_data_osd.h"

#include <QListView>
#include <QTableWidgetItem>

#include "camcfg/custom_combo_box.h"
#include "camcfg/custom_line_edit.h"
#include "records_osd.h"

namespace {

// Indexed by content type. Entry 0 stays null because types start at 1, and the static_assert
// keeps exactly one label per type up to OSD_CONTENT_LAST.
const char* const kContentLabels[] = {
    nullptr,
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Custom>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date & Time>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Controller>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<PTZ Coordinates>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Patrol>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Zoom>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Preset>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Alarm>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Encode>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Serial Port>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Direction>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Name>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Debug>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<People Counting>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Network Port>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Time>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Date>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Smart Content>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Battery>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Scroll OSD>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Picture Overlay>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Vehicle Flow>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Non-Vehicle Flow>"),
    QT_TRANSLATE_NOOP("TableRowDataOsd", "<Pedestrian Flow>"),
};
static_assert(sizeof(kContentLabels) / sizeof(kContentLabels[0]) == OSD_CONTENT_LAST + 1, "one label per type");

} // namespace

TableRowDataOsd::TableRowDataOsd(quint64 rowId)
    : m_nRowId(rowId)
{
    m_pNoItem = new QTableWidgetItem;
    m_pContentCombo = new CustomComboBox;
    m_pContentCombo->setView(new QListView);
    m_pContentEdit = new CustomLineEdit;
    m_pAreaCombo = new CustomComboBox;
    m_pAreaCombo->setView(new QListView);
    // NoInsert keeps typed text out of the item list, so free text lives only in the line edit.
    m_pContentCombo->setEditable(true);
    m_pContentCombo->setInsertPolicy(QComboBox::NoInsert);
    m_pContentCombo->setLineEdit(m_pContentEdit);
    // The destructor reads these guards to decide whether the combos are still the row's own to
    // delete.
    m_areaGuard = m_pAreaCombo;
    m_contentGuard = m_pContentCombo;

    connect(m_pAreaCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &CustomLineEdit::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentEdit, &QLineEdit::editingFinished, this, &TableRowDataOsd::onContentEdited);
    connect(m_pContentCombo, &CustomComboBox::pressed, this, &TableRowDataOsd::onRowPressed);
    connect(m_pContentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &TableRowDataOsd::slotContentChanged);
}

TableRowDataOsd::~TableRowDataOsd()
{
    // A placed row's widgets and number cell belong to the table.
    if (m_areaGuard && !m_areaGuard->parent() && m_contentGuard && !m_contentGuard->parent()) {
        delete m_pAreaCombo;
        delete m_pContentCombo; // with its line edit
        delete m_pNoItem;
    }
}

QString TableRowDataOsd::ContentLabel(int type)
{
    // Type 0 and any type past OSD_CONTENT_LAST give an empty string, so the null entry is never
    // translated.
    return type > 0 && type <= OSD_CONTENT_LAST ? tr(kContentLabels[type]) : QString();
}

void TableRowDataOsd::SetAreaCount(quint32 count)
{
    m_pAreaCombo->clear();
    // The first item is blank with data -1, meaning no area. Area items carry uint data 0 to
    // count-1, which callers match with findData.
    m_pAreaCombo->addItem(QString(), -1);
    for (quint32 i = 0; i < count; ++i)
        m_pAreaCombo->addItem(tr("Area%1").arg(i + 1), static_cast<uint>(i));
}

void TableRowDataOsd::SetContentTypes(const quint32* types, quint64 count)
{
    // The index handler is unplugged while refilling, so clearing and adding items emits no
    // content change. Out-of-range types and a null list add nothing.
    disconnect(m_pContentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &TableRowDataOsd::slotContentChanged);
    m_pContentCombo->clear();
    for (quint64 i = 0; types && i < count; ++i) {
        const int type = static_cast<int>(types[i]);
        if (type >= 1 && type <= OSD_CONTENT_LAST)
            m_pContentCombo->addItem(ContentLabel(type), type);
    }
    connect(m_pContentCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &TableRowDataOsd::slotContentChanged);
}

void TableRowDataOsd::Clear()
{
    m_pAreaCombo->clear();
    m_pContentCombo->clear();
    m_pContentCombo->setCurrentIndex(-1);
}

void TableRowDataOsd::onRowPressed()
{
    emit signalSelectRow(static_cast<int>(m_nRowId));
}

void TableRowDataOsd::slotContentChanged()
{
    const int index = m_pContentCombo->currentIndex();
    if (index < 0)
        return;
    // Choosing the custom item reports nothing. The combo is cleared and, when the last content
    // was free text rather than an offered label, that text comes back into the edit; its
    // editingFinished later reports the result through onContentEdited.
    if (index == m_pContentCombo->findData(OSD_CONTENT_CUSTOM, Qt::UserRole)) {
        // A free text: the row's last one comes back for editing; nothing changed yet.
        m_pContentCombo->setCurrentIndex(-1);
        if (m_pContentCombo->findData(m_strContent, Qt::DisplayRole) < 0)
            m_pContentCombo->setCurrentText(m_strContent);
        return;
    }
    // Any other choice becomes the row's content and is reported.
    m_strContent = m_pContentCombo->currentText();
    emit signalContentChanged();
}

void TableRowDataOsd::onContentEdited()
{
    const QString text = m_pContentCombo->currentText();
    // An unchanged text, including one restored after choosing custom, sends nothing.
    if (text == m_strContent)
        return;
    m_strContent = text;
    const bool customFirst = m_pContentCombo->findData(OSD_CONTENT_CUSTOM, Qt::UserRole) == 0;
    // Unless the text matches an offered label while the custom item is first in the list, the
    // index is cleared and the text kept as free text. The dialog looks the text up by label
    // either way.
    if (m_pContentCombo->findData(text, Qt::DisplayRole) < 0 || !customFirst) {
        m_pContentCombo->setCurrentIndex(-1);
        m_pContentCombo->setCurrentText(text);
    }
    emit signalContentChanged();
}

#include "moc_table_row_data_osd.cpp"
