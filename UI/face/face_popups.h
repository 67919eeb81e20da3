#pragma once
// The face pages' notifications: a failure code's text, or a text of a type.

#include <QString>

namespace facepop {

// A failure notification with the service code's text.
void Failure(int code);
// A notification of PopMsg type 0 (failure) or 1 (information).
void Show(int type, const QString& text);

} // namespace facepop
