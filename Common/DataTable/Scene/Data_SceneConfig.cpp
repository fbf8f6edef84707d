/*
 * Fills one scene's settings from its table row and answers which reward a star count earns. Most
 * columns go straight into a field with a default for the cell. The reachable area is the
 * exception: its flat list of numbers is folded into ground points. GetCompletedRewardId works on
 * the reward list read here, so it returns -1 until a row has been collected.
 */
#include "Common/DataTable/Scene/Data_SceneConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool Data_SceneConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_SceneName = DBCUtil::ExtractString(node, "Name", "");
    m_ChapterName = DBCUtil::ExtractString(node, "ChapterName", "");
    m_SceneDescription = DBCUtil::ExtractString(node, "Description", "");
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_SubType = DBCUtil::ExtractNumeric<int>(node, "SubType", 0);
    m_Chapter = DBCUtil::ExtractNumeric<int>(node, "Chapter", 0);
    m_Order = DBCUtil::ExtractNumeric<int>(node, "Order", 0);
    m_UnitFile = DBCUtil::ExtractString(node, "UnitFile", "");
    m_SceneLogicFile = DBCUtil::ExtractString(node, "SceneLogicFile", "");
    m_StoryDslFile = DBCUtil::ExtractStringList(node, "StoryDslFile");
    m_AiPathFile = DBCUtil::ExtractString(node, "AiPathFile", "");
    m_ClientSceneFile = DBCUtil::ExtractString(node, "ClientSceneFile", "");
    m_ObstacleFile = DBCUtil::ExtractString(node, "ObstacleFile", "");
    m_BlockInfoFile = DBCUtil::ExtractString(node, "BlockInfoFile", "");
    m_TiledDataScale = DBCUtil::ExtractNumeric<float>(node, "TiledDataScale", 0.0f);
    m_DropId = DBCUtil::ExtractNumeric<int>(node, "DropId", 0);
    m_BkMusic = DBCUtil::ExtractString(node, "BkMusic", "");
    // Volumes default to 1, like the recovery coefficients below, while most other numbers default
    // to 0.
    m_BkMusicVolume = DBCUtil::ExtractNumeric<float>(node, "BkMusicVolume", 1.0f);
    m_StoryMusic = DBCUtil::ExtractString(node, "StoryMusic", "");
    m_StoryMusicVolume = DBCUtil::ExtractNumeric<float>(node, "StoryMusicVolume", 1.0f);
    m_CompletedRewards = DBCUtil::ExtractNumericList<int>(node, "CompletedReward");
    m_CompletedConditions = DBCUtil::ExtractNumericList<int>(node, "CompletedConditions");
    m_ConditionArgs0 = DBCUtil::ExtractNumericList<int>(node, "ConditionArgs0");
    m_ConditionArgs1 = DBCUtil::ExtractNumericList<int>(node, "ConditionArgs1");
    m_CompletedTime = DBCUtil::ExtractNumeric<int>(node, "CompletedTime", 0);
    m_CompletedHitCount = DBCUtil::ExtractNumeric<int>(node, "CompletedHitCount", 0);
    m_CostStamina = DBCUtil::ExtractNumeric<int>(node, "CostStamina", 0);
    m_RecommendFighting = DBCUtil::ExtractNumeric<int>(node, "RecommendFighting", 0);
    m_AtlasPath = DBCUtil::ExtractString(node, "AtlasPath", "");
    m_SceneIconName = DBCUtil::ExtractString(node, "SceneIconName", "");
    m_RecoverHpCoefficient = DBCUtil::ExtractNumeric<float>(node, "RecoverHpCoefficient", 1.0f);
    m_RecoverMpCoefficient = DBCUtil::ExtractNumeric<float>(node, "RecoverMpCoefficient", 1.0f);
    // The default is -1, so a link id of 0 in the data stays distinct from no link.
    m_BossLinkId = DBCUtil::ExtractNumeric<int>(node, "BossLinkId", -1);

    const std::vector<float> reachable = DBCUtil::ExtractNumericList<float>(node, "ReachableSet");
    // Clears the area of an earlier read, so that an empty cell ends as no value and not as the
    // old points.
    m_ReachableSet.reset();
    if (!reachable.empty()) {
        std::vector<ScriptRuntime::Vector3> points;
        points.reserve(reachable.size() / 2);
        // Takes the numbers two at a time as x and z, with y fixed at 0. The bound needs both
        // halves of a pair: the five numbers 1, 2, 3, 4, 5 give (1, 0, 2) and (3, 0, 4), and the 5
        // is dropped. A lone number gives a present but empty list, which differs from no value.
        for (std::size_t k = 0; 2 * k + 1 < reachable.size(); ++k)
            points.emplace_back(reachable[2 * k], 0.0f, reachable[2 * k + 1]);
        m_ReachableSet = std::move(points);
    }

    m_RelatedMainCity = DBCUtil::ExtractNumeric<int>(node, "RelatedMainCity", 0);
    m_DailyChallengeLimit = DBCUtil::ExtractNumeric<int>(node, "DailyChallengeLimit", 0);
    return true;
}

int Data_SceneConfig::GetCompletedRewardId(int starNum) const
{
    // The lower bound must be tested too, because 0 would pass the size test and then index entry
    // -1. With three rewards, 3 stars give entry 2 and 4 stars give -1.
    if (starNum < 1 || std::size_t(starNum) > m_CompletedRewards.size())
        return -1;
    return m_CompletedRewards[std::size_t(starNum - 1)];
}
