#pragma once
// Saved views: a pane layout with one resource per pane.

#include <map>
#include <string>

// The resource bound to one pane. A default record is an empty pane.
class CViewRes {
public:
    int seqFlag = 0; // non-zero: a sequence resource; 0: a live channel
    long long seqId = 0; // the sequence resource
    long long chnId = 0; // the channel; 0 or less: nothing bound
    int stream = 0; // 255: automatic stream
    int preset = 0; // 0: none
    std::string regCode; // register code of a device bound by code
};

class CViewBean {
public:
    long long id = 0;
    int layout = 0; // tagVideoLayout, 0 to 20
    std::string name; // UTF-8
    int type = 1; // 0 a default view, 1 a custom view
    std::string remark; // UTF-8
    std::map<int, CViewRes> resMap; // pane index 0 to 63 -> resource
};
