#pragma once
// The older skill panel's newbie guide: how far the player has come lives in
// the stored preference "Steps" (0 when absent; 2 while it points at an
// unlocked skill that is not equipped, 3 when finished).  The panel installs
// the handler that places the hand.  One per process.  Main thread.

#include <functional>

enum class SlotType : int;

class UISkillGuide {
public:
    static constexpr const char* c_StepsKey = "Steps";
    using ShowGuideDelegate = std::function<void(SlotType, int)>;
    using GuidePointToUnlockDelegate = std::function<void(int)>;

    static UISkillGuide& Instance();

    void SetSteps(int value);
    int GetSteps() const;
    // At step 2, the hand on the first unlocked skill not equipped in the
    // first preset.
    void ShowGuidePointing();
    // A storage slot was clicked with its skill.
    void OnUnlockSlotClick(int skillId);
    // The first of the role's skills with a level of 1 or more
    // and no place in the first preset; -1 for none.  Remembered.
    int FindCouldEquipSkill();
    // Both handlers installed by owner, replacing the last ones.
    void InstallHandlers(const void* owner, ShowGuideDelegate show, GuidePointToUnlockDelegate pointToUnlock);
    // Both handlers dropped when owner installed them (a panel that goes
    // away takes its own).
    void ClearHandlers(const void* owner);

    ShowGuideDelegate ShowGuideInSlotHandler;
    GuidePointToUnlockDelegate HandleGuidePointToUnlock;
    int m_CouldEquipSkillId = -1;

private:
    const void* m_HandlerOwner = nullptr;
};
