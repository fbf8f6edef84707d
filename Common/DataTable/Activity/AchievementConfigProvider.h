#pragma once
// The achievement table, by id, with a list of the rows in file order.

#include <istream>
#include <string>
#include <vector>

#include "Common/DataTable/Activity/AchievementConfig.h"
#include "Common/DataTable/DataProvider.h"

class AchievementConfigProvider : public DictionaryProvider<AchievementConfig> {
public:
    // The game's one instance; tests make their own.
    static AchievementConfigProvider& Instance();

    // As the common loads; a load that fails part-way still lists the rows
    // it read, so that the list and the look-up by id agree.
    void Load(const std::string& file, const std::string& root);
    void Load(std::istream* stream);

    const AchievementConfig* GetConfigById(int id) const { return GetDataById(id); }
    // The same rows as the manager, in file order.
    const std::vector<const AchievementConfig*>& ConfigList() const { return m_ConfigList; }

protected:
    void AfterLoad() override;

private:
    std::vector<const AchievementConfig*> m_ConfigList;
};
