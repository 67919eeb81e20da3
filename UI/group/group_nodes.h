#pragma once
// The camera groups of the service as one flat level of tree nodes.

#include <QString>

class TreeModel;

namespace GroupNodes {

constexpr qint64 kDefaultGroupId = 1;
const char* const kGroupIcon = ":/pic/widget/folder_expand.png";
// Node buttons of a group that may be renamed and deleted.
constexpr int kRenameButton = 0;
constexpr int kDeleteButton = 1;

// Rebuilds the model from GroupQueryElement: one top-level node per group
// (64-bit id, the default group named `defaultName`, never with buttons);
// with keepState the current node, expansion and scroll position stay. The
// service's code; on failure the model is left as it was.
int Load(TreeModel* model, const QString& defaultName, bool keepState = false, bool withButtons = false);

} // namespace GroupNodes
