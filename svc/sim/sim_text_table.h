#pragma once
// Texts that many records repeat (a site's few camera, device and
// organisation names) kept once each; a record holds a 32-bit index.
// Index 0 is the empty text. Texts are never removed one by one: the owner
// builds a fresh table from its live records when it wants the dead ones gone.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace sim {

class TextTable {
public:
    TextTable() { Clear(); }

    uint32_t Index(const std::string& text)
    {
        if (text.empty())
            return 0;
        const auto it = m_index.find(text);
        if (it != m_index.end())
            return it->second;
        const auto index = static_cast<uint32_t>(m_texts.size());
        m_texts.push_back(text);
        m_index.emplace(text, index);
        return index;
    }
    const std::string& Text(uint32_t index) const { return m_texts[index]; }
    size_t Size() const { return m_texts.size(); }
    void Clear()
    {
        m_texts.assign(1, std::string());
        m_index.clear();
    }

private:
    std::vector<std::string> m_texts;
    std::unordered_map<std::string, uint32_t> m_index;
};

} // namespace sim
