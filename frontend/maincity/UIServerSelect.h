#pragma once
// The server list, the window "ServerSelect": the last server used in an
// entry of its own, then every server of the table in rows of three.  It
// slides in from above when shown, slides out when a server is picked and
// hands the pick back to the login screen ("ge_set_current_server"); the
// login screen names its current server for the recent entry
// ("ge_recent_server").  Main thread.

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UIRoot.h"
#include "frontend/maincity/UIServerItem.h"
#include "frontend/windows/WindowBase.h"

class UIServerSelect : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ServerSelect";
    static constexpr int c_ServerJoinText = 201;
    static constexpr float c_DurationForDown = 0.3f;
    static constexpr float c_DurationForUpwards = 0.2f;

    UIServerSelect()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIServerSelect(const UIServerSelect& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    std::int32_t SelectServerId() const { return m_SelectServerId; }
    float TweenOffset() const { return m_TweenOffset; }
    void SetRecentServer(std::int32_t serverId);
    static std::string GetServerState(std::int32_t serverId);
    void TweenUpwards(std::int32_t serverId);
    void OnTweenUpwardsFinished();

    Ui::WidgetRef<UIServerItemContainer> goItemContainer;
    Ui::WidgetRef<Engine::Transform> goTweenContainer;
    Ui::WidgetRef<UIServerItem> recentLogin;
    Ui::WidgetRef<Ui::UIGrid> grid;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void Init();

    float m_TweenOffset = 500.0f;
    std::int32_t m_SelectServerId = -1;
};
