// Loads the bundled sample tables of the skill, action, scene, AI and
// character families and checks that the ids they give each other resolve,
// so that a training scene can be entered and fought on them.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Common/DataTable/Action/ActionConfigProvider.h"
#include "Common/DataTable/Action/ActionDataTables.h"
#include "Common/DataTable/Action/CameraConfigProvider.h"
#include "Common/DataTable/Action/HitSoundConfigProvider.h"
#include "Common/DataTable/Action/SoundConfigProvider.h"
#include "Common/DataTable/Ai/AiActionConfigProvider.h"
#include "Common/DataTable/Ai/AiConfigProvider.h"
#include "Common/DataTable/Ai/AiDataTables.h"
#include "Common/DataTable/Ai/AiRobotConfigProvider.h"
#include "Common/DataTable/Ai/AiSkillComboListProvider.h"
#include "Common/DataTable/Character/AttributeScoreConfigProvider.h"
#include "Common/DataTable/Character/CharacterDataTables.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/DataTable/Scene/LoadingChangeProvider.h"
#include "Common/DataTable/Scene/MainCityConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/SceneDataTables.h"
#include "Common/DataTable/Skill/BuffConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/DataTable/Skill/SkillDataTables.h"
#include "Common/DataTable/Skill/SkillDslConfigProvider.h"
#include "Common/DataTable/Skill/SkillSlotLockProvider.h"
#include "Common/DataTable/Skill/SkillUnionProvider.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "TestPaths.h"

namespace {

// Gathers the entries of the five families into one list, built anew on each call. The set-up
// loads from it and the first test checks from it, so both cover the same tables.
std::vector<DataTableEntry> GameplayTables()
{
    std::vector<DataTableEntry> entries;
    for (auto family : {SceneDataTables, ActionDataTables, CharacterDataTables, AiDataTables, SkillDataTables})
        for (DataTableEntry& entry : family())
            entries.push_back(std::move(entry));
    return entries;
}

class GameplaySampleData : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The home path and the read handler have to be in place before the first load, because
        // the entries name their files relative to the home path.
        HomePath::SetCurHomePath(ClientSourcePath("/data/sample"));
        FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadWholeFile));
        // Opened ahead of the loads so that it sees all of their messages. It ends with this
        // function, which is why the texts are copied out below.
        LogCapture capture;
        // The providers are the game's singletons: emptied first, whatever
        // other tests of this program loaded into them.
        ResetAllDataTables();
        for (const DataTableEntry& entry : GameplayTables())
            entry.m_Load(entry.m_File, entry.m_RootLabel);
        // Only errors, asserts and warnings count as problems. They are stored rather than checked
        // here, so one test reports them and the others still run against whatever was loaded.
        for (const auto& [type, text] : capture.Lines())
            if (type == Log_Type::LT_Error || type == Log_Type::LT_Assert || type == Log_Type::LT_Warn)
                s_LoadProblems.push_back(text);
    }
    // Undoes the set-up in full: the tables are emptied, and the read handler and home path are
    // cleared, so that later suites in the same program do not read the sample data by accident.
    static void TearDownTestSuite()
    {
        ResetAllDataTables();
        FileReaderProxy::RegisterReadFileHandler({});
        HomePath::SetCurHomePath("");
    }

    static const SkillConfigProvider& Skills() { return SkillConfigProvider::Instance(); }
    // Skills and impacts are held in separate managers, so an id has to be looked up in the one
    // that the referring column means. An impact id is not accepted as a skill merely because the
    // number exists.
    static bool IsSkill(int id) { return Skills().SkillLogicDataMgr().GetDataById(id) != nullptr; }
    static bool IsImpact(int id) { return Skills().ImpactLogicDataMgr().GetDataById(id) != nullptr; }
    // Uses EXPECT so that one run reports each unresolved id of the list, with the referring row
    // in the message. An empty list passes, so callers that need at least one entry have to check
    // that themselves.
    static void ExpectSkills(const std::vector<int>& ids, const std::string& where)
    {
        for (int id : ids)
            EXPECT_TRUE(IsSkill(id)) << where << " names skill " << id;
    }

    // Static because the set-up is static and googletest builds a new fixture object for each
    // test.
    static std::vector<std::string> s_LoadProblems;
};

std::vector<std::string> GameplaySampleData::s_LoadProblems;

TEST_F(GameplaySampleData, EveryTableLoadsCleanAndHoldsRows)
{
    EXPECT_TRUE(s_LoadProblems.empty()) << ::testing::PrintToString(s_LoadProblems);
    for (const DataTableEntry& entry : GameplayTables()) {
        // The file is checked apart from the row count because a table whose file is missing can
        // load quietly with no rows; this tells a missing file from an empty one.
        EXPECT_TRUE(FileReaderProxy::Exists(HomePath::GetAbsolutePath(entry.m_File))) << entry.m_File;
        EXPECT_GT(entry.m_Count(), 0) << entry.m_RootLabel;
    }
}

TEST_F(GameplaySampleData, SkillTablesResolve)
{
    for (const auto& entry : Skills().ImpactLogicDataMgr().GetData()) {
        const ImpactLogicData* impact = entry.Value;
        // -1 means the impact has no buff. Any other value, 0 included, has to be the id of a buff
        // row.
        if (impact->BuffDataId != -1) {
            EXPECT_NE(BuffConfigProvider::Instance().GetDataById(impact->BuffDataId), nullptr) << impact->ImpactId;
        }
        // The effects are grouped in inner lists, and each id in each group has to resolve. No
        // value is exempt here, unlike the union effects below, where 0 is passed over.
        for (const std::vector<int>& effects : impact->EffectList)
            for (int effect : effects)
                EXPECT_NE(Skills().EffectLogicDataMgr().GetDataById(effect), nullptr) << impact->ImpactId;
    }
    for (const auto& entry : SkillUnionProvider::Instance().EachSkillUnionDic())
        EXPECT_TRUE(IsSkill(entry.Key)) << "union skill " << entry.Key;
    ASSERT_NE(SkillUnionProvider::Instance().GetDataById(1), nullptr);
    // The effects of a union are impact ids, not the effect ids used by the impacts above; 0 marks
    // an unused place.
    for (int effect : SkillUnionProvider::Instance().GetDataById(1)->m_EffectList)
        EXPECT_TRUE(effect == 0 || IsImpact(effect)) << effect;
    // The count depends on the sample union rows: a change to those that involve skills 1001 to
    // 1003 may need a new number here.
    EXPECT_EQ(SkillUnionProvider::Instance().FindSkillUnion({1001, 1002, 1003}).size(), 2u);
    for (const auto& entry : SkillDslConfigProvider::Instance().SkillDslConfigMgr().GetData())
        EXPECT_TRUE(IsSkill(entry.Value->m_SkillId)) << entry.Key;
    // A slot names up to four following slots, where 0 means none. Each other value has to be a
    // row of this same table.
    for (const auto& entry : SkillSlotLockProvider::Instance().Manager().GetData())
        for (int next : {entry.Value->m_NextSoltId1, entry.Value->m_NextSoltId2, entry.Value->m_NextSoltId3,
                         entry.Value->m_NextSoltId4})
            EXPECT_TRUE(next == 0 || SkillSlotLockProvider::Instance().GetDataById(next)) << entry.Key;
    // Each encoded attribute band appears in a buff.
    const BuffConfig* attack = BuffConfigProvider::Instance().GetDataById(100201);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->m_AttrData.m_AdType, 1);
    EXPECT_EQ(attack->m_AttrData.m_CriType, 2);
}

TEST_F(GameplaySampleData, CharactersResolve)
{
    // The ids are collected first so that the lambda below can test each action's sound against
    // them.
    std::set<int> soundIds;
    for (const auto& entry : SoundConfigProvider::Instance().Manager().GetData())
        soundIds.insert(entry.Key);
    // ASSERT_NE returns only from this lambda, so a missing model is reported and the caller goes
    // on with its next model. The check also guards the dereference that follows.
    auto expectModel = [&](int model, const std::string& where) {
        const Data_ActionConfig* actions = ActionConfigProvider::Instance().GetDataById(model);
        ASSERT_NE(actions, nullptr) << where << " names model " << model;
        for (const auto& kind : actions->m_ActionContainer)
            for (const Data_ActionInfo& action : kind.Value)
                if (!action.m_SoundId.empty()) {
                    // The sound id is stored as text. Text that is not a number becomes -1, which
                    // fails unless the sound table has a row of that id; an empty text means no
                    // sound and is skipped above.
                    EXPECT_TRUE(soundIds.count(DBCUtil::ParseInt32(action.m_SoundId).value_or(-1)))
                        << action.m_AnimName;
                }
    };
    std::set<std::string> shapes;
    for (const auto& entry : NpcConfigProvider::Instance().NpcConfigMgr().GetData()) {
        const Data_NpcConfig* npc = entry.Value;
        const std::string where = "npc " + std::to_string(npc->m_Id);
        ExpectSkills(npc->m_SkillList, where);
        // The two optional columns mark "none" differently: -1 for the dead skill and 0 for the
        // impact below. Swapping the two would either skip a real check or look up the marker as
        // an id.
        if (npc->m_DeadSkill != -1) {
            EXPECT_TRUE(IsSkill(npc->m_DeadSkill)) << where;
        }
        if (npc->m_MeetEnemyImpact != 0) {
            EXPECT_TRUE(IsImpact(npc->m_MeetEnemyImpact)) << where;
        }
        for (int model : npc->m_ActionList)
            expectModel(model, where);
        // typeid of the dereferenced pointer names the class of the object itself, so the set
        // counts distinct shape classes across all NPCs. NPCs without a shape add nothing.
        if (npc->m_Shape)
            shapes.insert(typeid(*npc->m_Shape).name());
    }
    EXPECT_EQ(shapes.size(), 4u);  // a circle, a line, a rectangle and a polygon
    for (int hero : {1, 2, 3}) {
        const Data_PlayerConfig* player = PlayerConfigProvider::Instance().GetPlayerConfigById(hero);
        ASSERT_NE(player, nullptr) << hero;
        const std::string where = "hero " + std::to_string(hero);
        for (const std::vector<int>* list : {&player->m_PreSkillList, &player->m_FixedSkillList})
            ExpectSkills(*list, where);
        // A common-attack step is the role level that unlocks it, then its
        // skills; the steps unlock one after another.
        int unlockedBefore = 0;
        for (const std::vector<int>* step :
             {&player->m_CommonAttackStep1, &player->m_CommonAttackStep2, &player->m_CommonAttackStep3}) {
            // An empty step is skipped without touching unlockedBefore, so if step 2 is empty,
            // step 3 is compared with step 1. Since the comparison starts from 0, the first level
            // present has to be at least 1.
            if (step->empty())
                continue;
            const int level = step->front();
            EXPECT_NE(PlayerConfigProvider::Instance().GetPlayerLevelupExpConfigById(level), nullptr)
                << where << " unlocks a common-attack step at level " << level;
            EXPECT_GT(level, unlockedBefore) << where;
            unlockedBefore = level;
            // Leaves out the level at the front. The step is known not to be empty here, so
            // begin() + 1 is valid, and a step holding only a level gives an empty list.
            ExpectSkills(std::vector<int>(step->begin() + 1, step->end()), where);
        }
        // These lists may be absent altogether. The test of *list asks whether the optional holds
        // a value, and **list is the vector itself, which may still be empty.
        for (const std::optional<std::vector<int>>* list :
             {&player->m_AiAttackSkill, &player->m_AiMoveSkill, &player->m_AiControlSkill, &player->m_AiSelfAssitSkill,
              &player->m_AiTeamAssitSkill})
            if (*list)
                ExpectSkills(**list, where);
        if (player->m_BlockSkill != 0) {
            EXPECT_TRUE(IsSkill(player->m_BlockSkill)) << where;
        }
        // Without this an empty list would pass unnoticed, since the loop below would check
        // nothing.
        ASSERT_FALSE(player->m_ActionList.empty()) << where;
        for (int model : player->m_ActionList)
            expectModel(model, where);
        // Together with the loop over the cameras below, this checks both directions: each of the
        // three heroes has a camera, and each camera row belongs to a player.
        EXPECT_NE(CameraConfigProvider::Instance().GetCameraConfig(hero), nullptr) << where;
    }
    for (const auto& entry : CameraConfigProvider::Instance().Manager().GetData())
        EXPECT_NE(PlayerConfigProvider::Instance().GetPlayerConfigById(entry.Key), nullptr) << "camera " << entry.Key;
    EXPECT_NE(HitSoundConfigProvider::Instance().GetData(), nullptr);
    EXPECT_GT(AttributeScoreConfigProvider::Instance().CalcAttributeScore(100.0f, 100.0f), 0.0f);
    ASSERT_NE(PLBPlayerConfigProvider::Instance().GetPLBPlayerConfigById(1), nullptr);
    EXPECT_GT(PLBPlayerConfigProvider::Instance().GetPLBPlayerConfigById(1)->m_InitRobotSlotNum, 0);
}

TEST_F(GameplaySampleData, AiResolves)
{
    for (const auto& entry : AiConfigProvider::Instance().Manager().GetData()) {
        const AiConfig* ai = entry.Value;
        // These four lists all hold ids of the same AI action table, so one loop serves them.
        for (const std::vector<int>* list :
             {&ai->ActionList, &ai->MaxControlEvent, &ai->MaxControlEventPlus, &ai->GetUpEvent})
            for (int action : *list)
                EXPECT_NE(AiActionConfigProvider::Instance().GetDataById(action), nullptr)
                    << "ai " << ai->Id << " action " << action;
    }
    for (const auto& entry : AiActionConfigProvider::Instance().Manager().GetData()) {
        const AiActionConfig* action = entry.Value;
        // Only for type 4 does this test read ActionParam as a list of skills and combos, so other
        // types are passed over.
        if (action->AiActionType != 4)
            continue;
        // The sign tells the two kinds of id apart: a positive number is a skill, and a negative
        // one is a combo with the sign removed, so -12 means combo 12. A 0 also goes to the combo
        // branch and needs a combo of id 0.
        for (int id : Converter::ConvertNumericList<int>(action->ActionParam)) {
            if (id > 0) {
                EXPECT_TRUE(IsSkill(id)) << "action " << action->Id;
                continue;
            }
            const AiSkillComboList* combo = AiSkillComboListProvider::Instance().GetDataById(-id);
            // This assert ends the whole test, unlike the EXPECT checks around it, because the
            // combo is dereferenced on the next line.
            ASSERT_NE(combo, nullptr) << "action " << action->Id;
            ExpectSkills(combo->SkillList, "combo " + std::to_string(-id));
        }
    }
    // Every level a player can reach has an AI line-up.
    for (const auto& entry : PlayerConfigProvider::Instance().PlayerLevelupExpConfigMgr().GetData())
        EXPECT_NE(AiRobotConfigProvider::Instance().GetRandomAiRobotConfigByLevel(entry.Key), nullptr)
            << "level " << entry.Key;
}

TEST_F(GameplaySampleData, ScenesAndTheirTablesResolve)
{
    const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
    // Collects each scene type met. The exact comparison after the loop then fails both when a
    // type has no sample scene and when an unexpected type appears.
    std::set<int> kinds;
    for (const auto& entry : scenes.GetAllSceneConfig()) {
        const Data_SceneConfig* scene = entry.Value;
        kinds.insert(scene->m_Type);
        const std::string where = "scene " + std::to_string(scene->m_Id);
        if (scene->m_DropId != 0) {
            EXPECT_NE(scenes.GetSceneDropOutById(scene->m_DropId), nullptr) << where;
        }
        // A related main city has to be a scene of type 0, not merely an existing scene; a value
        // of 0 means that none is named.
        if (scene->m_RelatedMainCity != 0) {
            EXPECT_TRUE(SceneConfigProvider::Instance().isSceneType(scene->m_RelatedMainCity, 0)) << where;
        }
        for (const std::string& story : scene->m_StoryDslFile)
            EXPECT_TRUE(FileReaderProxy::Exists(HomePath::GetAbsolutePath(story))) << where << " " << story;
        // Types 1 and 3 are held to more than the others: a loading row under the scene's own id,
        // and enough birth positions in both camp units.
        const bool isBattle = scene->m_Type == 1 || scene->m_Type == 3;
        if (isBattle) {
            const LoadingChange* tip = LoadingChangeProvider::Instance().GetDataById(scene->m_Id);
            ASSERT_NE(tip, nullptr) << where;
            EXPECT_EQ(tip->m_Name, "no");
        }
        // A scene without a unit file has no map to check, so the rest of the loop body is skipped
        // for it. Checks meant for every scene have to stand above this line.
        if (scene->m_UnitFile.empty())
            continue;
        // The map is loaded into the shared provider, where the training scene's map is looked up
        // by scene id after this loop.
        const MapDataProvider* map = SceneConfigProvider::Instance().LoadSceneConfig(scene->m_Id, "");
        ASSERT_NE(map, nullptr) << where;
        EXPECT_GT(map->GetUnitMgr().GetDataCount(), 0) << where;
        EXPECT_GT(map->GetSceneLogicMgr().GetDataCount(), 0) << where;
        for (const auto& unitEntry : map->GetUnitMgr().GetData()) {
            const Data_Unit* unit = unitEntry.Value;
            if (unit->m_LinkId == 0)
                continue;  // a spawn point or an area: its parameters are birth entries
            const std::string what = where + " unit " + std::to_string(unit->m_Id);
            EXPECT_NE(NpcConfigProvider::Instance().GetNpcConfigById(unit->m_LinkId), nullptr) << what;
            // An NPC names its behaviour in its third AI parameter.
            if (!unit->m_AiParam[2].empty()) {
                // The parameter is text; if it is not a number it becomes -1, so it is reported as
                // an unresolved behaviour instead of being skipped.
                EXPECT_NE(
                    AiConfigProvider::Instance().GetDataById(DBCUtil::ParseInt32(unit->m_AiParam[2]).value_or(-1)),
                    nullptr)
                    << what;
            }
        }
        // The two camp units place the camera and six mechas per camp; the
        // simulated room uses entries 1 to 6 (the player the blue entry 6).
        for (int campUnit : {20001, 20002}) {
            // ExtractData returns a base pointer. The cast gives null both for a missing entry and
            // for one of another type, so the single check below covers both.
            const auto* unit = dynamic_cast<const Data_Unit*>(map->ExtractData(DataMap_Type::DT_Unit, campUnit));
            ASSERT_NE(unit, nullptr) << where << " unit " << campUnit;
            // Both camp units have to exist in each map, but six birth positions are required only
            // where a battle is fought.
            if (isBattle) {
                EXPECT_GE(unit->m_BirthPos.size(), 6u) << where << " unit " << campUnit;
            }
        }
        std::set<int> camps;
        for (const auto& pointEntry : map->GetSceneAiPathPointMgr().GetData()) {
            const Data_AiPathPoint* point = pointEntry.Value;
            camps.insert(point->m_CampId);
            // Each path point has to lead somewhere, and each id it leads to has to be a point of
            // the same map, so following the links never reaches an id without a row.
            EXPECT_FALSE(point->m_UnicomPosIds.empty()) << where << " point " << point->m_Id;
            for (int next : point->m_UnicomPosIds)
                EXPECT_NE(map->ExtractData(DataMap_Type::DT_AiPathPoint, next), nullptr)
                    << where << " point " << point->m_Id;
        }
        // The first point's id is computed from the camp number, not read from a column, so
        // renumbering the sample points can break it. Using a set checks each camp once, however
        // many points it has.
        for (int camp : camps)
            EXPECT_NE(map->ExtractData(DataMap_Type::DT_AiPathPoint, MapDataProvider::GetAiFirstPathIdByCampId(camp)),
                      nullptr)
                << where << " camp " << camp;
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 3, 4}));
    // A return to the login changes to scene 0, the login scene.
    EXPECT_TRUE(scenes.isSceneType(0, 4));
    for (const auto& entry : MainCityConfigProvider::Instance().Manager().GetData())
        EXPECT_NE(scenes.GetSceneConfigById(entry.Key), nullptr) << "main city entry " << entry.Key;
    EXPECT_NE(LoadingChangeProvider::Instance().GetDataById(1), nullptr);
    EXPECT_NE(LoadingChangeProvider::Instance().GetDataById(2), nullptr);

    // The training scene: a PvE scene with power towers and both camps' paths.
    const MapDataProvider* training = scenes.GetMapDataBySceneResId(3001);
    // The map is needed for the lookups below, so a null one ends the test here.
    ASSERT_NE(training, nullptr);
    EXPECT_TRUE(scenes.isSceneType(3001, 1));
    const auto* towers = dynamic_cast<const SceneLogicConfig*>(training->ExtractData(DataMap_Type::DT_SceneLogic, 1));
    ASSERT_NE(towers, nullptr);
    // This is the logic id of scene logic entry 1. It is unrelated to camp unit 20001 above, which
    // is looked up among the units.
    EXPECT_EQ(towers->m_LogicId, 20001);
    // Both camps are named outright because the loop above takes its camps from the points it
    // finds, so a camp with no points at all would go unnoticed there.
    for (int camp : {3, 4})
        EXPECT_NE(training->ExtractData(DataMap_Type::DT_AiPathPoint, MapDataProvider::GetAiFirstPathIdByCampId(camp)),
                  nullptr);
}

}  // namespace
