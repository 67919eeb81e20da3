/*
 * Shows one library member for editing and sends the edited record to the service when OK is
 * pressed. The ID type list is filled before the member is shown so that findData can find the
 * stored type. The birth-date watcher is connected only after ShowMember, so showing the stored
 * date does not count as an edit. BuildRecord starts from the stored member and overwrites only
 * what the dialog shows. Unparsed dates, unlisted ID types, hidden attribute values, the photo
 * file name and the extra data therefore go back unchanged.
 */
#include "face/face_lib_member_dlg.h"

#include <QDate>
#include <QListView>
#include <QPixmap>

#include "face/face_popups.h"
#include "kit/pop_info.h"
#include "service_manager.h"
#include "ui_face_lib_member_dlg.h"

namespace {

// A four-digit year, with month and day without leading zeros. The same format parses the stored
// date and writes it back, so a date that parsed keeps this form.
const char* const kBirthFormat = "yyyy/M/d";

} // namespace

FaceLibMemberDlg::FaceLibMemberDlg(qint64 libId, const CFaceInfo& member, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::FaceLibMemberDlg)
    , m_libId(libId)
    , m_member(member)
{
    ui->setupUi(this);
    ui->comboIdType->setView(new QListView(ui->comboIdType));
    FillIdTypes();
    ShowMember(member);
    connect(ui->oBirth, &QDateEdit::dateChanged, this, [this] { m_birthEdited = true; });
}

FaceLibMemberDlg::~FaceLibMemberDlg()
{
    delete ui;
}

void FaceLibMemberDlg::FillIdTypes()
{
    // Each item's data is the stored idType value. ShowMember looks it up with findData and
    // BuildRecord reads it back with currentData.
    ui->comboIdType->addItem(tr("ID No."), 0);
    ui->comboIdType->addItem(tr("Passport"), 1);
    ui->comboIdType->addItem(tr("Driver's License"), 2);
    ui->comboIdType->addItem(tr("Other"), 3);
}

QLabel* FaceLibMemberDlg::PropertyLabel(int id) const
{
    QLabel* const labels[] = { ui->labelProperty1, ui->labelProperty2, ui->labelProperty3, ui->labelProperty4,
        ui->labelProperty5 };
    // Attribute ids 1 to 5 map to the five rows in order, so id 3 gives labelProperty3. Any other
    // id gives null.
    return id >= 1 && id <= 5 ? labels[id - 1] : nullptr;
}

QLineEdit* FaceLibMemberDlg::PropertyEdit(int id) const
{
    QLineEdit* const edits[] = { ui->oProperty1, ui->oProperty2, ui->oProperty3, ui->oProperty4, ui->oProperty5 };
    return id >= 1 && id <= 5 ? edits[id - 1] : nullptr;
}

void FaceLibMemberDlg::ShowMember(const CFaceInfo& member)
{
    QPixmap photo;
    // If the photo data fails to load, the label keeps what it showed before. A loaded photo is
    // stretched to 154 by 186 pixels without keeping its aspect ratio.
    if (photo.loadFromData(member.photoData))
        ui->labelPic->setPixmap(photo.scaled(154, 186, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    ui->oName->setText(QString::fromStdString(member.name));
    // Any nonzero gender is shown as male. BuildRecord writes back only 1 or 0.
    if (member.gender != 0)
        ui->radioMale->setChecked(true);
    else
        ui->radioFemale->setChecked(true);
    const QDate birth = QDate::fromString(QString::fromStdString(member.birthDate), QLatin1String(kBirthFormat));
    // An invalid stored date leaves the date edit at its default and marks the date as unparsed.
    // BuildRecord then sends the stored text back unless the operator changed the date.
    m_birthParsed = birth.isValid();
    if (m_birthParsed)
        ui->oBirth->setDate(birth);
    ui->oCountry->setText(QString::fromStdString(member.country));
    ui->oProvince->setText(QString::fromStdString(member.province));
    ui->oCity->setText(QString::fromStdString(member.city));
    // findData returns -1 for an ID type that is not listed, which leaves no item current in the
    // combo.
    ui->comboIdType->setCurrentIndex(ui->comboIdType->findData(member.idType));
    ui->oIdNo->setText(QString::fromStdString(member.idNumber));

    std::list<CCustomProperty> properties;
    CServiceManager::GetInstance()->GetAllCustomProperty(properties);
    for (const CCustomProperty& p : properties) {
        QLabel* label = PropertyLabel(static_cast<int>(p.id));
        QLineEdit* edit = PropertyEdit(static_cast<int>(p.id));
        // Ids outside 1 to 5 have no row, so they are logged and skipped. When the label of an id
        // exists, its edit exists too.
        if (!label) {
            ORVANE_LOG(3, "Invalid face custom attribute [%lld]", p.id);
            continue;
        }
        const auto value = member.customValues.find(p.id);
        // A row is shown only for an enabled attribute that the member has a value for. Rows of
        // attributes absent from the service's list keep the visibility set in the form.
        const bool shown = p.enabled != 0 && value != member.customValues.end();
        label->setVisible(shown);
        edit->setVisible(shown);
        if (shown) {
            label->setText(QString::fromStdString(p.name));
            edit->setText(QString::fromStdString(value->second));
        }
    }
}

CFaceInfo FaceLibMemberDlg::BuildRecord() const
{
    CFaceInfo info;
    info.id = m_member.id;
    info.name = ui->oName->text().toStdString();
    info.gender = ui->radioMale->isChecked() ? 1 : 0;
    // A stored date that did not parse goes back as it was unless the operator set one.
    const QString birth = ui->oBirth->date().toString(QLatin1String(kBirthFormat));
    info.birthDate = m_birthParsed || m_birthEdited ? birth.toStdString() : m_member.birthDate;
    info.country = ui->oCountry->text().toStdString();
    info.province = ui->oProvince->text().toStdString();
    info.city = ui->oCity->text().toStdString();
    // An ID type the list does not show goes back unchanged.
    info.idType = ui->comboIdType->currentIndex() >= 0 ? ui->comboIdType->currentData().toInt() : m_member.idType;
    info.idNumber = ui->oIdNo->text().toStdString();
    // Values without a row here (disabled attributes) are kept as stored.
    info.customValues = m_member.customValues;
    // Hidden rows are the ones ShowMember hid, so only the values of shown rows are overwritten.
    for (int id = 1; id <= 5; ++id) {
        if (!PropertyLabel(id)->isHidden())
            info.customValues[id] = PropertyEdit(id)->text().toStdString();
    }
    info.photoFileName = m_member.photoFileName;
    info.extra = m_member.extra;
    return info;
}

void FaceLibMemberDlg::on_btnOk_clicked()
{
    if (ui->oName->text().isEmpty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please enter a name."));
        return;
    }
    if (ui->oIdNo->text().isEmpty()) {
        facepop::Show(PopMsg::TYPE_FAILURE, tr("Please enter an ID number."));
        return;
    }
    // On a service error the dialog stays open with the operator's input. Only success closes it
    // through accept.
    if (const int rc = CServiceManager::GetInstance()->FaceEditInfo(m_libId, BuildRecord())) {
        facepop::Failure(rc);
        return;
    }
    accept();
}

void FaceLibMemberDlg::on_btnCancel_clicked()
{
    reject();
}

#include "moc_face_lib_member_dlg.cpp"
