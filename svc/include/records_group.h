#pragma once
// Camera groups: the logical groups with the video channels placed in them.

#include <cstdint>
#include <list>
#include <string>

#include "svc_types.h"

// One camera of a camera group. A camera is named inside its group by its
// member id: the group id in the high 32 bits and the camera's element id in
// the low 32 bits. The element id is what DevGetElement, GroupSetCamera and
// DevGetMaxStreamNum take for the camera: the low 32 bits read as a signed
// number (cameras have negative element ids, so they never read as devices).
class CCameraBean {
public:
    long long id = 0; // member id
    std::string name; // UTF-8
    int status = 0; // the camera's status (IsOnlineStatus)
    CHN_ID chnId = 0; // the video channel

    static long long MemberId(long long groupId, long long elementId)
    {
        return static_cast<long long>((static_cast<unsigned long long>(groupId) << 32)
            | (static_cast<unsigned long long>(elementId) & 0xFFFFFFFFULL));
    }
    static long long GroupOf(long long memberId) { return memberId >> 32; }
    static long long ElementOf(long long memberId)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(memberId & 0xFFFFFFFFLL));
    }
};

class CGroupBean {
public:
    long long id = 0;
    std::string name; // UTF-8
    long long parentId = 0;
    std::list<CHN_ID> chnList; // video channels of the group, in tree order
    std::list<CCameraBean> cameras; // the same cameras as members, in the same order
};
