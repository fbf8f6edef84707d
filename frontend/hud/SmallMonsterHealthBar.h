/*
 * Declares the small-monster bar as a MonsterHealthBar with a state label and a link to the master
 * bar, which UpdateHealthBar hides when this bar takes over.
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

class MasterMonsterHealthBar;

class SmallMonsterHealthBar : public MonsterHealthBar {
public:
    SmallMonsterHealthBar()
        : MonsterHealthBar(3.0f)
    { }
    SmallMonsterHealthBar(const SmallMonsterHealthBar& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void UpdateHealthBar(std::int32_t cur, std::int32_t max, std::int32_t change, const std::string& name);
    void SetLable(const std::string& text);
    void SetProgressValue(std::int32_t cur, std::int32_t max, std::int32_t change);

    Ui::WidgetRef<Ui::UILabel> healthState;
    /* May be set before OnInit, which looks for the component on the same object only when this is
       empty. */
    Engine::ObjectRef<MasterMonsterHealthBar> masterHealthBar;

protected:
    void OnInit() override;
    /* Strictly above zero, so a countdown that lands exactly on 0 no longer runs. */
    bool CountdownRuns(float value) const override { return value > 0.0f; }
};
