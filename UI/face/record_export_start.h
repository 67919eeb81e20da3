#pragma once
// How the face and vehicle record pages start an export: the file asked for,
// the condition's records counted by a query of the export's own (the page's
// query keeps its condition for paging), then the task on the page's waiting
// overlay.

#include <QCoreApplication>
#include <QString>

#include "face/face_popups.h"
#include "kit/export_file_dialog.h"
#include "kit/pop_info.h"
#include "kit/waitingdlg.h"

namespace recordexport {

struct FileTexts {
    QString caption;
    QString fileName;
    QString filter;
};

// `make(path, query, total)` gives the export thread.
template <class Query, class Cond, class MakeThread>
void Start(WaitTaskWidget* page, const FileTexts& texts, Cond cond, typename Query::Type type, const MakeThread& make)
{
    const QString path = exportdialog::AskSavePath(page, texts.caption, texts.fileName, texts.filter);
    if (path.isEmpty())
        return;
    cond.count = 1;
    cond.start = 0;
    Query query(type);
    int total = 0;
    if (const int rc = query.Search(cond, total)) {
        facepop::Failure(rc);
        return;
    }
    if (!page->StartTask(make(path, query, total)))
        facepop::Show(PopMsg::TYPE_FAILURE,
            QCoreApplication::translate("FaceRecordPage", "An export is running. Please wait until it has finished."));
}

} // namespace recordexport
