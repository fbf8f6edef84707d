#pragma once
// One scene: its kind, chapter, files, music, completion rules and costs.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Common/DataTable/IData.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"

enum class SceneTypeEnum : std::int32_t {
    TYPE_UNKNOWN = -1,
    TYPE_PURE_CLIENT_SCENE = 0,  // the main city and other scenes without a battle server
    TYPE_PVE = 1,
    TYPE_PVP = 3,
    TYPE_SERVER_SELECT = 4,
};

// The other sub-kinds are plain numbers of the data.
enum class SceneSubTypeEnum : std::int32_t {
    TYPE_UNKNOWN = -1,
};

class Data_SceneConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    // The reward of starNum stars; -1 outside 1 to the number of rewards.
    int GetCompletedRewardId(int starNum) const;

    int m_Id = 0;
    std::string m_SceneName;
    std::string m_ChapterName;
    std::string m_SceneDescription;
    int m_Type = 0;  // a SceneTypeEnum value
    int m_SubType = 0;
    int m_Chapter = 0;
    int m_Order = 0;
    std::string m_UnitFile;
    std::string m_SceneLogicFile;
    std::vector<std::string> m_StoryDslFile;
    std::string m_AiPathFile;
    std::string m_ClientSceneFile;
    std::string m_ObstacleFile;
    std::string m_BlockInfoFile;
    float m_TiledDataScale = 0.0f;
    int m_DropId = 0;
    std::string m_BkMusic;
    float m_BkMusicVolume = 1.0f;
    std::string m_StoryMusic;
    float m_StoryMusicVolume = 1.0f;
    std::vector<int> m_CompletedRewards;  // first entry for one star
    std::vector<int> m_CompletedConditions;
    std::vector<int> m_ConditionArgs0;
    std::vector<int> m_ConditionArgs1;
    int m_CompletedTime = 0;
    int m_CompletedHitCount = 0;
    int m_CostStamina = 0;
    int m_RecommendFighting = 0;
    std::string m_AtlasPath;
    std::string m_SceneIconName;
    float m_RecoverHpCoefficient = 1.0f;
    float m_RecoverMpCoefficient = 1.0f;
    int m_BossLinkId = -1;
    // (x, 0, z) per pair of numbers of the cell; none for an empty cell.
    std::optional<std::vector<ScriptRuntime::Vector3>> m_ReachableSet;
    int m_RelatedMainCity = 0;
    int m_DailyChallengeLimit = 0;
};
