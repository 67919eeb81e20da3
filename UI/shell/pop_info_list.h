#pragma once
// The message history: every notification the pop-up has shown or flushed,
// newest first, under "Type", "Time" and "Msg". It keeps the newest
// kMaxMessages and is emptied at each login, so one operator never sees the
// messages of the one before.

#include <QList>
#include <QWidget>

#include "kit/pop_info.h"

class MsgModel;
class AlarmHistoryViewEx;

namespace Ui {
class PopInfoList;
}

class PopInfoList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxMessages = 500;

    explicit PopInfoList(QWidget* parent = nullptr);
    ~PopInfoList() override;

    // Forgets every message; the main window calls it after each login.
    void Clear();

    const QList<PopMsg>& GetMessages() const { return listMsg; }
    AlarmHistoryViewEx* GetView() const;
    MsgModel* GetModel() const { return m_pModel; }

public slots:
    void OnShowMsg(PopMsg& msg);

private:
    Ui::PopInfoList* ui;
    QList<PopMsg> listMsg;
    MsgModel* m_pModel;
};
