/*
 * Renders one LED area as a widget on the wall canvas. SetLedInfo writes the LED's colours and
 * transparency into the text label's style sheet, then RefreshFont sizes the font through
 * cal_RealPointSize, whose handler must write the size back. A status bar is created hidden in the
 * constructor. RefreshStatus shows it with Close, Edit and Disable while the pointer hovers, or
 * with only a pixel-coordinate label while coordinates are shown, and runs again on every enter,
 * leave, resize and toggle. Clicks and moves leave as signals carrying m_ledId, so the owner makes
 * the actual changes.
 */
#include "wall/wall_led_pane.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include "ui_wall_led_pane.h"
#include "wall/wall_led_fit.h"
#include "wall/wall_pane_led_status.h"

namespace {

// Codes 0 to 3 give a family name; any other code gives an empty string, which RefreshFont takes
// as keeping the default family.
QString Family(int font)
{
    switch (font) {
    case 0:
        return QStringLiteral("宋体");
    case 1:
        return QStringLiteral("黑体");
    case 2:
        return QStringLiteral("楷体");
    case 3:
        return QStringLiteral("Arial");
    default:
        return QString();
    }
}

} // namespace

WallLedPane::WallLedPane(int* maxX, int* maxY, QWidget* parent)
    : WallPaneBase(maxX, maxY, parent)
    , ui(new Ui::WallLedPane)
{
    ui->setupUi(this);
    setAutoFillBackground(true);
    setMouseTracking(true);
    m_pStatus = new WallPaneLedStatus(this);
    connect(m_pStatus->CloseButton(), &QPushButton::clicked, this, &WallLedPane::OnClose);
    connect(m_pStatus->DisableButton(), &QPushButton::clicked, this, &WallLedPane::OnDisable);
    connect(m_pStatus->EditButton(), &QPushButton::clicked, this, &WallLedPane::OnEdit);
    // The bar stays hidden until RefreshStatus shows it on hover or in coordinate mode.
    m_pStatus->hide();
    // The base class's pane_moved is sent on as led_moved, carrying this pane's id.
    connect(this, &WallPaneBase::pane_moved, this, &WallLedPane::OnLedMoved);
}

WallLedPane::~WallLedPane()
{
    delete ui;
}

QLabel* WallLedPane::TextLabel() const
{
    return ui->label;
}

void WallLedPane::SetLedInfo(CVideoWallLEDBean led)
{
    m_font = CVideoWallFontInfo(led);
    ui->label->setText(LedDisplayText(led.content));
    // The background colour comes from the low 24 bits of backColor read as 0xRRGGBB, so
    // 0x00FF8000 gives rgba(255, 128, 0, a). The alpha comes from AlphaOf: a transparency of 40
    // gives 255 - 40*255/100 = 153.
    ui->label->setStyleSheet(QStringLiteral("QLabel{color: %1;background-color: rgba(%2, %3, %4, %5);}")
                                 .arg(LedHexColor(led.fontColor))
                                 .arg((led.backColor >> 16) & 0xFF)
                                 .arg((led.backColor >> 8) & 0xFF)
                                 .arg(led.backColor & 0xFF)
                                 .arg(AlphaOf(led.transparency)));
    // setStyleSheet above replaced the whole sheet, so RefreshFont appends its size rule to the
    // new sheet.
    RefreshFont();
}

void WallLedPane::RefreshFont()
{
    QFont font;
    const QString family = Family(m_font.font);
    if (!family.isEmpty())
        font.setFamily(family);
    double size = 0.0;
    // If no handler writes size, it stays 0: the pixel size is left unset and the letter spacing
    // becomes 0.
    emit cal_RealPointSize(m_font.DrawnSizeCode(), size);
    if (size > 0)
        font.setPixelSize(static_cast<int>(size));
    // Spacing grows with the drawn size: a fontSpacing of 3 at size 20 adds (3-1)*20*0.5 = 20 px
    // between letters, and a fontSpacing of 1 adds none.
    font.setLetterSpacing(QFont::AbsoluteSpacing, (m_font.fontSpacing - 1) * size * 0.5);
    ui->label->setFont(font);
    // The size rule goes last so that it wins; the one before it is dropped, or
    // every resize of the canvas would lengthen the sheet.
    static const QRegularExpression kSizeRule(QStringLiteral("QLabel\\{font-size: -?\\d+px;\\}$"));
    QString sheet = ui->label->styleSheet();
    // The pattern is anchored to the end, so only a size rule that is the sheet's last rule is
    // removed.
    sheet.remove(kSizeRule);
    ui->label->setStyleSheet(sheet + QStringLiteral("QLabel{font-size: %1px;}").arg(static_cast<int>(size)));
}

void WallLedPane::SetTransparency(const CVideoWallLEDBean& led)
{
    QPalette pal = palette();
    // This is the pane's own background, separate from the label's background. The
    // autoFillBackground set in the constructor makes this brush paint the pane.
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, AlphaOf(led.transparency))));
    setPalette(pal);
}

void WallLedPane::SetTextAlignment(const CVideoWallLEDBean& led)
{
    Qt::Alignment align;
    static const Qt::AlignmentFlag kH[] = { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight };
    static const Qt::AlignmentFlag kV[] = { Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom };
    // The unsigned cast makes negative codes fail the bound as well, so an out-of-range code
    // leaves that direction unset instead of indexing past the table.
    if (static_cast<unsigned>(led.alignH) < 3u)
        align |= kH[led.alignH];
    if (static_cast<unsigned>(led.alignV) < 3u)
        align |= kV[led.alignV];
    ui->label->setAlignment(align);
}

void WallLedPane::SetLedEnabled(bool enabled)
{
    m_bEnabled = enabled;
    // The Disable button is checked while the LED is disabled. OnDisable sends the inverse of this
    // state.
    m_pStatus->DisableButton()->setChecked(!enabled);
    // On enabling, only the flag and the button change. The dimmed palette and sheet stay until
    // SetLedInfo and SetTransparency are applied again.
    if (enabled)
        return;
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(255, 255, 255, 51)));
    setPalette(pal);
    ui->label->setStyleSheet(
        QStringLiteral("QLabel{color:#6a6a6a;background-color: rgba(0, 0, 0, 80); border: 2px Dashed #6a6a6a}"));
}

void WallLedPane::RefreshGeometry()
{
    WallPaneBase::RefreshGeometry();
    // RefreshFont runs after every geometry refresh, which is why it has to strip its previous
    // size rule.
    RefreshFont();
}

void WallLedPane::RefreshStatus()
{
    QLabel* label = m_pStatus->Label();
    // While coordinates are shown, the bar holds only the pixel label, whatever the hover state.
    if (m_bShowCoord) {
        QRect pixels;
        // If no handler answers, pixels stays a null QRect and the label reads
        // (X1:0,Y1:0),(X2:-1,Y2:-1).
        emit convert_pos_2_pixel(GetPosRect(), pixels);
        label->setText(QStringLiteral("(X1:%1,Y1:%2),(X2:%3,Y2:%4)")
                           .arg(pixels.left())
                           .arg(pixels.top())
                           .arg(pixels.right())
                           .arg(pixels.bottom()));
        label->show();
        m_pStatus->CloseButton()->hide();
        m_pStatus->EditButton()->hide();
        m_pStatus->DisableButton()->hide();
        m_pStatus->show();
        // The bar takes its size hint after its buttons are shown or hidden, then is pinned to the
        // pane's top-right corner.
        m_pStatus->resize(m_pStatus->sizeHint());
        m_pStatus->move(width() - m_pStatus->width(), 0);
        m_pStatus->show();
        return;
    }
    label->hide();
    m_pStatus->CloseButton()->show();
    m_pStatus->EditButton()->show();
    m_pStatus->DisableButton()->show();
    m_pStatus->resize(m_pStatus->sizeHint());
    m_pStatus->move(width() - m_pStatus->width(), 0);
    // Outside coordinate mode, the bar is visible only while the pointer is over the pane.
    m_pStatus->setVisible(m_bHover);
}

void WallLedPane::OnLedMoved(QRect& area)
{
    emit led_moved(m_ledId, area);
}

void WallLedPane::OnClose()
{
    emit led_closed(m_ledId);
}

void WallLedPane::OnEdit()
{
    emit led_edited(m_ledId);
}

void WallLedPane::OnDisable()
{
    emit led_enabled(m_ledId, !m_pStatus->DisableButton()->isChecked());
}

void WallLedPane::OnShowCoord(bool show)
{
    m_bShowCoord = show;
    RefreshStatus();
}

void WallLedPane::enterEvent(QEvent* event)
{
    m_bHover = true;
    RefreshStatus();
    WallPaneBase::enterEvent(event);
}

void WallLedPane::leaveEvent(QEvent* event)
{
    m_bHover = false;
    RefreshStatus();
    WallPaneBase::leaveEvent(event);
}

void WallLedPane::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, so the bar is then re-pinned against the new width.
    WallPaneBase::resizeEvent(event);
    RefreshStatus();
}

#include "moc_wall_led_pane.cpp"
