#include "face/face_popups.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"

namespace facepop {

void Failure(int code)
{
    Show(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
}

void Show(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

} // namespace facepop
