/*
 * Centres one QCheckBox in a zero-margin horizontal layout, forwards state and size calls to it,
 * and re-emits its signals. Both children are created in the initializer list with the layout
 * first, which gives the child order that table code relies on.
 */
#include "kit/custom_center_check.h"

#include <QCheckBox>
#include <QHBoxLayout>

CustomCenterCheck::CustomCenterCheck(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_checkBox(new QCheckBox(this))
{
    m_checkBox->setMinimumSize(20, 20);
    // clicked comes only from user clicks and is re-sent in both overloads. toggled also follows
    // setChecked and setCheckState calls.
    connect(m_checkBox, &QCheckBox::clicked, this, [this](bool checked) {
        emit clicked();
        emit clicked(checked);
    });
    connect(m_checkBox, &QCheckBox::toggled, this, &CustomCenterCheck::toggled);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_checkBox, 0, Qt::AlignCenter);
}

CustomCenterCheck::~CustomCenterCheck()
{
    // Deleting a child removes it from its parent, so QWidget's destructor does not free these two
    // again.
    delete m_layout;
    delete m_checkBox;
}

void CustomCenterCheck::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

bool CustomCenterCheck::isChecked() const
{
    return m_checkBox->isChecked();
}

void CustomCenterCheck::setTristate(bool tristate)
{
    m_checkBox->setTristate(tristate);
}

bool CustomCenterCheck::isTristate() const
{
    return m_checkBox->isTristate();
}

void CustomCenterCheck::setCheckState(Qt::CheckState state)
{
    m_checkBox->setCheckState(state);
}

Qt::CheckState CustomCenterCheck::checkState() const
{
    return m_checkBox->checkState();
}

void CustomCenterCheck::setCheckMinimumSize(int width, int height)
{
    m_checkBox->setMinimumSize(width, height);
}

void CustomCenterCheck::setCheckMaximumSize(int width, int height)
{
    m_checkBox->setMaximumSize(width, height);
}

QSize CustomCenterCheck::sizeHint() const
{
    // The box's own size is reported, so a table cell sizes to the box rather than to the
    // wrapper's layout.
    return m_checkBox->sizeHint();
}

QSize CustomCenterCheck::minimumSizeHint() const
{
    return m_checkBox->minimumSizeHint();
}

#include "moc_custom_center_check.cpp"
