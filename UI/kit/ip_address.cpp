/*
 * A four-box dotted address editor. SetText and SetSectionText fill the boxes, and the text
 * getters join them with dots. Value packs the four octets into a 32-bit number, which the mask
 * and host checks use. Changes in any box are forwarded as textchanged and text_changed, and user
 * edits and pastes as textedited.
 */
#include "kit/ip_address.h"

#include <QRegExp>
#include <QRegExpValidator>

#include <string>

#include "service_manager.h"
#include "ui_ip_address.h"

namespace {
// Accepts four dotted decimal octets from 0 to 255, each with at most three digits.
const char kAddressPattern[] = "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)";
}

IpAddress::IpAddress(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::IpAddress)
{
    ui->setupUi(this);

    IpPartLineEdit* parts[] = { ui->oPartA, ui->oPartB, ui->oPartC, ui->oPartD };
    for (IpPartLineEdit* part : parts) {
        part->setObjectName(QStringLiteral("CustomEdit"));
        part->setPlaceholderText(QStringLiteral("0"));
    }
    ui->frame->setObjectName(QStringLiteral("IPEdit"));

    for (IpPartLineEdit* part : parts)
        connect(part, &QLineEdit::textChanged, this, &IpAddress::OnTextChanged);
    for (IpPartLineEdit* part : parts)
        connect(part, &QLineEdit::textEdited, this, &IpAddress::OnTextEdited);
    for (IpPartLineEdit* part : parts)
        connect(part, &IpPartLineEdit::addressPasted, this, &IpAddress::OnAddressPasted);
}

IpAddress::~IpAddress()
{
    delete ui;
}

QString IpAddress::JoinParts(bool emptyAsZero) const
{
    auto part = [emptyAsZero](const QLineEdit* edit) {
        const QString text = edit->text();
        return (emptyAsZero && text.isEmpty()) ? QStringLiteral("0") : text;
    };
    return QStringLiteral("%1.%2.%3.%4")
        .arg(part(ui->oPartA), part(ui->oPartB), part(ui->oPartC), part(ui->oPartD));
}

void IpAddress::SetText(const QString& text)
{
    QRegExpValidator validator(QRegExp(QLatin1String(kAddressPattern), Qt::CaseSensitive));
    QString input = text;
    int pos = 0;
    QStringList parts;
    // validate() reports Acceptable only when the whole text matches, so any other input, such as
    // "10.0.0", clears all four boxes; a match always splits into exactly four parts.
    if (validator.validate(input, pos) == QValidator::Acceptable)
        parts = text.split(QLatin1Char('.'));
    else
        parts = QStringList{ QString(), QString(), QString(), QString() };

    ui->oPartA->setText(parts.at(0));
    ui->oPartB->setText(parts.at(1));
    ui->oPartC->setText(parts.at(2));
    ui->oPartD->setText(parts.at(3));
}

QString IpAddress::GetText() const
{
    return JoinParts(true);
}

void IpAddress::SetSectionText(const QString& text, int part)
{
    // Empty text is allowed and clears the box; for any other text, a value that is not an octet,
    // or a part index outside 0 to 3, changes nothing.
    if (!text.isEmpty() && !IpPartLineEdit::IsOctetText(text))
        return;
    switch (part) {
    case 0:
        ui->oPartA->setText(text);
        break;
    case 1:
        ui->oPartB->setText(text);
        break;
    case 2:
        ui->oPartC->setText(text);
        break;
    case 3:
        ui->oPartD->setText(text);
        break;
    default:
        break;
    }
}

quint32 IpAddress::Value() const
{
    quint32 value = 0;
    for (const QLineEdit* edit : { ui->oPartA, ui->oPartB, ui->oPartC, ui->oPartD }) {
        // Base 10 on purpose: a leading zero does not make an octet octal.
        const uint octet = edit->text().toUInt(nullptr, 10);
        value = (value << 8) | (octet & 0xFFu);
    }
    return value;
}

bool IpAddress::IsContiguousMask(quint32 value)
{
    // Ones followed by zeros: the inverted value plus one is a power of two (or 0).
    const quint32 hostBits = ~value;
    return (hostBits & (hostBits + 1u)) == 0;
}

bool IpAddress::IsHostAddress(quint32 ip, quint32 mask)
{
    if (!IsContiguousMask(mask))
        return false;
    const quint32 first = ip >> 24;
    if (first == 0 || first == 127 || first >= 224)
        return false; // this network, loopback, multicast and reserved
    // /31 and /32 have no network or broadcast address (point-to-point, single host).
    if ((~mask) <= 1u)
        return true;
    const quint32 hostPart = ip & ~mask;
    return hostPart != 0 && hostPart != ~mask;
}

bool IpAddress::IsValidHostIp(quint32 mask) const
{
    return IsHostAddress(Value(), mask);
}

bool IpAddress::IsValidMask() const
{
    return IsContiguousMask(Value());
}

quint32 IpAddress::ToULongIp() const
{
    // Hand the library canonical octets so no reader can take "010" for octal.
    const std::string text = ULongToIpString(Value());
    return static_cast<quint32>(CCommonUtil::ToULongIp(text));
}

std::string IpAddress::ULongToIpString(quint32 ip)
{
    return std::to_string(ip >> 24) + '.' + std::to_string((ip >> 16) & 0xFF) + '.'
        + std::to_string((ip >> 8) & 0xFF) + '.' + std::to_string(ip & 0xFF);
}

void IpAddress::setEnabled(bool bEnable)
{
    // Each box is set explicitly as well as the container, so every edit box has the same enabled
    // state.
    ui->oPartA->setEnabled(bEnable);
    ui->oPartB->setEnabled(bEnable);
    ui->oPartC->setEnabled(bEnable);
    ui->oPartD->setEnabled(bEnable);
    QWidget::setEnabled(bEnable);
}

void IpAddress::OnTextChanged(const QString& text)
{
    Q_UNUSED(text)
    emit textchanged(JoinParts(false));
    // text_changed passes the raw box texts, empty ones included, for callers that check each part
    // separately.
    emit text_changed(ui->oPartA->text(), ui->oPartB->text(), ui->oPartC->text(), ui->oPartD->text());
}

void IpAddress::OnTextEdited(const QString& text)
{
    Q_UNUSED(text)
    emit textedited(JoinParts(false));
}

void IpAddress::OnAddressPasted(const QString& address)
{
    SetText(address);
    // A paste is the operator's edit.
    emit textedited(JoinParts(false));
}

#include "moc_ip_address.cpp"
