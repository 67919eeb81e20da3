#pragma once
// The custom view sequence of a live grid: shows the saved custom views one
// after another, re-reading them from the library at every step so that views
// added or removed meanwhile take effect at once.

#include <QList>

#include <map>

#include "records_view.h"
#include "video/view_seq_display_base.h"

class CustomVideoSeqDisplay : public ViewSeqDisplayBase {
    Q_OBJECT

public:
    explicit CustomVideoSeqDisplay(QObject* parent = nullptr);

    // Cycles the custom views (only those named by `ids` when it is not
    // empty), interval in seconds; shows the first at once.
    void Start(const QList<qint64>& ids, int intervalSeconds);
    void Stop() override;
    void Next() override;
    void Prev() override;

    const std::map<int, CViewBean>& GetViews() const { return m_views; }

signals:
    void customseq_play_view(CViewBean view);

private:
    void LoadViews();
    void PlayView();
    void Step(int delta);

    QList<qint64> m_ids;
    std::map<int, CViewBean> m_views;
};
