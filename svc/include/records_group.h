#pragma once
// Camera groups: the logical groups with the video channels placed in them.

#include <list>
#include <string>

#include "svc_types.h"

class CGroupBean {
public:
    long long id = 0;
    std::string name; // UTF-8
    long long parentId = 0;
    std::list<CHN_ID> chnList; // video channels of the group, in tree order
};
