#pragma once

#include <string>

#include <QWidget>

namespace Ui {
class IpAddress;
}

// Edit for one IPv4 address: four one-octet parts. Octets are always decimal,
// also with leading zeros ("192.168.001.010" is 192.168.1.10).
class IpAddress : public QWidget {
    Q_OBJECT
public:
    explicit IpAddress(QWidget* parent = nullptr);
    ~IpAddress() override;

    // A complete dotted address fills the parts; any other text clears them.
    void SetText(const QString& text);
    // The dotted address; an empty part reads "0".
    QString GetText() const;
    // Sets one part (0 to 3); text that is not an octet is ignored.
    void SetSectionText(const QString& text, int part);

    // Whether the address may be given to a host in the subnet of mask: not the
    // subnet's network or broadcast address, not in 0/8, loopback, multicast or
    // the reserved range. Without a mask the /24 subnet is assumed.
    bool IsValidHostIp(quint32 mask = 0xFFFFFF00u) const;
    // Whether the address is a subnet mask: ones, then only zeros.
    bool IsValidMask() const;
    // The address as the service library's 32-bit value.
    quint32 ToULongIp() const;
    static std::string ULongToIpString(quint32 ip);

    // The same rules on plain values, for code that has no edit at hand.
    static bool IsHostAddress(quint32 ip, quint32 mask);
    static bool IsContiguousMask(quint32 value);

signals:
    void textchanged(QString text);
    void text_changed(QString section1, QString section2, QString section3, QString section4);
    void textedited(QString text);

public slots:
    void setEnabled(bool bEnable);

private slots:
    void OnTextChanged(const QString& text);
    void OnTextEdited(const QString& text);
    void OnAddressPasted(const QString& address);

private:
    QString JoinParts(bool emptyAsZero) const;
    // The four parts read as decimal numbers (empty reads 0).
    quint32 Value() const;

    Ui::IpAddress* ui;
};
