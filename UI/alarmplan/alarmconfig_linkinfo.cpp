#include "alarmplan/alarmconfig_linkinfo.h"

QMap<int, QString> AlarmConfigLinkInfo::TokenNames()
{
    QMap<int, QString> names;
    names.insert(0, tr("Organization"));
    names.insert(1, tr("Device"));
    names.insert(2, tr("Alarm Source"));
    names.insert(3, tr("Alarm Time"));
    names.insert(4, tr("Alarm Type"));
    return names;
}

QString AlarmConfigLinkInfo::ShownToken(int key)
{
    return QStringLiteral("${") + TokenNames().value(key) + QLatin1Char('}');
}

QString AlarmConfigLinkInfo::StoredToken(int key)
{
    return QStringLiteral("${") + QString::number(key) + QLatin1Char('}');
}

void AlarmConfigLinkInfo::ConvertTokens(bool toStored, QString& text)
{
    const QMap<int, QString> names = TokenNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        const QString shown = QStringLiteral("${") + it.value() + QLatin1Char('}');
        const QString stored = StoredToken(it.key());
        if (toStored)
            text.replace(shown, stored, Qt::CaseSensitive);
        else
            text.replace(stored, shown, Qt::CaseSensitive);
    }
}
