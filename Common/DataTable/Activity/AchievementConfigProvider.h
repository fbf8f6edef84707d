#pragma once
// The achievement table, by id, with a list of the rows in file order.

#include <vector>

#include "Common/DataTable/Activity/AchievementConfig.h"
#include "Common/DataTable/DataProvider.h"

class AchievementConfigProvider : public DictionaryProvider<AchievementConfig> {
public:
    // A load that fails part-way still lists the rows it read, so that the
    // list and the look-up by id agree.
    AchievementConfigProvider()
        : DictionaryProvider(IndexOnFailedLoad::RowsRead)
    { }

    // The game's one instance; tests make their own.
    static AchievementConfigProvider& Instance();

    const AchievementConfig* GetConfigById(int id) const { return GetDataById(id); }
    // The same rows as the manager, in file order.
    const std::vector<const AchievementConfig*>& ConfigList() const { return m_ConfigList; }

protected:
    void AfterLoad() override;

private:
    std::vector<const AchievementConfig*> m_ConfigList;
};
