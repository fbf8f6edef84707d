#include "frontend/hud/BattleHudServices.h"

#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace {

class GfxRequests final : public IHudRequests {
public:
    void PushSkill(SkillCategory category) override
    {
        GfxSkillSystem::Instance().PushSkill(LogicSystem::PlayerSelf(), category, Engine::Vector3::Zero());
    }
    void BreakSkill(SkillCategory category) override
    {
        GfxSkillSystem::Instance().BreakSkill(LogicSystem::PlayerSelf(), category);
    }
    void StartAttack() override
    {
        GfxSkillSystem::Instance().StartAttack(LogicSystem::PlayerSelf(), Engine::Vector3::Zero());
    }
    void StopAttack() override { GfxSkillSystem::Instance().StopAttack(LogicSystem::PlayerSelf()); }
    void SendStoryMessage(const std::string& messageId) override { LogicSystem::SendStoryMessage(messageId); }
};

// The scene the toolkit root entered: its id is the one the root kept when
// the scene's windows were made (main thread), its kind the scene table's
// row, never the logic thread's scene object.  The world's loaded-scene copy
// is no use here: it is written half a second after the level load, when the
// HUD pieces that test the scene at their start have long run, and they read
// the scene before.
class EnteredScene final : public IHudScene {
public:
    std::int32_t SceneType() const override
    {
        const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(QORUiRoot::NowSceneID);
        return row ? row->m_Type : -1;
    }
    bool IsMultiPveScene() const override { return UIDataCache::Instance().IsMultPveScene(); }
    bool IsPvpScene() const override { return SceneType() == static_cast<std::int32_t>(SceneTypeEnum::TYPE_PVP); }
    bool IsArenaPvpScene() const override { return UIDataCache::Instance().IsArenaPvPScene(); }
    // As the world's scene record answers (SceneResource::IsPvap): no type of
    // the scene table makes an arena PvP scene.
    bool IsPvapScene() const override { return false; }
    bool IsLoadingEnd() const override { return UIDataCache::Instance().isLoadingEnd; }
};

GfxRequests s_DefaultInput;
EnteredScene s_DefaultScene;
IHudRequests* s_Input = nullptr;
IHudScene* s_Scene = nullptr;

}

IHudRequests& BattleHudServices::Requests() { return s_Input ? *s_Input : s_DefaultInput; }
IHudScene& BattleHudServices::Scene() { return s_Scene ? *s_Scene : s_DefaultScene; }
void BattleHudServices::SetRequestsForTests(IHudRequests* input) { s_Input = input; }
void BattleHudServices::SetSceneForTests(IHudScene* scene) { s_Scene = scene; }
