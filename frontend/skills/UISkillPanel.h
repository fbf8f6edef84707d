#pragma once
// The older skill window ("SkillPanel"): a title bar, three info pages, the
// setting page of the four skills in use and the storage strip of the
// role's skills.  It asks for the role's skills once, routes each skill
// result to the two pages, shows one info page at a time, keeps the title's
// numbers current, mounts a newly unlocked skill into the first free
// setting slot and places the guide's pointing hand.  Results come in the
// lobby's layouts; only sub-position 1 (a slot's first) is this window's.
// Main thread.

#include <climits>
#include <span>
#include <vector>

#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/TopicArgumentTypes.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/UISkillInfo.h"
#include "frontend/skills/UISkillSetting.h"
#include "frontend/skills/UISkillSlot.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class ObjectTemplate;
}

class UISkillPanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "SkillPanel";
    static constexpr int c_BlockSkillPos = 5;
    static constexpr const char* C_ConFirm = "OK";
    static constexpr const char* c_LevelUpButtonPath = "SkillInfo/02LevelUpInfo/bt";
    // The level at and below which the guide runs.
    static constexpr int c_GuideMaxLevel = 25;
    enum class PanelType : int { SkillInfo = 1, SkillLevelUpInfo = 2, SkillLiftUpInfo = 3 };

    UISkillPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UISkillPanel(const UISkillPanel& other);
    ~UISkillPanel() override;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    UISkillSetting* Setting() { return uiSkillSetting.Resolve(*this); }
    UISkillStorage* Storage() { return uiSkillStorage.Resolve(*this); }
    UISkillInfo* Info() { return uiSkillInfo.Resolve(*this); }
    UISkillTitle* Title() { return uiSkillTitle.Resolve(*this); }

    void SetSkillInfo(int skillId, bool isUpgrade);
    int CurrentClickSkillId() const { return m_CurrentClickSkillId; }
    void ShowSlotHighlight(SlotType slotType);
    void SetActionButtonState(bool isUnlock);
    void SetEquipFlag(bool canEquip);
    void SendMsg(int targetId, SlotPosition targetPos);
    void OnUnloadedSkill(int skillId);
    bool IsSkillStorageTranslating();
    void AddGuidePointing(SlotType slotType, int skillId);
    void GuidePointToUnlock(int skillId);
    void DelGuidePointOnUnlock();
    void GuideStepComplete(int stepIndex, int skillId);
    void AutoEquipSkill(int skill_id);
    void SetHeroLevel(int level);
    void SetMoneyCoin(int amount);
    void SetDiamond(int amount);
    void UpdateProperty(float money, float gold, int curStamina, int exp, int level);
    void ShowInfoPanel(int index);
    void OnEquipPageButtonClick() { ShowInfoPanel(1); }
    void OnLevelUpPageButtonClick() { ShowInfoPanel(2); }
    void OnLiftUpPageButtonClick() { ShowInfoPanel(3); }

    // The result handlers (the lobby's layouts).
    void InitSkills();
    void HandleLoadSkill(int presetIndex, int skillId, int slot, int subPos, GeneralOperationResult result);
    void HandleSwapSkill(int presetIndex, int sourceSkillId, int targetSkillId,
                         const MerrowgateMessage::SlotPosMsg& source, const MerrowgateMessage::SlotPosMsg& target,
                         GeneralOperationResult result);
    void HandleUnloadSkill(int presetIndex, int slotPos, int subPos, GeneralOperationResult result);
    void HandleUpgradeSkill(int presetIndex, int curSkillId, int curSkillLevel, GeneralOperationResult result);
    void HandleUnLockSkill(int presetIndex, int skillId, int userLevel, GeneralOperationResult result);
    void HandleLiftSkill(int sourceId, int targetId, GeneralOperationResult result);

    Ui::WidgetRef<UISkillTitle> uiSkillTitle;
    Ui::WidgetRef<UISkillInfo> uiSkillInfo;
    Ui::WidgetRef<UISkillSetting> uiSkillSetting;
    Ui::WidgetRef<UISkillStorage> uiSkillStorage;
    Ui::WidgetRef<Engine::Transform> goSkillInfo;
    Ui::WidgetRef<Engine::Transform> goSkillLevelUpInfo;
    Ui::WidgetRef<Engine::Transform> goSkillLiftInfo;
    Ui::WidgetRef<Engine::Transform> goSkillInfoButton;
    Ui::WidgetRef<Engine::Transform> goSkillLevelUpButton;
    Ui::WidgetRef<Engine::Transform> goSkillLiftUpButton;

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    std::shared_ptr<Engine::ObjectTemplate> LoadGuideHand();
    void FirstFrame();
    void SelectFirstStorageSlot();
    void ShowGuide();
    static void ScreenTip(int textId);
    static void Dialog(const std::string& text);

    int m_CurrentClickSkillId = -1;
    int m_BlockSkillId = INT_MIN;
    bool m_FirstFrameDone = false;
    bool m_GuideInstalled = false;
};
