/*
 * Tests whether a LIKE body occurs anywhere in a field, whatever the case of its letters.
 * ParseLikeBody turns the body into tokens framed by an implicit "%" on each side. LikeContains
 * then walks the tokens over the case-folded field, keeping for each token the set of prefix
 * lengths it can reach.
 */
#include "sim_like.h"

#include <vector>

namespace sim {
namespace {

struct LikeToken {
    enum Kind { Char, AnyOne, AnyRun } kind;
    QChar c;
};

std::vector<LikeToken> ParseLikeBody(const QString& body)
{
    std::vector<LikeToken> tokens;
    // The leading and trailing AnyRun make the match a containment, so "ab" is read as "%ab%".
    tokens.push_back({ LikeToken::AnyRun, QChar() });
    for (int i = 0; i < body.size(); ++i) {
        const QChar c = body.at(i);
        // A backslash at the very end fails this test and falls through to become a literal
        // backslash.
        if (c == QLatin1Char('\\') && i + 1 < body.size()) {
            tokens.push_back({ LikeToken::Char, body.at(++i).toCaseFolded() });
        } else if (c == QLatin1Char('\'') && i + 1 < body.size() && body.at(i + 1) == QLatin1Char('\'')) {
            tokens.push_back({ LikeToken::Char, c });
            ++i;
        } else if (c == QLatin1Char('%')) {
            tokens.push_back({ LikeToken::AnyRun, QChar() });
        } else if (c == QLatin1Char('_')) {
            tokens.push_back({ LikeToken::AnyOne, QChar() });
        } else {
            tokens.push_back({ LikeToken::Char, c.toCaseFolded() });
        }
    }
    tokens.push_back({ LikeToken::AnyRun, QChar() });
    return tokens;
}

} // namespace

bool LikeContains(const QString& field, const QString& body)
{
    const std::vector<LikeToken> tokens = ParseLikeBody(body);
    const QString text = field.toCaseFolded();
    // matched[j]: the tokens so far can match the first j characters.
    std::vector<char> matched(static_cast<size_t>(text.size()) + 1, 0);
    matched[0] = 1;
    for (const LikeToken& t : tokens) {
        std::vector<char> next(matched.size(), 0);
        for (size_t j = 0; j < matched.size(); ++j) {
            if (t.kind == LikeToken::AnyRun) {
                // A run is reachable at j if j was already reached, or if j-1 was reached under
                // this same run. For the text "xab" and the body "ab", the leading run reaches 0
                // to 3, 'a' reaches 2, 'b' reaches 3, and the trailing run keeps 3.
                next[j] = matched[j] || (j > 0 && next[j - 1]);
            } else if (j > 0 && matched[j - 1]) {
                // Single-character tokens only move one position forward, from j-1 to j.
                next[j] = t.kind == LikeToken::AnyOne || text.at(static_cast<int>(j - 1)) == t.c;
            }
        }
        matched.swap(next);
    }
    return matched.back() != 0;
}

} // namespace sim
