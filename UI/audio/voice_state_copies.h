#pragma once
// Copies of voice states on their way from the library's thread to the
// user-interface thread. A copy is made on the library's thread and freed by
// the slot that receives it; copies whose delivery was dropped because their
// receiver died are freed with the receiver.

#include <atomic>
#include <mutex>
#include <unordered_set>

class CVoiceStateInfo;

class VoiceStateCopies {
public:
    VoiceStateCopies() = default;
    ~VoiceStateCopies();
    VoiceStateCopies(const VoiceStateCopies&) = delete;
    VoiceStateCopies& operator=(const VoiceStateCopies&) = delete;

    // A deep copy, owned here until Release (any thread).
    CVoiceStateInfo* Take(const CVoiceStateInfo& state);
    // Frees a copy made by Take; a pointer not made here is left alone.
    void Release(CVoiceStateInfo* copy);

    // Copies alive in the whole process (tests).
    static int Alive() { return s_alive.load(); }

private:
    std::mutex m_mutex;
    std::unordered_set<CVoiceStateInfo*> m_copies;
    static std::atomic<int> s_alive;
};
