#pragma once
// "Window Info": how the wall's decoder decodes one sub-window of a window.
// While a tour runs on the window any of its sub-windows may be chosen.

#include <QMap>
#include <QPointer>

#include "kit/dialog_ex.h"
#include "records_wall.h"

class QComboBox;
class QLabel;
class QPushButton;
class WallScreen;
namespace Ui {
class WallWndInfo;
}

class WallWndInfo : public DialogEx {
    Q_OBJECT

public:
    WallWndInfo(const CVideoWallSceneSubWndInfo& subWnd, const CVideoWallWndDeCodeInfo& info, QWidget* pane);
    ~WallWndInfo() override;

    // The value label by its form name ("labTaskId", "labRes" ...), for the tests.
    QLabel* Value(const QString& name) const { return m_values.value(name); }
    QComboBox* GetSubWndCombo() const;
    QPushButton* GetRefreshButton() const;

    // Text of a stream status code; empty for an unknown one.
    static QString StreamStatusText(int code);

public slots:
    void OnRefresh();
    void OnCurIndexChanged(int index);

private:
    void InitStyle();
    void InitSubWndCombo();
    void ClearInfo();
    void ShowDecodeInfo(const CVideoWallWndDeCodeInfo& info, int subWndIndex);
    void ShowWndIds(const CVideoWallWndDeCodeInfo& info, int subWndIndex);
    void Query(int subWndIndex);
    // What the sub-window plays now, as the window shows it.
    int PlayStatusOf(int subWndIndex) const;

    Ui::WallWndInfo* ui;
    CVideoWallSceneSubWndInfo m_subWnd;
    CVideoWallWndDeCodeInfo m_info;
    QPointer<WallScreen> m_pScreen;
    QMap<QString, QLabel*> m_values;
};
