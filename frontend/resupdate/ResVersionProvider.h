#pragma once
// The resource version table: every asset bundle the resource server
// offers, with its id, file name, asset name, short name, MD5 and size,
// read from the text asset "ResVersion_ab.txt" of "ResVersion.ab".  Rows
// keep table order.  A load that meets a repeated id, bundle name or asset
// name fails as a whole (logged) and leaves the table as it was: a table cut
// short at that row and reported as loaded would hide every later bundle
// from the update.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Common/DataTable/IData.h"

class ResVersionData : public IData {
public:
    std::int32_t m_Id = -1;
    std::string m_AssetBundleName;
    std::string m_AssetName;
    std::string m_AssetShortName;
    std::string m_MD5;
    std::int64_t m_Size = 0;

    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }
};

class ResVersionProvider {
public:
    static ResVersionProvider& Instance();

    void Clear();
    // Replaces nothing on failure: false, with the reason logged, when the
    // text has no header or repeats a key.
    bool CollectDataFromDBC(std::string_view bytes);
    bool CollectDataFromDBC(const std::string& file);

    const std::vector<std::unique_ptr<ResVersionData>>& GetData() const { return m_Rows; }
    const ResVersionData* GetDataById(int id) const;
    const ResVersionData* GetDataByAssetName(const std::string& name) const;
    const ResVersionData* GetDataByAssetBundleName(const std::string& abname) const;

private:
    std::vector<std::unique_ptr<ResVersionData>> m_Rows;
    std::unordered_map<int, std::size_t> m_ConfigDict;
    std::unordered_map<std::string, int> m_AssetBundleDict;
    std::unordered_map<std::string, int> m_AssetDict;
};
