/*
 * Holds a password either in clear or in stored form, and decrypts the stored form on the first
 * Clear. The shared State and its once_flag make every copy decrypt at most once, even when
 * several threads call Clear at the same time.
 */
#include "lazy_clear_text.h"

#include "common_util.h"

namespace sim {

LazyClearText::LazyClearText(std::string clear)
    : m_state(std::make_shared<State>())
{
    m_state->clear = std::move(clear);
}

LazyClearText LazyClearText::Stored(std::string stored)
{
    LazyClearText text;
    text.m_state = std::make_shared<State>();
    text.m_state->stored = std::move(stored);
    return text;
}

std::string LazyClearText::Clear() const
{
    if (!m_state)
        return std::string();
    State& state = *m_state;
    // An empty stored form leaves clear as it is.
    std::call_once(state.opened, [&state] {
        if (!state.stored.empty())
            state.clear = CCommonUtil::DecryptPassword(state.stored);
    });
    return state.clear;
}

} // namespace sim
