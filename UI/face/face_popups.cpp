/*
 * Turns service codes and export results into the face pages' notifications. Failures and plain
 * notices go to the shared pop-up. A successful export gets a message box instead, and that box
 * also reports unread records and unwritten pictures when there were any.
 */
#include "face/face_popups.h"

#include <QCoreApplication>

#include "common/txt_err_code.h"
#include "kit/my_messag_box.h"
#include "kit/pop_info.h"
#include "kit/record_export.h"

namespace facepop {

void Failure(int code)
{
    Show(PopMsg::TYPE_FAILURE, TxtErrCode::GetInstance()->GetErrText(code));
}

void Show(int type, const QString& text)
{
    PopInfo::GetInstance()->ShowMsg(PopMsg(type, text));
}

void ExportDone(int result, int skipped, int pictureFailures)
{
    // The record pages' texts, translated once for the face and vehicle pages.
    const auto text = [](const char* source) { return QCoreApplication::translate("FaceRecordPage", source); };
    // A stopped export, and any code not listed here, reaches default and shows nothing.
    switch (result) {
    case recordexport::EXPORT_OK:
        // One nonzero count is enough for the longer text: 3 unread records and 0 failed pictures
        // read "3 records ... and 0 pictures".
        if (skipped > 0 || pictureFailures > 0)
            MyMessagBox::ShowMsg(MyMessagBox::MSG_OK,
                text("Export finished. %1 records could not be read and %2 pictures could not be written.")
                    .arg(skipped)
                    .arg(pictureFailures));
        else
            MyMessagBox::ShowMsg(MyMessagBox::MSG_OK, text("Export finished."));
        break;
    case recordexport::EXPORT_OPEN_FAILED:
        Show(PopMsg::TYPE_FAILURE, text("Export failed: the file could not be opened."));
        break;
    case recordexport::EXPORT_WRITE_FAILED:
        Show(PopMsg::TYPE_FAILURE, text("Export failed: the file could not be written completely."));
        break;
    default:
        break;
    }
}

} // namespace facepop
