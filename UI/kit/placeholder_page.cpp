/*
 * Page that shows its title centred in a label filling the page, and counts how often each page
 * hook runs.
 */
#include "kit/placeholder_page.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderPage::PlaceholderPage(const QString& title, QWidget* parent)
    : PageForm(parent)
    , m_pTitle(new QLabel(title, this))
{
    setObjectName(QStringLiteral("PlaceholderPage"));
    m_pTitle->setObjectName(QStringLiteral("PlaceholderTitle"));
    m_pTitle->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTitle);
}

void PlaceholderPage::InitPage()
{
    // Each hook only raises its counter; nothing else on the page changes.
    ++m_nInitCount;
}

void PlaceholderPage::OnPageShown()
{
    ++m_nShownCount;
}

void PlaceholderPage::ResetPage()
{
    ++m_nResetCount;
}

QString PlaceholderPage::GetTitle() const
{
    // The title is read back from the label, so SetTitle and GetTitle always agree.
    return m_pTitle->text();
}

void PlaceholderPage::SetTitle(const QString& title)
{
    m_pTitle->setText(title);
}

#include "moc_placeholder_page.cpp"
