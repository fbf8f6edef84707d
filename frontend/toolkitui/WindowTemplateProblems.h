#pragma once
// Window-table rows whose template did not load, one text each: a problem of
// the data the run was given, which the window manager records as it meets
// it (and logs as an error) and the run reports beside its launch's problems.
// Main thread only.

#include <algorithm>
#include <string>
#include <vector>

class WindowTemplateProblems {
public:
    static const std::vector<std::string>& All() { return Texts(); }
    // False when the text was recorded already.
    static bool Add(const std::string& text)
    {
        std::vector<std::string>& texts = Texts();
        if (std::find(texts.begin(), texts.end(), text) != texts.end())
            return false;
        texts.push_back(text);
        return true;
    }
    static void Clear() { Texts().clear(); }

private:
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> s_Texts;
        return s_Texts;
    }
};
