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

namespace Ui {
class FaceShowPictrueWdt;
}

class FaceShowPictrueWdt : public QWidget {
    Q_OBJECT
public:
    FaceShowPictrueWdt(qint64 itemId, bool checkable, QWidget* parent = nullptr);
    ~FaceShowPictrueWdt() override;

    qint64 GetItemId() const { return m_itemId; }
    // Null when the tile was built without a check box.
    QCheckBox* GetCheckBox() const { return m_checkBox; }

    void SetContent(const QList<QPixmap>& pictures, const QStringList& texts);
    void SetSelected(bool selected);
    // Call before SetContent: pictures already shown keep their size.
    void SetPictureSize(int width, int height);
    void AddAlarmSourceRow(const QString& source);
    void AddTimeRow(const QString& time);

signals:
    void checkStateChanged();

private:
    void AddRow(int row, const QString& title, const QString& value);

    Ui::FaceShowPictrueWdt* ui;
    qint64 m_itemId;
    QCheckBox* m_checkBox = nullptr;
    QGridLayout* m_rowGrid = nullptr;
    bool m_rowGridPlaced = false;
    int m_pictureWidth = 180;
    int m_pictureHeight = 186;
};
