/*
 * Keeps the guide's step in the stored preferences and, at step 2, tells an installed handler
 * where to point. The target comes from a search through the role's skills for one that CouldEquip
 * accepts. A click on such a skill moves the hint on to the setting slots, while any other click
 * sends it back to storage. The guide outlives the panels that install handlers, so each panel
 * must clear its own.
 */
#include "frontend/skills/UISkillGuide.h"

#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "Platform/Engine/Core/Preferences.h"
#include "frontend/skills/UISkillSlot.h"

namespace {

// Unlocked, listed by the panel, and not placed in the first preset.
bool CouldEquip(const SkillInfo& skill)
{
    // These two categories are left out, so the guide does not point at a skill the panel lacks.
    // Only preset 0 counts: a skill placed in another preset still qualifies.
    const bool listed = skill.Category != SkillCategory::kCombat2Idle && skill.Category != SkillCategory::kBeCool;
    return listed && skill.SkillLevel >= 1 && skill.Postions.Presets[0] == SlotPosition::SP_None;
}

}

UISkillGuide& UISkillGuide::Instance()
{
    static UISkillGuide s_Guide;
    return s_Guide;
}

void UISkillGuide::SetSteps(int value)
{
    Engine::Preferences::SetInt(c_StepsKey, value);
}

int UISkillGuide::GetSteps() const { return Engine::Preferences::GetInt(c_StepsKey, 0); }

int UISkillGuide::FindCouldEquipSkill()
{
    int found = -1;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& skill : role.Skills().m_AllSkillInfos) {
            if (skill && CouldEquip(*skill)) {
                found = skill->SkillId;
                // Leaves the callback only; the result travels out through the captured variable,
                // which stays -1 without a role or a match.
                return;
            }
        }
    });
    // A failed search does not erase the id remembered earlier, although the return value is -1.
    if (found != -1)
        m_CouldEquipSkillId = found;
    return found;
}

void UISkillGuide::ShowGuidePointing()
{
    if (GetSteps() != 2)
        return;
    const int skill = FindCouldEquipSkill();
    if (skill != -1 && ShowGuideInSlotHandler)
        ShowGuideInSlotHandler(SlotType::SkillStorage, skill);
}

void UISkillGuide::OnUnlockSlotClick(int skillId)
{
    if (GetSteps() != 2)
        return;
    bool clickedCouldEquip = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& skill : role.Skills().m_AllSkillInfos) {
            if (skill && skill->SkillId == skillId && CouldEquip(*skill)) {
                clickedCouldEquip = true;
                return;
            }
        }
    });
    if (clickedCouldEquip) {
        // Passes -1 since the hint is now for a setting slot, not a particular skill.
        if (ShowGuideInSlotHandler)
            ShowGuideInSlotHandler(SlotType::SkillSetting, -1);
        return;
    }
    const int skill = FindCouldEquipSkill();
    if (skill != -1 && ShowGuideInSlotHandler)
        ShowGuideInSlotHandler(SlotType::SkillStorage, skill);
}

void UISkillGuide::InstallHandlers(const void* owner, ShowGuideDelegate show,
                                   GuidePointToUnlockDelegate pointToUnlock)
{
    // The owner serves only as an identity to compare and is never dereferenced.
    m_HandlerOwner = owner;
    ShowGuideInSlotHandler = std::move(show);
    HandleGuidePointToUnlock = std::move(pointToUnlock);
}

void UISkillGuide::ClearHandlers(const void* owner)
{
    // If panel B installs its handlers before panel A goes away, A's late call must not remove
    // B's.
    if (owner != m_HandlerOwner)
        return;
    m_HandlerOwner = nullptr;
    ShowGuideInSlotHandler = nullptr;
    HandleGuidePointToUnlock = nullptr;
}
