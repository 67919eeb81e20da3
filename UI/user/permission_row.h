#pragma once
// One row of the user dialog's permission table.

#include <QList>
#include <QString>

struct PermissionRow {
    int id = 0; // permission id (records_user.h)
    QString name;
};
