#pragma once
// The robot line-ups of AI opponents, grouped by player level for a random
// pick.

#include <vector>

#include "Common/DataTable/Ai/AiRobotConfig.h"
#include "Common/DataTable/DataProvider.h"
#include "Common/Foundation/MyDictionary.h"

class AiRobotConfigProvider : public DictionaryProvider<AiRobotConfig> {
public:
    // Both loads group the rows held by level, also when the load raises (a
    // repeated id), and then pass the error on.
    AiRobotConfigProvider()
        : DictionaryProvider(IndexOnFailedLoad::RowsRead)
    { }

    static AiRobotConfigProvider& Instance();

    // One of the level's rows, each equally likely; none for a level without rows.
    const AiRobotConfig* GetRandomAiRobotConfigByLevel(int level) const;

    const MyDictionary<int, std::vector<const AiRobotConfig*>>& LevelDic() const { return m_LevelDic; }

protected:
    void AfterLoad() override;

private:
    MyDictionary<int, std::vector<const AiRobotConfig*>> m_LevelDic;
};
