#pragma once
// E-map records: the elements placed on maps (hot spots and maps), a map with
// its view and content, and the pictures maps are drawn on.
//
// A map is an element of kind EMAP_KIND_MAP; a root map has parentId 0. A hot
// zone is a map placed on another map: its own record, so its id is the id of
// the map it opens and its linkedId that map's picture. A hot spot (kind
// EMAP_KIND_POINT) lies on a map; its linkedId is a channel id. Positions are
// picture pixels relative to the picture's centre.

#include <list>
#include <string>

#include <QString>

enum tagEmapKind { EMAP_KIND_POINT = 0, EMAP_KIND_MAP = 1 };

// Maps nest at most this deep: layers 0 (root maps) to 6.
constexpr int EMAP_MAX_LAYER = 6;
// A map picture's file may not be larger than this.
constexpr long long EMAP_MAX_PICTURE_BYTES = 20971520;

class CEmapPointBean {
public:
    long long id = -1; // -1: not stored yet
    long long parentId = 0; // the map it lies on; 0 for a root map
    std::string name; // UTF-8
    int kind = EMAP_KIND_POINT; // tagEmapKind
    long long linkedId = 0; // hot spot: its channel; map: its picture
    int x = 0;
    int y = 0;
    int colour = 0; // 0 green, 1 white, 2 red, 3 yellow, 4 blue, 5 gray, 6 black
    std::string deviceKey; // register code of a hot spot's cloud device; else empty
    std::string cloudUser; // the cloud account a cloud device's hot spot was placed under
};

// A map with the view last kept for it and the elements on it.
class CEmapBean : public CEmapPointBean {
public:
    CEmapBean() { kind = EMAP_KIND_MAP; }
    int hPos = 0; // scroll values of the canvas
    int vPos = 0;
    int zoom = 0; // the canvas's zoom value (300 to 450); 0 while none was kept
    int layer = 0; // 0 for a root map, its parent's plus one for a hot zone
    std::list<CEmapPointBean> points; // hot spots and hot zones, in the order added
};

// A map picture. The library keeps a copy of the file in its data folder:
// fileName is the copy's name there and LocalFileName its full path.
class CEmapPic {
public:
    long long id = 0;
    QString name; // shown name: the chosen file's base name
    QString fileName;
    QString LocalFileName; // to add: the file to copy; afterwards the library's copy
};
