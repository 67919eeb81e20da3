/*
 * Builds the face module page and registers it under kFacePageKey, so hosts create it through the
 * registry's factory. The constructor makes the five child pages on the tab widget. InitPage
 * rebuilds the tabs from scratch each time: it adds only the realtime and pass-through pages the
 * user is permitted to see and keeps the library, config and record pages hidden. The default
 * custom attributes go to the service on construction and again on every InitPage.
 */
#include "face/face_form.h"

#include <QCoreApplication>

#include "face/face_config_form.h"
#include "face/face_lib_form.h"
#include "face/face_live_form.h"
#include "face/face_record_form.h"
#include "face/face_record_passing.h"
#include "kit/page_registry.h"
#include "service_manager.h"
#include "ui_face_form.h"

namespace {

// Permission ids passed to SessionQueryUserPermission; a nonzero answer grants the matching tab.
constexpr int kPermissionRealtime = 21;
constexpr int kPermissionPassing = 23;

PageInfo FacePage()
{
    PageInfo info;
    info.key = kFacePageKey;
    info.title = [] { return QCoreApplication::translate("FaceForm", "Face Recognition"); };
    info.create = PageFactory<FaceForm>();
    return info;
}

// A namespace-scope registrar, so the page is registered during static initialization of this
// translation unit.
const PageRegistrar kFace(FacePage());

} // namespace

FaceForm::FaceForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::FaceForm)
{
    ui->setupUi(this);
    InitCustomProperty();
    m_pLibForm = new FaceLibForm(ui->tabWidget);
    m_pConfigForm = new FaceConfigForm(ui->tabWidget);
    m_pLiveForm = new FaceLiveForm(ui->tabWidget);
    m_pRecordForm = new FaceRecordForm(ui->tabWidget);
    m_pPassingForm = new FaceRecordPassing(ui->tabWidget);
}

// The children are deleted before ui. Deleting a widget also takes it out of its parent, so the
// tab widget does not delete them a second time.
FaceForm::~FaceForm()
{
    delete m_pLibForm;
    delete m_pConfigForm;
    delete m_pLiveForm;
    delete m_pRecordForm;
    delete m_pPassingForm;
    delete ui;
}

void FaceForm::InitCustomProperty()
{
    std::list<CCustomProperty> properties;
    // Ids run from 1 to FACE_CUSTOM_PROPERTY_COUNT, with default names such as "Attribute1" and
    // "Attribute2".
    for (int id = 1; id <= FACE_CUSTOM_PROPERTY_COUNT; ++id) {
        CCustomProperty p;
        p.id = id;
        p.name = tr("Attribute%1").arg(id).toStdString();
        properties.push_back(p);
    }
    CServiceManager::GetInstance()->InitCustomProperty(properties);
}

void FaceForm::InitPage()
{
    // Tabs are removed, not deleted, so repeated InitPage calls never add a page twice.
    while (ui->tabWidget->count() > 0)
        ui->tabWidget->removeTab(0);
    InitCustomProperty();
    CServiceManager* svc = CServiceManager::GetInstance();
    const bool realtime = svc->SessionQueryUserPermission(kPermissionRealtime) != 0;
    const bool passing = svc->SessionQueryUserPermission(kPermissionPassing) != 0;
    m_pLibForm->hide();
    m_pConfigForm->hide();
    if (realtime) {
        m_pLiveForm->show();
        m_pLiveForm->InitPage();
        ui->tabWidget->addTab(m_pLiveForm, tr("Realtime Monitoring"));
    } else {
        m_pLiveForm->hide();
    }
    m_pRecordForm->hide();
    if (passing) {
        m_pPassingForm->show();
        m_pPassingForm->ResetQuery();
        ui->tabWidget->addTab(m_pPassingForm, tr("Pass-Thru Records"));
    } else {
        m_pPassingForm->hide();
    }
    // Index 0 is the realtime tab when that is permitted, otherwise the pass-through tab; with
    // neither permission there are no tabs.
    ui->tabWidget->setCurrentIndex(0);
}

void FaceForm::ResetPage()
{
    m_pLiveForm->ResetPage();
}

#include "moc_face_form.cpp"
