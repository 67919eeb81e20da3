/*
 * Thin wrappers that send information and failure messages to the shared pop-up; FailCode first
 * turns a service code into its error text.
 */
#include "device/device_popups.h"

#include "common/txt_err_code.h"
#include "kit/pop_info.h"

namespace DevicePopups {

void Inform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

void Fail(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void FailCode(int code)
{
    Fail(TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace DevicePopups
