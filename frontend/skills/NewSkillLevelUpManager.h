#pragma once
// The skill level-up window ("NewSkillLevelUpUI"): UpLevel fills the "before"
// card and sends the upgrade; when the skill window learns it went through it
// calls UpLevelSuc, which shows the "before" card, and one second later the
// arrow and the "after" card.  Closing ("CloseMe", from the close-on-click
// control) is refused until the "after" card shows.  Each card is a
// SkillLevelUpInfoManager.  Main thread.

#include <span>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/SkillRecord.h"
#include "frontend/windows/WindowBase.h"

// One card: the children "skillIcon", "skillRageIcon", "type", "level" and
// "SkillUnionPanel", a position tween and an alpha tween on its own object.
class SkillLevelUpInfoManager : public Engine::Component {
public:
    void InitSkillInfo(const Skills::SkillRecord& skill);
    void ShowMe(const Skills::SkillRecord& skill);
    void PlayMe();
    void Close();
    Ui::TweenPosition* Pos() const { return GetComponent<Ui::TweenPosition>(); }
    Ui::TweenAlpha* Alpha() const { return GetComponent<Ui::TweenAlpha>(); }
    static void DeclareMethods(Engine::MethodTable& methods);
};

class NewSkillLevelUpManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewSkillLevelUpUI";
    static constexpr float c_RevealDelay = 1.0f;

    NewSkillLevelUpManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewSkillLevelUpManager(const NewSkillLevelUpManager& other)
        : WindowBase(other)
        , oldSkillInfo(other.oldSkillInfo)
        , newSkillInfo(other.newSkillInfo)
        , Jiantou(other.Jiantou)
        , JianTouPos(other.JianTouPos)
        , qualitys(other.qualitys)
    { }

    void UpLevel(const Skills::SkillRecord& skill);
    void UpLevelSuc(const Skills::SkillRecord& skill);
    void Reset();
    void JustShow(const Skills::SkillRecord& skill);
    void CloseMe();
    void EffectsContro();
    void showSkillEffect();
    bool CanClose() const { return m_CanClose; }

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<SkillLevelUpInfoManager> oldSkillInfo;
    Ui::WidgetRef<SkillLevelUpInfoManager> newSkillInfo;
    Ui::WidgetRef<Ui::TweenAlpha> Jiantou;
    Ui::WidgetRef<Ui::TweenPosition> JianTouPos;
    // Its children are the quality effects, in order.
    Ui::WidgetRef<Engine::Transform> qualitys;

protected:
    void OnShow() override;

private:
    // The quality effect last found shown.
    Engine::ObjectRef<Engine::GameObject> m_Quality;
    Engine::RoutineHandle m_Reveal;
    bool m_CanClose = false;
};
