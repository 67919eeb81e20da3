#pragma once
// What the alarm source trees and their dialogs share: the id a click picks
// and the device ids a set of checked nodes stands for.

#include <QList>
#include <QModelIndex>

namespace alarmsource {

// The id of the clicked node when it is of `nodeType`, else -1. False (and
// nothing picked) for an index without a node; such a click is logged.
bool PickedId(const QModelIndex& index, int nodeType, qint64& id);

// The device of each id (its low 32 bits, sign-extended), each once, in order.
QList<qint64> DeviceIdsOf(const QList<qint64>& ids);

} // namespace alarmsource
