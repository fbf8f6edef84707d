#pragma once
// The "new" markers on the main city's buttons, one per kind of news
// (TipType order).  Each time it is shown while the system-tip registry
// exists, it waits 1 s and then sets every marker the registry holds; the
// friend, achievement and mail results switch their own marker.  Role
// records are read inside LobbyClient::ReadRole only.  Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/Interfaces/ISystemTips.h"
#include "frontend/windows/WindowBase.h"

class UINewMassageManager : public WindowBase {
public:
    static constexpr float c_InitDelay = 1.0f;

    UINewMassageManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UINewMassageManager(const UINewMassageManager& other) = default;

    // The one made last, while it lives.
    static UINewMassageManager* Instance() { return s_Instance.Get(); }

    void InitTips();
    void FriendsChange();
    void AddFriendCallBack(std::uint64_t guid, const std::string& name, int result);
    void JuJueCallBack(std::uint64_t id);
    void IniTuiJianList();
    void AchievementStateCallBack(int id);
    void NewMail();
    void GotFriendVigorCallBack(int result, int type, std::uint64_t guid);
    void NewAddItem();
    void AddSubscribe();

    Engine::Transform* Marker(TipType type);

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Engine::Transform> m_Friends;
    Ui::WidgetRef<Engine::Transform> m_Corps;
    Ui::WidgetRef<Engine::Transform> m_Mail;
    Ui::WidgetRef<Engine::Transform> m_Achievement;
    Ui::WidgetRef<Engine::Transform> m_Forge;
    Ui::WidgetRef<Engine::Transform> m_Skill;
    Ui::WidgetRef<Engine::Transform> m_GodEquip;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void SetMarker(TipType type, bool active);

    static inline Engine::ObjectRef<UINewMassageManager> s_Instance;
};
