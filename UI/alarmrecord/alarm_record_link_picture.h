#pragma once
// The "Image" tab of the linked-action area: fetches an alarm's pictures from
// the service, has each stored as a JPEG file in a temporary folder of this
// tab's own, and shows them three at a time.

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

class AlarmRecordLinkPicturePanel;
namespace Ui {
class AlarmRecordLinkPicture;
}

class AlarmRecordLinkPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCells = 3;

    explicit AlarmRecordLinkPicture(QWidget* parent = nullptr);
    ~AlarmRecordLinkPicture() override;

    QString GetTempDir() const { return m_strTempDir; }
    const QStringList& GetPictures() const { return m_lstPicPath; }
    int GetLastIndex() const { return m_iLastIndex; }
    AlarmRecordLinkPicturePanel* GetCell(int i) const { return m_pPanel[i]; }
    QString GetCountText() const;
    QString GetPageText() const;

signals:
    // The key of a finished fetch and whether the alarm has pictures.
    void openPictureResultSignal(qint64 source, qint64 time, qint64 type, bool hasPicture);

public slots:
    void openPictureSlot(qint64 source, qint64 time, qint64 type);
    void ResetCtrl();
    void SetSelWin(int winId);
    void PrevPageBtnClickedSlot();
    void NextPageBtnClickedSlot();

protected:
    bool event(QEvent* event) override;

private:
    void ShowPageNumber();
    // Frames the selected cell, the others plainly; once the area is styled.
    void ApplyCellSheets();

    Ui::AlarmRecordLinkPicture* ui;
    // Every area its own folder in the system's temporary location, removed with it.
    std::unique_ptr<QTemporaryDir> m_tempDir;
    QString m_strTempDir;
    QStringList m_lstPicPath;
    int m_iLastIndex = 0;
    AlarmRecordLinkPicturePanel* m_pPanel[kCells];
    int m_iSelectedCell = -1;
    bool m_bCellsStyled = false;
};
