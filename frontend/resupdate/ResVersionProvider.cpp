/*
 * Fills the resource version table from text and answers lookups by id, asset name or bundle name.
 * m_Rows owns the rows; the id index holds positions in that vector, while the two name indexes
 * hold ids, so a lookup by name takes a second step through the id index. A load first builds a
 * separate provider and moves its rows into this one only after the whole text has passed the
 * duplicate check.
 */
#include "frontend/resupdate/ResVersionProvider.h"

#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/LogSystem.h"
#include "frontend/resupdate/ResFileStore.h"

// Columns without a usable value take the defaults given here. Two rows that both end up with id
// -1 therefore count as a repeated id in the provider's load.
bool ResVersionData::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", -1);
    m_AssetBundleName = DBCUtil::ExtractString(node, "AssetBundleName", "");
    m_AssetName = DBCUtil::ExtractString(node, "AssetName", "");
    m_AssetShortName = DBCUtil::ExtractString(node, "AssetShortName", "");
    m_MD5 = DBCUtil::ExtractString(node, "MD5", "");
    m_Size = DBCUtil::ExtractNumeric<std::int64_t>(node, "Size", 0);
    return true;
}

ResVersionProvider& ResVersionProvider::Instance()
{
    static ResVersionProvider s_Instance;
    return s_Instance;
}

void ResVersionProvider::Clear()
{
    m_Rows.clear();
    m_ConfigDict.clear();
    m_AssetBundleDict.clear();
    m_AssetDict.clear();
}

// Works in two passes: the first parses and checks into a local provider, the second appends to
// the members. Both early returns come before the second pass, which is why a refused text changes
// nothing here.
bool ResVersionProvider::CollectDataFromDBC(std::string_view bytes)
{
    DBC table;
    if (!table.LoadFromText(bytes, "ResVersion_ab.txt")) {
        LogSystem::Assert(false,
                          "DataTempalteMgr.CollectDataFromXml exception ex:the resource version table has no header");
        return false;
    }
    ResVersionProvider read;
    for (int i = 0; i < table.RowNum(); ++i) {
        auto row = std::make_unique<ResVersionData>();
        row->CollectDataFromDBC(table.GetRowByIndex(i));
        // Tests the keys in the order id, bundle name, asset name and names just the first clash:
        // a row repeating both id and asset name is reported as "Id". Null means the row is new in
        // all three.
        const char* repeated = read.m_ConfigDict.contains(row->m_Id)                     ? "Id"
                               : read.m_AssetBundleDict.contains(row->m_AssetBundleName) ? "AssetBundleName"
                               : read.m_AssetDict.contains(row->m_AssetName)             ? "AssetName"
                                                                                         : nullptr;
        if (repeated) {
            LogSystem::Assert(false,
                              "DataTempalteMgr.CollectDataFromXml exception ex:ResVersion_ab.txt line {0} repeats the "
                              "{1} of an earlier row (id {2}); the table is not loaded",
                              table.GetRowByIndex(i)->LineNumber(), repeated, row->m_Id);
            return false;
        }
        // The index entry is made before push_back, so size() is the position the row is about to
        // take: 0 for the first row. The keys must also be read before the row is moved away.
        read.m_ConfigDict.emplace(row->m_Id, read.m_Rows.size());
        read.m_AssetBundleDict.emplace(row->m_AssetBundleName, row->m_Id);
        read.m_AssetDict.emplace(row->m_AssetName, row->m_Id);
        read.m_Rows.push_back(std::move(row));
    }
    // Positions are worked out anew, because the rows go behind those already held: with 10 rows
    // present, the first new one gets index 10, not 0.
    for (auto& row : read.m_Rows) {
        m_ConfigDict.emplace(row->m_Id, m_Rows.size());
        m_AssetBundleDict.emplace(row->m_AssetBundleName, row->m_Id);
        m_AssetDict.emplace(row->m_AssetName, row->m_Id);
        m_Rows.push_back(std::move(row));
    }
    return true;
}

bool ResVersionProvider::CollectDataFromDBC(const std::string& file)
{
    std::string bytes;
    std::string error;
    if (!ResFileStore::ReadAll(file, bytes, error)) {
        LogSystem::Error("ResVersionProvider: {0}", error);
        return false;
    }
    // The explicit string_view selects the overload that parses text; passing the std::string
    // itself would call this file overload again, without end.
    return CollectDataFromDBC(std::string_view(bytes));
}

// The pointer refers to a row owned by m_Rows. It survives growth of the vector, since the rows
// are held by unique_ptr, but not Clear().
const ResVersionData* ResVersionProvider::GetDataById(int id) const
{
    auto found = m_ConfigDict.find(id);
    return found == m_ConfigDict.end() ? nullptr : m_Rows[found->second].get();
}

const ResVersionData* ResVersionProvider::GetDataByAssetName(const std::string& name) const
{
    auto found = m_AssetDict.find(name);
    return found == m_AssetDict.end() ? nullptr : GetDataById(found->second);
}

const ResVersionData* ResVersionProvider::GetDataByAssetBundleName(const std::string& abname) const
{
    auto found = m_AssetBundleDict.find(abname);
    return found == m_AssetBundleDict.end() ? nullptr : GetDataById(found->second);
}
