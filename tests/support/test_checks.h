#pragma once
// A check (QVERIFY, QCOMPARE, QTRY_..., QFAIL) that fails inside a helper
// returns from the helper only; the test function would go on. Test
// functions call such helpers through ORVANE_CHECKED, and look with
// ORVANE_RETURN_IF_FAILED after code that may have run one elsewhere (a
// fixture's constructor, a step answering a modal dialog), so that they stop
// at the first failure as a check of their own would make them.

#include <QtTest>

#define ORVANE_RETURN_IF_FAILED() \
    do { \
        if (QTest::currentTestFailed()) \
            return; \
    } while (false)

#define ORVANE_CHECKED(call) \
    do { \
        call; \
        ORVANE_RETURN_IF_FAILED(); \
    } while (false)
