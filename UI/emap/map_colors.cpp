/*
 * Keeps the seven colour schemes in one static table, each with a translatable name and four
 * colours. Every function here reads the table through SchemeOf, so names, colours and combo
 * entries follow the same index order.
 */
#include "emap/map_colors.h"

#include <QComboBox>
#include <QCoreApplication>

#include "emap/emap_defs.h"

namespace {

struct Scheme {
    const char* name;
    QColor pen;
    QColor brush;
    QColor selectedPen;
    QColor selectedBrush;
};

const Scheme& SchemeOf(int index)
{
    // QT_TRANSLATE_NOOP only marks each name for the MapPointEdit context; GetColorName translates
    // it when called. The fourth value of each colour is its alpha, so fills are partly
    // transparent.
    static const Scheme schemes[EMAP_COLOUR_COUNT] = {
        { QT_TRANSLATE_NOOP("MapPointEdit", "Green"), QColor(115, 203, 72, 255), QColor(114, 193, 75, 102),
            QColor(69, 152, 29, 255), QColor(94, 188, 47, 255) },
        { QT_TRANSLATE_NOOP("MapPointEdit", "White"), QColor(255, 255, 255, 255), QColor(255, 255, 255, 178),
            QColor(255, 255, 255, 255), QColor(255, 255, 255, 255) },
        { QT_TRANSLATE_NOOP("MapPointEdit", "Red"), QColor(230, 0, 0, 255), QColor(241, 142, 137, 127),
            QColor(234, 61, 61, 255), QColor(235, 108, 101, 255) },
        { QT_TRANSLATE_NOOP("MapPointEdit", "Yellow"), QColor(242, 211, 5, 255), QColor(231, 202, 5, 127),
            QColor(216, 190, 20, 255), QColor(238, 210, 23, 255) },
        { QT_TRANSLATE_NOOP("MapPointEdit", "Blue"), QColor(103, 178, 255, 255), QColor(61, 139, 220, 166),
            QColor(68, 125, 249, 255), QColor(120, 186, 255, 255) },
        { QT_TRANSLATE_NOOP("MapPointEdit", "Gray"), QColor(153, 153, 153, 255), QColor(96, 100, 104, 127),
            QColor(101, 101, 101, 255), QColor(154, 154, 154, 255) },
        { QT_TRANSLATE_NOOP("MapPointEdit", "Black"), QColor(94, 94, 94, 255), QColor(57, 56, 56, 127),
            QColor(51, 51, 51, 255), QColor(77, 77, 77, 255) },
    };
    // An out-of-range index such as -1 or 7 yields entry 0.
    return schemes[index >= 0 && index < EMAP_COLOUR_COUNT ? index : 0];
}

} // namespace

QString GetColorName(int index)
{
    return QCoreApplication::translate("MapPointEdit", SchemeOf(index).name);
}

void GetPointColors(int index, QColor& pen, QColor& brush, QColor& selectedPen, QColor& selectedBrush)
{
    const Scheme& s = SchemeOf(index);
    pen = s.pen;
    brush = s.brush;
    selectedPen = s.selectedPen;
    selectedBrush = s.selectedBrush;
}

void FillColorCombo(QComboBox* combo, int selected)
{
    combo->clear();
    // Each entry's data is its index, which findData then matches against selected directly,
    // without SchemeOf's clamp.
    for (int i = 0; i < EMAP_COLOUR_COUNT; ++i)
        combo->addItem(GetColorName(i), i);
    combo->setCurrentIndex(combo->findData(selected));
}
