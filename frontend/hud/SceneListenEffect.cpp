/*
 * Listens for PvE scene events and answers with a banner on the HUD. A handler set up in OnInit
 * converts the event's values and calls the matching banner method. That method has Make copy the
 * template under a parent, then looks up the effect component on the copy and starts it with the
 * event's data. When Make gives null, the start is skipped and null goes back to the caller.
 */
#include "frontend/hud/SceneListenEffect.h"

#include <any>
#include <optional>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UITools.h"
#include "frontend/hud/ChangJingEffect.h"
#include "frontend/hud/DefenseEffect.h"
#include "frontend/hud/SceneEventValues.h"
#include "frontend/hud/StageClear.h"
#include "frontend/hud/StageClearEffect.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Indexed by the Banner enum, so the order here must follow it.
const char* const c_BannerNames[] = {"scene banner", "area-clear banner", "checkpoint-type banner"};

}

void SceneListenEffect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("defensEffect", defensEffect);
    fields.Read("clearEffect", clearEffect);
}

void SceneListenEffect::OnInit()
{
    // Set here and not read from the template's fields, which is why the copy constructor leaves
    // goEffect out.
    goEffect = ChangJingEffect::c_Template;
    Subscribe(GfxTopics::PveBossEnter, [this](const std::any& name) {
        const std::optional<std::string> boss = SceneEventName(name);
        if (!boss) {
            LogicSystem::LogicLog("SceneListenEffect: pve_boss_enter refused: it takes the boss's name");
            return;
        }
        OnBossEnter(*boss);
    });
    // The base drops the receipts on "ge_ui_unsubscribe".
    Subscribe(GfxTopics::PveCheckpointBegin,
              [this](const std::any& name, const std::any& chapter, const std::any& section) {
                  const std::optional<std::string> stage = SceneEventName(name);
                  const std::optional<std::int32_t> chapterNumber = SceneEventInt(chapter);
                  const std::optional<std::int32_t> sectionNumber = SceneEventInt(section);
                  // One bad value refuses the whole event: with the chapter sent as "two" no
                  // banner is made, even if the name and section are good.
                  if (!stage || !chapterNumber || !sectionNumber) {
                      LogicSystem::LogicLog(
                          "SceneListenEffect: pve_checkpoint_begin refused: it takes a name, a chapter and a section");
                      return;
                  }
                  OnSceneBegin(*stage, *chapterNumber, *sectionNumber);
              });
    // This topic delivers a typed int, so there is nothing to convert or refuse.
    Subscribe(GfxTopics::PveAreaClear, [this](std::int32_t type) { OnAreaClear(type); });
    Subscribe(GfxTopics::PveCheckpointType, [this](const std::any& type) {
        const std::optional<std::int32_t> kind = SceneEventInt(type);
        if (!kind) {
            LogicSystem::LogicLog("SceneListenEffect: pve_checkpoint_type refused: it takes one 32-bit int");
            return;
        }
        OnCheckpointTypeEffect(*kind);
    });
}

Engine::GameObject* SceneListenEffect::Make(Banner banner, const std::string& path, Engine::GameObject* parent)
{
    // An empty path is not looked up and counts as a missing template.
    auto original = path.empty() ? nullptr : ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path);
    if (original && parent)
        return Ui::UITools::AddChild(*parent, *original);
    // The flag belongs to the banner kind, not to the event: boss and checkpoint banners share
    // c_Scene, so a missing scene template gives one line for both.
    if (!m_Logged[banner]) {
        m_Logged[banner] = true;
        LogicSystem::LogicErrorLog(
            "SceneListenEffect: the {0} is skipped: {1}", std::string(c_BannerNames[banner]),
            std::string(original ? "its parent is missing" : "its template '" + path + "' is missing"));
    }
    return nullptr;
}

Engine::GameObject* SceneListenEffect::OnBossEnter(const std::string& name)
{
    Engine::GameObject* banner = Make(c_Scene, goEffect, &GetGameObject());
    // A copy without the component stays in place and is still returned, but no effect is started
    // on it. The other banner methods do the same.
    if (ChangJingEffect* effect = banner ? banner->GetComponent<ChangJingEffect>() : nullptr)
        effect->OpenEffectType(ChangJingEffect::OpenSceneType::T_Boss, name, 0, 0);
    return banner;
}

Engine::GameObject* SceneListenEffect::OnSceneBegin(const std::string& name, int chapter, int section)
{
    Engine::GameObject* banner = Make(c_Scene, goEffect, &GetGameObject());
    if (ChangJingEffect* effect = banner ? banner->GetComponent<ChangJingEffect>() : nullptr)
        effect->OpenEffectType(ChangJingEffect::OpenSceneType::T_Checkpoint, name, chapter, section);
    return banner;
}

Engine::GameObject* SceneListenEffect::OnAreaClear(int type)
{
    Engine::GameObject* banner = Make(c_Clear, clearEffect, &GetGameObject());
    if (StageClearEffect* effect = banner ? banner->GetComponent<StageClearEffect>() : nullptr)
        effect->OpenEffectType(type);
    return banner;
}

Engine::GameObject* SceneListenEffect::OnCheckpointTypeEffect(int type)
{
    Engine::GameObject* fightUi = UIManager::Instance().GetWindowGoByName("FightUI");
    // Looked up again for each event, so no pointer to the window is kept between events. Without
    // the window or the child, center stays null and Make reports the missing parent.
    Engine::Transform* center = fightUi ? fightUi->GetTransform().Find(c_CenterPath) : nullptr;
    Engine::GameObject* banner = Make(c_Defense, defensEffect, center ? &center->GetGameObject() : nullptr);
    if (DefenseEffect* effect = banner ? banner->GetComponent<DefenseEffect>() : nullptr)
        effect->InitType(type);
    return banner;
}
