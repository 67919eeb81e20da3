#pragma once
// How a face alarm's member is shown, the same in the realtime alarm dialog
// and the record panels: the personal data rows and the five custom
// attribute rows (an attribute row shows only when the attribute is enabled
// and the member has a value for it).

#include <QString>

#include "records_face.h"

class QLabel;

namespace facemember {

struct PersonalRows {
    QLabel* name = nullptr;
    QLabel* gender = nullptr;
    QLabel* birth = nullptr;
    QLabel* place = nullptr;
    QLabel* idNumber = nullptr;
};

// "country province city" with every blank kept.
QString NativePlace(const CFaceInfo& member);
void FillPersonal(const PersonalRows& rows, const CFaceInfo& member);
// names[n] / values[n] are the rows of attribute id n + 1. Rows no stored
// attribute names keep their state; an id outside 1 to 5 is logged.
void FillAttributes(QLabel* const names[FACE_CUSTOM_PROPERTY_COUNT], QLabel* const values[FACE_CUSTOM_PROPERTY_COUNT],
    const CFaceInfo& member);

} // namespace facemember
