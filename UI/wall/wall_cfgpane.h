#pragma once
// One screen of a wall in the screen binding grid: the decoding channel bound
// to it, its selected and bound look, a dropped channel bound to it, and the
// close button that unbinds it or undoes a splice. The grid creates, places,
// spans and deletes the cells and refreshes their captions on decoder events.

#include <QList>
#include <QWidget>

#include "svc_types.h"

class WallPaneStatus;
class WallWnd;
namespace Ui {
class WallCfgPane;
}

class WallCfgPane : public QWidget {
    Q_OBJECT

public:
    // How a bind went.
    enum BindResult { BIND_DONE = 0, BIND_NO_FORMAT, BIND_TAKEN, BIND_NO_GRID };

    WallCfgPane(int row, int column, QWidget* parent = nullptr);
    ~WallCfgPane() override;

    // bind: binds the channel (a format needed, a free channel); quiet keeps
    // the refusals to the caller. Unbinding drops the channel when held.
    int BindChannel(bool bind, CHN_ID chnId, bool quiet = false);
    QString GetShowText() const;
    void UpdateStyle();
    void HideCloseBtn();
    // The caption again, the bound flag kept (a decoder event).
    void RefreshCaption();

    int m_nRow = 0;
    int m_nColumn = 0;
    qint64 m_nScreen = 0;
    CHN_ID m_lChnId = -1;
    int m_nFormat = 27;
    int m_nColSpan = 1;
    int m_nRowSpan = 1;
    QList<WallCfgPane*> m_covered;
    bool m_bSelected = false;
    bool m_bBound = false;
    QString m_strCaption;

signals:
    void pane_selected(WallCfgPane* pane, bool multi);
    void bind_status_changed();
    void unsplice_window(WallCfgPane* pane);
    void sig_startpos(int row, int column);
    void sig_endpos(int row, int column);

public slots:
    void OnClose();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    WallWnd* Grid() const;
    void PlaceStatus();

    Ui::WallCfgPane* ui;
    WallPaneStatus* m_pStatus = nullptr;
};
