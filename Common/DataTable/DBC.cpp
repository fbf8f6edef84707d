/*
 * Reads tab-separated text into one owned buffer and describes each field as an offset and size
 * within it. The load forms lead to Parse, which drops the old contents, splits the header,
 * indexes the column names, reads the rows and builds the key index last, because that index
 * compares keys through the finished rows. Lookups by key or column name hash into flat arrays.
 * Thread-local scopes around a load supply the source name and collect notes on cut-off texts,
 * while bad cells are counted in atomics because rows may be read from several threads.
 */
#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCCutWatch.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DebugOutput.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"

namespace {

// Both are per thread, so loads running side by side neither share a source name nor report to
// each other's watch.
thread_local std::string t_SourceName;
thread_local DBCCutWatch* t_CutWatch = nullptr;

// The path form refuses files this long; the other forms refuse texts of
// this length too, so that offsets and line numbers fit their fields.
constexpr std::size_t c_MaxTextSize = std::size_t(std::numeric_limits<std::int32_t>::max()) - 1;

inline bool IsCellEnd(char c) { return c == '\t' || c == '\n' || c == '\r'; }

inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// Only 32 bits are kept, so equal hashes do not prove equal names; the slot searches compare the
// text as well.
inline std::uint32_t HashOf(std::string_view text) { return std::uint32_t(std::hash<std::string_view>{}(text)); }

// Finds the tabs and line ends of a text in one pass, 64 bytes at a time:
// each block's separators become one bit mask, and the cells and lines are
// read off the masks.  Positions asked for never go back.
class SeparatorScanner {
public:
    SeparatorScanner(const char* data, std::size_t size)
        : m_Data(data)
        , m_Size(size)
    {
        Load(0);
    }

    // The first tab or line end at or after pos; the text's size when none.
    std::size_t Next(std::size_t pos)
    {
        while (true) {
            if (pos >= m_Size)
                return m_Size;
            // Jumps straight to the block that holds pos, which matters for a scanner that starts
            // its rows far behind block 0.
            if (pos >= m_Block + 64)
                Load(pos - pos % 64);
            // Clears the bits of bytes before pos. The distance is below 64 here, as the shift
            // requires, because a later pos has just loaded its own block.
            const std::uint64_t ahead = m_Mask & (~std::uint64_t(0) << (pos - m_Block));
            if (ahead != 0)
                return m_Block + std::size_t(std::countr_zero(ahead));
            pos = m_Block + 64;
        }
    }

private:
    void Load(std::size_t block)
    {
        m_Block = block;
        m_Mask = 0;
        const char* bytes = m_Data + block;
        if (block + 64 <= m_Size) {
#if defined(__SSE2__)
            const __m128i tab = _mm_set1_epi8('\t'), lineFeed = _mm_set1_epi8('\n'),
                          carriageReturn = _mm_set1_epi8('\r');
            for (int part = 0; part < 4; ++part) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
                const __m128i hits =
                    _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, tab), _mm_cmpeq_epi8(chunk, lineFeed)),
                                 _mm_cmpeq_epi8(chunk, carriageReturn));
                // Each 16-byte part fills its own quarter of the mask: a tab at byte 5 of part 2
                // sets bit 37, which Next reads back as m_Block + 37.
                m_Mask |= std::uint64_t(std::uint32_t(_mm_movemask_epi8(hits))) << (16 * part);
            }
            return;
#endif
        }
        // Reached for the last, partial block, where a 16-byte load could read past the text, and
        // for whole blocks when SSE2 is not available.
        const std::size_t count = std::min<std::size_t>(64, m_Size - block);
        for (std::size_t i = 0; i < count; ++i)
            m_Mask |= std::uint64_t(IsCellEnd(bytes[i])) << i;
    }

    const char* m_Data;
    std::size_t m_Size;
    std::size_t m_Block = 0;
    std::uint64_t m_Mask = 0;
};

// The stream's bytes up to its end, or to one byte past what a table may
// hold (refused later).
std::string ReadAll(std::istream& stream)
{
    std::string text;
    char buffer[1 << 16];
    // The last read usually comes up short and sets the fail state, yet its bytes count; gcount
    // keeps them from being lost.
    while (text.size() <= c_MaxTextSize && (stream.read(buffer, sizeof buffer) || stream.gcount() > 0))
        text.append(buffer, std::size_t(stream.gcount()));
    return text;
}

// The position after the line end at pos (a carriage return and line feed
// count as one).
inline std::size_t AfterLineEnd(const char* data, std::size_t pos, std::size_t size)
{
    return data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n' ? pos + 2 : pos + 1;
}

// Skips the line that starts at pos; the position of the next line.
std::size_t SkipLine(SeparatorScanner& scanner, const char* data, std::size_t pos, std::size_t size)
{
    pos = scanner.Next(pos);
    // The scanner stops at tabs too, so they are stepped over until a line end or the end of the
    // text.
    while (pos < size && data[pos] == '\t')
        pos = scanner.Next(pos + 1);
    return pos < size ? AfterLineEnd(data, pos, size) : size;
}

// Splits the line that starts at pos on every tab, keeping empty fields;
// the position of the next line.
std::size_t SplitLine(SeparatorScanner& scanner, const char* data, std::size_t pos, std::size_t size,
                      std::vector<DBC_Row::Cell>& cells)
{
    while (true) {
        const std::size_t end = scanner.Next(pos);
        // Cells are appended, never cleared here, so the rows of a table lie one after another in
        // the same vector. A tab right at the end of the text still yields one last empty cell.
        cells.push_back({std::uint32_t(pos), std::uint32_t(end - pos)});
        if (end == size)
            return size;
        if (data[end] != '\t')
            return AfterLineEnd(data, end, size);
        pos = end + 1;
    }
}

// Every table the game ships ends its lines: a last line without its end was
// cut off, the header or the last row with it.  Tells the thread's watch.
void NoteCut(std::string_view text, std::size_t rowsStart, const std::string& source, const DBC_Row* lastRow,
             int columns)
{
    const std::size_t size = text.size();
    if (size == 0 || IsLineEnd(text[size - 1]))
        return;
    // Nothing follows the header, so the missing line end is the header's own.
    if (rowsStart >= size) {
        DBCCutWatch::Note(source, "the header (line 1) ends without its line end");
        return;
    }
    // Walks back to the start of the unfinished line, to tell a cut row from a line that ReadRows
    // skipped.
    std::size_t lastLine = size;
    while (lastLine > rowsStart && !IsLineEnd(text[lastLine - 1]))
        --lastLine;
    // A comment or a dropped line held no row.
    if (text[lastLine] == '#' || text[lastLine] == '\t' || !lastRow)
        return;
    const std::string_view line = text.substr(lastLine);
    // Counted in the text rather than taken from the row, because a short row has already been
    // padded to the header's width.
    const auto fields = std::size_t(std::count(line.begin(), line.end(), '\t')) + 1;
    DBCCutWatch::Note(source, StringFormat("line {0} (key {1}) ends without its line end after {2} of {3} fields",
                                           lastRow->LineNumber(), lastRow->Key(), fields, columns));
}

}  // namespace

// Keeps the outer name so that scopes nest; they must end in reverse order on the thread that made
// them.
DBCSourceScope::DBCSourceScope(std::string name)
    : m_Outer(std::exchange(t_SourceName, std::move(name)))
{ }

DBCSourceScope::~DBCSourceScope() { t_SourceName = std::move(m_Outer); }

const std::string& DBCSourceScope::Current() { return t_SourceName; }

DBCCutWatch::DBCCutWatch()
    : m_Outer(std::exchange(t_CutWatch, this))
{ }

DBCCutWatch::~DBCCutWatch() { t_CutWatch = m_Outer; }

void DBCCutWatch::Note(const std::string& source, const std::string& what)
{
    // Only the innermost watch of the thread gets the note; without a watch it is dropped.
    if (t_CutWatch)
        t_CutWatch->m_Cuts.push_back({source, what});
}

// Fields are indexed unchecked, so the test for a row without fields has to come first.
std::string_view DBC_Row::Key() const { return HasFields() ? Data()[0] : std::string_view(); }

std::optional<std::string_view> DBC_Row::SelectFieldByName(std::string_view name) const
{
    // The column index and the cell read straight: this runs for every cell read by name.
    if (name.empty() || !m_DBC || m_DBC->m_Header.empty())
        return std::nullopt;
    // An unknown name leads to a free slot, whose column is -1, so the next test covers it. The
    // empty-header test above matters too: the slot search needs a slot array that is not empty.
    const std::int32_t index = m_DBC->m_ColumnSlots[m_DBC->FindColumnSlot(name, HashOf(name))].m_Column;
    if (index < 0 || std::uint32_t(index) >= m_CellCount)
        return std::nullopt;
    const Cell& cell = m_DBC->m_Cells[m_FirstCell + std::uint32_t(index)];
    return std::string_view(m_DBC->m_Text.data() + cell.m_Offset, cell.m_Size);
}

std::optional<std::vector<std::string>> DBC_Row::SelectFieldsByPrefix(std::string_view prefix) const
{
    if (!m_DBC || m_DBC->Header().empty())
        return std::nullopt;
    std::vector<std::string> result;
    if (prefix.empty())
        return result;
    const Fields fields = Data();
    const std::vector<std::string>& header = m_DBC->Header();
    const char* start = prefix.data();
    const std::size_t length = prefix.size();
    const auto begins = [&](const std::string& column) {
        return column.size() >= length && std::memcmp(column.data(), start, length) == 0;
    };
    std::size_t matches = 0;
    for (const std::string& column : header)
        matches += begins(column) ? 1 : 0;
    result.reserve(matches);
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!begins(header[i]))
            continue;
        // Repeated names all take the first column's field: with two columns called Item_1, the
        // prefix Item_ returns the first one's text twice.
        const auto index = std::size_t(m_DBC->m_FirstColumn[i]);
        if (index < fields.size())
            result.emplace_back(fields[index]);
    }
    return result;
}

DBC::~DBC() { ReportUnloggedBadCells(); }

void DBC::Clear()
{
    // Must run before the counters are reset and while m_SourceName still names the old table.
    ReportUnloggedBadCells();
    m_BadCells.store(0, std::memory_order_relaxed);
    m_BadCellMessages.store(0, std::memory_order_relaxed);
    m_HashData.clear();
    m_DataBuf.clear();
    m_Cells.clear();
    m_Text.clear();
    m_Header.clear();
    m_ColumnSlots.clear();
    m_FirstColumn.clear();
    m_RowNum = 0;
    m_ColumNum = 0;
}

bool DBC::Load(const std::string& path)
{
    if (path.empty() || !FileReaderProxy::Exists(path))
        return false;
    try {
        auto stream = FileReaderProxy::ReadFileAsMemoryStream(path);
        if (!stream) {
            LogSystem::Warn("DBC, Warning, Load file error or file is empty: {0}", path);
            return false;
        }
        m_FileName = path;
        std::string text = ReadAll(*stream);
        m_FileSize = std::int64_t(text.size());
        if (m_FileSize <= 0 || m_FileSize >= 2147483647)
            return false;
        Parse(std::move(text), path);
        return true;
    } catch (const std::exception& e) {
        Boundary::LogCaughtTo(DebugOutput::WriteLine, e, "Exception:{0}\n{1}\n");
        return false;
    }
}

bool DBC::Load(std::istream* stream)
{
    if (!stream)
        return false;
    try {
        // An IOException from a failing reader ends here as false; callers who need the exception
        // call LoadFromStream themselves.
        return LoadFromStream(*stream);
    } catch (const std::exception&) {
        return false;
    }
}

bool DBC::LoadFromStream(std::istream& reader)
{
    std::string text = ReadAll(reader);
    // Tests bad and not fail, since reaching the end of the stream also sets the fail state.
    if (reader.bad())
        throw IOException("DBC.LoadFromStream: the stream failed while it was read");
    return Parse(std::move(text), DBCSourceScope::Current());
}

bool DBC::LoadFromText(std::string_view text, std::string sourceName)
{
    if (sourceName.empty())
        sourceName = DBCSourceScope::Current();
    // Refused before the copy is made.
    return Parse(text.size() > c_MaxTextSize ? std::string() : std::string(text), std::move(sourceName), text.size());
}

bool DBC::Parse(std::string text, std::string sourceName, std::size_t textSize)
{
    // Comes before the new source name is stored, so that the closing line about bad cells names
    // the old table. A text refused below therefore leaves the table without rows.
    Clear();
    m_SourceName = std::move(sourceName);
    // LoadFromText passes an empty text with the true size when it refuses one, so the size check
    // and its message still see the real length.
    textSize = std::max(textSize, text.size());
    if (textSize > c_MaxTextSize) {
        LogSystem::Error("DBC {0}: a text of {1} bytes is more than a table can hold", m_SourceName, textSize);
        return false;
    }
    m_Text = std::move(text);
    // Taken only after the move into m_Text, since moving a short string can change where its
    // characters lie.
    const char* data = m_Text.data();
    const std::size_t size = m_Text.size();
    std::size_t pos = size - Utf8::SkipBom(m_Text).size();
    if (pos >= size)
        return false;

    SeparatorScanner scanner(data, size);
    pos = SplitLine(scanner, data, pos, size, m_Cells);
    m_Header.reserve(m_Cells.size());
    for (const DBC_Row::Cell& cell : m_Cells)
        m_Header.emplace_back(data + cell.m_Offset, cell.m_Size);
    // The header borrowed the cell vector; rows must start at cell 0 of an empty one.
    m_Cells.clear();
    m_ColumNum = int(m_Header.size());
    CreateColumnIndex();

    ReadRows(pos);
    m_RowNum = int(m_DataBuf.size());
    CreateIndex();
    NoteCut(m_Text, pos, m_SourceName, m_DataBuf.empty() ? nullptr : &m_DataBuf.back(), m_ColumNum);
    return true;
}

void DBC::ReadRows(std::size_t pos)
{
    // Rows read before the room for all rows is estimated.
    constexpr std::size_t c_SampleRows = 32;
    const char* data = m_Text.data();
    const std::size_t size = m_Text.size();
    const std::size_t rowsStart = pos;
    const std::uint32_t columns = std::uint32_t(m_ColumNum);
    SeparatorScanner scanner(data, size);
    int line = 1;
    while (pos < size) {
        // Counted before the skip test, so comments and dropped lines keep the line numbers true
        // to the text.
        ++line;
        // Comments are skipped; an empty first field drops the row.
        const char first = data[pos];
        if (first == '#' || first == '\t' || IsLineEnd(first)) {
            pos = SkipLine(scanner, data, pos, size);
            continue;
        }
        const std::uint32_t firstCell = std::uint32_t(m_Cells.size());
        pos = SplitLine(scanner, data, pos, size, m_Cells);
        std::uint32_t count = std::uint32_t(m_Cells.size()) - firstCell;
        if (count < columns) {
            // Padding cells have offset 0 and size 0 and read as empty text. With 5 columns, a row
            // of 3 fields gains 2; a wider row keeps its extra fields.
            m_Cells.resize(std::size_t(firstCell) + columns);
            count = columns;
        }
        m_DataBuf.push_back(DBC_Row(this, firstCell, count, line));
        if (m_DataBuf.size() == c_SampleRows)
            ReserveRows(rowsStart, pos);
    }
}

void DBC::ReserveRows(std::size_t rowsStart, std::size_t pos)
{
    // What the rows so far hold per byte, with a little to spare; a wrong
    // guess only costs the growth it would have cost anyway.
    const double rest = double(m_Text.size() - rowsStart) / double(pos - rowsStart) * 1.05;
    m_DataBuf.reserve(std::size_t(double(m_DataBuf.size()) * rest) + 1);
    m_Cells.reserve(std::size_t(double(m_Cells.size()) * rest) + 1);
}

void DBC::CreateIndex()
{
    // At most half full, so that probes stay short.
    std::size_t slots = 16;
    // The size stays a power of two, which the mask in FindKeySlot relies on: 20 rows need at
    // least 40 slots and get 64.
    while (slots < m_DataBuf.size() * 2)
        slots *= 2;
    m_HashData.assign(slots, KeySlot());
    for (std::size_t i = 0; i < m_DataBuf.size(); ++i) {
        const std::string_view key = m_DataBuf[i].Key();
        const auto hash = std::uint32_t(std::hash<std::string_view>{}(key));
        KeySlot& slot = m_HashData[FindKeySlot(key, hash)];
        // The first row of a key keeps the slot; a later one is reported and can still be reached
        // by index.
        if (slot.m_Row != 0) {
            DebugOutput::Assert(false, StringFormat("DBC.CreateIndex FileName:{0} SameKey:{1}",
                                                    m_FileName.empty() ? m_SourceName : m_FileName, key));
            continue;
        }
        slot = {hash, std::uint32_t(i + 1)};
    }
}

std::size_t DBC::FindKeySlot(std::string_view key, std::uint32_t hash) const
{
    const std::size_t mask = m_HashData.size() - 1;
    // Steps to the next slot on a collision and wraps round at the end. The loop ends because at
    // least half of the slots are free.
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const KeySlot& slot = m_HashData[i];
        if (slot.m_Row == 0 || (slot.m_Hash == hash && m_DataBuf[slot.m_Row - 1].Key() == key))
            return i;
    }
}

int DBC::GetHeaderIndexByName(std::string_view name) const
{
    if (name.size() == 0 || m_ColumnSlots.size() == 0)
        return -1;
    return m_ColumnSlots[FindColumnSlot(name, HashOf(name))].m_Column;
}

void DBC::CreateColumnIndex()
{
    std::size_t slots = 16;
    while (slots < m_Header.size() * 2)
        slots *= 2;
    m_ColumnSlots.assign(slots, ColumnSlot());
    m_FirstColumn.resize(m_Header.size());
    for (std::size_t i = 0; i < m_Header.size(); ++i) {
        const std::uint32_t hash = HashOf(m_Header[i]);
        ColumnSlot& slot = m_ColumnSlots[FindColumnSlot(m_Header[i], hash)];
        if (slot.m_Column < 0)
            slot = {hash, std::int32_t(i)};
        // The slot now holds the first column of this name, whether it was just filled or belongs
        // to an earlier duplicate.
        m_FirstColumn[i] = slot.m_Column;
    }
}

std::size_t DBC::FindColumnSlot(std::string_view name, std::uint32_t hash) const
{
    // Raw pointers: every cell read by name probes here.
    const char* text = name.data();
    const std::size_t length = name.size();
    const std::size_t mask = m_ColumnSlots.size() - 1;
    const ColumnSlot* slots = m_ColumnSlots.data();
    const std::string* header = m_Header.data();
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const ColumnSlot& slot = slots[i];
        if (slot.m_Column < 0)
            return i;
        // Comparing the stored hash first avoids touching the header string for most collisions.
        if (slot.m_Hash != hash)
            continue;
        const std::string& column = header[slot.m_Column];
        if (column.size() == length && std::memcmp(column.data(), text, length) == 0)
            return i;
    }
}

const DBC_Row* DBC::GetRowByIndex(int index) const
{
    if (index < 0 || index >= m_RowNum || std::size_t(index) >= m_DataBuf.size())
        return nullptr;
    return &m_DataBuf[std::size_t(index)];
}

const DBC_Row* DBC::GetRowByKey(std::string_view key) const
{
    if (m_HashData.empty())
        return nullptr;
    const KeySlot& slot = m_HashData[FindKeySlot(key, std::uint32_t(std::hash<std::string_view>{}(key)))];
    return slot.m_Row == 0 ? nullptr : &m_DataBuf[slot.m_Row - 1];
}

// fetch_add returns the count before this cell, so exactly the calls that see 0 to 4 return true,
// even when several threads report at once.
bool DBC::CountBadCell() const { return m_BadCells.fetch_add(1, std::memory_order_relaxed) < c_LoggedBadCells; }

void DBC::LogBadCell(const DBC_Row& row, std::string_view column, std::string_view error) const
{
    m_BadCellMessages.fetch_add(1, std::memory_order_relaxed);
    LogSystem::Error("ExtractNumeric Error file:{0} line:{1} key:{2} nodeName:{3} ex:{4}", m_SourceName,
                     row.LineNumber(), row.Key(), column, error);
}

void DBC::ReportUnloggedBadCells() noexcept
{
    // With 12 bad cells, 5 were logged and 7 are reported here.
    const int unlogged = m_BadCells.load(std::memory_order_relaxed) - c_LoggedBadCells;
    if (unlogged <= 0)
        return;
    try {
        LogSystem::Error("ExtractNumeric Error file:{0}: {1} more cells that do not convert, not logged one by one",
                         m_SourceName, unlogged);
    } catch (...) {
        // A log line that cannot be made must not stop a table being dropped.
    }
}
