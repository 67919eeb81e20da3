/*
 * Dialog for typing a window's position and size within the wall's minimum and maximum sizes.
 * Edits are range-limited, and each text change reports the area through sig_AreaChanged. OK
 * accepts only a complete area whose right and bottom edges fit the maximums.
 */
#include "wall/wall_screen_info.h"

#include "kit/pop_info.h"
#include "ui_wall_screen_info.h"

namespace {

int Value(const int* p)
{
    // A null limit counts as 0.
    return p ? *p : 0;
}

quint64 NonNegative(int v)
{
    // Clamps negatives to 0 before the unsigned cast; e.g. max 1000 and min 1200 gives 0, not a
    // huge value.
    return v > 0 ? static_cast<quint64>(v) : 0;
}

} // namespace

WallScreenInfo::WallScreenInfo(
    const int* minWidth, const int* minHeight, const int* maxWidth, const int* maxHeight, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallScreenInfo)
    , m_nMinWidth(Value(minWidth))
    , m_nMinHeight(Value(minHeight))
    , m_nMaxWidth(Value(maxWidth))
    , m_nMaxHeight(Value(maxHeight))
{
    ui->setupUi(this);
    SetMaxEnabled(false);
    // X may run from 0 to max width minus min width, so a minimum-width window still fits; e.g.
    // 1920 and 100 give X up to 1820.
    ui->edit_X->SetRange(NonNegative(m_nMaxWidth - m_nMinWidth), 0);
    ui->edit_Y->SetRange(NonNegative(m_nMaxHeight - m_nMinHeight), 0);
    ui->edit_Width->SetRange(NonNegative(m_nMaxWidth), NonNegative(m_nMinWidth));
    ui->edit_Height->SetRange(NonNegative(m_nMaxHeight), NonNegative(m_nMinHeight));
    for (CustomEdit* edit : { ui->edit_X, ui->edit_Y, ui->edit_Width, ui->edit_Height })
        connect(edit, &QLineEdit::textChanged, this, &WallScreenInfo::OnTextChanged);
    connect(ui->edit_X, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartXEditFinished);
    connect(ui->edit_Y, &QLineEdit::editingFinished, this, &WallScreenInfo::OnStartYEditFinished);
}

WallScreenInfo::~WallScreenInfo()
{
    delete ui;
}

void WallScreenInfo::SetArea(const QRect& area)
{
    ui->edit_X->setText(QString::number(area.left()));
    ui->edit_Y->setText(QString::number(area.top()));
    // Width is right minus left, not QRect::width(), so GetArea rebuilds the same right edge.
    ui->edit_Width->setText(QString::number(area.right() - area.left()));
    ui->edit_Height->setText(QString::number(area.bottom() - area.top()));
}

void WallScreenInfo::GetArea(QRect& area) const
{
    const int x = ui->edit_X->text().toInt();
    const int y = ui->edit_Y->text().toInt();
    // Example: X 100, width 300 gives right 400.
    area.setCoords(x, y, x + ui->edit_Width->text().toInt(), y + ui->edit_Height->text().toInt());
}

void WallScreenInfo::OnStartXEditFinished()
{
    // Once X is set, width is capped at max width minus X; e.g. max 1920 and X 1000 allow width up
    // to 920.
    ui->edit_Width->SetRange(NonNegative(m_nMaxWidth - ui->edit_X->text().toInt()), NonNegative(m_nMinWidth));
}

void WallScreenInfo::OnStartYEditFinished()
{
    ui->edit_Height->SetRange(NonNegative(m_nMaxHeight - ui->edit_Y->text().toInt()), NonNegative(m_nMinHeight));
}

void WallScreenInfo::OnTextChanged()
{
    QRect area;
    area.setCoords(0, 0, 0, 0);
    // Any empty field reports the all-zero rectangle.
    if (!ui->edit_X->text().isEmpty() && !ui->edit_Y->text().isEmpty() && !ui->edit_Width->text().isEmpty()
        && !ui->edit_Height->text().isEmpty())
        GetArea(area);
    emit sig_AreaChanged(area);
}

void WallScreenInfo::on_btnOk_clicked()
{
    if (ui->edit_X->text().isEmpty() || ui->edit_Y->text().isEmpty() || ui->edit_Width->text().isEmpty()
        || ui->edit_Height->text().isEmpty()) {
        PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Please complete the settings.")));
        return;
    }
    QRect area;
    GetArea(area);
    // Only the right and bottom edges are checked against the maximums here.
    if (area.right() <= m_nMaxWidth && area.bottom() <= m_nMaxHeight) {
        accept();
        return;
    }
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, tr("Width/height exceeds the range.")));
}

void WallScreenInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_screen_info.cpp"
