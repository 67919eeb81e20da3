#pragma once
// The picture list of the playback page's right panel: the pictures a local
// picture search found, under their channels. Choosing one asks the picture
// viewer to show it; when the viewer steps, the list makes that row current.

#include <QModelIndex>
#include <QWidget>

#include "video/playback_types.h"

class TreeModel;
class TreeViewEx;

namespace Ui {
class PlaybackPictureView;
}

class PlaybackPictureView : public QWidget {
    Q_OBJECT

public:
    explicit PlaybackPictureView(QWidget* parent = nullptr);
    ~PlaybackPictureView() override;

    void SetPictureMap(CHN_SNAP_MAP& pictures);
    void ClearPictures();

    TreeViewEx* View() const;
    TreeModel* Model() const { return m_pModel; }
    int PictureCount() const;
    // The channel and position of the current picture row; false when none.
    bool SelectedPicture(CHN_ID& chn, int& index) const;

signals:
    void picture_preview(CHN_ID chn, int index);

public slots:
    void PictureChanged(CHN_ID chn, int index);

private:
    void on_pushTreeItemButton(long buttonId, QModelIndex& index);
    void OnTreeDoubleClicked(QModelIndex index);
    void ChoosePicture(const QModelIndex& index);
    void RefreshTree();

    Ui::PlaybackPictureView* ui;
    TreeModel* m_pModel = nullptr;
    CHN_SNAP_MAP m_pictureMap;
};
