/*
 * Builds the widgets and notifications shared by the group and keyboard pages. Both kinds of
 * notification go to the PopInfo singleton, and a service code is first turned into text by
 * TxtErrCode.
 */
#include "group/group_widgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>

#include "common/txt_err_code.h"
#include "kit/custom_icon_btn.h"
#include "kit/pop_info.h"

namespace GroupWidgets {

CustomIconBtn* IconButton(QWidget* parent, const char* objectName, const QString& text, const QString& normal,
    const QString& hover)
{
    auto* button = new CustomIconBtn(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setText(text);
    button->setFixedHeight(30);
    button->setIconSize(QSize(24, 24));
    // The third icon path is passed empty on every call.
    button->SetIcons(normal, hover, QString());
    return button;
}

QHBoxLayout* OkCancelRow(QWidget* dialog, QPushButton** ok, QPushButton** cancel)
{
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    *ok = new QPushButton(QCoreApplication::translate("GroupWidgets", "OK"), dialog);
    (*ok)->setObjectName(QStringLiteral("btnOK"));
    *cancel = new QPushButton(QCoreApplication::translate("GroupWidgets", "Cancel"), dialog);
    (*cancel)->setObjectName(QStringLiteral("btnCancel"));
    row->addWidget(*ok);
    row->addWidget(*cancel);
    return row;
}

void SetColumnWidths(QTableView* view, const QList<int>& widths)
{
    QHeaderView* header = view->horizontalHeader();
    // Stops at the shorter of the width list and the header's column count, so extra widths are
    // ignored.
    for (int c = 0; c < widths.size() && c < header->count(); ++c) {
        // A positive width is raised to the header's size hint: 20 with a hint of 40 gives 40. A
        // width of zero or less keeps the current width, widened to the hint, except on the last
        // column, which is left alone.
        if (widths.at(c) > 0)
            view->setColumnWidth(c, qMax(widths.at(c), header->sectionSizeHint(c)));
        else if (c + 1 < header->count())
            view->setColumnWidth(c, qMax(view->columnWidth(c), header->sectionSizeHint(c)));
    }
}

void Fail(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

void Inform(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_INFO, text));
}

void FailCode(int code)
{
    Fail(TxtErrCode::GetInstance()->GetErrText(code));
}

} // namespace GroupWidgets
