#pragma once
// The basic information step of the alarm plan wizard. For now it holds the
// placeholder names of the alarm content and their conversion between the
// shown form ("${Device}", names in the user's language) and the stored form
// ("${1}"), so a stored text does not depend on the language.

#include <QCoreApplication>
#include <QMap>
#include <QString>

class AlarmConfigLinkInfo {
    Q_DECLARE_TR_FUNCTIONS(AlarmConfigLinkInfo)

public:
    // Key -> translated name, keys 0 to 4 in ascending order.
    static QMap<int, QString> TokenNames();
    static QString ShownToken(int key);
    static QString StoredToken(int key);
    static void ConvertTokens(bool toStored, QString& text);
};
