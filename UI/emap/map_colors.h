#pragma once
// The colours of map elements: a name and four colours per index (outline and
// fill, normal and selected). An index outside 0..6 is index 0.

#include <QColor>
#include <QString>

class QComboBox;

// The translated name ("Green" ... "Black").
QString GetColorName(int index);
void GetPointColors(int index, QColor& pen, QColor& brush, QColor& selectedPen, QColor& selectedBrush);
// The seven names in index order, the index as each entry's data; the entry
// of `selected` is current (none for an index outside 0..6).
void FillColorCombo(QComboBox* combo, int selected);
