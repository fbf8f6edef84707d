#pragma once
// The battle HUD's listener of PvE scene events, turning each into a banner
// made as a new copy of its template:
//
//   "pve_boss_enter" (name)                 the scene banner (ChangJingEffect,
//                                           "UI/YesOrNot/Changjing") under
//                                           this object, type T_Boss
//   "pve_checkpoint_begin" (name, chapter,  the same banner, type T_Checkpoint
//     section)
//   "pve_area_clear" (type)                 the area-clear banner
//                                           (StageClearEffect, `clearEffect`)
//                                           under this object
//   "pve_checkpoint_type" (type)            the checkpoint-type banner
//                                           (DefenseEffect, `defensEffect`)
//                                           under "FightUI"'s
//                                           "UIPanel_3/UIAnchor-Center"
//
// The first, second and last come from scene stories and the room (values
// parsed from text): each handler checks the count and types of its values
// and refuses others with one log line.  A banner whose template or parent
// is missing is logged once and skipped; the other handlers of the topic
// still run.  The subscriptions end on "ge_ui_unsubscribe" or with the
// listener.  Template fields: "defensEffect", "clearEffect" (template
// paths).  Main thread.

#include <string>

#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class SceneListenEffect final : public WindowBase {
public:
    // The parent of the checkpoint-type banner, under "FightUI".
    static constexpr const char* c_CenterPath = "UIPanel_3/UIAnchor-Center";

    SceneListenEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    SceneListenEffect(const SceneListenEffect& other)
        : WindowBase(other)
        , defensEffect(other.defensEffect)
        , clearEffect(other.clearEffect)
    { }

    // The banners; each answers the banner's object, or null when it is
    // skipped.
    Engine::GameObject* OnBossEnter(const std::string& name);
    Engine::GameObject* OnSceneBegin(const std::string& name, int chapter, int section);
    Engine::GameObject* OnAreaClear(int type);
    Engine::GameObject* OnCheckpointTypeEffect(int type);

    const std::string& GoEffect() const { return goEffect; }
    const std::string& DefensEffect() const { return defensEffect; }
    const std::string& ClearEffect() const { return clearEffect; }

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    enum Banner { c_Scene, c_Clear, c_Defense, c_BannerCount };
    // A new copy of the template under parent; null, logged once per banner
    // kind, when either is missing.
    Engine::GameObject* Make(Banner banner, const std::string& path, Engine::GameObject* parent);

    std::string goEffect;
    std::string defensEffect = "UI/DefenseEffect/DefenseEffect";
    std::string clearEffect = "UI/Battle/StageClearEffect";
    bool m_Logged[c_BannerCount] = {};
};
