#pragma once
// Picture tile of the face pages: pictures in a row, lines of text under them,
// an optional check box in the top-left corner and a border that marks the
// current tile. The picture table decides which tile is current.

#include <QList>
#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace Ui {
class FaceShowPictrueWdt;
}

class FaceShowPictrueWdt : public QWidget {
    Q_OBJECT
public:
    FaceShowPictrueWdt(qint64 itemId, bool checkable, QWidget* parent = nullptr);
    ~FaceShowPictrueWdt() override;

    qint64 GetItemId() const { return m_itemId; }
    // A tile reused for another record takes its id before its new content.
    void SetItemId(qint64 itemId) { m_itemId = itemId; }
    // Null when the tile was built without a check box.
    QCheckBox* GetCheckBox() const { return m_checkBox; }

    void SetContent(const QList<QPixmap>& pictures, const QStringList& texts);
    void SetSelected(bool selected);
    // Call before SetContent: pictures already shown keep their size.
    void SetPictureSize(int width, int height);
    // The pictures of a tile filled before, its labels kept; missing ones are
    // added and extra ones removed.
    void ReplacePictures(const QList<QPixmap>& pictures);
    // The lines of text of a tile filled before, as SetContent shows them
    // (empty ones left out); missing labels are added and extra ones removed.
    void ReplaceTexts(const QStringList& texts);
    // A row added before takes the new value.
    void AddAlarmSourceRow(const QString& source);
    void AddTimeRow(const QString& time);

signals:
    void checkStateChanged();

private:
    void AddRow(int row, const QString& title, const QString& value);
    QLabel* AddPictureLabel(const QPixmap& picture);
    void AddTextLabel(const QString& text);
    void ShowAdded(QWidget* label);

    Ui::FaceShowPictrueWdt* ui;
    qint64 m_itemId;
    QCheckBox* m_checkBox = nullptr;
    QGridLayout* m_rowGrid = nullptr;
    bool m_rowGridPlaced = false;
    QList<QLabel*> m_pictureLabels;
    QList<QLabel*> m_textLabels;
    // The value label of each row added, by row.
    QList<QLabel*> m_rowValues;
    int m_pictureWidth = 180;
    int m_pictureHeight = 186;
};
