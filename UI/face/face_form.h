#pragma once
// The face module page: owns the library, task, realtime, record and
// pass-through pages and offers the realtime and pass-through pages as tabs
// by the user's permissions. No menu opens it: hosts build it by its key.

#include "kit/page_form.h"

class FaceLibForm;
class FaceConfigForm;
class FaceLiveForm;
class FaceRecordForm;
class FaceRecordPassing;

namespace Ui {
class FaceForm;
}

constexpr int kFacePageKey = 26;

class FaceForm : public PageForm {
    Q_OBJECT

public:
    explicit FaceForm(QWidget* parent = nullptr);
    ~FaceForm() override;

    void InitPage() override;
    void ResetPage() override;

    // The five default attributes handed to the service.
    static void InitCustomProperty();

    FaceLibForm* GetLibForm() const { return m_pLibForm; }
    FaceConfigForm* GetConfigForm() const { return m_pConfigForm; }
    FaceLiveForm* GetLiveForm() const { return m_pLiveForm; }
    FaceRecordForm* GetRecordForm() const { return m_pRecordForm; }
    FaceRecordPassing* GetPassingForm() const { return m_pPassingForm; }

private:
    Ui::FaceForm* ui;
    FaceLibForm* m_pLibForm = nullptr;
    FaceConfigForm* m_pConfigForm = nullptr;
    FaceLiveForm* m_pLiveForm = nullptr;
    FaceRecordForm* m_pRecordForm = nullptr;
    FaceRecordPassing* m_pPassingForm = nullptr;
};
