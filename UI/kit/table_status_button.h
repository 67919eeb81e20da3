#pragma once
// A status shown in a table cell: a flat button with the status's icon, styled
// by its object name and never taking the focus from the table.

#include <QIcon>
#include <QPushButton>
#include <QString>

inline QPushButton* TableStatusButton(const QString& text, const QString& icon)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QStringLiteral("StatusInTable"));
    if (!icon.isEmpty())
        button->setIcon(QIcon(icon));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
