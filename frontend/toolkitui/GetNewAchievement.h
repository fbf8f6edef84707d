#pragma once
// The pop-up of an achievement just reached (the window
// "GetNewAchievement"): its name and the text of its current step, with the
// window's alpha and position tweens replayed.  A tap on its background
// opens "AchievementUI" (loading it when needed) and sends it
// "ShowAchievement" with the id.  The role's record is read inside
// LobbyClient::ReadRole.  Main thread.

#include <span>

#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

class GetNewAchievement : public WindowBase {
public:
    static constexpr const char* c_AchievementWindow = "AchievementUI";
    static constexpr const char* c_ShowMessage = "ShowAchievement";

    GetNewAchievement()
        : WindowBase(WindowFamily::Toolkit)
    { }
    GetNewAchievement(const GetNewAchievement& other) = default;

    void setAchievementId(int id);
    int AchievementId() const { return m_AchievementId; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> title;
    Ui::WidgetRef<Ui::UILabel> content;
    Ui::WidgetRef<Engine::BoxCollider> background;

protected:
    void OnShow() override;

private:
    void OpenAchievements();

    int m_AchievementId = 0;
};
