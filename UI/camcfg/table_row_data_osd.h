#pragma once
// One row of the OSD content table: its number cell, the area its content
// goes to and the content (a type the camera offers, or a free text). The
// widgets are made without parents; the table takes them over when the tab
// places them.

#include <QObject>
#include <QPointer>
#include <QString>

class CustomComboBox;
class CustomLineEdit;
class QTableWidgetItem;

class TableRowDataOsd : public QObject {
    Q_OBJECT

public:
    explicit TableRowDataOsd(quint64 rowId);
    ~TableRowDataOsd() override;

    // The empty item (data -1), then "Area1" ... "Area<n>" (data 0 ... n-1).
    void SetAreaCount(quint32 count);
    // One item per listed type 1 to 24, in list order; other numbers are skipped.
    void SetContentTypes(const quint32* types, quint64 count);
    void Clear();

    // The label of a content type ("<Zoom>"), empty for a number without one.
    static QString ContentLabel(int type);

    QTableWidgetItem* m_pNoItem = nullptr;
    CustomComboBox* m_pAreaCombo = nullptr;
    CustomComboBox* m_pContentCombo = nullptr;
    CustomLineEdit* m_pContentEdit = nullptr;
    QString m_strContent; // the content last settled for the row
    quint64 m_nRowId = 0;

signals:
    void signalSelectRow(int nRowId);
    void signalContentChanged();

private slots:
    void onRowPressed();
    void slotContentChanged();
    void onContentEdited();

private:
    // Widgets never placed in a table are this row's to delete.
    QPointer<CustomComboBox> m_areaGuard;
    QPointer<CustomComboBox> m_contentGuard;
};
