#include "frontend/social/PlayerNameClickInfoUI2.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/NewFriendUI.h"
#include "frontend/social/PlayerNameClickInfoUI.h"

namespace {

PlayerNameClickInfoUI2* s_Instance = nullptr;

}

PlayerNameClickInfoUI2::~PlayerNameClickInfoUI2()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

PlayerNameClickInfoUI2* PlayerNameClickInfoUI2::Instance()
{
    return s_Instance && !s_Instance->IsDestroyed() ? s_Instance : nullptr;
}

std::span<const WidgetPath> PlayerNameClickInfoUI2::WidgetPaths() const
{
    using W = PlayerNameClickInfoUI2;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::PnameLabel>("PnameLabel", R),
        Widget<&W::CloseButton>("CloseButton", R),
        Widget<&W::Button0>("Buttons/Button0", R),
        Widget<&W::Button1>("Buttons/Button1", R),
        Widget<&W::Button2>("Buttons/Button2", R),
        Widget<&W::Button3>("Buttons/Button3", R),
        Widget<&W::Button1Label>("Buttons/Button1/Label", WidgetNeed::Optional),
    };
    return s_Widgets;
}

std::array<Engine::Transform*, PlayerNameClickInfoUI2::c_ButtonCount> PlayerNameClickInfoUI2::Buttons()
{
    return {Button0.Resolve(*this), Button1.Resolve(*this), Button2.Resolve(*this), Button3.Resolve(*this)};
}

void PlayerNameClickInfoUI2::OnInit()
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

void PlayerNameClickInfoUI2::ShowMe(std::uint64_t pid, const std::string& pname, int type)
{
    GetGameObject().SetActive(true);
    if (Ui::UILabel* label = PnameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(pname));
    m_CurrPlayerID = pid;
    m_CurrPlayerName = pname;
    m_FType = type;
    if (Ui::UILabel* label = Button1Label.Resolve(*this))
        label->SetText(type != 0 ? c_DeleteFriendLabel : c_AddFriendLabel);
}

void PlayerNameClickInfoUI2::CloseMe()
{
    if (Ui::UILabel* label = PnameLabel.Resolve(*this))
        label->SetText("");
    m_CurrPlayerID = 0;
    GetGameObject().SetActive(false);
}

void PlayerNameClickInfoUI2::OnButtonClick(Engine::GameObject* go)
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
        PlayerNameClickInfoUI::InviteToTeam(m_CurrPlayerName, m_CurrPlayerID);
        break;
    case 1:
        if (NewFriendUI* friends = NewFriendUI::Instance()) {
            if (m_FType != 0)
                friends->DeleteFriend(m_CurrPlayerID);
            else
                friends->AddFriendByName(m_CurrPlayerName);
        }
        break;
    default:
        break;
    }
    CloseMe();
}
