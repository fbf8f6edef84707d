/*
 * Fills a list with rows copied from a hidden template row, then moves the whole list in and out
 * with position tweens. OnInit subscribes and builds the rows; OnShow measures the travel distance
 * and slides the list down. A pick enters through TweenUpwards, which stores the id and slides the
 * list up; the end of that slide hides the window, wakes the login screen and publishes the id.
 * m_TweenOffset and m_SelectServerId carry the distance and the pick between these steps.
 */
#include "frontend/maincity/UIServerSelect.h"

#include <algorithm>

#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/TweenPosition.h"
#include "frontend/maincity/Login.h"
#include "frontend/toolkitui/UIManager.h"

// Copies the base and the four widget references. The tween offset and the picked server are left
// out, so a copy starts with their defaults, 500 and -1.
UIServerSelect::UIServerSelect(const UIServerSelect& other)
    : WindowBase(other)
    , goItemContainer(other.goItemContainer)
    , goTweenContainer(other.goTweenContainer)
    , recentLogin(other.recentLogin)
    , grid(other.grid)
{ }

std::span<const WidgetPath> UIServerSelect::WidgetPaths() const
{
    using W = UIServerSelect;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goTweenContainer>("TweenContainer", R),
        Widget<&W::recentLogin>("TweenContainer/RecentLogin", O),
        Widget<&W::grid>("TweenContainer/Grid", R),
        Widget<&W::goItemContainer>("ItemContainer", R),
    };
    return s_Widgets;
}

void UIServerSelect::OnInit()
{
    // Subscribed before Init, so the recent entry still gets its updates when Init returns early
    // for want of the template or the grid.
    Subscribe(GfxTopics::GeRecentServer, [this](std::int32_t serverId) { SetRecentServer(serverId); });
    Init();
}

void UIServerSelect::Init()
{
    UIServerItemContainer* model = goItemContainer.Resolve(*this);
    Ui::UIGrid* rows = grid.Resolve(*this);
    if (!model || !rows)
        return;
    // The template must not show up as a row itself; its copies are switched on one by one below.
    model->GetGameObject().SetActive(false);
    const ServerConfigProvider& servers = ServerConfigProvider::Instance();
    UIServerItemContainer* row = nullptr;
    // Counts the servers placed, while i counts table positions, so a null table entry leaves no
    // gap in a row. With 7 servers, new rows start at k = 0, 3 and 6.
    int k = 0;
    for (int i = 0; i < servers.GetDataCount(); ++i) {
        const ServerConfig* server = servers.GetDataByIndex(i);
        if (!server)
            continue;
        if (k % UIServerItemContainer::c_ItemNum == 0) {
            Engine::GameObject* copy = Engine::Instantiate(model->GetGameObject(), &rows->GetTransform());
            row = copy ? copy->GetComponent<UIServerItemContainer>() : nullptr;
            if (copy)
                copy->SetActive(true);
        }
        // If a copy failed, row is null and its servers are passed over, but k still advances, so
        // the next row starts at the right multiple of three.
        if (row)
            row->SetServerItem(k % UIServerItemContainer::c_ItemNum, server->ServerId, server->ServerName,
                               Login::GetServerState(*server));
        ++k;
        rows->Reposition();
    }
    // With 7 servers the remainder is 1 and entries 1 and 2 of the last row are hidden. A
    // remainder of 0 means a full row, and hiding from 0 would blank it.
    if (row && k % UIServerItemContainer::c_ItemNum != 0)
        row->HideServerItem(k % UIServerItemContainer::c_ItemNum);
    if (Engine::Transform* container = goTweenContainer.Resolve(*this))
        container->SetLocalPosition(Engine::Vector3(0.0f, 1000.0f, 0.0f));
}

void UIServerSelect::OnShow()
{
    const int screen = Engine::Screen::Height();
    // The travel distance follows the UI root's height limits: a 1440 screen under limits of 640
    // to 1080 gives 1080. Without a root the raw screen height is used.
    if (const Ui::UIRoot* root = GetGameObject().GetComponentInParent<Ui::UIRoot>())
        m_TweenOffset = static_cast<float>(std::clamp(screen, root->MinimumHeight(), root->MaximumHeight()));
    else
        m_TweenOffset = static_cast<float>(screen);
    Engine::Transform* container = goTweenContainer.Resolve(*this);
    if (!container)
        return;
    // With an offset of 1080 the list starts at y = 1620 and comes to rest at 540, a travel of one
    // whole offset.
    container->SetLocalPosition(Engine::Vector3(0.0f, 1.5f * m_TweenOffset, 0.0f));
    if (Ui::TweenPosition* down = Ui::TweenPosition::Begin(container->GetGameObject(), c_DurationForDown,
                                                           Engine::Vector3(0.0f, 0.5f * m_TweenOffset, 0.0f))) {
        down->SetFrom(Engine::Vector3(0.0f, 1.5f * m_TweenOffset, 0.0f));
        // A finish callback left on the tween by TweenUpwards would hide the window as soon as
        // this slide ended.
        down->OnFinished().Clear();
    }
}

// An id that the table does not hold leaves the recent entry as it was.
void UIServerSelect::SetRecentServer(std::int32_t serverId)
{
    UIServerItem* recent = recentLogin.Resolve(*this);
    const ServerConfig* server = ServerConfigProvider::Instance().GetDataById(serverId);
    if (!recent || !server)
        return;
    recent->SetServerInfo(server->ServerId, server->ServerName, Login::GetServerState(*server));
}

std::string UIServerSelect::GetServerState(std::int32_t serverId)
{
    const ServerConfig* server = ServerConfigProvider::Instance().GetDataById(serverId);
    return server ? Login::GetServerState(*server) : std::string();
}

void UIServerSelect::TweenUpwards(std::int32_t serverId)
{
    Engine::Transform* container = goTweenContainer.Resolve(*this);
    if (!container)
        return;
    // Stored before the slide starts because the finish callback takes no argument and reads the
    // member. A second pick during the slide replaces the first.
    m_SelectServerId = serverId;
    Ui::TweenPosition* up = Ui::TweenPosition::Begin(container->GetGameObject(), c_DurationForUpwards,
                                                     Engine::Vector3(0.0f, 1.5f * m_TweenOffset, 0.0f));
    if (!up)
        return;
    up->OnFinished().Set([this] { Guarded("OnTweenUpwardsFinished", [this] { OnTweenUpwardsFinished(); }); }, true);
}

void UIServerSelect::OnTweenUpwardsFinished()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    Engine::GameObject* object = UIManager::Instance().GetWindowGoByName(Login::c_WindowName);
    // The login window may not be there; its animations are then skipped, but the pick is still
    // published.
    if (Login* login = object ? object->GetComponent<Login>() : nullptr) {
        login->TweenDownServerBtn();
        login->TweenAlphaLoginHint(0.0f, 1.0f);
    }
    // The pick, handed back to the login screen on a later tick.
    GfxSystem::PublishGfxEvent(GfxTopics::GeSetCurrentServer, m_SelectServerId);
    if (Engine::Transform* container = goTweenContainer.Resolve(*this))
        if (Ui::TweenPosition* tween = container->GetGameObject().GetComponent<Ui::TweenPosition>())
            Engine::Destroy(tween);
}
