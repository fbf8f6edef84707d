/*
 * Drives the hub that leads to the two corps training windows, and supplies the level hint text.
 * OnInit wires the buttons once, while every showing runs LayOut, which reads the corps training
 * level from the lobby role and covers or uncovers each tab. A tab's click hides the hub and shows
 * its window by name.
 */
#include "frontend/corps/NewCorpsTrainingManager.h"

#include <charconv>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/corps/CorpsRowWidgets.h"
#include "frontend/corps/NewCorpsMultiTrainingManager.h"
#include "frontend/corps/NewCorpsSingleTrainingManager.h"
#include "frontend/corps/NewCorpsTrainingDetailManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr int c_LevelHintText = 17296;

}

std::string CorpsTrainingLevelHint(int level)
{
    // The text holds line breaks as the two characters backslash and n. Each pair becomes one real
    // newline, and the search goes on one place later: in "a\nb" the pair at 1 is replaced and the
    // next search starts at 2.
    std::string text = Dict::Format(c_LevelHintText, level);
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

// ---- the hub ----

NewCorpsTrainingManager::NewCorpsTrainingManager()
    : WindowBase(WindowFamily::Toolkit)
{
    // The array members get their paths here, because the static table in WidgetPaths names only
    // single members.
    for (int i = 0; i < c_Tabs; ++i) {
        trainingButton[static_cast<std::size_t>(i)].SetPath("Tabs/Tab" + std::to_string(i));
        HintLabel[static_cast<std::size_t>(i)].SetPath("Hints/Hint" + std::to_string(i));
    }
}

std::span<const WidgetPath> NewCorpsTrainingManager::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewCorpsTrainingManager::closeButton>("Close", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsTrainingManager::OnInit()
{
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Close", [] { UIManager::Instance().HideWindowByName(c_WindowName); }); });
    // The order matches the tab index: tab 0 opens the single window, tab 1 the multi one.
    const char* targets[c_Tabs] = {NewCorpsSingleTrainingManager::c_WindowName,
                                   NewCorpsMultiTrainingManager::c_WindowName};
    for (int i = 0; i < c_Tabs; ++i)
        if (Ui::UIButton* button = trainingButton[static_cast<std::size_t>(i)].Resolve(*this))
            button->onClick.Add([this, target = std::string(targets[i])] {
                Guarded("OpenTraining", [&target] {
                    UIManager::Instance().HideWindowByName(c_WindowName);
                    UIManager::Instance().ShowWindowByName(target);
                });
            });
}

void NewCorpsTrainingManager::OnShow() { LayOut(); }

void NewCorpsTrainingManager::LayOut()
{
    // Level stays 0 if the role callback does not run, which leaves both tabs covered.
    int level = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.Social().m_Corps.TrainLevel; });
    for (int i = 0; i < c_Tabs; ++i) {
        const int n = i + 1;
        const std::string hint = CorpsTrainingLevelHint(n);
        if (Ui::UILabel* label = HintLabel[static_cast<std::size_t>(i)].Resolve(*this))
            label->SetText(hint);
        Ui::UIButton* tab = trainingButton[static_cast<std::size_t>(i)].Resolve(*this);
        if (!tab)
            continue;
        // Tab i needs level i + 1: at level 1, tab 0 is open and tab 1 is covered.
        const bool open = level >= n;
        SetCovered(tab->GetGameObject().GetTransform(), !open);
        if (!open)
            SetCoverText(tab->GetGameObject().GetTransform(), hint);
    }
}

