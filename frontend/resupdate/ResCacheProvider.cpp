#include "frontend/resupdate/ResCacheProvider.h"

#include <charconv>
#include <string>
#include <utility>

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "frontend/resupdate/ResUpdateControler.h"

namespace {
std::string TrimLower(std::string_view text)
{
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return AsciiCase::ToLower(text);
}

std::optional<std::int32_t> Number(std::string_view text)
{
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
}

std::int32_t ResCacheProvider::ParseCacheType(std::string_view text)
{
    static const std::pair<const char*, std::int32_t> c_Names[] = {
        {"none", none},       {"ui", ui},
        {"monster", monster}, {"monster_effect", monster_effect},
        {"partner", partner}, {"partner_effect", partner_effect},
        {"level", level},     {"level_obj", level_obj},
        {"async", async},     {"all", all}};
    std::string value = TrimLower(text);
    if (value.empty())
        throw ClientException("CacheType is empty");
    if (auto number = Number(value))
        return *number;
    std::int32_t flags = 0;
    std::size_t start = 0;
    while (start <= value.size()) {
        std::size_t end = value.find(',', start);
        if (end == std::string::npos)
            end = value.size();
        std::string name = TrimLower(std::string_view(value).substr(start, end - start));
        bool known = false;
        for (const auto& [flagName, flag] : c_Names)
            if (name == flagName) {
                flags |= flag;
                known = true;
            }
        if (!known)
            throw ClientException("CacheType \"" + std::string(text) + "\" names no flag \"" + name + "\"");
        start = end + 1;
    }
    return flags;
}

std::vector<std::int32_t> ResCacheProvider::ParseIdList(std::string_view text)
{
    std::string value = TrimLower(text);
    std::vector<std::int32_t> ids;
    std::size_t start = 0;
    while (start < value.size()) {
        std::size_t end = value.find_first_of(ResUpdateControler::s_ConfigSplit, start);
        if (end == std::string::npos)
            end = value.size();
        std::string_view piece = std::string_view(value).substr(start, end - start);
        if (!piece.empty()) {
            auto number = Number(piece);
            if (!number)
                throw ClientException("the id \"" + std::string(piece) + "\" is not a number");
            ids.push_back(*number);
        }
        start = end + 1;
    }
    return ids;
}

bool ResCacheData::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", -1);
    m_Chapter = DBCUtil::ExtractNumeric<int>(node, "Chapter", -1);
    m_CacheType = ResCacheProvider::ParseCacheType(DBCUtil::ExtractString(node, "CacheType", ""));
    m_ResId = DBCUtil::ExtractNumeric<int>(node, "ResId", -1);
    m_Assets = ResCacheProvider::ParseIdList(DBCUtil::ExtractString(node, "Assets", ""));
    m_LinkList = ResCacheProvider::ParseIdList(DBCUtil::ExtractString(node, "Links", ""));
    return true;
}

ResCacheProvider& ResCacheProvider::Instance()
{
    static ResCacheProvider s_Instance;
    return s_Instance;
}

void ResCacheProvider::Clear()
{
    m_Rows.clear();
    m_ConfigDict.clear();
}

bool ResCacheProvider::CollectDataFromDBC(std::string_view bytes)
{
    DBC table;
    if (!table.LoadFromText(bytes, "ResCache_ab.txt")) {
        LogSystem::Assert(false,
                          "DataTempalteMgr.CollectDataFromXml exception ex:the resource cache table has no header");
        return false;
    }
    std::vector<std::unique_ptr<ResCacheData>> rows;
    std::unordered_map<int, std::size_t> ids;
    for (int i = 0; i < table.RowNum(); ++i) {
        const DBC_Row* source = table.GetRowByIndex(i);
        auto row = std::make_unique<ResCacheData>();
        try {
            row->CollectDataFromDBC(source);
            if (ids.contains(row->m_Id))
                throw ClientException("the id " + std::to_string(row->m_Id) + " repeats an earlier row");
        } catch (const std::exception& e) {
            LogSystem::Assert(false,
                              "DataTempalteMgr.CollectDataFromXml exception ex:ResCache_ab.txt line {0}: {1}; the "
                              "table is not loaded",
                              source->LineNumber(), e.what());
            return false;
        }
        ids.emplace(row->m_Id, rows.size());
        rows.push_back(std::move(row));
    }
    for (auto& row : rows) {
        m_ConfigDict.emplace(row->m_Id, m_Rows.size());
        m_Rows.push_back(std::move(row));
    }
    return true;
}

const ResCacheData* ResCacheProvider::GetDataById(int id) const
{
    auto found = m_ConfigDict.find(id);
    return found == m_ConfigDict.end() ? nullptr : m_Rows[found->second].get();
}

std::vector<const ResCacheData*> ResCacheProvider::GetArray() const
{
    std::vector<const ResCacheData*> rows;
    for (const auto& row : m_Rows)
        rows.push_back(row.get());
    return rows;
}

const ResCacheData* ResCacheProvider::GetDataByLevelId(int levelId) const
{
    for (const auto& row : m_Rows)
        if ((row->m_CacheType & level) && row->m_ResId == levelId)
            return row.get();
    return nullptr;
}

void ResCacheProvider::SearchCacheDataByLevelId(int levelId, ResCacheContainer& container,
                                                const ResCacheData*& levelCacheData) const
{
    levelCacheData = GetDataByLevelId(levelId);
    if (levelCacheData)
        SearchCacheDataRecursively(*levelCacheData, container);
}

bool ResCacheProvider::SearchCacheDataRecursively(const ResCacheData& cacheData, ResCacheContainer& container) const
{
    // Each frame: a row and the position of its next link.
    std::vector<std::pair<const ResCacheData*, std::size_t>> stack{{&cacheData, 0}};
    while (!stack.empty()) {
        auto& [row, next] = stack.back();
        if (next >= row->m_LinkList.size()) {
            stack.pop_back();
            continue;
        }
        int link = row->m_LinkList[next++];
        const ResCacheData* linked = GetDataById(link);
        if (!linked || container.Contains(link))
            continue;
        container.Rows.push_back(linked);
        container.Ids.insert(link);
        if (!linked->m_LinkList.empty())
            stack.emplace_back(linked, 0);
    }
    return true;
}
