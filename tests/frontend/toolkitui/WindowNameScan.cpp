/*
 * Finds the window names that C++ sources, sample UI scripts and story files pass to calls that
 * show, hide or look up windows, and reports each with its file and line. ScanWindowNames loads
 * the files, and ScanWindowNamesIn blanks comments and runs a Scanner over the text. The Scanner
 * works through a queue of functions and argument indices: it finds their calls, traces the
 * argument back through locals, constants and struct tables to string literals, and queues
 * functions that merely forward a parameter. Arguments it can't trace land in Unfollowed. Matching
 * is textual, with no parser behind it.
 */
#include "WindowNameScan.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>
#include <utility>

namespace FrontendTests {
// Named, not anonymous: the test files are built in unity batches.
namespace WindowNameScanDetail {

namespace fs = std::filesystem;
constexpr std::size_t npos = std::string::npos;

// One scanned file. The scanner compares Name with include lines and with other names minus their
// extension, so it has to be the path as an #include spells it, with forward slashes.
struct Source {
    std::string Name;
    std::string Text;  // comments and raw strings blanked, line breaks kept
    // Holds the positions of the line breaks themselves, in ascending order as the binary search
    // in LineOf needs.
    std::vector<std::size_t> LineStarts;
    // Counts the line breaks at or before pos, so the result is zero-based and Where adds 1. With
    // the text "a\nb" the one break is at 1: position 0 gives 0 and position 2 gives 1.
    int LineOf(std::size_t pos) const
    {
        return static_cast<int>(std::upper_bound(LineStarts.begin(), LineStarts.end(), pos) - LineStarts.begin());
    }
};

// The cast to unsigned char is needed because isalnum is undefined for negative values, which a
// plain char outside ASCII can have.
bool IsIdent(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Takes the index of an opening quote and returns the index just past the closing one. A line
// break also ends the literal, so a stray quote can't swallow the rest of the file. The result is
// at least i + 1 for a valid i, which lets callers set i to SkipQuoted(...) - 1 in a loop that
// then does ++i.
std::size_t SkipQuoted(const std::string& s, std::size_t i)
{
    const char quote = s[i];
    std::size_t j = i + 1;
    while (j < s.size() && s[j] != quote && s[j] != '\n') {
        // A backslash takes the next character with it, so an escaped quote doesn't end the
        // literal. That can push j past the end of the text, hence the min below.
        if (s[j] == '\\')
            ++j;
        ++j;
    }
    return std::min(j + 1, s.size());
}

// Blanks comments and raw strings (keeping line breaks) and leaves the other literals.
std::string Clean(const std::string& in)
{
    // Decisions are read from in while blanks are written to out, which keeps its length. A
    // position in the cleaned text is therefore the same position in the file, and line numbers
    // stay right.
    std::string out = in;
    std::size_t i = 0;
    const std::size_t n = in.size();
    auto blank = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to && k < n; ++k)
            if (out[k] != '\n')
                out[k] = ' ';
    };
    while (i < n) {
        const char c = in[i];
        if (c == '/' && i + 1 < n && in[i + 1] == '/') {
            // Without a final line break, the comment runs to the end of the text; the unclosed
            // comments and raw strings below are treated the same way.
            const std::size_t end = in.find('\n', i);
            blank(i, end == npos ? n : end);
            i = end == npos ? n : end;
        } else if (c == '/' && i + 1 < n && in[i + 1] == '*') {
            const std::size_t end = in.find("*/", i + 2);
            const std::size_t stop = end == npos ? n : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < n && in[i + 1] == '"' && (i == 0 || !IsIdent(in[i - 1]))) {
            const std::size_t open = in.find('(', i + 2);
            // The closing mark is built from the text between the quote and the parenthesis: R"re(
            // gives the delimiter )re", so a plain )" inside the string doesn't end it.
            const std::string delim = open == npos ? "" : ")" + in.substr(i + 2, open - i - 2) + "\"";
            const std::size_t end = open == npos ? npos : in.find(delim, open);
            const std::size_t stop = end == npos ? n : end + delim.size();
            blank(i, stop);
            i = stop;
        } else if (c == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(in[i - 1]))) {
            ++i;  // a digit separator
        } else if (c == '"' || c == '\'') {
            i = SkipQuoted(in, i);
        } else {
            ++i;
        }
    }
    return out;
}

Source MakeSource(std::string name, const std::string& text)
{
    Source source{std::move(name), Clean(text), {}};
    for (std::size_t i = 0; i < source.Text.size(); ++i)
        if (source.Text[i] == '\n')
            source.LineStarts.push_back(i);
    return source;
}

// Returns a copy, so the result may outlive the text that the view points into.
std::string Trim(std::string_view s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1])))
        --e;
    return std::string(s.substr(b, e - b));
}

// The position of the bracket closing the one at open, or npos.
std::size_t MatchClose(const std::string& s, std::size_t open)
{
    // The bracket at open itself raises the depth to 1. Kinds aren't told apart: any closing
    // bracket lowers the depth, and the one that brings it back to 0 is returned.
    int depth = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        // Brackets inside literals must not count. A single quote after a letter or digit is read
        // as a digit separator, as in 1'000, and not as the start of a character literal.
        if (c == '"' || (c == '\'' && !(i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1]))))) {
            i = SkipQuoted(s, i) - 1;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0)
                return i;
        }
    }
    return npos;
}

// The pieces of s[begin, end) split at the separator outside brackets and quotes.
std::vector<std::string> SplitTop(const std::string& s, std::size_t begin, std::size_t end, char separator)
{
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t start = begin;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = s[i];
        if (c == '"') {
            i = SkipQuoted(s, i) - 1;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            --depth;
        } else if (c == separator && depth == 0) {
            parts.push_back(Trim(std::string_view(s).substr(start, i - start)));
            start = i + 1;
        }
    }
    std::string last = Trim(std::string_view(s).substr(start, end - start));
    // An empty range gives no parts, so f() has no arguments, while "a," gives "a" and an empty
    // second part. Callers compare their index with the size before using it.
    if (!last.empty() || !parts.empty())
        parts.push_back(std::move(last));
    return parts;
}

// Collects the contents of the double-quoted literals in an expression, without the quotes and
// with escapes left as written. For open ? "A" : "B" the result is A and B.
std::vector<std::string> Literals(const std::string& expr)
{
    std::vector<std::string> found;
    for (std::size_t i = 0; i < expr.size(); ++i)
        if (expr[i] == '"') {
            const std::size_t end = SkipQuoted(expr, i);
            found.push_back(expr.substr(i + 1, end - i - 2));
            i = end - 1;
        }
    return found;
}

// Accepts plain and qualified names, such as name or Panel::c_Name. Anything with an operator, a
// call or an index fails, and Resolve then reports it as not followed.
bool IsIdentifierText(const std::string& s)
{
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) { return IsIdent(c) || c == ':'; });
}

// Panel::c_Name gives c_Name; a name without :: comes back unchanged.
std::string LastComponent(const std::string& qualified)
{
    const std::size_t at = qualified.rfind("::");
    return at == npos ? qualified : qualified.substr(at + 2);
}

// A parameter declaration ("const std::string& name", "std::string_view n = {}"), not an argument.
bool LooksLikeParameter(const std::string& arg)
{
    // Needs a type, then a space, & or *, then a name. A lone word such as name therefore doesn't
    // match and counts as an argument.
    static const std::regex s_Parameter(R"(^(const\s+)?[A-Za-z_][\w:<>, ]*?[\s&*]+[A-Za-z_]\w*(\s*=.*)?$)");
    static const std::regex s_UnnamedParameter(R"(^(const\s+[\w:<>]+.*|[\w:<>]+\s*[&*]+|bool|float|double|int|char)$)");
    // A quote or a parenthesis settles it as an argument before the patterns are tried.
    if (arg.find('"') != npos || arg.find('(') != npos)
        return false;
    return std::regex_match(arg, s_Parameter) || std::regex_match(arg, s_UnnamedParameter);
}

// Words that can stand directly before a name without being its type. ResolveLocal uses them so
// that "return name" isn't read as a declaration of name, and so that "if (...)" isn't taken for a
// function.
const std::set<std::string>& Keywords()
{
    static const std::set<std::string> s_Keywords = {"return", "case", "else", "throw", "delete", "new", "sizeof",
                                                    "co_return", "not", "and", "or", "if", "for", "while",
                                                    "switch", "catch", "do"};
    return s_Keywords;
}

// The sources are fixed once the scanner is built, so the references to them that are passed down
// through Resolve stay valid. Run moves the result out at the end and is meant to be called once
// per scanner.
class Scanner {
public:
    explicit Scanner(std::vector<Source> sources) : m_Sources(std::move(sources)) {}

    WindowNameScan Run()
    {
        // These functions take the window name as argument 0. They are queued without a stem, so
        // their calls are looked for in every source.
        for (const char* name : {"ShowWindowByName", "HideWindowByName", "HideWindowByNameDelay",
                                 "OpenExclusionWindow", "CloseExclusionWindow", "GetWindowGoByName",
                                 "LoadWindowByName", "LoadDeactiveWindow", "TryGetWindowGameObject",
                                 "ToggleWindowVisible", "IsWindowVisible", "GetUiConfigByName", "GetPathByName"})
            Queue(name, 0, WindowRegistry::Toolkit);
        for (const char* name : {"OpenUI", "GetUI"})
            Queue(name, 0, WindowRegistry::Hall);
        // Scanning a call can queue further functions, so this runs until no new wrapper turns up.
        // It ends because Queue accepts each combination of function, stem, index and registry
        // once, and the sources hold finitely many.
        while (!m_Work.empty()) {
            // A copy, because pop_front destroys the element while ScanCalls still needs it.
            const Call call = m_Work.front();
            m_Work.pop_front();
            ScanCalls(call);
        }
        return std::move(m_Result);
    }

private:
    // One piece of work: find the calls of Function and resolve the argument at the zero-based
    // Index.
    struct Call {
        std::string Function;
        std::size_t Index;
        WindowRegistry Registry;
        // A wrapper's callers are in its own files and the files that include its header.
        std::string Stem;
    };

    // Returns true only when the entry is new, which ResolveLocal uses to list a wrapper once. The
    // stem is part of the key, so functions of the same name in different files are followed
    // separately; @ can't occur in an identifier and keeps the two parts apart.
    bool Queue(const std::string& function, std::size_t index, WindowRegistry family, const std::string& stem = "")
    {
        if (!m_Queued.insert({function + "@" + stem, index, static_cast<int>(family)}).second)
            return false;
        m_Work.push_back({function, index, family, stem});
        return true;
    }

    std::string Where(const Source& source, std::size_t pos) const
    {
        return source.Name + ":" + std::to_string(source.LineOf(pos) + 1);
    }

    void ScanCalls(const Call& call)
    {
        for (const Source& source : m_Sources) {
            const std::string& text = source.Text;
            // Include lines survive the cleaning because their paths are ordinary quoted text. For
            // the stem frontend/Panel this keeps frontend/Panel.cpp, frontend/Panel.h and the
            // sources that include "frontend/Panel.h".
            if (!call.Stem.empty() && fs::path(source.Name).replace_extension().generic_string() != call.Stem &&
                text.find("#include \"" + call.Stem + ".h\"") == npos)
                continue;
            for (std::size_t at = text.find(call.Function); at != npos;
                 at = text.find(call.Function, at + call.Function.size())) {
                // Rejects a hit that is the tail of a longer name. Longer names that merely begin
                // with the function's name fall out below, since the next character isn't a
                // parenthesis: HideWindowByName doesn't match within HideWindowByNameDelay.
                if (at > 0 && IsIdent(text[at - 1]))
                    continue;
                std::size_t open = at + call.Function.size();
                while (open < text.size() && std::isspace(static_cast<unsigned char>(text[open])))
                    ++open;
                if (open >= text.size() || text[open] != '(')
                    continue;
                const std::size_t close = MatchClose(text, open);
                if (close == npos)
                    continue;
                const std::vector<std::string> args = SplitTop(text, open + 1, close, ',');
                // The hit may be the function's own declaration or definition rather than a call.
                // Its parameter at this index then looks like "const char* name", and there is
                // nothing to resolve.
                if (call.Index >= args.size() || LooksLikeParameter(args[call.Index]))
                    continue;
                Resolve(args[call.Index], source, open, call.Registry, Where(source, at), 0);
            }
        }
    }

    // Empty literals name no window and are dropped here.
    void Add(const std::string& name, WindowRegistry family, const std::string& where)
    {
        if (!name.empty())
            m_Result.Uses.push_back({name, family, where});
    }

    // Keeps the expression as written beside its place, so a reader can look up by hand what the
    // scan couldn't trace.
    void Unfollowed(const std::string& where, const std::string& expr)
    {
        m_Result.Unfollowed.push_back(where + ": " + expr);
    }

    // Peels one layer per round until none is left: std::string_view(name.c_str()) becomes
    // name.c_str() and then name. Each match shortens the text, so the loop ends.
    static std::string StripConversions(std::string e)
    {
        static const std::regex s_Wrapped(R"(^std::string(_view)?\s*[({]([\s\S]*)[)}]$)");
        static const std::regex s_Suffix(R"(^([\s\S]*)\.(c_str|data)\(\)$)");
        std::smatch match;
        for (;;) {
            e = Trim(e);
            if (std::regex_match(e, match, s_Wrapped))
                e = match[2].str();
            else if (std::regex_match(e, match, s_Suffix))
                e = match[1].str();
            else
                return e;
        }
    }

    // Turns one argument expression into uses, trying literals, members, locals and constants in
    // that order. The place in where stays that of the original call through all the recursion,
    // while source and pos move to wherever the expression was found, since names must be looked
    // up from there.
    void Resolve(const std::string& exprIn, const Source& source, std::size_t pos, WindowRegistry family,
                 const std::string& where, int depth)
    {
        // Each followed initialiser or table cell adds one level. The limit stops chains that lead
        // back to themselves.
        if (depth > 8) {
            Unfollowed(where, exprIn);
            return;
        }
        // Literals come first so that a conditional, a braced list or a conversion around a
        // literal needs no analysis of its own; each literal counts as a name.
        const std::vector<std::string> literals = Literals(exprIn);
        if (!literals.empty()) {
            for (const std::string& name : literals)
                Add(name, family, where);
            return;
        }
        const std::string e = StripConversions(exprIn);
        // No name is passed, so this is neither a use nor something left unfollowed.
        if (e == "nullptr" || e.empty())
            return;
        // Captures the last member of a chain: rows[i].Name gives Name. The object before it is
        // ignored, and ResolveMember goes by the member name alone.
        static const std::regex s_Member(R"(^[\s\S]*(\.|->)\s*([A-Za-z_]\w*)$)");
        std::smatch match;
        if (std::regex_match(e, match, s_Member)) {
            if (!ResolveMember(match[2].str(), source, family, where, depth))
                Unfollowed(where, exprIn);
            return;
        }
        if (!IsIdentifierText(e)) {
            Unfollowed(where, exprIn);
            return;
        }
        const std::string name = LastComponent(e);
        // Locals and parameters hide constants of the same name, so they are tried first. A
        // qualified name can't be a local and goes straight to the constants.
        if (e.find("::") == npos && ResolveLocal(name, source, pos, family, where, depth))
            return;
        const std::size_t qualifierEnd = e.rfind("::");
        // For A::Panel::c_Name the qualifier is Panel, which ResolveConstant compares with file
        // names.
        const std::string qualifier = qualifierEnd == npos ? "" : LastComponent(e.substr(0, qualifierEnd));
        if (ResolveConstant(name, qualifier, source, family, where))
            return;
        Unfollowed(where, exprIn);
    }

    // A declaration of name before pos in the same source: a parameter (its
    // function's callers are scanned) or a local (its initialiser is followed).
    bool ResolveLocal(const std::string& name, const Source& source, std::size_t pos, WindowRegistry family,
                      const std::string& where, int depth)
    {
        const std::string& text = source.Text;
        // Walks upwards from the use, so the nearest fitting declaration wins. A hit at position 0
        // ends the walk, as no type could stand before it.
        for (std::size_t at = text.rfind(name, pos); at != npos && at > 0; at = text.rfind(name, at - 1)) {
            const std::size_t end = at + name.size();
            if (IsIdent(text[at - 1]) || (end < text.size() && IsIdent(text[end])))
                continue;
            std::size_t before = at;
            while (before > 0 && std::isspace(static_cast<unsigned char>(text[before - 1])))
                --before;
            if (before == 0)
                continue;
            const char prev = text[before - 1];
            // In a declaration the name follows a type, which ends in an identifier character, *,
            // & or >. Other hits are uses of the name, such as f(name) or x = name.
            if (!(IsIdent(prev) || prev == '*' || prev == '&' || prev == '>'))
                continue;
            if (IsIdent(prev)) {
                std::size_t wordStart = before;
                while (wordStart > 0 && IsIdent(text[wordStart - 1]))
                    --wordStart;
                if (Keywords().count(text.substr(wordStart, before - wordStart)))
                    continue;
            }
            std::size_t after = end;
            while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after])))
                ++after;
            if (after >= text.size())
                continue;
            const char next = text[after];
            // A local in a block that was closed before the use is out of scope. Parameters are
            // left out of this test because they stand outside the braces of their body;
            // BodyEncloses checks them instead.
            if (next != ',' && next != ')' && !EnclosesInBlock(text, at, pos))
                continue;
            if (next == ',' || next == ')') {
                // A parameter: the callers of its function pass the name.
                int level = 0;
                // Goes back to the parenthesis that opens the list and counts the commas on the
                // way, skipping nested brackets. In Show(int id, const char* name) one comma
                // precedes name, so the index is 1.
                std::size_t open = at;
                std::size_t index = 0;
                while (open > 0) {
                    --open;
                    const char c = text[open];
                    if (c == ')' || c == ']' || c == '}')
                        ++level;
                    else if (c == '(' || c == '[' || c == '{') {
                        if (level == 0)
                            break;
                        --level;
                    } else if (c == ',' && level == 0)
                        ++index;
                }
                // The name may also sit in a list that isn't a parameter list, or belong to
                // another function. Only a function whose body holds the use can have passed the
                // name in.
                if (text[open] != '(' || !BodyEncloses(text, open, pos))
                    continue;
                std::size_t fnEnd = open;
                while (fnEnd > 0 && std::isspace(static_cast<unsigned char>(text[fnEnd - 1])))
                    --fnEnd;
                std::size_t fnStart = fnEnd;
                while (fnStart > 0 && IsIdent(text[fnStart - 1]))
                    --fnStart;
                const std::string function = text.substr(fnStart, fnEnd - fnStart);
                // The name is empty when no identifier precedes the parenthesis, as with a
                // lambda's [](...). The walk then goes on to declarations further up.
                if (function.empty() || Keywords().count(function))
                    continue;
                // The queue takes over from here: the uses will be reported at the wrapper's
                // callers. A wrapper that is already queued still counts as resolved, so true is
                // returned either way.
                if (Queue(function, index, family, fs::path(source.Name).replace_extension().generic_string()))
                    m_Result.Wrappers.push_back(function + "/" + std::to_string(index) + " (" +
                                                Where(source, open) + ")");
                return true;
            }
            if (next == '=' && after + 1 < text.size() && text[after + 1] != '=') {
                // The initialiser ends at a semicolon or comma outside brackets, or at a closing
                // bracket that it didn't open, as in if (auto name = Get()).
                std::size_t stop = after + 1;
                int level = 0;
                for (; stop < text.size(); ++stop) {
                    const char c = text[stop];
                    if (c == '"')
                        stop = SkipQuoted(text, stop) - 1;
                    else if (c == '(' || c == '{' || c == '[')
                        ++level;
                    else if (c == ')' || c == '}' || c == ']') {
                        if (level-- == 0)
                            break;
                    } else if ((c == ';' || c == ',') && level == 0)
                        break;
                }
                // The lookup restarts at the declaration, so names in the initialiser are found
                // there or above it and not between the declaration and the use.
                Resolve(text.substr(after + 1, stop - after - 1), source, at, family, where, depth + 1);
                return true;
            }
            if (next == '(' || next == '{') {
                // Direct initialisation, name("A") or name{"A"}: the text between the brackets is
                // the expression to follow.
                const std::size_t close = MatchClose(text, after);
                if (close == npos)
                    return false;
                Resolve(text.substr(after + 1, close - after - 1), source, at, family, where, depth + 1);
                return true;
            }
            if (next == ':' && after + 1 < text.size() && text[after + 1] != ':') {
                // A range-for over a braced list of names.
                int level = 0;
                // The list ends at the parenthesis that closes the for. In for (auto name : {"A",
                // "B"}) the braces take the level to 1 and back to 0, the closing parenthesis then
                // stops the scan, and Resolve adds both literals.
                std::size_t stop = after + 1;
                for (; stop < text.size(); ++stop) {
                    const char c = text[stop];
                    if (c == '"')
                        stop = SkipQuoted(text, stop) - 1;
                    else if (c == '(' || c == '{' || c == '[')
                        ++level;
                    else if (c == ')' && level-- == 0)
                        break;
                    else if (c == '}' || c == ']')
                        --level;
                }
                Resolve(text.substr(after + 1, stop - after - 1), source, at, family, where, depth + 1);
                return true;
            }
        }
        return false;
    }

    // Whether the block holding the declaration at from still holds pos.
    static bool EnclosesInBlock(const std::string& text, std::size_t from, std::size_t pos)
    {
        // Starts at 0 inside the declaration's block. In { auto n = "A"; } Show(n); the brace
        // after the declaration takes the depth to -1, so the use lies outside.
        int depth = 0;
        for (std::size_t i = from; i < pos && i < text.size(); ++i) {
            const char c = text[i];
            if (c == '"')
                i = SkipQuoted(text, i) - 1;
            else if (c == '{')
                ++depth;
            else if (c == '}' && --depth < 0)
                return false;
        }
        return true;
    }

    // Whether the body of the function whose parameter list opens at open holds pos.
    static bool BodyEncloses(const std::string& text, std::size_t open, std::size_t pos)
    {
        const std::size_t close = MatchClose(text, open);
        if (close == npos || close > pos)
            return false;
        // Whichever comes first after the parameter list decides: a brace opens a body, while a
        // semicolon marks a mere declaration. Words between them, such as const or noexcept, are
        // passed over.
        const std::size_t body = text.find_first_of("{;", close);
        if (body == npos || text[body] != '{' || body > pos)
            return false;
        const std::size_t end = MatchClose(text, body);
        return end != npos && end > pos;
    }

    // Constants of that name anywhere: "constexpr const char* c_X = "...";" and the like.
    // The ones beside the use (its file, or the file named after the
    // qualifying class) when there are any, else every one.
    bool ResolveConstant(const std::string& name, const std::string& qualifier, const Source& site,
                         WindowRegistry family, const std::string& where)
    {
        // The cache is keyed by name alone and keeps each value with its file. Qualifier and site
        // differ from call to call, so they are applied afterwards and must not influence what is
        // stored.
        auto cached = m_Constants.find(name);
        if (cached == m_Constants.end()) {
            std::vector<std::pair<std::string, std::string>> values;
            for (const Source& source : m_Sources) {
                const std::string& text = source.Text;
                for (std::size_t at = text.find(name); at != npos; at = text.find(name, at + name.size())) {
                    const std::size_t end = at + name.size();
                    if ((at > 0 && IsIdent(text[at - 1])) || (end < text.size() && IsIdent(text[end])))
                        continue;
                    // Looks from the end of the previous statement or brace up to the name for
                    // const, which constexpr also contains. Without it the hit is a variable or a
                    // use.
                    std::size_t statement = text.find_last_of(";{}", at);
                    statement = statement == npos ? 0 : statement + 1;
                    const std::string head = text.substr(statement, at - statement);
                    if (head.find("const") == npos)
                        continue;
                    std::size_t after = end;
                    // Allows for the array form, const char c_Name[] = "A".
                    if (text.compare(after, 2, "[]") == 0)
                        after += 2;
                    while (after < text.size() && std::isspace(static_cast<unsigned char>(text[after])))
                        ++after;
                    if (after >= text.size() || (text[after] != '=' && text[after] != '{'))
                        continue;
                    std::size_t value = after + 1;
                    while (value < text.size() && std::isspace(static_cast<unsigned char>(text[value])))
                        ++value;
                    // The value must begin with a literal right after the = or the brace;
                    // constants computed in other ways aren't collected.
                    if (value < text.size() && text[value] == '"') {
                        const std::size_t close = SkipQuoted(text, value);
                        values.emplace_back(source.Name, text.substr(value + 1, close - value - 2));
                    }
                }
            }
            // A name without any constants is stored too, with an empty list, so the sources
            // aren't searched for it again.
            cached = m_Constants.emplace(name, std::move(values)).first;
        }
        const fs::path siteStem = fs::path(site.Name).replace_extension();
        // Without a qualifier the whole path minus its extension must match, so Panel.cpp and
        // Panel.h in one folder belong together. With one, only the file name is compared and the
        // folder doesn't matter.
        auto beside = [&](const std::string& file) {
            const fs::path stem = fs::path(file).replace_extension();
            return qualifier.empty() ? stem == siteStem : stem.filename() == qualifier;
        };
        const bool anyBeside = std::any_of(cached->second.begin(), cached->second.end(),
                                           [&](const auto& entry) { return beside(entry.first); });
        // With c_Name defined in both A.h and B.h, a use in A.cpp gives A's value alone, while a
        // use in C.cpp gives both.
        for (const auto& [file, value] : cached->second)
            if (!anyBeside || beside(file))
                Add(value, family, where);
        return !cached->second.empty();
    }

    // A member of a struct declared beside the use (its file, or a header it
    // includes): the column of every constant table of that struct.
    bool ResolveMember(const std::string& member, const Source& site, WindowRegistry family, const std::string& where,
                       int depth)
    {
        bool any = false;
        const fs::path siteStem = fs::path(site.Name).replace_extension();
        for (const Source& source : m_Sources) {
            if (fs::path(source.Name).replace_extension() != siteStem &&
                site.Text.find("#include \"" + source.Name + "\"") == npos)
                continue;
            const std::string& text = source.Text;
            for (std::size_t at = text.find("struct "); at != npos; at = text.find("struct ", at + 7)) {
                if (at > 0 && IsIdent(text[at - 1]))
                    continue;
                std::size_t nameStart = at + 7;
                while (nameStart < text.size() && std::isspace(static_cast<unsigned char>(text[nameStart])))
                    ++nameStart;
                std::size_t nameEnd = nameStart;
                while (nameEnd < text.size() && IsIdent(text[nameEnd]))
                    ++nameEnd;
                const std::string type = text.substr(nameStart, nameEnd - nameStart);
                // A brace must come first: a semicolon means a forward declaration, and a
                // parenthesis a function that returns or takes the struct.
                const std::size_t body = text.find_first_of("{;(", nameEnd);
                if (type.empty() || body == npos || text[body] != '{')
                    continue;
                const std::size_t bodyEnd = MatchClose(text, body);
                if (bodyEnd == npos)
                    continue;
                const std::optional<std::size_t> column = FieldIndex(text.substr(body + 1, bodyEnd - body - 1), member);
                if (!column)
                    continue;
                // The call stands before || any on purpose. The other way round, the first success
                // would short-circuit the rest and their names would be lost.
                any = ResolveTables(source, type, *column, family, where, depth) || any;
            }
        }
        return any;
    }

    // Gives the zero-based position of a member among the struct's data fields, which is its
    // column in an aggregate initialiser. In { int Id; const char* Name = ""; } Name has index 1.
    static std::optional<std::size_t> FieldIndex(const std::string& body, const std::string& member)
    {
        std::size_t index = 0;
        for (std::string field : SplitTop(body, 0, body.size(), ';')) {
            // These declarations take no slot in an initialiser row, so counting them would shift
            // the columns. The last test catches a bare access label such as public:.
            if (field.empty() || field.find('(') != npos || field.rfind("static", 0) == 0 ||
                field.rfind("using", 0) == 0 || field.rfind("enum", 0) == 0 || field.rfind("struct", 0) == 0 ||
                field.find(':') == field.size() - 1)
                continue;
            // One declaration may hold several fields: const char *A, *B takes two columns.
            for (std::string declarator : SplitTop(field, 0, field.size(), ',')) {
                const std::size_t cut = declarator.find_first_of("={");
                // Cuts off a default value, so that the name is what the declarator ends with.
                if (cut != npos)
                    declarator = Trim(declarator.substr(0, cut));
                std::size_t nameEnd = declarator.size();
                std::size_t nameStart = nameEnd;
                while (nameStart > 0 && IsIdent(declarator[nameStart - 1]))
                    --nameStart;
                if (declarator.substr(nameStart) == member)
                    return index;
                ++index;
            }
        }
        return std::nullopt;
    }

    // Finds arrays of the struct and resolves one cell per row. With column 1, Row s_Rows[] = {{1,
    // "Main"}, {2, "Shop"}} gives Main and Shop. Returns whether a table was found, even if none
    // of its rows gave a name.
    bool ResolveTables(const Source& source, const std::string& type, std::size_t column, WindowRegistry family,
                       const std::string& where, int depth)
    {
        // Tables of the struct live beside it, in its file or the file of the same stem.
        const fs::path stem = fs::path(source.Name).replace_extension();
        bool any = false;
        for (const Source& other : m_Sources) {
            if (fs::path(other.Name).replace_extension() != stem)
                continue;
            // The regex needs a variable of its own, because the iterators keep a pointer to it
            // while they run.
            const std::regex table("\\b" + type + R"(\s+[A-Za-z_]\w*\s*\[[^\]]*\]\s*=?\s*\{)");
            for (auto it = std::sregex_iterator(other.Text.begin(), other.Text.end(), table);
                 it != std::sregex_iterator(); ++it) {
                // The pattern ends with the opening brace, so the last matched character is where
                // the table starts.
                const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
                const std::size_t close = MatchClose(other.Text, open);
                if (close == npos)
                    continue;
                for (const std::string& row : SplitTop(other.Text, open + 1, close, ',')) {
                    // Skips the empty part that a trailing comma leaves, and rows not written in
                    // braces, whose cells can't be told apart here.
                    if (row.size() < 2 || row.front() != '{')
                        continue;
                    const std::vector<std::string> cells = SplitTop(row, 1, row.size() - 1, ',');
                    // A row may be shorter than the struct and leave the field at its default, in
                    // which case it names nothing.
                    if (column < cells.size())
                        Resolve(cells[column], other, open, family, where, depth + 1);
                }
                // A table counts even when its rows yield nothing, so that the member isn't
                // reported as unfollowed.
                any = true;
            }
        }
        return any;
    }

    std::vector<Source> m_Sources;
    std::deque<Call> m_Work;
    // Everything ever queued, including finished work. Entries have to stay here, or wrappers that
    // call each other would be queued forever.
    std::set<std::tuple<std::string, std::size_t, int>> m_Queued;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> m_Constants;
    WindowNameScan m_Result;
};

// A file that can't be opened gives an empty string and no error. Binary mode leaves line endings
// as they are, so a carriage return can remain at the end of a line.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}

// Works on texts already in memory, keyed by path. The map is ordered, so the sources are scanned
// in path order and the result doesn't depend on how they were gathered.
WindowNameScan ScanWindowNamesIn(const std::map<std::string, std::string>& sources)
{
    std::vector<WindowNameScanDetail::Source> cleaned;
    for (const auto& [name, text] : sources)
        cleaned.push_back(WindowNameScanDetail::MakeSource(name, text));
    return WindowNameScanDetail::Scanner(std::move(cleaned)).Run();
}

WindowNameScan ScanWindowNames(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    using WindowNameScanDetail::ReadFile;
    std::map<std::string, std::string> sources;
    for (const char* folder : {"frontend", "app", "Client", "GfxLogicBridge", "GfxModule", "SceneLogic", "StorySystem"}) {
        // The directory iterator throws on a path that doesn't exist, so a root without some of
        // the folders needs this test.
        if (!fs::exists(root / folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const std::string extension = entry.path().extension().string();
            // The key is relative to the root and uses forward slashes on all platforms, as the
            // include and stem comparisons in the scanner expect.
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                sources[fs::relative(entry.path(), root).generic_string()] = ReadFile(entry.path());
        }
    }
    WindowNameScan scan = ScanWindowNamesIn(sources);

    // The sample UI scripts' "show NAME" lines.
    const fs::path scripts = root / "data/sample/UiScripts";
    if (fs::exists(scripts))
        for (const auto& entry : fs::directory_iterator(scripts)) {
            std::istringstream lines(ReadFile(entry.path()));
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                std::istringstream words(line);
                std::string verb, name;
                // Reading by words ignores indentation and a trailing carriage return. Lines with
                // fewer than two words or another verb are passed over.
                if (words >> verb >> name && verb == "show")
                    scan.Uses.push_back({name, WindowRegistry::Toolkit,
                                         fs::relative(entry.path(), root).generic_string() + ":" +
                                             std::to_string(number)});
            }
        }
    // The stories' windows shown and hidden by name.
    static const std::regex s_StoryUi(R"re(publishgfxevent\(\s*"(show_ui|hide_ui)"\s*,\s*"ui"\s*,\s*"([^"]*)")re");
    const fs::path stories = root / "data/sample/Public/Story";
    if (fs::exists(stories))
        for (const auto& entry : fs::recursive_directory_iterator(stories)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".dsl")
                continue;
            std::istringstream lines(ReadFile(entry.path()));
            std::string line;
            for (int number = 1; std::getline(lines, line); ++number) {
                std::smatch match;
                // A search, not a full match, because the call can stand anywhere in the line.
                if (std::regex_search(line, match, s_StoryUi))
                    scan.Uses.push_back({match[2].str(), WindowRegistry::Toolkit,
                                         fs::relative(entry.path(), root).generic_string() + ":" +
                                             std::to_string(number)});
            }
        }
    return scan;
}

}
