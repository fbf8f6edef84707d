#pragma once
// The main city's red-dot notice keeper, a component the window layout
// carries.  It keeps the seven tip entries (friends, corps, mail,
// achievements, forge, skills, god equipment) that the message panel's
// markers read through the environment's system-tip entry, and publishes the
// entrance buttons' red dots ("ge_systemnewtip_state_change").  It checks
// again when it starts, when the lobby reports mail, items, levels,
// achievements or vigor, and when feature windows call its checks; each
// frame it counts the displayed vigor up (one point per 6 s, up to the
// role's cap) and the two matching timers.  Main thread.

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/ISystemTips.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/windows/WindowBase.h"

struct MailInfo;

class UISystemTip : public WindowBase {
public:
    static constexpr float c_SecondPerVigorPlus = 6.0f;
    // The matching timers stop counting here.
    static constexpr float c_MatchTimeLimit = 3600.0f;
    static constexpr int c_EquipPositions = 9;

    UISystemTip()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UISystemTip(const UISystemTip& other) = default;

    // The keeper created last; null once it is gone.
    static UISystemTip* Instance() { return s_Instance.Get(); }

    const std::map<TipType, int>& Tips() const { return tips; }
    void SetTips(std::map<TipType, int> values) { tips = std::move(values); }
    // The entry of a type the map holds: 1 or 0; others are ignored.
    void SetTipsState(TipType type, bool show);
    void InitTips();
    void CheckGodEquip();
    void CheckAchievement(int achievementId);
    void CheckMailNew();
    void CheckFriends();
    void CheckForge();
    bool CheckRunneSlotByType(int kind) const;
    // Auto-equips an unlocked skill in the skill setting's first free slot.
    void HandleUnLockSkill(std::int32_t presetIndex, std::int32_t skillId, std::int32_t userLevel, std::int32_t result);
    void CheckSkillNew() { }

    static void CheckPartner();
    static bool CheckPartnerCanUpgrade(int partnerId);
    // The mail window's entries and read flags, when it passes them.
    static void CheckMail(const std::vector<MailInfo>* mails = nullptr,
                          const std::map<std::uint64_t, bool>* read = nullptr);
    static void CheckArtifact();
    static void CheckPvPEntrance();
    static void CheckActivity();
    static void CheckXhun() { }
    static void CheckActivityAward() { }
    static void CheckSkill() { }
    static void PublishTip(SystemNewTipType type, bool show);

    float PlayerVigorPlus() const { return m_PlayerVigorPlus; }

    // The mark objects, by tip type.
    std::vector<Engine::ObjectRef<Engine::GameObject>> gos;

protected:
    void OnInit() override;
    void OnStart() override;
    void OnFrame() override;

private:
    // A reference, so that a destroyed keeper is never handed out.
    static inline Engine::ObjectRef<UISystemTip> s_Instance;
    std::map<TipType, int> tips;
    float m_PlayerVigorPlus = 0.0f;
};

// The environment's system-tip entry: the tip table of the keeper created
// last, none while there is no keeper.
class UISystemTipRegistry final : public ISystemTips {
public:
    static UISystemTipRegistry& Instance();
    std::optional<std::map<TipType, int>> Tips() const override;
};
