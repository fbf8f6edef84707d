#pragma once
// The resource cache table: for each level, the assets to prepare before it
// is entered, by rows linked to other rows.  Read from "ResCache_ab.txt" in
// "ResCache.ab".  A load that meets a bad row or a repeated id fails as a
// whole (logged) and leaves the table as it was: a table cut short at that
// row and reported as loaded would have later levels enter unprepared.

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Common/DataTable/IData.h"

enum ResCacheType : std::int32_t {
    none = 0,
    ui = 2,
    monster = 32,
    monster_effect = 64,
    partner = 128,
    partner_effect = 256,
    level = 1024,
    level_obj = 2048,
    async = 32768,
    all = 2147483647,
};

class ResCacheData : public IData {
public:
    std::int32_t m_Id = -1;
    std::int32_t m_Chapter = -1;
    std::int32_t m_CacheType = none;
    std::int32_t m_ResId = -1;
    std::vector<std::int32_t> m_Assets;
    std::vector<std::int32_t> m_LinkList;

    // Throws ClientException on a bad CacheType or id list.
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }
};

// The rows a search reached, in the order reached.
struct ResCacheContainer {
    std::vector<const ResCacheData*> Rows;
    std::unordered_set<int> Ids;
    bool Contains(int id) const { return Ids.contains(id); }
};

class ResCacheProvider {
public:
    static ResCacheProvider& Instance();

    void Clear();
    bool CollectDataFromDBC(std::string_view bytes);
    const ResCacheData* GetDataById(int id) const;
    std::vector<const ResCacheData*> GetArray() const;
    const ResCacheData* GetDataByLevelId(int levelId) const;
    void SearchCacheDataByLevelId(int levelId, ResCacheContainer& container, const ResCacheData*& levelCacheData) const;
    // Depth-first, pre-order, over an explicit stack: a long chain of links
    // cannot exhaust the call stack.
    bool SearchCacheDataRecursively(const ResCacheData& cacheData, ResCacheContainer& container) const;

    static std::int32_t ParseCacheType(std::string_view text);
    static std::vector<std::int32_t> ParseIdList(std::string_view text);

private:
    std::vector<std::unique_ptr<ResCacheData>> m_Rows;
    std::unordered_map<int, std::size_t> m_ConfigDict;
};
