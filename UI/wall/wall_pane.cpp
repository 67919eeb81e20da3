#include "wall/wall_pane.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"

WallPane::WallPane(QWidget* parent)
    : QWidget(parent)
{
}

void WallPane::PlayTransFromWnd(N_HWND hWnd)
{
    // The library's wall play comes with the wall canvas; until then the
    // request is refused openly.
    ORVANE_LOG(3, "Wall play of window %llx is not available", hWnd);
    PopInfo::GetInstance()->ShowMsg(
        PopMsg(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(SVC_ERR_NOT_SUPPORTED)));
}
