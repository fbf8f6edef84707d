#pragma once
// The skill window ("NewSkillUI"): the hero's learnt skills as list cells,
// four to a line with the rage skill first; the chained cells of slots A to
// D and the rage slot; the frames of the skill unions a slot's chain forms.
// It edits preset 0 only.  The cells' gestures send the requests; this
// window applies the lobby's results to its cells, asks the lobby to unlock
// slot cells once the role's level allows (one request in flight per slot
// state), and starts the level-up presentation after an upgrade.  Every
// skill it shows is a copy read inside LobbyClient::ReadRole.  Main thread.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/DataTable/Skill/SkillUnionResult.h"
#include "GfxLogicBridge/TopicArgumentTypes.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIScrollView.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/NewSkillCells.h"
#include "frontend/windows/WindowBase.h"

class SkillSlotLock;

class NewSkillManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewSkillUI";
    static constexpr const char* c_LinePath = "UI/SkillPanel/NewSkillListItem";
    static constexpr const char* c_SkillItemPath = "UI/SkillPanel/NewSkillItem";
    static constexpr const char* c_RageItemPath = "UI/SkillPanel/NewRageSkillItem";
    static constexpr const char* c_SlotPath = "UI/SkillPanel/NewSkillSlot";
    static constexpr int c_Preset = 0;
    static constexpr int c_SlotCount = 4;
    static constexpr float c_GuideDelay = 0.5f;
    // An unlock request unanswered this long may be sent again.
    static constexpr float c_UnlockTimeout = 10.0f;

    NewSkillManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewSkillManager(const NewSkillManager& other);

    // ---- table helpers (also the tests')
    // The key at the end of the chain of next keys from key (slot D's first).
    static int GetMaxSlotLockLevel(int key);
    // The role level that unlocks sub-position subPos of the slot, walking the
    // slot's chain from row; 0 when no later state holds it.
    static int GetNextUnlockLevel(int slot, int subPos, const SkillSlotLock* row);
    // The name of the list cell of a skill: "Skill<id>".
    static std::string CellName(int skillId) { return "Skill" + std::to_string(skillId); }
    static int SkillSlotToCatogary(int slot) { return slot >= 1 && slot <= 4 ? slot + 1 : 0; }
    // One result per union, the one with the most skills, the earliest among equals.
    static std::vector<SkillUnionResult> MergeUnions(const std::vector<SkillUnionResult>& results);
    // Height 150 n - 30, y 261 - 150 i - (150 n - 140) / 2 for n skills from index i.
    static void DrawSkillUnionFrame(const SkillUnionResult& result, Ui::UISprite& frame);

    const std::vector<Engine::ObjectRef<Engine::GameObject>>& SkillList() const { return skillList; }
    const std::vector<Engine::ObjectRef<NewSkillContainer>>& SlotList() const { return slotList; }
    std::size_t LineCount() const { return skillLineList.size(); }
    bool IsUnlockRequestPending() const { return m_UnlockRequested.has_value(); }

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadWindowFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UIGrid> skillGrid;
    Ui::WidgetRef<Ui::UIScrollView> usedSkillScroll;
    Ui::WidgetRef<Ui::UIGrid> skillContainer01;
    Ui::WidgetRef<Ui::UIGrid> skillContainer02;
    Ui::WidgetRef<Ui::UIGrid> skillContainer03;
    Ui::WidgetRef<Ui::UIGrid> skillContainer04;
    Ui::WidgetRef<NewSkillContainer> rageSlot;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame11;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame12;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame21;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame22;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame31;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame32;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame41;
    Ui::WidgetRef<Ui::UISprite> skillUnionFrame42;
    // The lock overlays of the common attack's second and third steps, each
    // with its alpha tween and a label naming the unlock level.
    Ui::WidgetRef<Ui::UISprite> skillCommonLock2;
    Ui::WidgetRef<Ui::UISprite> skillCommonLock3;
    int skillListNum = 4;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnUnsubscribe() override;

private:
    struct RoleView {
        std::vector<Skills::SkillRecord> Skills;
        int SkillSlotLevel = 0;
        int Level = 0;
        bool HasRole = false;
    };
    static RoleView ReadRoleView();

    void InitSkillList();
    void ReloadSkillList();
    void InitRightPanel();
    void InitSkillContainer(int count, SlotPosition slot, Ui::UIGrid& grid, const Engine::ObjectTemplate& holder,
                            const RoleView& role);
    void InitRageSkillContainer(const RoleView& role);
    void UnlockSlot();
    // The common attack's locks: their level labels and both checks at the
    // creation; a lock of a step the player's character has reached fades
    // out (animated) or goes at once (immediate), only while it is shown.
    void InitCommonSkill();
    void UnlockNormalSkills();
    void UnlockNormalSkillsImmedialy();
    static void UnlockCommonSkill(Ui::UISprite* lock);
    static void UnlockCommonSkillImmedialy(Ui::UISprite* lock);
    // The character's common-attack level, 0 without a role or a character.
    static int ReadCommonAttackLevel();
    void CheckGuide();
    void SetSkillsUnion(int slot);
    Ui::UIGrid* SlotGrid(int slot);
    std::array<Ui::UISprite*, 2> UnionFrames(int slot);
    NewSkillContainer* FindSlotCell(int slot, int subPos, int index);
    NewSkillItemManager* FindListCell(int skillId);

    void GeMountSkill(int index, int skillId, int slot, int subPos, GeneralOperationResult result);
    void GeUnmountSkill(int index, int slot, int subPos, GeneralOperationResult result);
    void GeSwapSkill(int index, const MerrowgateMessage::SlotPosMsg& source,
                     const MerrowgateMessage::SlotPosMsg& target, GeneralOperationResult result);
    void GeUnlockSkill();
    void HandleUpgradeSkill(int skillId, int skillLevel, GeneralOperationResult result);
    void UnlockRequestTimedOut();

    std::vector<Engine::ObjectRef<Engine::GameObject>> skillLineList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> skillList;
    std::vector<Engine::ObjectRef<NewSkillContainer>> slotList;
    bool m_Created = false;
    bool m_JustCreated = false;
    // The slot state of the unlock request in flight.
    std::optional<int> m_UnlockRequested;
};
