/*
 * Keeps each copy in a mutex-guarded set so Release frees only pointers Take made and the
 * destructor frees the rest; s_alive counts copies across all instances.
 */
#include "audio/voice_state_copies.h"

#include "records_video.h"

std::atomic<int> VoiceStateCopies::s_alive { 0 };

VoiceStateCopies::~VoiceStateCopies()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (CVoiceStateInfo* copy : m_copies) {
        delete copy;
        --s_alive;
    }
}

CVoiceStateInfo* VoiceStateCopies::Take(const CVoiceStateInfo& state)
{
    auto* copy = new CVoiceStateInfo(state); // the list is copied element by element
    std::lock_guard<std::mutex> lock(m_mutex);
    m_copies.insert(copy);
    ++s_alive;
    return copy;
}

void VoiceStateCopies::Release(CVoiceStateInfo* copy)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // A pointer not in the set, or one already released, returns before any delete.
        if (m_copies.erase(copy) == 0)
            return;
        --s_alive;
    }
    delete copy;
}
