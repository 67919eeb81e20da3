/*
 * Fills the member detail labels from a CFaceInfo: the personal rows from its fields, and the
 * attribute rows from the service's custom property list. Native place joins country, province and
 * city with single spaces, so an empty province leaves two spaces between the others.
 */
#include "face/face_member_rows.h"

#include <QCoreApplication>
#include <QLabel>
#include <QThread>

#include <list>

#include "face/face_lib_form.h"
#include "service_manager.h"

namespace facemember {
namespace {

QString Utf8(const std::string& text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

QString NativePlace(const CFaceInfo& member)
{
    return QStringLiteral("%1 %2 %3").arg(Utf8(member.country), Utf8(member.province), Utf8(member.city));
}

void FillPersonal(const PersonalRows& rows, const CFaceInfo& member)
{
    rows.name->setText(Utf8(member.name));
    rows.gender->setText(FaceLibForm::GetGenderText(member.gender != 0));
    rows.birth->setText(Utf8(member.birthDate));
    rows.place->setText(NativePlace(member));
    rows.idNumber->setText(Utf8(member.idNumber));
}

void FillAttributes(QLabel* const names[FACE_CUSTOM_PROPERTY_COUNT], QLabel* const values[FACE_CUSTOM_PROPERTY_COUNT],
    const CFaceInfo& member)
{
    std::list<CCustomProperty> properties;
    CServiceManager::GetInstance()->GetAllCustomProperty(properties);
    for (const CCustomProperty& property : properties) {
        if (property.id < 1 || property.id > FACE_CUSTOM_PROPERTY_COUNT) {
            ORVANE_LOG(3, "Invalid face custom attribute [%lld]", property.id);
            continue;
        }
        // Property id n fills row n-1, so id 3 fills the third pair of labels; rows whose id the
        // service does not return keep their earlier text and visibility.
        const int row = static_cast<int>(property.id - 1);
        const auto value = member.customValues.find(property.id);
        // A pair is shown only for an enabled property that the member has a value for.
        const bool shown = property.enabled != 0 && value != member.customValues.end();
        if (shown) {
            names[row]->setText(Utf8(property.name));
            values[row]->setText(Utf8(value->second));
        }
        names[row]->setVisible(shown);
        values[row]->setVisible(shown);
    }
}

} // namespace facemember
