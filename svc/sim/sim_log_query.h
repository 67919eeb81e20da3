#pragma once
// The condition language of LogQueryElement, exactly as the client's query
// builders write it:
//
//     condition := [ clause { AND clause } ]
//     clause    := column ( = | != ) value
//                | column LIKE 'pattern' [ ESCAPE 'c' ]
//                | column BETWEEN 'time' AND 'time'
//                | column IN ( value { , value } )
//
// Columns fl_log_type, fl_log_module and fl_log_result take integers,
// fl_log_user and fl_log_devname quoted texts (a quote inside doubled),
// fl_log_time only BETWEEN with two times in the stored form (UTC
// "yyyy-MM-dd hh:mm:ss", both bounds included). LIKE matches "%" any run and
// "_" any one character, case-insensitively; the ESCAPE character makes the
// next one literal. Keywords and columns ignore case. Anything else is no
// condition at all.

#include <string>
#include <vector>

namespace sim {

struct LogRecord {
    long long seq = 0;
    long long time = 0; // seconds since 1970
    int type = 0;
    int module = 0;
    int result = 0;
    int textId = 0;
    int level = -1; // the actor's level when it acted; -1 none
    std::string user;
    std::string param1;
    std::string param2;
    std::string devName;
};

class LogCondition {
public:
    // False, with a reason, when the text is not a condition; nothing is kept then.
    bool Parse(const std::string& text, std::string* why = nullptr);
    bool Matches(const LogRecord& record) const;
    bool IsEmpty() const { return m_clauses.empty(); }

private:
    enum Column { Type, Module, Result, User, DevName, Time };
    enum Op { Equal, NotEqual, Like, Between, In };
    struct Clause {
        Column column;
        Op op;
        std::vector<long long> numbers;
        std::vector<std::string> texts;
        std::u32string pattern; // LIKE, case-folded
        char32_t escape = 0; // 0: none
        long long from = 0;
        long long to = 0;
    };
    static bool LikeMatch(const std::u32string& text, const Clause& clause);

    std::vector<Clause> m_clauses;
};

} // namespace sim
