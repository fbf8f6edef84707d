/*
 * Declares the layered bar on top of MonsterHealthBar, which supplies the labels, the countdown
 * and the back bar. This class adds the layer sprites, the link to the small bar and an event
 * subscription by name.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/PublishSubscribeSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/hud/MonsterHealthBar.h"
#include "frontend/windows/WindowBase.h"

class SmallMonsterHealthBar;

class MasterMonsterHealthBar : public MonsterHealthBar {
public:
    // One second is the default wait; a "waitTime" window field can replace it.
    MasterMonsterHealthBar()
        : MonsterHealthBar(1.0f)
    { }
    MasterMonsterHealthBar(const MasterMonsterHealthBar& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void UpdateHealthBar(std::int32_t cur, std::int32_t max, std::int32_t change, const std::string& name,
                         std::int32_t layers);
    // The handler of "ge_master_monster_healthbar": the values checked, then
    // the update; false (with one log line) when refused.
    bool OnMasterHealthValues(const ObjectArray& values);

    const std::vector<Engine::ObjectRef<Ui::UISprite>>& Bloods() const { return bloods; }
    int LayerCount() const { return m_Index; }

    Ui::WidgetRef<Ui::UILabel> itemNum;
    Engine::ObjectRef<SmallMonsterHealthBar> smallHealthBar;

protected:
    void OnInit() override;
    void OnUnsubscribe() override { m_ByName.Clear(); }
    // Zero still counts as running, so a wait of 0 hides the bar at the next frame. Below zero the
    // countdown is idle, as it is at the start.
    bool CountdownRuns(float value) const override { return value >= 0.0f; }

private:
    std::vector<Engine::ObjectRef<Ui::UISprite>> bloods;
    // Layer count of the last update, stored even when it is below 1.
    int m_Index = 5;
    ScopedReceipts m_ByName;
};
