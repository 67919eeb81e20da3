#pragma once
// Text matches of the record queries, read as the body of a LIKE pattern
// with the backslash as its escape character: "\%", "\_" and "\\" stand for
// themselves, a doubled quote for one quote; a bare "%" matches any text and
// a bare "_" any one character. The body may stand anywhere in the field;
// letters match whatever their case.

#include <QString>

namespace sim {

bool LikeContains(const QString& field, const QString& body);

} // namespace sim
