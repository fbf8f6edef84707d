/*
 * Switches marker objects on and off along two paths. Showing the window schedules a delayed pass
 * that copies the system-tip registry onto the markers, while the friend, achievement and mail
 * entry points each update one marker from role data or directly. Both paths end in SetMarker,
 * which looks the widget up by type and does nothing when it is absent.
 */
#include "frontend/toolkitui/UINewMassageManager.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/GameObject.h"

std::span<const WidgetPath> UINewMassageManager::WidgetPaths() const
{
    // Static storage keeps the returned span valid after the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UINewMassageManager::m_Friends>("NewMassageGos/Friends", WidgetNeed::Required),
        Widget<&UINewMassageManager::m_Corps>("NewMassageGos/Corps", WidgetNeed::Optional),
        Widget<&UINewMassageManager::m_Mail>("NewMassageGos/Mail", WidgetNeed::Optional),
        Widget<&UINewMassageManager::m_Achievement>("NewMassageGos/Achievement", WidgetNeed::Optional),
        Widget<&UINewMassageManager::m_Forge>("NewMassageGos/Forge", WidgetNeed::Optional),
        Widget<&UINewMassageManager::m_Skill>("NewMassageGos/Skill", WidgetNeed::Optional),
        Widget<&UINewMassageManager::m_GodEquip>("NewMassageGos/GodEquip", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void UINewMassageManager::DeclareMethods(Engine::MethodTable& methods)
{
    // The name must equal the string OnShow passes to InvokeLater.
    methods.Add("InitTips", &UINewMassageManager::InitTips);
}

void UINewMassageManager::OnInit() { s_Instance = this; }

void UINewMassageManager::OnShow()
{
    if (Environment::Instance().SystemTips->Tips())
        InvokeLater("InitTips", c_InitDelay);
}

Engine::Transform* UINewMassageManager::Marker(TipType type)
{
    switch (type) {
    case TipType::Friends:
        return m_Friends.Resolve(*this);
    case TipType::Corps:
        return m_Corps.Resolve(*this);
    case TipType::Mail:
        return m_Mail.Resolve(*this);
    case TipType::Achievement:
        return m_Achievement.Resolve(*this);
    case TipType::Forge:
        return m_Forge.Resolve(*this);
    case TipType::Skill:
        return m_Skill.Resolve(*this);
    case TipType::GodEquip:
        return m_GodEquip.Resolve(*this);
    }
    // Reached for a value outside the enumerators; SetMarker then changes nothing.
    return nullptr;
}

void UINewMassageManager::SetMarker(TipType type, bool active)
{
    if (Engine::Transform* marker = Marker(type))
        marker->GetGameObject().SetActive(active);
}

void UINewMassageManager::InitTips()
{
    Guarded("InitTips", [this] {
        // Without the Friends marker the whole pass is skipped, so the other markers keep their
        // state too.
        if (!Marker(TipType::Friends))
            return;
        // Fetched again because the registry seen by OnShow may have gone during the delay.
        const auto tips = Environment::Instance().SystemTips->Tips();
        if (!tips)
            return;
        // Types the registry doesn't hold keep their current state.
        for (const auto& [type, value] : *tips)
            SetMarker(type, value != 0);
    });
}

void UINewMassageManager::FriendsChange()
{
    // Recounted from the whole friend list at each call, so the marker also goes off once the last
    // request is gone. It stays 0, and the marker goes off, when no role is read.
    int requests = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& entry : role.Social().m_Friends)
            if (entry.second.FriendType == FriendType::REQUEST)
                ++requests;
    });
    SetMarker(TipType::Friends, requests > 0);
}

void UINewMassageManager::AddFriendCallBack(std::uint64_t guid, const std::string& name, int result)
{
    (void)guid;
    (void)name;
    (void)result;
    // The marker follows the role record, whatever the result says.
    FriendsChange();
}

void UINewMassageManager::JuJueCallBack(std::uint64_t id)
{
    (void)id;
    FriendsChange();
}

void UINewMassageManager::IniTuiJianList() { FriendsChange(); }

void UINewMassageManager::AchievementStateCallBack(int id)
{
    // Stays empty when the id has no record, which leaves the marker alone; otherwise state 2
    // switches it on and another state switches it off.
    std::optional<int> state;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (auto found = role.Progress().m_AchievementInfo.find(id); found != role.Progress().m_AchievementInfo.end())
            state = found->second.state;
    });
    if (state)
        SetMarker(TipType::Achievement, *state == 2);
}

void UINewMassageManager::NewMail() { SetMarker(TipType::Mail, true); }

void UINewMassageManager::GotFriendVigorCallBack(int result, int type, std::uint64_t guid)
{
    (void)result;
    (void)type;
    (void)guid;
}

void UINewMassageManager::NewAddItem() { }

void UINewMassageManager::AddSubscribe() { }
