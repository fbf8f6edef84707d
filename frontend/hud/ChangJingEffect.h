#pragma once
// The scene-change banner: a boss banner with the boss's name (group
// "Boss", label "Boss/bossName/Label") or a checkpoint banner with the
// stage's name and the section as a number picture (group "name", label
// "name/name/Label", sprite "name/number/number" showing "d" + section; the
// chapter is not shown).  The names come from stories and the room: they
// are escaped, so markup in them prints as text.  The scene listener makes one from
// "UI/YesOrNot/Changjing" for each boss entrance and checkpoint start and
// opens it; the template's own animation calls DestroyDefenseEffect when the
// show is over.  Missing children are skipped.  Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

class ChangJingEffect final : public WindowBase {
public:
    enum class OpenSceneType : std::int32_t { T_Boss = 1, T_Checkpoint = 2 };

    static constexpr const char* c_Template = "UI/YesOrNot/Changjing";

    ChangJingEffect()
        : WindowBase(WindowFamily::Hud)
    { }
    ChangJingEffect(const ChangJingEffect& other)
        : WindowBase(other)
        , m_BossName(other.m_BossName)
        , m_SceneName(other.m_SceneName)
        , m_Number(other.m_Number)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    // T_Checkpoint: the checkpoint banner; T_Boss: the boss banner; any other
    // value leaves the banner as its template shows it.
    void OpenEffectType(OpenSceneType type, const std::string& name, int chapter, int section);
    void ShowBossEffect(const std::string& name);
    void ShowSceneBeginEffect(const std::string& name, int chapter, int section);
    // Hides both groups and destroys the banner's object.
    void DestroyDefenseEffect();

    // The picture of a section's number: "d" + section.
    static std::string SectionPicture(int section) { return "d" + std::to_string(section); }

    Ui::WidgetRef<Ui::UILabel> m_BossName;
    Ui::WidgetRef<Ui::UILabel> m_SceneName;
    Ui::WidgetRef<Ui::UISprite> m_Number;

private:
    void ShowGroup(const char* path, bool shown);
};
