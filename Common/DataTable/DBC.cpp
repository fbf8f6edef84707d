#include "Common/DataTable/DBC.h"

#include <iterator>
#include <sstream>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/DebugOutput.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/Utf8.h"

namespace {

// Splits one line on every tab, keeping empty fields.
void SplitFields(std::string_view line, std::vector<std::string>& out)
{
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) {
            out.emplace_back(line.substr(start));
            return;
        }
        out.emplace_back(line.substr(start, tab - start));
        start = tab + 1;
    }
}

// Takes the next line (without its terminator) from text at pos; false at the end.
bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line)
{
    if (pos >= text.size())
        return false;
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
        line = text.substr(pos);
        pos = text.size();
        return true;
    }
    line = text.substr(pos, end - pos);
    pos = end + 1;
    if (text[end] == '\r' && pos < text.size() && text[pos] == '\n')
        ++pos;
    return true;
}

}  // namespace

const std::string* DBC_Row::SelectFieldByName(std::string_view name) const
{
    if (name.empty() || !m_DBC)
        return nullptr;
    int index = m_DBC->GetHeaderIndexByName(name);
    if (index < 0 || std::size_t(index) >= m_Data.size())
        return nullptr;
    return &m_Data[std::size_t(index)];
}

std::optional<std::vector<std::string>> DBC_Row::SelectFieldsByPrefix(std::string_view prefix) const
{
    if (!m_DBC || m_DBC->Header().empty())
        return std::nullopt;
    std::vector<std::string> result;
    if (prefix.empty())
        return result;
    for (const std::string& column : m_DBC->Header()) {
        if (column.compare(0, prefix.size(), prefix) != 0 || column.size() < prefix.size())
            continue;
        int index = m_DBC->GetHeaderIndexByName(column);
        if (index >= 0 && std::size_t(index) < m_Data.size())
            result.push_back(m_Data[std::size_t(index)]);
    }
    return result;
}

void DBC::Clear()
{
    m_Header.clear();
    m_DataBuf.clear();
    m_HashData.Clear();
    m_ColumnIndex.clear();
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
        std::string bytes((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
        m_FileSize = std::int64_t(bytes.size());
        if (m_FileSize <= 0 || m_FileSize >= 2147483647)
            return false;
        LoadFromText(bytes);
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
        std::string bytes((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
        if (stream->bad())
            return false;
        return LoadFromText(bytes);
    } catch (const std::exception&) {
        return false;
    }
}

bool DBC::LoadFromText(std::string_view text)
{
    Clear();
    text = Utf8::SkipBom(text);
    std::size_t pos = 0;
    std::string_view line;
    if (!NextLine(text, pos, line))
        return false;
    SplitFields(line, m_Header);
    m_ColumNum = int(m_Header.size());
    for (int i = 0; i < m_ColumNum; ++i)
        m_ColumnIndex.try_emplace(m_Header[std::size_t(i)], i);

    std::vector<std::string> fields;
    while (NextLine(text, pos, line)) {
        if (!line.empty() && line[0] == '#')
            continue;
        // An empty first field drops the row; test it before splitting.
        if (line.empty() || line[0] == '\t')
            continue;
        fields.clear();
        fields.reserve(std::size_t(m_ColumNum));
        SplitFields(line, fields);
        if (fields.size() < std::size_t(m_ColumNum))
            fields.resize(std::size_t(m_ColumNum));
        if (fields.empty() || fields[0].empty())
            continue;
        auto row = std::make_unique<DBC_Row>(this);
        row->SetData(std::move(fields));
        fields = {};
        m_DataBuf.push_back(std::move(row));
    }
    m_RowNum = int(m_DataBuf.size());
    CreateIndex();
    return true;
}

void DBC::CreateIndex()
{
    for (const auto& row : m_DataBuf) {
        const std::string& key = row->Data()[0];
        if (m_HashData.ContainsKey(key)) {
            DebugOutput::Assert(false, StringFormat("DBC.CreateIndex FileName:{0} SameKey:{1}", m_FileName, key));
            continue;
        }
        m_HashData.Add(key, row.get());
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
    return m_DataBuf[std::size_t(index)].get();
}

const DBC_Row* DBC::GetRowByKey(std::string_view key) const
{
    const DBC_Row* row = nullptr;
    return m_HashData.TryGetValue(key, row) ? row : nullptr;
}
