#pragma once
// The battle guide of the first battle: it teaches the joystick, walking up
// to an enemy, the common attack, the first skill, the dodge skill, the ex
// skill and the way back to the main city.  The scene's stories drive it by
// named operations (messages to its object); it answers with the story
// messages "reachenemy", "guidemoved" and "guideattacked", all queued onto
// the logic thread.  While it lives it takes the skill bar's button handling
// over through the bar's token-returning handler calls, and it gives back
// only its own handlers when it goes; a guide destroyed while it holds the
// battle frozen sets the time scale back to 1.  It places its hand and
// dialogs through UIBeginnerGuide.  It is inert when the role already has a
// scene record at start, or when no role is in play; an inert guide ignores
// the stories' operations (one log line each).
//
// Every operation checks its values (count and types) and refuses anything
// else with one log line: stories are downloaded data.
//
// Template fields: "m_NpcPos", "m_HintEffect" (a resource path),
// "m_DetectRange", "m_WarriorSkillLockFrameDelay",
// "m_AssassinSkillLockFrameDelay", "m_MageSkillLockFrameDelay",
// "m_skillAPosStr", "m_skillBPosStr".  Main thread.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class FieldReader;
class GameObject;
class MethodTable;
}

class NewbieGuide : public Engine::Component {
public:
    enum StoryEndEvent { CREATE_NPC = 1, ATTACK_NPC = 2, SKILL_NPC = 3, RETURN_CITY = 4 };
    enum HeroIdEnum { WARRIOR = 1, ASSASSIN = 2, MAGE = 3 };
    static constexpr float m_Epsilon = 0.00001f;
    static constexpr float c_HintDelay = 0.2f;
    static constexpr float c_ReturnDelay = 1.5f;

    NewbieGuide() = default;
    NewbieGuide(const NewbieGuide& other);
    NewbieGuide& operator=(const NewbieGuide&) = delete;
    ~NewbieGuide() override;

    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadFields(Engine::FieldReader& fields) override;

    // ---- Operations the stories send (the value as the story message gives it) ----
    void OnStartGuide(std::any arg);
    void OnStoryStart(std::any arg);
    void OnStoryEnd(std::any arg);
    void OnCommonAttack(std::any arg);
    void OnSkillAAttack(std::any arg);
    void OnSkillShanBi(std::any arg);
    void OnExAttack(std::any arg);
    void OnShowSkill(std::any arg);
    void OnAllNpcDead(std::any arg);
    void OnSummonPartner(std::any arg);
    void OnCloseController(std::any arg);
    void OnStartAttackNpc(std::any arg);

    // ---- Handlers handed to the skill bar and the joystick ----
    void HandleSkillBarClicked(SkillCategory category);
    void HandlerOnSkillCommonButtonClick();
    void On_JoystickMoveStart(float x, float y);

    // ---- Inner steps ----
    void EnableController(bool active);
    void ShowGuideDlgInControl(bool enable);
    void HideAllGuide();
    float GetLockFrameDelay() const;
    void ShowSkillEffects(int slot, float delay, float duration);
    void HideSkillIcon(int from, int to);

    // ---- Read-back ----
    bool IsActiveGuide() const { return m_Active; }
    bool HasSkillTeached() const { return m_HasSkillTeached; }
    bool HasSkillBTeached() const { return m_HasSkillBTeached; }
    bool HasSkillExTeached() const { return m_HasSkillExTeached; }
    bool IsDetecting() const { return m_IsDetect; }
    // The joystick hook waits for the first move.
    bool JoystickHooked() const { return m_JoystickArmed; }

    Engine::Vector3 m_NpcPos;
    std::string m_HintEffect;
    float m_DetectRange = 2.0f;
    float m_WarriorSkillLockFrameDelay = 1.8f;
    float m_AssassinSkillLockFrameDelay = 1.8f;
    float m_MageSkillLockFrameDelay = 1.8f;
    std::string m_skillAPosStr = "Skill0/skill0";
    std::string m_skillBPosStr = "Skill3/skill0";
    SkillCategory m_GuideCategoryA = SkillCategory::kSkillA;
    SkillCategory m_GuideCategoryB = SkillCategory::kSkillD;
    SkillCategory m_GuideCategoryEx = SkillCategory::kEx;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    // The values of an operation: none, one integer, or one or two integers.
    enum class Shape { None, OneInt, IntArray };
    std::optional<std::vector<int>> Checked(std::string_view operation, const std::any& arg, Shape shape) const;
    template <class Body>
    void Run(std::string_view operation, const std::any& arg, Shape shape, Body&& body);

    void SetTimeScale(float scale);
    void ApplyLock(const std::vector<int>& values);
    void CastSkill(SkillCategory category);
    void OnReachEnemy();
    void OnCreateNomalAttackNpc();
    void ShowSkill();
    void UnhookJoystick();
    void Teardown();

    float m_LockFrameStartTime = 0.0f;
    bool m_HasLockFrame = false;
    bool m_HasSkillTeachStarted = false;
    bool m_HasSkillTeached = false;
    bool m_HasSkillBTeachStarted = false;
    bool m_HasSkillBTeached = false;
    bool m_HasSkillExTeachStarted = false;
    bool m_HasSkillExTeached = false;
    bool m_IsCommonSkillGuid = false;
    bool m_IsDetect = false;
    Engine::ObjectRef<Engine::GameObject> m_RuntimeEffect;

    bool m_Active = false;
    // Registered on the joystick's move delegate.
    bool m_JoystickHooked = false;
    // Listening: cleared by the first move, which leaves the removal to the
    // next frame (a one-entry delegate must not drop the call it runs).
    bool m_JoystickArmed = false;
    // The guide set the time scale to 0 and has not given it back.
    bool m_Frozen = false;
    bool m_TornDown = false;
    std::uint64_t m_ButtonToken = 0;
    std::uint64_t m_CommonToken = 0;
    MyAction<float, float> m_JoystickHook;
    // Game seconds before the hint routine's second step and the return
    // routine's call; below 0 none runs.
    float m_HintIn = -1.0f;
    float m_ReturnIn = -1.0f;
    // The slot icons waiting to come back (seconds left, icon).
    struct PendingIcon {
        float In;
        Engine::ObjectRef<Engine::GameObject> Icon;
    };
    std::vector<PendingIcon> m_PendingIcons;
};
