#pragma once
// The magic research window, "NewCorpsMagicUI": the corps' research items
// with their progress and reward, the player's research power of today over
// the daily limit (also the gauge) and in total over the total limit, and
// three magic books with their cost and how many the player's power buys.
// Each showing subscribes and asks for the research numbers; the return
// button and hiding drop the subscriptions.  A book of cost 0 counts 0 and
// its learn button is disabled; a progress over a maximum of 0 is empty for
// 0 and full otherwise.  A research item's detail panel opens with a scale
// animation when tapped (NewCorpsMagicToggle), closing the one open before.
// Main thread.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Ui {
class TweenScale;
}

// One research item's tap: its detail panel ("Detail", with a scale
// animation) opens, and every other open one closes with its animation.
class NewCorpsMagicToggle : public Engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void SetSelected();
    void UnSelected();
    void AllUnSelected();
    void SetDisable();

    static NewCorpsMagicToggle* Instance() { return s_Instance.Get(); }
    bool DetailShown() const;

private:
    Engine::GameObject* Detail() const;
    static void Close(Engine::GameObject& detail);

    static Engine::ObjectRef<NewCorpsMagicToggle> s_Instance;
    static std::vector<Engine::ObjectRef<Engine::GameObject>> s_DetailList;
};

class NewCorpsMagicManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "NewCorpsMagicUI";
    static constexpr int c_AwardText = 1740;
    static constexpr int c_Books = 3;

    NewCorpsMagicManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewCorpsMagicManager(const NewCorpsMagicManager& other)
        : WindowBase(other)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void HandleRequestmagicInfo(std::int32_t today, std::int32_t dailyLimit, std::int32_t total,
                                std::int32_t totalLimit);
    void UpdateProcess(std::int32_t type, const std::string& process);
    void HandleLearnResult(const CorpsMagicLearnResult& result);
    void OnLearnClick(std::int32_t index);
    void OnReturn();

    // Research slots "Rewards/1" to "Rewards/N", in id order.
    std::vector<Engine::GameObject*> RewardSlots();
    Engine::GameObject* LearnButton(int book);

    Ui::WidgetRef<Ui::UIButton> returnButton;
    Ui::WidgetRef<Ui::UIButton> background;
    Ui::WidgetRef<Ui::UILabel> todayResearchPowerLabel, researchPowerLabel;
    Ui::WidgetRef<Ui::UITexture> EnergyTexture;
    Ui::WidgetRef<Engine::Transform> rewardEnergy;
    Ui::WidgetRef<Engine::Transform> books;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void SubscribeAll();
    void InitUI();
    void refreshLearnCount();

    int m_myMagicPower = 0;
};
