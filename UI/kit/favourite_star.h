#pragma once
// The star a channel node carries in trees that offer favourites: orange
// (delete from favourites) on a favourite, white (add to them) on any other.

#include <QPair>
#include <QString>

#include "kit/device_panel.h"

// Built once: a rebuild asks for it for every channel node.
inline const QPair<int, QString>& FavouriteStarButton(bool favourite)
{
    static const QPair<int, QString> add(TREE_BTN_ADD_FAVORITE, QStringLiteral(":/pic/button/star_white.png"));
    static const QPair<int, QString> del(TREE_BTN_DEL_FAVORITE, QStringLiteral(":/pic/button/star_orange.png"));
    return favourite ? del : add;
}
