#include "Common/DataTable/DBC.h"

#include <algorithm>
#include <limits>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DebugOutput.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"

namespace {

thread_local std::string t_SourceName;

// The path form refuses files this long; the other forms refuse texts of
// this length too, so that offsets and line numbers fit their fields.
constexpr std::size_t c_MaxTextSize = std::size_t(std::numeric_limits<std::int32_t>::max()) - 1;

// Tab, line feed and carriage return are all below 14, so one compare
// passes over nearly every byte.
inline bool IsCellEnd(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return u <= '\r' && (u == '\t' || u == '\n' || u == '\r');
}

inline bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

// The position after the line end at pos (a carriage return and line feed
// count as one).
inline std::size_t AfterLineEnd(const char* data, std::size_t pos, std::size_t size)
{
    return data[pos] == '\r' && pos + 1 < size && data[pos + 1] == '\n' ? pos + 2 : pos + 1;
}

// Skips the line that starts at pos; the position of the next line.
std::size_t SkipLine(const char* data, std::size_t pos, std::size_t size)
{
    while (pos < size && !IsLineEnd(data[pos]))
        ++pos;
    return pos < size ? AfterLineEnd(data, pos, size) : size;
}

// Splits the line that starts at pos on every tab, keeping empty fields, in
// one pass for tabs and the line end; the position of the next line.
std::size_t SplitLine(const char* data, std::size_t pos, std::size_t size, std::vector<DBC_Row::Cell>& cells)
{
    std::size_t start = pos;
    while (true) {
        while (pos < size && !IsCellEnd(data[pos]))
            ++pos;
        cells.push_back({std::uint32_t(start), std::uint32_t(pos - start)});
        if (pos == size)
            return size;
        if (data[pos] != '\t')
            return AfterLineEnd(data, pos, size);
        start = ++pos;
    }
}

}  // namespace

DBCSourceScope::DBCSourceScope(std::string name) : m_Outer(std::exchange(t_SourceName, std::move(name))) {}

DBCSourceScope::~DBCSourceScope() { t_SourceName = std::move(m_Outer); }

const std::string& DBCSourceScope::Current() { return t_SourceName; }

std::string_view DBC_Row::Key() const { return HasFields() ? Data()[0] : std::string_view(); }

std::optional<std::string_view> DBC_Row::SelectFieldByName(std::string_view name) const
{
    if (name.empty() || !m_DBC)
        return std::nullopt;
    int index = m_DBC->GetHeaderIndexByName(name);
    if (index < 0 || std::uint32_t(index) >= m_CellCount)
        return std::nullopt;
    return Data()[std::size_t(index)];
}

std::optional<std::vector<std::string>> DBC_Row::SelectFieldsByPrefix(std::string_view prefix) const
{
    if (!m_DBC || m_DBC->Header().empty())
        return std::nullopt;
    std::vector<std::string> result;
    if (prefix.empty())
        return result;
    const Fields fields = Data();
    for (const std::string& column : m_DBC->Header()) {
        if (!column.starts_with(prefix))
            continue;
        int index = m_DBC->GetHeaderIndexByName(column);
        if (index >= 0 && std::size_t(index) < fields.size())
            result.emplace_back(fields[std::size_t(index)]);
    }
    return result;
}

DBC::~DBC() { ReportUnloggedBadCells(); }

void DBC::Clear()
{
    ReportUnloggedBadCells();
    m_BadCells.store(0, std::memory_order_relaxed);
    m_HashData.Clear();
    m_DataBuf.clear();
    m_Cells.clear();
    m_Text.clear();
    m_Header.clear();
    m_ColumnIndex.clear();
    m_RowNum = 0;
    m_ColumNum = 0;
}

bool DBC::Load(const std::string& path)
{
    if (path.empty() || !FileReaderProxy::Exists(path))
        return false;
    try {
        auto bytes = FileReaderProxy::ReadFileAsArray(path);
        if (!bytes) {
            LogSystem::Warn("DBC, Warning, Load file error or file is empty: {0}", path);
            return false;
        }
        m_FileName = path;
        m_FileSize = std::int64_t(bytes->size());
        if (m_FileSize <= 0 || m_FileSize >= 2147483647)
            return false;
        std::string text(bytes->begin(), bytes->end());
        bytes.reset();
        Parse(std::move(text), path);
        return true;
    } catch (const std::exception& e) {
        DebugOutput::WriteLine("Exception:" + ExceptionMessage(e) + "\n" + ExceptionStackTrace(e) + "\n");
        return false;
    }
}

bool DBC::Load(std::istream* stream)
{
    if (!stream)
        return false;
    try {
        std::string text;
        char buffer[1 << 16];
        while (text.size() <= c_MaxTextSize && (stream->read(buffer, sizeof buffer) || stream->gcount() > 0))
            text.append(buffer, std::size_t(stream->gcount()));
        if (stream->bad())
            return false;
        return Parse(std::move(text), DBCSourceScope::Current());
    } catch (const std::exception&) {
        return false;
    }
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
    Clear();
    m_SourceName = std::move(sourceName);
    textSize = std::max(textSize, text.size());
    if (textSize > c_MaxTextSize) {
        LogSystem::Error("DBC {0}: a text of {1} bytes is more than a table can hold", m_SourceName, textSize);
        return false;
    }
    m_Text = std::move(text);
    const char* data = m_Text.data();
    const std::size_t size = m_Text.size();
    std::size_t pos = size - Utf8::SkipBom(m_Text).size();
    if (pos >= size)
        return false;

    pos = SplitLine(data, pos, size, m_Cells);
    m_Header.reserve(m_Cells.size());
    for (const DBC_Row::Cell& cell : m_Cells)
        m_Header.emplace_back(data + cell.m_Offset, cell.m_Size);
    m_Cells.clear();
    m_ColumNum = int(m_Header.size());
    for (int i = 0; i < m_ColumNum; ++i)
        m_ColumnIndex.try_emplace(m_Header[std::size_t(i)], i);

    const std::uint32_t columns = std::uint32_t(m_ColumNum);
    int line = 1;
    while (pos < size) {
        ++line;
        // Comments are skipped; an empty first field drops the row.
        const char first = data[pos];
        if (first == '#' || first == '\t' || IsLineEnd(first)) {
            pos = SkipLine(data, pos, size);
            continue;
        }
        const std::uint32_t firstCell = std::uint32_t(m_Cells.size());
        pos = SplitLine(data, pos, size, m_Cells);
        std::uint32_t count = std::uint32_t(m_Cells.size()) - firstCell;
        if (count < columns) {
            m_Cells.resize(std::size_t(firstCell) + columns);
            count = columns;
        }
        m_DataBuf.push_back(DBC_Row(this, firstCell, count, line));
    }
    m_RowNum = int(m_DataBuf.size());
    CreateIndex();
    return true;
}

void DBC::CreateIndex()
{
    m_HashData = MyDictionary<std::string_view, const DBC_Row*>(m_RowNum);
    for (const DBC_Row& row : m_DataBuf) {
        if (!m_HashData.TryAdd(row.Key(), &row))
            DebugOutput::Assert(false, StringFormat("DBC.CreateIndex FileName:{0} SameKey:{1}", m_FileName, row.Key()));
    }
}

int DBC::GetHeaderIndexByName(std::string_view name) const
{
    if (m_Header.empty() || name.empty())
        return -1;
    auto it = m_ColumnIndex.find(name);
    return it == m_ColumnIndex.end() ? -1 : it->second;
}

const DBC_Row* DBC::GetRowByIndex(int index) const
{
    if (index < 0 || index >= m_RowNum || std::size_t(index) >= m_DataBuf.size())
        return nullptr;
    return &m_DataBuf[std::size_t(index)];
}

const DBC_Row* DBC::GetRowByKey(std::string_view key) const
{
    const DBC_Row* row = nullptr;
    return m_HashData.TryGetValue(key, row) ? row : nullptr;
}

void DBC::ReportBadCell(const DBC_Row& row, std::string_view column, std::string_view error) const
{
    const int reported = m_BadCells.fetch_add(1, std::memory_order_relaxed) + 1;
    if (reported > c_LoggedBadCells)
        return;
    LogSystem::Error("ExtractNumeric Error file:{0} line:{1} key:{2} nodeName:{3} ex:{4}", m_SourceName, row.LineNumber(), row.Key(),
                     column, error);
}

void DBC::ReportUnloggedBadCells() noexcept
{
    const int unlogged = m_BadCells.load(std::memory_order_relaxed) - c_LoggedBadCells;
    if (unlogged <= 0)
        return;
    try {
        LogSystem::Error("ExtractNumeric Error file:{0}: {1} more cells that do not convert, not logged one by one", m_SourceName,
                         unlogged);
    } catch (...) {
        // A log line that cannot be made must not stop a table being dropped.
    }
}
