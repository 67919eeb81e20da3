#pragma once
// The face pages' notifications: a failure code's text, or a text of a type.

#include <QString>

namespace facepop {

// A failure notification with the service code's text.
void Failure(int code);
// A notification of PopMsg type 0 (failure) or 1 (information).
void Show(int type, const QString& text);
// What a record export that ended with `result` (the record export's codes)
// tells the operator, with the records it skipped and the pictures it missed.
void ExportDone(int result, int skipped, int pictureFailures);

} // namespace facepop
