/*
 * Parses and evaluates an SQL-like filter on log records. A Lexer splits the text into upper-cased
 * words, int-range numbers, quoted texts and punctuation. Parse turns these into clauses joined by
 * AND, each a column with =, !=, LIKE [ESCAPE], BETWEEN or IN. Matches requires every clause to
 * hold, using LikeMatch for whole-text patterns on case-folded code points. Both a failed parse
 * and an empty condition leave no clauses, and then Matches accepts every record.
 */
#include "sim_log_query.h"

#include <cctype>
#include <climits>

#include <QDateTime>
#include <QString>

namespace sim {
namespace {

// Texts over 1 MiB are refused before any lexing.
constexpr size_t kMaxConditionLength = 1 << 20;

enum class Tok { End, Word, Number, Text, Equal, NotEqual, Open, Close, Comma, Bad };

struct Token {
    Tok kind = Tok::End;
    std::string text; // word (upper case), number digits, or the unquoted text
    long long number = 0;
};

class Lexer {
public:
    // Holds only a reference to s, so the string must outlive the Lexer.
    explicit Lexer(const std::string& s)
        : m_s(s)
    {
    }

    Token Next()
    {
        while (m_pos < m_s.size() && std::isspace(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
        Token t;
        if (m_pos >= m_s.size())
            return t;
        const char c = m_s[m_pos];
        // Words start with a letter or underscore and are upper-cased, so column names and
        // keywords match in any case.
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            const size_t start = m_pos;
            while (m_pos < m_s.size()
                && (std::isalnum(static_cast<unsigned char>(m_s[m_pos])) || m_s[m_pos] == '_'))
                ++m_pos;
            t.kind = Tok::Word;
            for (size_t i = start; i < m_pos; ++i)
                t.text += static_cast<char>(std::toupper(static_cast<unsigned char>(m_s[i])));
            return t;
        }
        // A "-" with no digits after it is Bad. More than 10 digits is Bad too, which keeps stoll
        // from overflowing. "-2147483649" has 10 digits and passes that test, but it falls below
        // INT_MIN and becomes Bad. In "12abc" the number 12 is followed by the word ABC.
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            const size_t start = m_pos;
            if (c == '-')
                ++m_pos;
            const size_t digits = m_pos;
            while (m_pos < m_s.size() && std::isdigit(static_cast<unsigned char>(m_s[m_pos])))
                ++m_pos;
            if (m_pos == digits || m_pos - digits > 10) {
                t.kind = Tok::Bad;
                return t;
            }
            t.kind = Tok::Number;
            t.number = std::stoll(m_s.substr(start, m_pos - start));
            if (t.number < INT_MIN || t.number > INT_MAX)
                t.kind = Tok::Bad;
            return t;
        }
        // Inside quotes, a doubled quote gives one quote, so 'it''s' reads as it's. Without a
        // closing quote the token is Bad.
        if (c == '\'') {
            ++m_pos;
            while (true) {
                if (m_pos >= m_s.size()) {
                    t.kind = Tok::Bad; // unterminated
                    return t;
                }
                if (m_s[m_pos] == '\'') {
                    if (m_pos + 1 < m_s.size() && m_s[m_pos + 1] == '\'') {
                        t.text += '\'';
                        m_pos += 2;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                t.text += m_s[m_pos++];
            }
            t.kind = Tok::Text;
            return t;
        }
        ++m_pos;
        switch (c) {
        case '=':
            t.kind = Tok::Equal;
            return t;
        case '!':
            if (m_pos < m_s.size() && m_s[m_pos] == '=') {
                ++m_pos;
                t.kind = Tok::NotEqual;
                return t;
            }
            // A "!" not followed by "=" ends up Bad.
            break;
        case '(':
            t.kind = Tok::Open;
            return t;
        case ')':
            t.kind = Tok::Close;
            return t;
        case ',':
            t.kind = Tok::Comma;
            return t;
        default:
            break;
        }
        t.kind = Tok::Bad;
        return t;
    }

private:
    const std::string& m_s;
    size_t m_pos = 0;
};

// Case-folds and splits into code points, so LIKE compares characters rather than UTF-8 bytes.
std::u32string Folded(const std::string& utf8)
{
    const QVector<uint> ucs = QString::fromUtf8(utf8.data(), static_cast<int>(utf8.size())).toCaseFolded().toUcs4();
    return std::u32string(ucs.begin(), ucs.end());
}

bool StoredTime(const std::string& text, long long& seconds)
{
    QDateTime t = QDateTime::fromString(QString::fromStdString(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    if (!t.isValid())
        return false;
    // The parsed wall-clock fields are taken as UTC, so "1970-01-01 00:01:00" gives 60.
    t.setTimeSpec(Qt::UTC);
    seconds = t.toSecsSinceEpoch();
    return true;
}

} // namespace

bool LogCondition::Parse(const std::string& text, std::string* why)
{
    m_clauses.clear();
    auto fail = [&](const char* reason) {
        m_clauses.clear();
        if (why)
            *why = reason;
        return false;
    };
    if (text.size() > kMaxConditionLength)
        return fail("condition too long");
    Lexer lexer(text);
    Token t = lexer.Next();
    // An empty or all-blank condition parses to no clauses.
    if (t.kind == Tok::End)
        return true;
    std::vector<Clause> clauses;
    while (true) {
        if (t.kind != Tok::Word)
            return fail("column expected");
        Clause c;
        if (t.text == "FL_LOG_TYPE")
            c.column = Type;
        else if (t.text == "FL_LOG_MODULE")
            c.column = Module;
        else if (t.text == "FL_LOG_RESULT")
            c.column = Result;
        else if (t.text == "FL_LOG_USER")
            c.column = User;
        else if (t.text == "FL_LOG_DEVNAME")
            c.column = DevName;
        else if (t.text == "FL_LOG_TIME")
            c.column = Time;
        else
            return fail("unknown column");
        // Type, Module and Result take numbers. User and DevName take quoted texts, and Time takes
        // only BETWEEN.
        const bool numeric = c.column == Type || c.column == Module || c.column == Result;
        const Tok value = numeric ? Tok::Number : Tok::Text;
        bool lookedAhead = false; // LIKE reads one token past itself for ESCAPE
        t = lexer.Next();
        if (t.kind == Tok::Equal || t.kind == Tok::NotEqual) {
            c.op = t.kind == Tok::Equal ? Equal : NotEqual;
            t = lexer.Next();
            // Time cannot take = or !=, and the value must have the column's kind.
            if (c.column == Time || t.kind != value)
                return fail("value expected");
            if (numeric)
                c.numbers.push_back(t.number);
            else
                c.texts.push_back(t.text);
        } else if (t.kind == Tok::Word && t.text == "LIKE") {
            c.op = Like;
            t = lexer.Next();
            // LIKE applies only to User and DevName. The pattern is folded once here, and the
            // record's text is folded when it is matched.
            if (numeric || c.column == Time || t.kind != Tok::Text)
                return fail("pattern expected");
            c.pattern = Folded(t.text);
            Token next = lexer.Next();
            if (next.kind == Tok::Word && next.text == "ESCAPE") {
                next = lexer.Next();
                const std::u32string escape = Folded(next.text);
                // After folding, the escape must be exactly one code point.
                if (next.kind != Tok::Text || escape.size() != 1)
                    return fail("one escape character expected");
                c.escape = escape[0];
                next = lexer.Next();
            }
            t = next;
            // LIKE has already read the token after it, so the end of the loop must not call Next
            // again.
            lookedAhead = true;
        } else if (t.kind == Tok::Word && t.text == "BETWEEN") {
            c.op = Between;
            if (c.column != Time)
                return fail("BETWEEN only on the time");
            t = lexer.Next();
            if (t.kind != Tok::Text || !StoredTime(t.text, c.from))
                return fail("time expected");
            t = lexer.Next();
            if (t.kind != Tok::Word || t.text != "AND")
                return fail("AND expected");
            t = lexer.Next();
            if (t.kind != Tok::Text || !StoredTime(t.text, c.to))
                return fail("time expected");
        } else if (t.kind == Tok::Word && t.text == "IN") {
            c.op = In;
            if (c.column == Time || lexer.Next().kind != Tok::Open)
                return fail("list expected");
            while (true) {
                t = lexer.Next();
                if (t.kind != value)
                    return fail("value expected");
                if (numeric)
                    c.numbers.push_back(t.number);
                else
                    c.texts.push_back(t.text);
                t = lexer.Next();
                if (t.kind == Tok::Close)
                    break;
                if (t.kind != Tok::Comma)
                    return fail("comma expected");
            }
        } else {
            return fail("operator expected");
        }
        clauses.push_back(c);
        if (!lookedAhead)
            t = lexer.Next();
        if (t.kind == Tok::End)
            break;
        // Clauses can only be joined by AND; OR or any other word fails the whole parse.
        if (t.kind != Tok::Word || t.text != "AND")
            return fail("AND expected");
        t = lexer.Next();
    }
    // Clauses are kept only once the whole text has parsed.
    m_clauses = std::move(clauses);
    return true;
}

bool LogCondition::LikeMatch(const std::u32string& text, const Clause& clause)
{
    // Pattern elements: literal characters, "_" one, "%" any run.
    struct Element {
        char32_t c;
        int kind; // 0 literal, 1 one, 2 any
    };
    std::vector<Element> elements;
    const std::u32string& p = clause.pattern;
    for (size_t i = 0; i < p.size(); ++i) {
        // An escape of 0 means none. An escaped character, even "%" or "_", is literal. An escape
        // at the very end of the pattern stays a literal itself.
        if (clause.escape && p[i] == clause.escape && i + 1 < p.size())
            elements.push_back({ p[++i], 0 });
        else if (p[i] == U'%')
            elements.push_back({ 0, 2 });
        else if (p[i] == U'_')
            elements.push_back({ 0, 1 });
        else
            elements.push_back({ p[i], 0 });
    }
    // Greedy matching with one back-track point per "%".
    size_t ti = 0, pi = 0, starPi = std::u32string::npos, starTi = 0;
    // Unlike LikeContains, the pattern must cover the whole text. On a mismatch the last "%" takes
    // one more character and matching resumes after it. With "a%b" on "acb", 'b' first meets 'c',
    // then the "%" takes 'c' and 'b' matches.
    while (ti < text.size()) {
        if (pi < elements.size() && elements[pi].kind != 2
            && (elements[pi].kind == 1 || elements[pi].c == text[ti])) {
            ++ti;
            ++pi;
        } else if (pi < elements.size() && elements[pi].kind == 2) {
            starPi = pi++;
            starTi = ti;
        } else if (starPi != std::u32string::npos) {
            pi = starPi + 1;
            ti = ++starTi;
        } else {
            return false;
        }
    }
    // Trailing "%" elements can match nothing, so "ab%" matches "ab".
    while (pi < elements.size() && elements[pi].kind == 2)
        ++pi;
    return pi == elements.size();
}

bool LogCondition::Matches(const LogRecord& r) const
{
    for (const Clause& c : m_clauses) {
        long long number = 0;
        const std::string* text = nullptr;
        switch (c.column) {
        case Type:
            number = r.type;
            break;
        case Module:
            number = r.module;
            break;
        case Result:
            number = r.result;
            break;
        case User:
            text = &r.user;
            break;
        case DevName:
            text = &r.devName;
            break;
        case Time:
            number = r.time;
            break;
        }
        bool ok = false;
        switch (c.op) {
        case Equal:
        case NotEqual:
        case In: {
            bool found = false;
            // = tests the single stored value, and IN tests any value in the list. != is the
            // negation of =.
            if (text) {
                for (const std::string& t : c.texts)
                    found = found || *text == t;
            } else {
                for (long long n : c.numbers)
                    found = found || number == n;
            }
            ok = c.op == NotEqual ? !found : found;
            break;
        }
        case Like:
            // text is set here, since Parse allows LIKE only on User and DevName.
            ok = LikeMatch(Folded(*text), c);
            break;
        case Between:
            // Both bounds are inclusive, in seconds as StoredTime read them.
            ok = number >= c.from && number <= c.to;
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace sim
