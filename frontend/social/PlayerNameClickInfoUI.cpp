#include "frontend/social/PlayerNameClickInfoUI.h"

#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/ChatSystem.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

PlayerNameClickInfoUI* s_Instance = nullptr;

}

PlayerNameClickInfoUI::~PlayerNameClickInfoUI()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

PlayerNameClickInfoUI* PlayerNameClickInfoUI::Instance()
{
    // A destroyed window keeps its memory until the engine frees it, and
    // its destructor forgets it then.
    return s_Instance && !s_Instance->IsDestroyed() ? s_Instance : nullptr;
}

PlayerNameClickInfoUI* PlayerNameClickInfoUI::Create(Engine::Transform* parent)
{
    if (auto* made = Instance())
        return made;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_TemplatePath, true);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, parent) : nullptr;
    PlayerNameClickInfoUI* popup = copy ? copy->GetComponent<PlayerNameClickInfoUI>() : nullptr;
    if (!popup) {
        LogicSystem::LogicErrorLog("PlayerNameClickInfoUI: no pop-up from \"{0}\"", std::string(c_TemplatePath));
        if (copy)
            Engine::Destroy(copy);
    }
    return popup;
}

std::span<const WidgetPath> PlayerNameClickInfoUI::WidgetPaths() const
{
    using W = PlayerNameClickInfoUI;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::PnameLabel>("PnameLabel", R),   Widget<&W::CloseButton>("CloseButton", R),
        Widget<&W::Button0>("Buttons/Button0", R), Widget<&W::Button1>("Buttons/Button1", R),
        Widget<&W::Button2>("Buttons/Button2", R), Widget<&W::Button3>("Buttons/Button3", R),
    };
    return s_Widgets;
}

std::array<Engine::Transform*, PlayerNameClickInfoUI::c_ButtonCount> PlayerNameClickInfoUI::Buttons()
{
    return {Button0.Resolve(*this), Button1.Resolve(*this), Button2.Resolve(*this), Button3.Resolve(*this)};
}

void PlayerNameClickInfoUI::OnInit()
{
    s_Instance = this;
    if (Engine::Transform* close = CloseButton.Resolve(*this))
        Ui::UIEventListener::Get(close->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            Guarded("CloseMe", [this] { CloseMe(); });
        });
    for (Engine::Transform* button : Buttons())
        if (button)
            Ui::UIEventListener::Get(button->GetGameObject())->onClick.Add([this](Engine::GameObject* go) {
                Guarded("OnButtonClick", [this, go] { OnButtonClick(go); });
            });
    GetGameObject().SetActive(false);
}

void PlayerNameClickInfoUI::ShowMe(std::uint64_t pid, const std::string& pname)
{
    GetGameObject().SetActive(true);
    if (Ui::UILabel* label = PnameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(pname));
    m_CurrPlayerID = pid;
    m_CurrPlayerName = pname;
}

void PlayerNameClickInfoUI::Dialog(int strID, const std::string& name)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned,
                                              StrDictionaryProvider::Instance().Format(strID, MakeArgs(name)),
                                              UIScreenTipPosEnum::AlignCenter, ScriptRuntime::Vector3());
}

void PlayerNameClickInfoUI::CloseMe()
{
    if (Ui::UILabel* label = PnameLabel.Resolve(*this))
        label->SetText("");
    m_CurrPlayerID = 0;
    GetGameObject().SetActive(false);
}

void PlayerNameClickInfoUI::OnButtonClick(Engine::GameObject* go)
{
    int index = -1;
    const auto buttons = Buttons();
    for (int i = 0; i < c_ButtonCount; ++i)
        if (go && buttons[static_cast<std::size_t>(i)] == &go->GetTransform())
            index = i;
    if (index < 0)
        return;
    switch (index) {
    case 3:
        LogicSystem::PublishLogicEvent(LogicTopics::GeCorpsInviteOthers, m_CurrPlayerID);
        break;
    case 2:
        TinviteTeam(m_CurrPlayerName, m_CurrPlayerID);
        break;
    case 1:
        ChatSystem::Instance().SetCurPrivateTarget(m_CurrPlayerID);
        if (NewChatMainPanelUI* chat = NewChatMainPanelUI::Instance())
            chat->PrivateChat(m_CurrPlayerID, m_CurrPlayerName);
        break;
    default:
        break;
    }
    CloseMe();
}

void PlayerNameClickInfoUI::InviteToTeam(const std::string& nickname, std::uint64_t guid)
{
    int count = 0;
    std::uint64_t own = 0;
    std::uint64_t leader = 0;
    bool member = false;
    std::string ownNickname;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        count = role.m_Group.Count;
        own = role.m_Guid;
        leader = role.m_Group.CreatorGuid;
        ownNickname = role.m_Nickname;
        for (const GroupMemberInfo& mate : role.m_Group.Members)
            member = member || mate.Guid == guid;
    });
    const std::string shown = Ui::Markup::Escape(nickname);
    if (count != 0 && own != leader) {
        Dialog(c_TipNotLeader, shown);
        return;
    }
    if (member) {
        Dialog(c_TipAlreadyMember, shown);
        return;
    }
    Dialog(count != 0 ? c_TipInvited : c_TipInvitedNewTeam, shown);
    LogicSystem::PublishLogicEvent(LogicTopics::GePinviteTeam, ownNickname, nickname);
}
