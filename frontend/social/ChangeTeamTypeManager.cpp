/*
 * The pending choice lives in currentType: OnInit fills it with the team's type, the entries'
 * toggles change it, and nothing is published until OnConfirm. The type must be read before
 * InitList runs, because InitList switches on the entry that matches it.
 */
#include "frontend/social/ChangeTeamTypeManager.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/social/TeamTypes.h"
#include "frontend/social/TeamWidgets.h"
#include "frontend/toolkitui/UIManager.h"

namespace TeamTypes {

// The type's number serves as the scene id; a type without a scene row gives an empty string.
std::string GetTeamTypeName(int type)
{
    const Data_SceneConfig* scene = SceneConfigProvider::Instance().GetSceneConfigById(type);
    return scene ? scene->m_SceneName : std::string();
}

}

void ChangeTeamTypeItemManager::Init(const std::string& title, GroupType value)
{
    type = value;
    TeamWidgets::SetChildText(GetGameObject(), "name", title);
}

std::span<const WidgetPath> ChangeTeamTypeManager::WidgetPaths() const
{
    using W = ChangeTeamTypeManager;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::grid>("Grid", WidgetNeed::Required),
        Widget<&W::okButton>("OkButton", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void ChangeTeamTypeManager::OnInit()
{
    // Without the grid or a role the window stays empty and its button does nothing. InitList
    // relies on this check when it uses the grid without testing it.
    if (!grid.Resolve(*this) ||
        !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { currentType = role.Social().m_Group.GroupType; }))
        return;
    if (Ui::UIButton* ok = okButton.Resolve(*this))
        ok->onClick.Add([this] { Guarded("OnConfirm", [this] { OnConfirm(); }); });
    InitList();
}

void ChangeTeamTypeManager::OnConfirm()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeChangeGroupType, currentType);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void ChangeTeamTypeManager::InitList()
{
    Ui::UIGrid* entries = grid.Resolve(*this);
    for (GroupType value : TeamTypes::c_All) {
        const Data_SceneConfig* scene = SceneConfigProvider::Instance().GetSceneConfigById(static_cast<int>(value));
        if (!scene)
            continue;
        Engine::GameObject* entry = TeamWidgets::AddRow(WindowName(), c_ItemTemplate, entries->GetTransform());
        if (!entry)
            continue;
        ChangeTeamTypeItemManager* item = entry->GetComponent<ChangeTeamTypeItemManager>();
        if (Ui::UIToggle* toggle = entry->GetComponent<Ui::UIToggle>()) {
            // The value is set before the handler is added, so this first change cannot run it
            // while the item still holds UNKNOWN; Init gives the item its type further down.
            toggle->SetValue(value == currentType);
            toggle->onChange.Add([this, toggle, item] {
                Guarded("OnChooseType", [&] {
                    // Only an entry that is now on sets the type; one being switched off leaves
                    // the choice alone.
                    if (toggle->Value() && item)
                        currentType = item->Type();
                });
            });
        }
        if (item)
            item->Init(scene->m_SceneName, value);
    }
    entries->Reposition();
}
