#include "kit/ip_part_line_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegExp>
#include <QRegExpValidator>

namespace {
// 0 to 255, at most three digits; "00" and "010" are decimal octets as well.
const char kOctetPattern[] = "(25[0-5]|2[0-4][0-9]|[01]?[0-9]?[0-9])";
const char kAddressPattern[] =
    "((2[0-4]\\d|25[0-5]|[01]?\\d\\d?)\\.){3}(2[0-4]\\d|25[0-5]|[01]?\\d\\d?)";
} // namespace

IpPartLineEdit::IpPartLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setMaxLength(3);
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // A regular expression rather than QIntValidator: QIntValidator lets an
    // out-of-range three-digit value such as 300 stand as intermediate input.
    setValidator(new QRegExpValidator(QRegExp(QLatin1String(kOctetPattern)), this));
    connect(this, &QLineEdit::textEdited, this, &IpPartLineEdit::text_edited);
}

bool IpPartLineEdit::IsOctetText(const QString& text)
{
    return QRegExp(QLatin1String(kOctetPattern)).exactMatch(text);
}

IpPartLineEdit* IpPartLineEdit::NeighbourPart(bool next) const
{
    // The dot labels between the parts sit in the focus chain but take no
    // focus; skip them. Anything else ends the search, so the first and last
    // parts never wrap around nor reach into another widget.
    QWidget* w = next ? nextInFocusChain() : previousInFocusChain();
    while (w && w != this && w->parentWidget() == parentWidget() && w->focusPolicy() == Qt::NoFocus)
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
    auto* part = qobject_cast<IpPartLineEdit*>(w);
    return (part && part != this && part->parentWidget() == parentWidget()) ? part : nullptr;
}

IpPartLineEdit* IpPartLineEdit::FocusNext()
{
    IpPartLineEdit* part = NeighbourPart(true);
    if (part) {
        part->setFocus(Qt::TabFocusReason);
        part->selectAll();
    }
    return part;
}

void IpPartLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        const QString pasted = QApplication::clipboard()->text().trimmed();
        if (QRegExp(QLatin1String(kAddressPattern)).exactMatch(pasted)) {
            emit addressPasted(pasted);
            event->accept();
            return;
        }
    }
    const bool arrivedByAdvance = m_arrivedByAdvance;
    m_arrivedByAdvance = false;
    if (event->key() == Qt::Key_Backspace && text().isEmpty()) {
        if (IpPartLineEdit* part = NeighbourPart(false)) {
            part->setFocus(Qt::TabFocusReason);
            part->deselect();
            part->end(false);
        }
    } else if (event->key() == Qt::Key_Period && !arrivedByAdvance) {
        FocusNext();
    }
    QLineEdit::keyPressEvent(event);
}

void IpPartLineEdit::focusInEvent(QFocusEvent* event)
{
    m_arrivedByAdvance = false;
    selectAll();
    QLineEdit::focusInEvent(event);
}

void IpPartLineEdit::text_edited(const QString& text)
{
    // A complete octet moves on, so an address can be typed without dots.
    if (!IsOctetText(text))
        return;
    if (text.size() == 3 || (text.size() == 2 && text.toInt() > 25)) {
        if (IpPartLineEdit* next = FocusNext())
            next->m_arrivedByAdvance = true;
    }
}

#include "moc_ip_part_line_edit.cpp"
