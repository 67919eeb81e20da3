/*
 * Passes the views' notices to the shared pop-up; a service code is first turned into its failure
 * text.
 */
#include "views/views_popups.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"

namespace viewsui {

void ShowFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void ShowInfo(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

void ShowCode(int code)
{
    ShowFailure(TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace viewsui
