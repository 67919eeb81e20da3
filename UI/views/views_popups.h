#pragma once
// The notifications of the view, sequence and favourites windows: failures,
// information and the text of a service code.

#include <QString>

namespace viewsui {

void ShowFailure(const QString& text);
void ShowInfo(const QString& text);
// The failure text of a non-zero service code.
void ShowCode(int code);

} // namespace viewsui
