#pragma once
// The robot line-ups of AI opponents, grouped by player level for a random
// pick.

#include <istream>
#include <string>
#include <vector>

#include "Common/DataTable/Ai/AiRobotConfig.h"
#include "Common/DataTable/DataDictionaryMgr.h"
#include "Common/Foundation/MyDictionary.h"

class AiRobotConfigProvider {
public:
    static AiRobotConfigProvider& Instance();

    // Both loads group the rows held by level, also when the load raises (a
    // repeated id), and then pass the error on.
    void Load(const std::string& file, const std::string& root);
    void Load(std::istream* stream);

    const AiRobotConfig* GetDataById(int id) const { return m_AiRobotConfigMgr.GetDataById(id); }
    int GetCount() const { return m_AiRobotConfigMgr.GetDataCount(); }
    // One of the level's rows, each equally likely; none for a level without rows.
    const AiRobotConfig* GetRandomAiRobotConfigByLevel(int level) const;

    const MyDictionary<int, std::vector<const AiRobotConfig*>>& LevelDic() const { return m_LevelDic; }

private:
    template <class LoadFn>
    void LoadThenGroup(LoadFn load);
    void MakeLevelDic();

    DataDictionaryMgr<AiRobotConfig> m_AiRobotConfigMgr;
    MyDictionary<int, std::vector<const AiRobotConfig*>> m_LevelDic;
};
