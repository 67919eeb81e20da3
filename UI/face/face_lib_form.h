#pragma once
// The library member page: the libraries of a type, the custom attributes,
// and the members of the picked library page by page as a table or as picture
// tiles, with delete, import and the template. Also the face module's texts
// of enumerated fields.

#include <QList>
#include <QModelIndex>
#include <QWidget>

#include "observer.h"
#include "records_event.h"
#include "records_face.h"

class QButtonGroup;
class FaceLibMemeberModel;
class FaceLibMemberDelegate;

namespace Ui {
class FaceLibForm;
}

class FaceLibForm : public QWidget, public IObserver<CEventBean> {
    Q_OBJECT

public:
    explicit FaceLibForm(QWidget* parent = nullptr);
    ~FaceLibForm() override;

    static QString GetGenderText(bool male);
    static QString GetLibTypeText(int type);
    static QString GetIdTypeText(int type);
    static QString GetTemplateColText(int column);

    void SetLibType(int type);
    void QueryCurrentPage();
    void UpdatePaging();
    void RefreshView();
    void FillPictureTable();
    void InitTableHeader();
    void Reset();

    qint64 GetLibId() const { return m_libId; }
    int GetTotal() const { return m_nTotal; }
    int GetPageCount() const { return m_nPageCount; }
    const QList<CFaceInfo>& GetMembers() const { return m_members; }
    FaceLibMemeberModel* GetModel() const { return m_pModel; }
    bool IsRefreshHeld() const { return m_bRefreshHeld; }

    void OnServiceEvent(CEventBean* event) override;

signals:
    // The event type; for member changes the libraries changed.
    void report_event(int type, const QList<qint64>& libs);

public slots:
    void OnQueryLib(qint64 libId);
    void OnRefreshLater(bool hold, bool refresh);
    void OnEditMember(int row);
    void OnDelMember(int row);

private slots:
    void OnReportEvent(int type, const QList<qint64>& libs);
    void on_oBlackBtn_clicked();
    void on_oWhiteBtn_clicked();
    void on_btnPic_clicked();
    void on_btnTable_clicked();
    void on_perPageNumberCombo_activated(int index);
    void on_btnDownload_clicked();
    void on_btnImport_clicked();
    void on_homeBtn_clicked();
    void on_prevBtn_clicked();
    void on_nextBtn_clicked();
    void on_lastBtn_clicked();
    void on_btnDel_clicked();
    void OnoTitleclicked(bool checked);
    void OnAllChkChanged();
    void OnCurrentPageChanged();
    void OnPicCheckStateChanged();
    void OnCheckAll(int column);
    void mouseEnterEncView(QModelIndex index);

private:
    int PageSize() const;
    int PageNumber() const;
    void SetPageNumber(int page);
    // Runs a member query and shows its page; false when it failed (shown).
    bool Query(int startIndex);
    // The in-use message when a task uses the library; true then.
    bool RefusedInUse();

    Ui::FaceLibForm* ui;
    QButtonGroup* m_pTypeGroup = nullptr;
    FaceLibMemeberModel* m_pModel = nullptr;
    FaceLibMemberDelegate* m_pDelegate = nullptr;
    bool m_bRefreshHeld = false;
    int m_nTotal = 0;
    int m_nPageCount = 1;
    int m_nCurrentPage = 1;
    qint64 m_libId = -1;
    int m_nLibType = 0;
    QList<CFaceInfo> m_members;
};
