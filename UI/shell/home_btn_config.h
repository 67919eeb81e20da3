#pragma once
// The home page's button arrangement: which module buttons sit in the Common
// and the Basic area, in display order, and how it is kept in the user's
// group of config.ini ("Common_btn", "Base_btn": values joined by "_").

#include <QList>
#include <QString>

#include "shell/module_btn.h"

struct HomeBtnLists {
    QList<int> common;
    QList<int> basic;
};

class HomeBtnConfig {
public:
    enum Area { AREA_NONE = 0, AREA_COMMON = 1, AREA_BASIC = 2 };

    // Where a button goes when the saved arrangement does not place it.
    static Area DefaultArea(int button);

    // Values 1 to 15 in the order given; empty, non-numeric, out-of-range and
    // repeated parts, and values already in `taken`, are skipped.
    static QList<int> ParseList(const QString& text, const QList<int>& taken = QList<int>());
    static QString JoinList(const QList<int>& buttons);

    // The saved lists, then every button they miss in its default area, then
    // only the buttons the gate allows (a missing gate allows none).
    static HomeBtnLists Arrange(const QString& commonText, const QString& baseText, const ModuleGate& gate);

    // config.ini in the data folder.
    static QString FilePath();
    // The two keys of the user's group; missing keys read as empty.
    static void Read(const QString& group, QString* commonText, QString* baseText);
    // Writes both keys; false when the file could not be written.
    static bool Write(const QString& group, const HomeBtnLists& lists);
};
