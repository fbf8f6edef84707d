#pragma once
// The activity window's online-time page: today's rewards (the online table's
// row of the local week day), one row each with the minutes it needs, and a
// count-down to the first reward not yet reached.  Time online is the
// lobby's seconds at the role's entry plus the client time since; the rows
// are re-derived every frame: a reached reward that is the next to claim
// turns claimable (its click claims (8, the role's next index)), the ones
// before it taken.  Built anew on every showing.  Main thread only.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
}
class OnlineDurationRewardConfig;

// A reward row: the minutes label "Time", the icons under "Icons" (each in
// the common cell layout), the claim button "Claim" and the taken hint
// "Taken".
class ZaiXianItemManager final : public Engine::Component {
public:
    static constexpr std::int32_t c_ClaimType = 8;
    static constexpr int c_TimeText = 1171;

    enum class ZaiXianItemStatus { Claimed = 0, CanClaim = 1, NotCaim = 2 };

    ZaiXianItemManager();
    ZaiXianItemManager(const ZaiXianItemManager& other) = default;

    // Minutes, reward icons of reward `index` of today's row.
    void Init(int index);
    // Shows the state; the same state again changes nothing.
    void SetClaimButton(ZaiXianItemStatus status);
    ZaiXianItemStatus Status() const { return m_Status; }
    int Time() const { return time; }
    int DropId() const { return dropId; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> timeHint;
    Ui::WidgetRef<Ui::UIButton> claimButton;
    Ui::WidgetRef<Engine::Transform> claimedHint;
    Ui::WidgetRef<Engine::Transform> awardIcons;

private:
    void PaintIcons(int hero);

    int time = 0;
    int dropId = 0;
    ZaiXianItemStatus m_Status = ZaiXianItemStatus::NotCaim;
    bool m_StatusShown = false;
};
