#include "emap/map_form.h"

#include "kit/pop_info.h"

MapForm::MapForm(QWidget* parent)
    : PlaceholderPage(tr("E-map"), parent)
{
    setObjectName(QStringLiteral("MapForm"));
}

bool MapForm::LocateChnOnMap(qint64 /*channel*/)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("The channel is not added on any map.")));
    return false;
}
