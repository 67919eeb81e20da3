// moc through the project's own include folders only.
//
// moc reads every header it can reach through its include folders; Qt's and
// the compiler's own headers cost nearly all of its time. What moc learns from
// them shows in its output only where a class's meta-object names a Qt type:
// an interface (Q_INTERFACES), or a Qt QObject class, gadget or declared
// meta-type in a signal, slot, invokable or property, whose meta-type it then
// registers. A file that does either is given every folder; every other file
// only the project's. The Qt names come from Qt's headers, gathered at
// configure time by scripts/moc_qt_names.py.
//
// Usage: orvane_moc <moc> <Qt names file> <project folder>... -- <moc arguments>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool ReadFile(const std::string& path, std::string& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::vector<std::string> Words(const std::string& code)
{
    std::vector<std::string> words;
    for (size_t i = 0; i < code.size();) {
        if (IsWordChar(code[i])) {
            size_t j = i;
            while (j < code.size() && IsWordChar(code[j]))
                ++j;
            words.push_back(code.substr(i, j - i));
            i = j;
        } else {
            ++i;
        }
    }
    return words;
}

// Comments and the insides of string and character literals blanked out.
std::string CodeOnly(const std::string& text)
{
    std::string out = text;
    enum { Code, Line, Block, Str, Chr } state = Code;
    for (size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (state) {
        case Code:
            if (c == '/' && next == '/') {
                state = Line;
                out[i] = ' ';
            } else if (c == '/' && next == '*') {
                state = Block;
                out[i] = ' ';
            } else if (c == '"') {
                state = Str;
            } else if (c == '\'') {
                state = Chr;
            }
            break;
        case Line:
            if (c == '\n')
                state = Code;
            else
                out[i] = ' ';
            break;
        case Block:
            if (c == '*' && next == '/') {
                out[i] = out[i + 1] = ' ';
                ++i;
                state = Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        case Str:
        case Chr:
            if (c == '\\' && next != '\n' && next != '\0') {
                out[i] = out[i + 1] = ' ';
                ++i;
            } else if ((state == Str && c == '"') || (state == Chr && c == '\'')) {
                state = Code;
            } else if (c != '\n') {
                out[i] = ' ';
            }
            break;
        }
    }
    return out;
}

enum class Section { None, Meta, Plain };

// The access label a line starts with: "signals:", "Q_SIGNALS:", "public slots:",
// "private Q_SLOTS:" open a meta section, "public:" and the like a plain one.
// `rest` is what follows the label on the line.
Section LabelOf(const std::string& code, std::string& rest)
{
    size_t colon = code.find(':');
    while (colon != std::string::npos && colon + 1 < code.size() && code[colon + 1] == ':')
        colon = code.find(':', colon + 2);
    if (colon == std::string::npos || (colon > 0 && code[colon - 1] == ':'))
        return Section::None;
    const std::vector<std::string> label = Words(code.substr(0, colon));
    for (size_t k = 0; k < colon; ++k)
        if (!IsWordChar(code[k]) && !std::isspace(static_cast<unsigned char>(code[k])))
            return Section::None;
    rest = code.substr(colon + 1);
    const auto access = [](const std::string& w) { return w == "public" || w == "protected" || w == "private"; };
    if (label.size() == 1 && (label[0] == "signals" || label[0] == "Q_SIGNALS"))
        return Section::Meta;
    if (label.size() == 2 && access(label[0]) && (label[1] == "slots" || label[1] == "Q_SLOTS"))
        return Section::Meta;
    if (label.size() == 1 && access(label[0]))
        return Section::Plain;
    return Section::None;
}

bool IsMetaDeclaration(const std::vector<std::string>& words)
{
    static const std::set<std::string> marks = { "Q_INVOKABLE", "Q_PROPERTY", "Q_SIGNAL", "Q_SLOT",
        "Q_SCRIPTABLE", "Q_REVISION" };
    for (const std::string& w : words)
        if (marks.count(w))
            return true;
    return false;
}

bool NeedsQtHeaders(const std::string& path, const std::set<std::string>& qtNames)
{
    std::string text;
    if (!ReadFile(path, text))
        return true;
    if (text.find("Q_INTERFACES") != std::string::npos)
        return true;
    std::istringstream lines(CodeOnly(text));
    std::string code;
    int depth = 0;
    int metaDepth = -1; // brace depth of an open signals/slots section's declarations
    int follow = 0;
    while (std::getline(lines, code)) {
        const int at = depth;
        for (char c : code)
            depth += c == '{' ? 1 : c == '}' ? -1 : 0;
        std::string rest;
        const Section label = LabelOf(code, rest);
        if (label == Section::Meta) {
            metaDepth = at;
            code = rest;
        } else if (metaDepth >= 0 && (at < metaDepth || (at == metaDepth && label == Section::Plain))) {
            metaDepth = -1;
        }
        const std::vector<std::string> words = Words(code);
        if (IsMetaDeclaration(words))
            follow = 4; // a declaration may run over a few lines
        const bool declaring = follow > 0 || (metaDepth >= 0 && at == metaDepth);
        if (follow > 0)
            --follow;
        if (!declaring)
            continue;
        // A body that starts on this line is not part of the declaration.
        for (const std::string& w : Words(code.substr(0, code.find('{'))))
            if (w[0] == 'Q' && qtNames.count(w))
                return true;
    }
    return false;
}

bool EndsWith(const std::string& s, const char* suffix)
{
    const size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: orvane_moc <moc> <Qt names> <folder>... -- <moc arguments>\n");
        return 2;
    }
    const std::string moc = argv[1];
    std::vector<std::string> own;
    int i = 3;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
        own.push_back(argv[i]);
    std::vector<std::string> args(argv + (i < argc ? i + 1 : argc), argv + argc);

    std::set<std::string> qtNames;
    std::string names;
    bool full = !ReadFile(argv[2], names);
    std::istringstream nameList(names);
    for (std::string n; nameList >> n;)
        qtNames.insert(n);

    // Options whose value is the next argument (--output-dep-file takes none).
    static const std::set<std::string> withValue = { "-o", "--include", "--dep-file-path", "--dep-file-rule-name",
        "-f", "-b", "-p" };
    for (size_t k = 0; k < args.size() && !full; ++k) {
        if (withValue.count(args[k])) {
            ++k;
            continue;
        }
        const std::string& a = args[k];
        if (a[0] != '-' && a[0] != '@'
            && (EndsWith(a, ".h") || EndsWith(a, ".hpp") || EndsWith(a, ".cpp") || EndsWith(a, ".cc")
                || EndsWith(a, ".cxx")))
            full = NeedsQtHeaders(a, qtNames);
        else if (a[0] == '@')
            full = true; // a response file: pass everything on as it is
    }

    std::vector<std::string> kept;
    for (const std::string& a : args) {
        bool keep = true;
        if (!full && a.size() > 2 && a.compare(0, 2, "-I") == 0) {
            const std::string folder = a.substr(2);
            keep = false;
            for (const std::string& f : own)
                if (folder == f || folder.compare(0, f.size() + 1, f + "/") == 0)
                    keep = true;
        }
        if (keep)
            kept.push_back(a);
    }
    std::vector<char*> cargs;
    cargs.push_back(const_cast<char*>(moc.c_str()));
    for (std::string& a : kept)
        cargs.push_back(&a[0]);
    cargs.push_back(nullptr);
    execv(moc.c_str(), cargs.data());
    std::perror(moc.c_str());
    return 127;
}
