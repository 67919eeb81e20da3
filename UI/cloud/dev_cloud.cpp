#include "cloud/dev_cloud.h"

#include <QLabel>
#include <QVBoxLayout>

DevCloud::DevCloud(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DevCloud"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(tr("Cloud devices of the cloud account and devices shared with it."), this);
    label->setObjectName(QStringLiteral("PlaceholderTitle"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
}
