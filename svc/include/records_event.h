#pragma once
// Event record handed to IObserver<CEventBean>: the type first, then the payload.

#include <list>
#include <string>

class CEventBean {
public:
    int type = 0;
    long long lParam[4] = {0, 0, 0, 0};   // 64-bit payload slots
    int nParam[4] = {0, 0, 0, 0};         // 32-bit payload slots
    std::string strParam[2];              // UTF-8 texts
    std::list<std::string> textList;
};
