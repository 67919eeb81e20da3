#pragma once
// Destroying a page's widgets hides them and moves the focus, which makes
// them emit (a search box restores its hint, a table relayouts). A page's
// destructor calls this first: no signal of a child reaches the page again
// while its members go away.

#include <QObject>

namespace DeviceTeardown {

inline void CutChildSignals(QObject* owner)
{
    for (QObject* child : owner->findChildren<QObject*>())
        child->disconnect(owner);
}

} // namespace DeviceTeardown
