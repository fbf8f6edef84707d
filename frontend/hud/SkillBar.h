#pragma once
// The skill bar of the battle window "FightUI": the common-attack button
// that attacks while held, five skill buttons and the ex button with its
// rage gauge.  Presses become skill requests of the player's own character
// (BattleHudServices::SkillInput, the graphic skill system); what the logic
// reports back shows on the buttons: a cool-down and an input-window overlay
// per button, a highlight flash when a cool-down ends, a particle flash when
// a button changes to the next skill of its chain, and a screen tip, at most
// one per `m_TipsDelta` seconds of game time, when a skill cannot be cast.
//
// Widgets (paths from the bar's object): the view "SkillBarView" with the
// five buttons "Skill<i>/skill0" and their "/CD", "/InputTime", "/bright"
// and "/fight_UI_skilltab" children, the common button "CommonSkill", and
// the ex button "ExSkill" (its face) with the gauge "ExSkill/AgeryValue" and
// the full marker "ExSkill/Full".  Template fields: "goEffect" (the template
// of the rage-full effect), "tipsDelta", "delayForExGuideDlg".
//
// Two overrides, shared by every bar, let the newbie guide take the buttons
// over: skill presses go to the button handlers instead of the skill system,
// and the common handlers run after each press and release of the common
// button.  Each owner adds its handler and gets a token back; removing with
// the token drops only that handler.
//
// The rage share comes from the player's shared record (`Rage`, `MaxRage`),
// whether the ex skill is in cool-down from its `IsExSkillInCD`.
// Overlays and flashes run on unscaled time; the tip throttle and the
// delayed change flash on game time.  Main thread only.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/SkillCategory.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class SkillInfo;
enum class SkillCannotCastType : int;

namespace Engine {
class FieldReader;
class GameObject;
class MethodTable;
}

class SkillBar final : public WindowBase {
public:
    static constexpr int c_SkillNum = 5;
    static constexpr const char* c_ExGuideWindow = "ExGuideDlg";
    // The teaching words of the swordsman (hero 1) and the assassin (hero 2).
    static constexpr int c_SwordsmanGuideText = 506;
    static constexpr int c_AssassinGuideText = 507;
    using OnButtonClickDelegate = MyAction<SkillCategory>;
    using OnCommonButtonDelegate = MyAction<>;
    // 0 is no handler.
    using OverrideToken = std::uint64_t;

    SkillBar();
    SkillBar(const SkillBar& other);
    ~SkillBar() override;

    std::span<const WidgetPath> WidgetPaths() const override;
    // "SetActive" (bool), by name: the toolkit root, a lower folder, shows
    // and hides the buttons' view through it.
    static void DeclareMethods(Engine::MethodTable& methods);

    // ---- The overrides ----
    static OverrideToken AddOnButtonClickedHandler(OnButtonClickDelegate handler);
    static OverrideToken AddOnCommomButtonClickHandler(OnCommonButtonDelegate handler);
    // Drops the handler of that token only; an unknown token does nothing.
    static void RemoveOverride(OverrideToken token);
    static bool HasOnButtonClickedHandler();
    static bool HasOnCommomButtonClickHandler();
    // Tests: drops every handler.
    static void ClearOverridesForTests();

    // ---- Look-ups ----
    // kSkillA..kSkillD give 0..3, kBlock 4, anything else -1.
    static int GetIndexByGroup(SkillCategory category);
    // "SkillA".."SkillE" give 0..4, anything else -1.
    static int GetIndexByGroup(std::string_view group);
    // The category button index casts (kNone outside 0..4).
    static SkillCategory CategoryOfIndex(int index);

    // ---- Operations for other parts ----
    void SetActive(bool active);
    void StopAttack() { m_IsPressed = false; }
    void InitSkillBar(const std::vector<std::shared_ptr<SkillInfo>>* skillInfos = nullptr);
    void SetLockFrame(bool isLock);
    void LockGameFrame();
    void SetExButtonVisble(bool visible);
    void OnExButtonClick();
    Engine::GameObject* GetGoByIndexAndName(int index, std::string_view name);
    float GetCDTimeByIndex(int index) const;
    float GetInputTimeByIndex(int index) const;
    // After `m_DelayForExGuideDlg` seconds of game time the game freezes and
    // the ex guide dialog "ExGuideDlg" opens with the hero's teaching words.
    void ShowExGuideDlg();
    bool IsExGuideDlgPending() const { return m_ExGuideIn >= 0.0f; }
    // The current role has finished the scene.
    static bool IsSceneFinished(int sceneId);

    // ---- Handlers (public for the guide and for tests) ----
    void CastCDByGroup(const std::string& group, float cdTime);
    void CastInputTimeByGroup(const std::string& group, float inputTime);
    // `index` is the started skill's category minus 2, as the logic sends it.
    void SetSkillEnableByIndex(std::int32_t index, bool enable);
    void HandleCastSkillResult(SkillCannotCastType result);
    void ChangeCategorySkillIcon(SkillCategory category, std::int32_t currentSkillId, std::int32_t nextSkillId);
    // The first skill of a button's chain (first preset, first place in its
    // slot) for kSkillA..kSkillD; without a role or such a skill nothing.
    void InitCategorySkillIcon(SkillCategory category);
    // The window manager hid a window: hiding "FightUI" lets go of the held
    // attack and skill buttons.
    void OnHideWindow(const std::string& windowName) override;

    // ---- Read-back ----
    bool IsPressed() const { return m_IsPressed; }
    bool IsAttacking() const { return m_IsAttact; }
    SkillCategory PressedCategory() const { return m_OnPressedSkillCategory; }
    Engine::GameObject* RuntimeEffect() const { return m_RuntimeEffect.Get(); }
    std::int32_t ExSkillId() const { return EXSkillId; }
    bool IsNeedLockGameFrame() const { return m_IsNeedLockGameFrame; }
    float RemainCd(int index) const { return InRange(index) ? remainCdTime[index] : 0.0f; }
    float RemainInputTime(int index) const { return InRange(index) ? remainInputTime[index] : 0.0f; }
    // The first skill of the chain of button 0..3 as last initialised; 0 none.
    std::int32_t InitialSkillId(int index) const { return InRange(index) ? m_InitialSkillIds[index] : 0; }

    Ui::WidgetRef<Engine::Transform> SkillBarView;
    Ui::WidgetRef<Ui::UIButton> CommonSkillGo;
    // `btnSkills`: the five skill buttons, "Skill<i>/skill0".
    Ui::WidgetRef<Ui::UIButton> btnSkill0;
    Ui::WidgetRef<Ui::UIButton> btnSkill1;
    Ui::WidgetRef<Ui::UIButton> btnSkill2;
    Ui::WidgetRef<Ui::UIButton> btnSkill3;
    Ui::WidgetRef<Ui::UIButton> btnSkill4;
    // The skill button of index 0..4, or null.
    Ui::UIButton* SkillButton(int index);
    Ui::WidgetRef<Ui::UISprite> spAgeryValueEx;
    Ui::WidgetRef<Ui::UISprite> spFullEx;
    Ui::WidgetRef<Ui::UISprite> spAshEx;
    Ui::WidgetRef<Ui::UIButton> btnEx;
    std::string goEffect = "UI/Battle/SkillExFullEffect";
    float m_DelayForExGuideDlg = 1.0f;
    float m_TipsDelta = 0.5f;

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    static bool InRange(int index) { return index >= 0 && index < c_SkillNum; }
    void GetExSkillID();
    void InitEventListner();
    void OnCommonButtonPress(bool pressed);
    void OnSkillButtonPress(Engine::GameObject* pressed, bool isPressed);
    void CastSkillBySkillType(SkillCategory category);
    void UpdateAngryValue();
    void RunOverlays(float unscaledDelta);
    void IconFlashByIndex(int index);
    void PlayerChangeSkillEffect(SkillCategory category);
    void DestroyEffect();
    Ui::UISprite* OverlayOf(int index, std::string_view name);
    Engine::GameObject* GetGoByPath(const std::string& path);

    float m_TipsCD = 0.0f;
    bool m_IsAttact = false;
    bool m_IsPressed = false;
    bool m_IsNeedLockGameFrame = false;
    SkillCategory m_OnPressedSkillCategory = SkillCategory::kNone;
    std::int32_t EXSkillId = 0;
    Engine::ObjectRef<Engine::GameObject> m_RuntimeEffect;
    std::array<float, c_SkillNum> skillsCDTime{};
    std::array<float, c_SkillNum> skillsInputTime{};
    std::array<float, c_SkillNum> remainCdTime{};
    std::array<float, c_SkillNum> remainInputTime{};
    // Game seconds left before the change flash of each button; below 0 none.
    std::array<float, c_SkillNum> m_ChangeFlashIn{-1.0f, -1.0f, -1.0f, -1.0f, -1.0f};
    std::array<std::int32_t, c_SkillNum> m_InitialSkillIds{};
    // Game seconds left before the ex guide dialog; below 0 none is due.
    float m_ExGuideIn = -1.0f;

    void OpenExGuideDlg();
};
