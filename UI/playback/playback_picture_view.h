#pragma once
// The picture list of the playback page: per channel the pictures a local
// picture search found, by capture time. Selecting one shows it in the
// picture viewer; the viewer's own steps select it here.

#include <QTreeWidget>

#include "video/playback_types.h"

class PlaybackPictureView : public QTreeWidget {
    Q_OBJECT

public:
    explicit PlaybackPictureView(QWidget* parent = nullptr);

    void SetPictureMap(const CHN_SNAP_MAP& pictures);
    void ClearPictures();
    // The selected picture: its channel and index, false when none.
    bool SelectedPicture(CHN_ID& chn, int& index) const;
    int PictureCount() const;

signals:
    void picture_preview(CHN_ID chn, int index);

public slots:
    void PictureChanged(CHN_ID chn, int index);

private slots:
    void OnCurrentChanged(QTreeWidgetItem* current);

private:
    QTreeWidgetItem* ItemOf(CHN_ID chn, int index) const;
    bool m_bQuiet = false;
};
