/*
 * Declares a page that introduces one VIP level at a time and lets its reward be claimed.
 * RefreshVipIntro is the way to change the level; Fill and RefreshBtn repaint for the level
 * already selected.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class NewActivityVip final : public WindowBase {
public:
    static constexpr int c_IconCount = 3;
    /* These are ids in the text dictionary. The ones passed to Format take arguments, so the text
       and its MakeArgs call have to agree. */
    static constexpr int c_ItemLineText = 1435;
    static constexpr int c_StaminaText = 1411;
    static constexpr int c_GoldText = 1412;
    static constexpr int c_SceneText = 1436;
    static constexpr int c_EliteText = 1437;
    static constexpr int c_SweepText = 1438;
    static constexpr int c_TenSweepText = 1439;
    static constexpr int c_LastLineText = 1440;

    NewActivityVip()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityVip(const NewActivityVip& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Fill();
    void RefreshVipIntro(int level);
    void RefreshBtn();
    void Claim() const;
    void OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg);
    int SelectedVipLevel() const { return m_SelectedVipLevel; }

    Ui::WidgetRef<Ui::UILabel> CurrentVipLabel;
    Ui::WidgetRef<Ui::UILabel> CurrentProgressVipLabel;
    Ui::WidgetRef<Ui::UILabel> NextProgressVipLabel;
    Ui::WidgetRef<Ui::UIProgressBar> ProgressBar;
    Ui::WidgetRef<Ui::UILabel> ProgressLabel;
    Ui::WidgetRef<Ui::UILabel> NextVipLevelNeedDiamond;
    Ui::WidgetRef<Ui::UIButton> ClaimButton;
    Ui::WidgetRef<Ui::UILabel> privilegeVipLevelLabel;
    Ui::WidgetRef<Ui::UILabel> VipContentLabel;
    Ui::WidgetRef<Engine::Transform> ItemIcons;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    Engine::GameObject* Icon(int index);

    /* Both the level introduced first and the one Claim sends; only RefreshVipIntro changes it. */
    int m_SelectedVipLevel = 1;
    /* Set at the first showing and not cleared again, so OnShow builds the intro text once and
       later changes go through RefreshVipIntro. */
    bool m_Introduced = false;
};
