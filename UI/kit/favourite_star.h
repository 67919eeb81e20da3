#pragma once
// The star a channel node carries in trees that offer favourites: orange
// (delete from favourites) on a favourite, white (add to them) on any other.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "kit/device_panel.h"

// Built once: a rebuild asks for it for every channel node.
inline const QPair<int, QString>& FavouriteStarButton(bool favourite)
{
    static const QPair<int, QString> add(TREE_BTN_ADD_FAVORITE, QStringLiteral(":/pic/button/star_white.png"));
    static const QPair<int, QString> del(TREE_BTN_DEL_FAVORITE, QStringLiteral(":/pic/button/star_orange.png"));
    return favourite ? del : add;
}

// The channel's star as its node's button, drawn also while hovered.
inline void AddFavouriteStar(const CChannelBean& chn, QList<QPair<int, QString>>& buttons, QStringList& hoverIcons)
{
    const QPair<int, QString>& star = FavouriteStarButton(chn.favorite == 1);
    buttons.append(star);
    hoverIcons.append(star.second);
}
