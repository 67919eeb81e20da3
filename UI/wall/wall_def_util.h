#pragma once
// Messages of the wall definition dialogs: failures and refusals as failure
// pop-ups, completed commands as information pop-ups.

#include <QString>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"

namespace walldef {

inline void PopFailure(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

inline void PopNotice(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

inline void PopError(int code)
{
    PopFailure(TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace walldef
