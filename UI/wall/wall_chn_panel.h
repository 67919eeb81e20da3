#pragma once
// The "Video Channel" page of the wall page's resource column: "Play on
// Screen" and "Play on Wall" above the camera tree. The page owner plays
// what is ticked; this page only says which button was pressed.

#include <QWidget>

#include "svc_types.h"

class WallChannelPanel;
namespace Ui {
class WallChnPanel;
}

class WallChnPanel : public QWidget {
    Q_OBJECT

public:
    explicit WallChnPanel(QWidget* parent = nullptr);
    ~WallChnPanel() override;

    WallChannelPanel* GetChannelPanel() const;

signals:
    void WallToSel();
    void WallToAll();
    void open_collect_dialog(CHN_ID id);
    void del_collect_chn(CHN_ID id);
    // An input: true when the user's favourites can be read (stars offered).
    void hide_chn_col_btn(bool show);

private:
    Ui::WallChnPanel* ui;
};
