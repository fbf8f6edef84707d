#pragma once
// Tables cut short.  The table reader reads a text that stops inside its
// header or inside its last row (no line end after it) as the format reads
// any text, but every table the game ships ends its lines, so a last line
// without its end is a file or an asset that was truncated: the header lost
// columns, or the last row lost cells or the end of a cell.  The reader
// tells the innermost watch of its thread; the loader of a table watches
// what its provider reads, whichever DBC the provider reads it with.  A last
// comment or dropped line without its end is no cut: it held no row.

#include <string>
#include <vector>

class DBCCutWatch {
public:
    struct Cut {
        std::string m_Source;  // the table's source name (its file, or its asset)
        std::string m_What;    // where the text stops, with its line
    };

    DBCCutWatch();
    ~DBCCutWatch();
    DBCCutWatch(const DBCCutWatch&) = delete;
    DBCCutWatch& operator=(const DBCCutWatch&) = delete;

    // The cuts met since the watch began, in parse order.
    const std::vector<Cut>& Cuts() const { return m_Cuts; }
    // Tells the innermost watch of this thread, if any.
    static void Note(const std::string& source, const std::string& what);

private:
    DBCCutWatch* m_Outer;
    std::vector<Cut> m_Cuts;
};
