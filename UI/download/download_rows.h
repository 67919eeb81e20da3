#pragma once
// Cells the download windows' tables share: a recording's channel, start,
// end, length and type, and the texts they show.

#include <QString>

#include "records_playback.h"

class CustomTableWdt;
class QWidget;

namespace downloadrows {

// The channel's name; empty when its record cannot be read.
QString ChannelName(CHN_ID chnId);
// Local "yyyy-MM-dd hh:mm:ss".
QString TimeText(N_TIME_T time);
// A time column's width: the one given, or what a time text needs in the
// widget's font, whichever is larger.
int TimeColumnWidth(const QWidget* table, int width);
// "hh:mm:ss", hours beyond a day included.
QString LengthText(long long seconds);
// Columns first .. first + 4 of a row: channel (its id), start, end, length
// (each its value) and the recording type.
void SetRecordCells(CustomTableWdt* table, int row, int first, const CRecordBean& record, const QString& channelName);
// Widens the columns after the check column to their titles and the shown
// texts, so that no title or cell is cut in either language.
void WidenToTexts(CustomTableWdt* table);

} // namespace downloadrows
