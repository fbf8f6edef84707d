/*
 * Fills the achievement pop-up from the config row and the step in the role's record, then replays
 * its entrance tweens. setAchievementId keeps the id that a later background tap sends on through
 * OpenAchievements, so it has to succeed before a tap carries a real id; until then the id is 0.
 */
#include "frontend/toolkitui/GetNewAchievement.h"

#include <optional>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/AchievementConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIPanel.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

void Replay(Ui::UITweener* tween)
{
    // A window without this kind of tween is simply shown without it.
    if (!tween)
        return;
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->SetEnabled(true);
}

}

std::span<const WidgetPath> GetNewAchievement::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&GetNewAchievement::title>("background/title", WidgetNeed::Required),
        Widget<&GetNewAchievement::content>("background/content", WidgetNeed::Required),
        Widget<&GetNewAchievement::background>("background", WidgetNeed::Required),
    };
    return s_Widgets;
}

void GetNewAchievement::OnShow()
{
    Engine::BoxCollider* tap = background.Resolve(*this);
    if (!tap)
        return;
    Ui::UIEventListener::Get(tap->GetGameObject())->onClick.Set([this](Engine::GameObject*) {
        Guarded("OnClick", [this] { OpenAchievements(); });
    });
}

void GetNewAchievement::OpenAchievements()
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* window = windows.TryGetWindowGameObject(c_AchievementWindow);
    if (!window)
        return;
    // The window is shown before the message goes out, and neither happens when its object can't
    // be obtained.
    windows.ShowWindowByName(c_AchievementWindow);
    window->SendMessage(c_ShowMessage, m_AchievementId, Engine::MessageOptions::DontRequireReceiver);
}

void GetNewAchievement::setAchievementId(int id)
{
    const AchievementConfig* row = AchievementConfigProvider::Instance().GetConfigById(id);
    // Empty means the role has no record of this achievement, which a plain 0 could not tell from
    // step 0.
    std::optional<int> step;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (auto found = role.Progress().m_AchievementInfo.find(id); found != role.Progress().m_AchievementInfo.end())
            step = found->second.step;
    });
    // Leaves before anything is changed, so the earlier id and texts stay.
    if (!row || !step)
        return;
    m_AchievementId = id;
    if (Ui::UILabel* label = title.Resolve(*this))
        label->SetText(row->m_Name);
    // The step is a zero-based index: with three conditions 0 to 2 pass and 3 is logged. The title
    // is already set by then and the tweens still play.
    if (*step < 0 || static_cast<std::size_t>(*step) >= row->m_StepConditionList.size()) {
        LogicSystem::LogicErrorLog("GetNewAchievement: achievement {0} has no step {1}", id, *step);
    } else if (Ui::UILabel* label = content.Resolve(*this)) {
        label->SetText(
            StringFormat(row->m_Description, MakeArgs(row->m_StepConditionList[static_cast<std::size_t>(*step)])));
    }
    Engine::GameObject& self = GetGameObject();
    Replay(self.GetComponent<Ui::TweenAlpha>());
    Replay(self.GetComponent<Ui::TweenPosition>());
    if (auto* panel = self.GetComponent<Ui::UIPanel>())
        panel->SetAlpha(1.0f);
}
