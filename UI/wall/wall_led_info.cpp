/*
 * Edits one LED area of a wall. SetLedInfo stores the wall id, LED record, capability and wall
 * size, bounds the edits and fills every control, converting the record's position to pixels
 * through convert_pos_2_pixel. On OK the values are checked, written into m_led, converted back
 * through convert_pixel_2_pos and checked through sign_CheckLedArea. The LED is then added or
 * edited through the service manager. These signals return results by reference, so the results
 * exist only when a receiver runs during the emit.
 */
#include "wall/wall_led_info.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QListView>
#include <QPushButton>
#include <QTextDocument>

#include "common/txt_err_code.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_wall_led_info.h"
#include "wall/wall_led_fit.h"

namespace {

// %1 takes a colour: either #rrggbb from LedHexColor or rgb(r,g,b) from TakeColor.
const char* const kColorStyle
    = "QPushButton{background-color: %1;border: 1px solid #b2b6b9;border-radius: 2px;}";

void Refuse(const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(PopMsg::TYPE_FAILURE, text));
}

// Selects the entry carrying the value; none when no entry does.
void SelectData(QComboBox* box, int value)
{
    box->setCurrentIndex(box->findData(value));
}

int CurrentData(const QComboBox* box)
{
    // No selection reads as 0.
    return box->currentIndex() < 0 ? 0 : box->currentData().toInt();
}

// Range helpers: a non-positive wall size gives a start bound of 0 and a size bound of 1.
quint64 NonNegative(qint64 v)
{
    return v > 0 ? static_cast<quint64>(v) : 0;
}

quint64 AtLeastOne(qint64 v)
{
    return v > 0 ? static_cast<quint64>(v) : 1;
}

} // namespace

WallLedInfo::WallLedInfo(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::WallLedInfo)
{
    ui->setupUi(this);
    SetMaxEnabled(false);
    // The style sheet addresses these names.
    ui->btnOK->setObjectName(QStringLiteral("btnOk"));
    ui->hsBackParency->setObjectName(QStringLiteral("WallLedSlider"));
    ui->hsMovingSpeed->setObjectName(QStringLiteral("WallLedSlider"));
    ui->frame->setObjectName(QStringLiteral("frameLedBackParency"));
    ui->frame_2->setObjectName(QStringLiteral("frameLedBackParency"));
    // A view of their own, so that the style sheet reaches the drop-down lists.
    for (QComboBox* box :
        { ui->cbxShowMode, ui->cbxFontSize, ui->cbxFontCap, ui->cbxLeftRight, ui->cbxUpDown, ui->cbxMoveMode })
        box->setView(new QListView(box));
    // Watched so that Return can be refused once the line limit is reached.
    ui->ledTxt->installEventFilter(this);
    // A text stored elsewhere may pass this edit's limit: the limit came up to
    // show it whole and comes down again as the operator shortens it.
    connect(ui->ledTxt, &QTextEdit::textChanged, this, [this] {
        // Example: a base of 100, a limit of 150 and a text shortened to 120 characters lower the
        // limit to 120; it never goes below the base.
        const int base = m_cap.ledBytes / 3;
        const int length = ui->ledTxt->toPlainText().length();
        if (ui->ledTxt->Limit() > base && length < ui->ledTxt->Limit())
            ui->ledTxt->SetLength(qMax(base, length), 1);
    });
    // Direct, so the value labels follow the sliders at once.
    connect(ui->hsMovingSpeed, &QSlider::valueChanged, this, &WallLedInfo::setMovingSpeedValue, Qt::DirectConnection);
    connect(ui->hsBackParency, &QSlider::valueChanged, this, &WallLedInfo::setBackParencyValue, Qt::DirectConnection);
    // Any coordinate edit re-sends the area through sig_AreaChanged.
    for (CustomEdit* edit : { ui->leLeft, ui->leTop, ui->leWidth, ui->leHeight })
        connect(edit, &QLineEdit::textChanged, this, &WallLedInfo::OnCoordTextChanged, Qt::DirectConnection);
    connect(ui->leLeft, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartXEditFinished, Qt::DirectConnection);
    connect(ui->leTop, &QLineEdit::editingFinished, this, &WallLedInfo::OnStartYEditFinished, Qt::DirectConnection);
    setWindowTitle(tr("LED Configuration"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

WallLedInfo::~WallLedInfo()
{
    delete ui;
}

void WallLedInfo::SetLedInfo(
    qint64& wallId, CVideoWallLEDBean& led, CADUCapability& cap, qint32& wallWidth, qint32& wallHeight)
{
    m_wallId = wallId;
    m_led = led;
    m_cap = cap;
    m_wallWidth = wallWidth;
    m_wallHeight = wallHeight;

    // Starts may reach the wall's edge; sizes start at 1.
    ui->leLeft->SetRange(NonNegative(m_wallWidth), 0);
    ui->leTop->SetRange(NonNegative(m_wallHeight), 0);
    ui->leWidth->SetRange(AtLeastOne(m_wallWidth), 1);
    ui->leHeight->SetRange(AtLeastOne(m_wallHeight), 1);

    // Neither cut a stored text nor drop its first lines.
    const QString stored = LedDisplayText(m_led.content);
    // Example: ledBytes 300 gives a base of 100 characters, and a stored text of 130 raises the
    // limit to 130.
    ui->ledTxt->SetLength(qMax(m_cap.ledBytes / 3, int(stored.length())), 1);
    // A block limit of 0 means no limit for QTextDocument. Example: ledLines 3 and a text with
    // four newlines allow five blocks.
    ui->ledTxt->document()->setMaximumBlockCount(
        m_cap.ledLines > 0 ? qMax(m_cap.ledLines, int(stored.count(QLatin1Char('\n'))) + 1) : 0);

    // A version that cannot be read is said; the Chinese list stays offered.
    CDeviceVerInfo version;
    if (const int rc = CServiceManager::GetInstance()->GetDevVersion(version)) {
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        version = CDeviceVerInfo();
    }
    ui->cbxShowMode->clear();
    // A customized device offers only Arial, with data 3; others offer the three Chinese fonts,
    // with data 0 to 2.
    if (version.customized != 0) {
        ui->cbxShowMode->addItem(QStringLiteral("Arial"), 3);
    } else {
        ui->cbxShowMode->addItem(QStringLiteral("宋体"), 0);
        ui->cbxShowMode->addItem(QStringLiteral("黑体"), 1);
        ui->cbxShowMode->addItem(QStringLiteral("楷体"), 2);
    }
    // A new LED keeps the first font of the list.
    if (m_led.ledId != -1)
        SelectData(ui->cbxShowMode, m_led.font);

    ui->cbxFontSize->clear();
    // Data 0 to 6 are labelled 1x to 7x; Auto carries 7.
    for (int i = 0; i < 7; ++i)
        ui->cbxFontSize->addItem(QStringLiteral("%1x").arg(i + 1), i);
    ui->cbxFontSize->addItem(tr("Auto"), 7);
    SelectData(ui->cbxFontSize, m_led.fontSize);
    ui->cbxFontCap->clear();
    for (int i = 1; i <= 5; ++i)
        ui->cbxFontCap->addItem(QStringLiteral("%1x").arg(i), i);
    SelectData(ui->cbxFontCap, m_led.fontSpacing);
    ui->cbxLeftRight->clear();
    ui->cbxLeftRight->addItem(tr("Align Left"), 0);
    ui->cbxLeftRight->addItem(tr("Align Center"), 1);
    ui->cbxLeftRight->addItem(tr("Align Right"), 2);
    SelectData(ui->cbxLeftRight, m_led.alignH);
    ui->cbxUpDown->clear();
    ui->cbxUpDown->addItem(tr("Align Top"), 0);
    ui->cbxUpDown->addItem(tr("Align Center"), 1);
    ui->cbxUpDown->addItem(tr("Align Bottom"), 2);
    SelectData(ui->cbxUpDown, m_led.alignV);
    ui->cbxMoveMode->clear();
    ui->cbxMoveMode->addItem(tr("Static"), 0);
    // The stored codes do not follow list order: left-to-right is 2, right-to-left 1,
    // top-to-bottom 4 and bottom-to-top 3.
    ui->cbxMoveMode->addItem(tr("From Left to Right"), 2);
    ui->cbxMoveMode->addItem(tr("From Right to Left"), 1);
    ui->cbxMoveMode->addItem(tr("From Top to Bottom"), 4);
    ui->cbxMoveMode->addItem(tr("From Bottom to Top"), 3);
    SelectData(ui->cbxMoveMode, m_led.moveMode);

    ui->hsBackParency->setRange(0, 100);
    ui->hsBackParency->setValue(m_led.transparency);
    // Called directly, so the label shows the value even when setValue changed nothing and emitted
    // nothing.
    setBackParencyValue(ui->hsBackParency->value());
    ui->hsMovingSpeed->setRange(1, 10);
    ui->hsMovingSpeed->setPageStep(1);
    ui->hsMovingSpeed->setValue(m_led.moveSpeed);
    setMovingSpeedValue(ui->hsMovingSpeed->value());

    // Set after the limits, so that the stored text is not cut.
    ui->ledTxt->setPlainText(stored);

    ui->btnFontColor->setStyleSheet(QString::fromLatin1(kColorStyle).arg(LedHexColor(m_led.fontColor)));
    ui->btnBackColor->setStyleSheet(QString::fromLatin1(kColorStyle).arg(LedHexColor(m_led.backColor)));

    QRect pixels;
    // pixels stays a default QRect unless a receiver fills it during the emit.
    emit convert_pos_2_pixel(QRect(QPoint(m_led.left, m_led.top), QPoint(m_led.right, m_led.bottom)), pixels);
    ui->leLeft->setText(QString::number(pixels.left()));
    ui->leTop->setText(QString::number(pixels.top()));
    // Width is right minus left, matching PixelArea: left 10 and right 110 show a width of 100.
    ui->leWidth->setText(QString::number(pixels.right() - pixels.left()));
    ui->leHeight->setText(QString::number(pixels.bottom() - pixels.top()));
}

bool WallLedInfo::CoordsComplete() const
{
    return !ui->leLeft->text().isEmpty() && !ui->leTop->text().isEmpty() && !ui->leWidth->text().isEmpty()
        && !ui->leHeight->text().isEmpty();
}

QRect WallLedInfo::PixelArea() const
{
    const int x = ui->leLeft->text().toInt();
    const int y = ui->leTop->text().toInt();
    QRect area;
    // setCoords puts right at x + width exactly, so the area round-trips with the width shown by
    // SetLedInfo.
    area.setCoords(x, y, x + ui->leWidth->text().toInt(), y + ui->leHeight->text().toInt());
    return area;
}

void WallLedInfo::OnCoordTextChanged()
{
    QRect area;
    // An incomplete entry sends an all-zero rectangle.
    area.setCoords(0, 0, 0, 0);
    if (CoordsComplete())
        area = PixelArea();
    emit sig_AreaChanged(area);
}

void WallLedInfo::OnStartXEditFinished()
{
    // Example: a wall width of 1920 and a left of 1800 leave a width bound of 120; a left past the
    // edge still allows 1.
    ui->leWidth->SetRange(AtLeastOne(qint64(m_wallWidth) - ui->leLeft->text().toInt()), 1);
}

void WallLedInfo::OnStartYEditFinished()
{
    ui->leHeight->SetRange(AtLeastOne(qint64(m_wallHeight) - ui->leTop->text().toInt()), 1);
}

bool WallLedInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->ledTxt && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are swallowed once the text has ledLines blocks; other keys pass.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && ui->ledTxt->document()->blockCount() >= m_cap.ledLines)
            return true;
    }
    return DialogEx::eventFilter(watched, event);
}

QColor WallLedInfo::PickColor()
{
    QColorDialog dialog;
    // The Qt dialog is used, not the native one, so its button box can be found and relabelled.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(tr("OK"));
        if (QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel))
            cancel->setText(tr("Cancel"));
    }
    // A cancelled dialog returns an invalid QColor, which TakeColor ignores.
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

namespace {

// A chosen colour goes into the record (0xRRGGBB) and onto its button; a cancelled one changes nothing.
void TakeColor(QPushButton* button, unsigned int& rgb)
{
    const QColor c = WallLedInfo::PickColor();
    if (!c.isValid())
        return;
    // Example: red 255, green 128 and blue 0 give 16744448, that is 0xFF8000.
    rgb = static_cast<unsigned int>(c.red() * 65536 + c.green() * 256 + c.blue());
    button->setStyleSheet(QString::fromLatin1(kColorStyle)
                              .arg(QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue())));
}

} // namespace

void WallLedInfo::on_btnFontColor_clicked()
{
    TakeColor(ui->btnFontColor, m_led.fontColor);
}

void WallLedInfo::on_btnBackColor_clicked()
{
    TakeColor(ui->btnBackColor, m_led.backColor);
}

void WallLedInfo::setMovingSpeedValue(int value)
{
    ui->label_MovingSpeed->setText(tr("%1x").arg(value));
}

void WallLedInfo::setBackParencyValue(int value)
{
    ui->label_BackParency->setText(QStringLiteral("%1%").arg(value));
}

void WallLedInfo::on_btnOK_clicked()
{
    if (!CoordsComplete()) {
        Refuse(tr("Please complete the settings."));
        return;
    }
    const QString text = ui->ledTxt->toPlainText();
    if (text.isEmpty()) {
        Refuse(tr("The content cannot be empty."));
        return;
    }
    const QRect pixels = PixelArea();
    // Right and bottom are start plus size, so an area ending exactly at the wall's edge passes:
    // left 1800 and width 120 on a wall 1920 wide.
    if (pixels.right() > m_wallWidth || pixels.bottom() > m_wallHeight) {
        Refuse(tr("Width/height exceeds the range."));
        return;
    }
    // Newlines go back to carriage returns, undoing LedDisplayText.
    m_led.content = QString(text).replace(QLatin1Char('\n'), QLatin1Char('\r')).toStdString();
    m_led.fontSize = CurrentData(ui->cbxFontSize);
    m_led.font = CurrentData(ui->cbxShowMode);
    m_led.moveMode = CurrentData(ui->cbxMoveMode);
    m_led.fontSpacing = CurrentData(ui->cbxFontCap);
    m_led.alignH = CurrentData(ui->cbxLeftRight);
    m_led.alignV = CurrentData(ui->cbxUpDown);
    m_led.transparency = ui->hsBackParency->value();
    m_led.moveSpeed = ui->hsMovingSpeed->value();
    m_led.third = 1;

    QRect pos;
    emit convert_pixel_2_pos(pixels, pos);
    m_led.left = pos.left();
    m_led.top = pos.top();
    m_led.right = pos.right();
    m_led.bottom = pos.bottom();

    // ok stays false unless a receiver sets it during the emit; a refusal keeps the dialog open.
    bool ok = false;
    emit sign_CheckLedArea(m_led.ledId, pos, ok);
    if (!ok)
        return; // the canvas has said why
    // Only an Auto size hands the record to sign_CalcAutoSize before saving.
    if (m_led.fontSize == LED_FONT_AUTO)
        emit sign_CalcAutoSize(m_led);
    // An ledId of -1 marks a new LED, which is added; any other id is edited. The dialog closes
    // only on a return code of 0.
    const int rc = m_led.ledId == -1 ? CServiceManager::GetInstance()->VideoWallAddLED(m_wallId, m_led)
                                     : CServiceManager::GetInstance()->VideoWallEditLED(m_wallId, m_led);
    if (rc != 0) {
        Refuse(TxtErrCode::GetInstance()->GetErrText(rc));
        return;
    }
    accept();
}

void WallLedInfo::on_btnCancel_clicked()
{
    reject();
}

#include "moc_wall_led_info.cpp"
