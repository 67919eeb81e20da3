#pragma once
// Heap payloads that travel with queued signals (event copies, request
// records) and belong to their receiver. Queued calls still pending when the
// receiver is destroyed are dropped by Qt without running, so their payloads
// would leak: the receiver adopts each payload when it is sent, releases it
// when its slot has used it and frees what is left in its destructor.
// Thread-safe: senders adopt on any thread.

#include <functional>
#include <mutex>
#include <unordered_map>

class PayloadLedger {
public:
    PayloadLedger() = default;
    PayloadLedger(const PayloadLedger&) = delete;
    PayloadLedger& operator=(const PayloadLedger&) = delete;
    ~PayloadLedger() { FreeAll(); }

    template <class T>
    T* Adopt(T* payload)
    {
        if (payload) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_payloads[payload] = [payload] { delete payload; };
        }
        return payload;
    }

    // An array made with new[].
    template <class T>
    T* AdoptArray(T* payload)
    {
        if (payload) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_payloads[payload] = [payload] { delete[] payload; };
        }
        return payload;
    }

    // The slot takes a payload back; false when it was never adopted (or
    // was released already), and the slot must then leave it alone.
    bool Release(const void* payload)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_payloads.erase(payload) > 0;
    }

    int Count() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<int>(m_payloads.size());
    }

    void FreeAll()
    {
        std::unordered_map<const void*, std::function<void()>> left;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            left.swap(m_payloads);
        }
        for (auto& payload : left)
            payload.second();
    }

private:
    mutable std::mutex m_mutex;
    std::unordered_map<const void*, std::function<void()>> m_payloads;
};
