/*
 * Shows the player's role and the running upgrade, and turns button clicks into logic events or
 * other windows. OnInitMenu wires the buttons and reads the ads settings; OnOpened fills the
 * labels and registers OnUpdate, which runs with the controller's updates until OnClosed removes
 * it. The upgrade panel has two writers: RefreshUpGradePanel sets the name, level and button
 * layout on opening, while OnUpdate keeps the time, the price and the visibility current. Role
 * data is copied into locals inside the ReadRole callbacks, and the widgets are written
 * afterwards.
 */
#include "frontend/hallui/MainWindow.h"

#include <chrono>
#include <string>

#include "Client/ApplicationConfig.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/AdvertisementConfigProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/Interfaces/IAdsController.h"
#include "frontend/Interfaces/IReportWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"

namespace {

// What the finish button asks for the item being upgraded; none for an
// item of another kind.
struct FastUpGrade {
    OperationItemType Type;
    std::int64_t Guid;
    bool IsRobotEquip;
    // Filled only when IsRobotEquip is true, otherwise 0.
    std::int64_t RobotGuid;
};

std::optional<FastUpGrade> FastUpGradeOf(const IUpGrade& item)
{
    const auto guid = static_cast<std::int64_t>(item.GetGuid());
    // The item's runtime type decides. A robot and a RoleEquipInfo send no robot guid, while a
    // RobotEquipInfo adds its robotId. Only values are returned, so the request does not refer to
    // the item after the read.
    if (dynamic_cast<const RobotInfo*>(&item))
        return FastUpGrade{OperationItemType::robot, guid, false, 0};
    if (const auto* mounted = dynamic_cast<const RobotEquipInfo*>(&item))
        return FastUpGrade{OperationItemType::equip, guid, true, static_cast<std::int64_t>(mounted->robotId)};
    if (dynamic_cast<const RoleEquipInfo*>(&item))
        return FastUpGrade{OperationItemType::equip, guid, false, 0};
    return std::nullopt;
}

void SetActive(Engine::Component* component, bool active)
{
    // Accepting null lets callers pass the result of Resolve straight in.
    if (component)
        component->GetGameObject().SetActive(active);
}

}

std::span<const WidgetPath> MainWindow::WidgetPaths() const
{
    using W = MainWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_NameTxt>("tittle/roleData/name", R),
        Widget<&W::m_LevelTxt>("tittle/roleData/level", R),
        Widget<&W::m_Guid>("tittle/roleData/guid", R),
        Widget<&W::m_RoleDataBtn>("tittle/roleData", R),
        Widget<&W::m_EnterMatchBtn>("tittle/enterGame", R),
        Widget<&W::m_TrainingModeBtn>("tittle/trainingGame", O),
        Widget<&W::m_UpGradeObj>("upGradePanel", R),
        Widget<&W::m_Info>("upGradePanel/info", R),
        Widget<&W::m_Time>("upGradePanel/time", R),
        Widget<&W::m_MoneyNum>("upGradePanel/finishedBtn/num", R),
        Widget<&W::m_FinishedBtn>("upGradePanel/finishedBtn", R),
        Widget<&W::m_Btn2Pos>("upGradePanel/btn2pos", R),
        Widget<&W::m_AdsBtn>("upGradePanel/adsBtn", R),
        Widget<&W::m_DecTime>("upGradePanel/adsBtn/num", R),
        Widget<&W::m_BoxBtn>("activityPanel/boxBtn", O),
    };
    return s_Widgets;
}

void MainWindow::Bind(Ui::Button* button, MainWindow* window, void (MainWindow::*click)(), const char* site)
{
    // The listener keeps the site pointer, not a copy of the text, so the string must live as long
    // as the listener does; the literals in OnInitMenu do. A null button is skipped.
    if (button)
        button->OnClick().SetListener([window, click, site] { window->Guarded(site, [&] { (window->*click)(); }); });
}

void MainWindow::OnInitMenu()
{
    Bind(m_RoleDataBtn.Resolve(*this), this, &MainWindow::OnClickRoleDataBtn, "OnClickRoleDataBtn");
    Bind(m_EnterMatchBtn.Resolve(*this), this, &MainWindow::OnClickEnterMatchBtn, "OnClickEnterMatchBtn");
    Bind(m_FinishedBtn.Resolve(*this), this, &MainWindow::OnClickFinishedUpGradeBtn, "OnClickFinishedUpGradeBtn");
    Bind(m_AdsBtn.Resolve(*this), this, &MainWindow::OnClickWatchAdsBtn, "OnClickWatchAdsBtn");
    const ApplicationConfig& config = ApplicationConfig::Instance();
    if (Ui::Button* training = m_TrainingModeBtn.Resolve(*this)) {
        if (config.OpenFuncTrain()) {
            Bind(training, this, &MainWindow::OnClickTrainingModeBtn, "OnClickTrainingModeBtn");
        } else {
            // With the function closed the listeners go as well, so the hidden button keeps no
            // action.
            training->OnClick().RemoveAllListeners();
            SetActive(training, false);
        }
    }
    if (Ui::Button* box = m_BoxBtn.Resolve(*this)) {
        // Set in both directions, so a button that was hidden before comes back when the function
        // is open.
        SetActive(box, config.OpenFuncBlackMarket());
        if (config.OpenFuncBlackMarket())
            Bind(box, this, &MainWindow::OnClickBoxBtn, "OnClickBoxBtn");
        else
            box->OnClick().RemoveAllListeners();
    }
    const AdvertisementConfig* ads = AdvertisementConfigProvider::Instance().GetAdvertisementConfigById(1);
    // Without the row both values are 0. RefreshUpGradePanel then finds that 0 watched ads are not
    // below a limit of 0 and hides the ads button.
    m_AdsWatchNum = ads ? ads->m_WatchNum : 0;
    m_AdsUpgradeReduceTime = ads ? ads->m_UpgradeReduceTime : 0;
}

void MainWindow::OnOpened()
{
    // A second opening without a close must not register OnUpdate twice; OnClosed relies on the
    // same flag.
    if (!m_UpdateAdded) {
        m_UpdateAdded = true;
        // One delegate for adding and removing; its one-pointer capture
        // fits the callable's own storage, so the controller's per-frame
        // copy of it allocates nothing.
        if (m_UpdateAction.IsEmpty())
            m_UpdateAction = MyAction<>([this] { OnUpdate(); });
        UIController::Instance().AddUpdate(m_UpdateAction);
    }
    UIController& controller = UIController::Instance();
    controller.OpenUI("RobotNameWindow");
    controller.OpenUI("MoneyWindow");
    // OnUpdate compares seconds only while time remains, so they are at least 0 and never match
    // -1. The first update therefore writes the time label, even if the value equals the one shown
    // before the window closed.
    m_ShownSeconds = -1;
    m_ShownPrice = -1;
    Refresh();
    SetUpGradePanel();
    WorldSystem& world = WorldSystem::Instance();
    // Reads and clears the request in one step, so a battle result is offered on one opening and
    // not on every later one.
    if (world.needAskBattleResult.exchange(false)) {
        // A battle that brought a badge shows the badge window first.
        if (world.hasBadge)
            controller.OpenUI("BadgeWindow");
        else
            Environment::Instance().ReportWindow->ShowDefaultTab();
    }
}

// Covers a container destroyed while the window is open. After a normal close the flag is already
// false and this does nothing.
void MainWindow::OnDestroyUIContainer() { OnClosed(); }

void MainWindow::OnClosed()
{
    // The action captures this window, so leaving it registered would keep OnUpdate running after
    // the close. The action itself is kept, and the next OnOpened adds it again.
    if (m_UpdateAdded) {
        m_UpdateAdded = false;
        UIController::Instance().RemoveUpdate(m_UpdateAction);
    }
}

void MainWindow::Refresh()
{
    std::string name;
    std::int32_t level = 0;
    std::uint64_t guid = 0;
    // Without a role to read, the labels keep the text they have.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            name = role.m_Nickname;
            level = role.m_Level;
            guid = role.m_Guid;
        }))
        return;
    if (Ui::Text* label = m_NameTxt.Resolve(*this))
        label->SetText(name);
    if (Ui::Text* label = m_LevelTxt.Resolve(*this))
        label->SetText("Lv." + std::to_string(level));
    if (Ui::Text* label = m_Guid.Resolve(*this))
        label->SetText(std::to_string(guid));
}

void MainWindow::ShowUpGradePanel(bool show)
{
    auto* panel = m_UpGradeObj.Resolve(*this);
    // OnUpdate comes through here on each run, so SetActive is called only for a real change.
    if (panel && panel->GetGameObject().ActiveSelf() != show)
        panel->GetGameObject().SetActive(show);
}

bool MainWindow::IsUpGradePanelShown()
{
    auto* panel = m_UpGradeObj.Resolve(*this);
    return panel && panel->GetGameObject().ActiveSelf();
}

void MainWindow::SetUpGradePanel()
{
    bool hasRole = false;
    bool upgrading = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = true;
        upgrading = role.GetCurIsHaveUpGradeItem();
    });
    // No role leaves the panel as it is; a role without an upgrade hides it.
    if (!hasRole)
        return;
    if (!upgrading) {
        ShowUpGradePanel(false);
        return;
    }
    ShowUpGradePanel(true);
    // This reads the role a second time, so RefreshUpGradePanel tests for the item itself instead
    // of relying on the answer above.
    RefreshUpGradePanel();
}

void MainWindow::RefreshUpGradePanel()
{
    std::string name;
    std::int32_t nextLevel = 0;
    std::int32_t watched = 0;
    bool upgrading = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        watched = role.m_WatchAdsTimes;
        if (const IUpGrade* item = role.GetUpGradeInfo()) {
            upgrading = true;
            name = item->GetName();
            nextLevel = item->GetNextLevel();
        }
    });
    if (!upgrading)
        return;
    if (Ui::Text* info = m_Info.Resolve(*this))
        Extensions::SetLocalizationText(*info, c_UpgradeFormat, MakeArgs(name, nextLevel));
    auto* finish = m_FinishedBtn.Resolve(*this);
    auto* place = m_Btn2Pos.Resolve(*this);
    if (!finish || !place)
        return;
    const Engine::Vector3 placeAt = place->GetTransform().LocalPosition();
    // With a limit of 3, two watched ads keep the ads button and put the finish button at the
    // btn2pos place. At three the ads button goes, and the finish button moves to x = 0 at the
    // same height.
    if (watched < m_AdsWatchNum) {
        finish->GetTransform().SetLocalPosition(placeAt);
        // The factor divides the configured time by a thousand for display: 500 becomes 0.5.
        if (Ui::Text* dec = m_DecTime.Resolve(*this))
            Extensions::SetLocalizationText(*dec, c_AdsTimeFormat,
                                            MakeArgs(static_cast<float>(m_AdsUpgradeReduceTime) * 0.001f));
        SetActive(m_AdsBtn.Resolve(*this), true);
    } else {
        finish->GetTransform().SetLocalPosition({0.0f, placeAt.y, 0.0f});
        SetActive(m_AdsBtn.Resolve(*this), false);
    }
}

void MainWindow::OnUpdate()
{
    bool hasRole = false;
    bool upgrading = false;
    RoleInfo::Clock::time_point finish{};
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = true;
        upgrading = role.GetCurIsHaveUpGradeItem();
        finish = role.GetCurUpGradeItemFinishedTime();
    });
    if (!hasRole)
        return;
    const auto remaining = std::chrono::duration_cast<std::chrono::milliseconds>(finish - RoleInfo::Clock::now());
    // A finish time that has passed hides the panel even while the role still reports the item, so
    // no negative time reaches the labels.
    if (!upgrading || remaining.count() <= 0) {
        ShowUpGradePanel(false);
        return;
    }
    ShowUpGradePanel(true);
    // The time shows whole seconds and the price whole coins: each label is
    // rewritten only when its value changes, so a frame allocates nothing.
    const std::int64_t seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    // The cast drops the fraction: 61,500 ms gives 61, and the label is next written once less
    // than 61,000 ms remain. During the last second the value is 0 and the panel still shows.
    if (seconds != m_ShownSeconds) {
        m_ShownSeconds = seconds;
        if (Ui::Text* label = m_Time.Resolve(*this))
            label->SetText(Extensions::TimeSpanToString(remaining));
    }
    // Worked out from the milliseconds left and compared separately, so the price and the time can
    // change on different frames.
    const auto price = static_cast<std::int32_t>(RoleInfo::GetUpgradeNeedMoney(static_cast<double>(remaining.count())));
    if (price != m_ShownPrice) {
        m_ShownPrice = price;
        if (Ui::Text* label = m_MoneyNum.Resolve(*this))
            label->SetText(Extensions::ToNumString(price));
    }
}

void MainWindow::OnClickFinishedUpGradeBtn()
{
    std::optional<FastUpGrade> request;
    // The request is filled while the item is at hand and published after the read. It stays empty
    // when nothing is upgrading or FastUpGradeOf does not know the kind, and then no event goes
    // out.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const IUpGrade* item = role.GetUpGradeInfo())
            request = FastUpGradeOf(*item);
    });
    if (!request)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradeItemRobot, request->Type, request->Guid, request->IsRobotEquip,
                                   request->RobotGuid, true);
}

void MainWindow::OnClickWatchAdsBtn()
{
    // The callback captures nothing, so it does not need this window to be open when the ad ends.
    // Only Finished publishes GeWatchAds; a skipped or failed ad is just logged.
    Environment::Instance().AdsController->ShowRewardedAds(MyAction<AdsResult>([](AdsResult result) {
        LogicSystem::LogicErrorLog("播放广告结束");
        switch (result) {
        case AdsResult::Finished:
            LogicSystem::LogicLog("完成播放！");
            LogicSystem::PublishLogicEvent(LogicTopics::GeWatchAds);
            break;
        case AdsResult::Skipped:
            LogicSystem::LogicLog("跳过广告");
            break;
        case AdsResult::Failed:
            LogicSystem::LogicLog("播放广告失败");
            break;
        }
    }));
}

// Only publishes the request; the click itself does not close the window.
void MainWindow::OnClickEnterMatchBtn() { LogicSystem::PublishLogicEvent(LogicTopics::GeEnterMatch); }

void MainWindow::OnClickTrainingModeBtn()
{
    ModelShowManager::Instance().BakeAllRobot();
    LogicSystem::PublishLogicEvent(LogicTopics::GeEnterTrain);
}

void MainWindow::OnClickRoleDataBtn()
{
    UIController::Instance().OpenUI("PlayerCenterWindow");
    Close();
}

void MainWindow::OnClickBoxBtn()
{
    Close();
    UIController& controller = UIController::Instance();
    // LoginWindow opens SlotShowWindow alongside this window, so it has to be closed separately.
    // One that is missing or already closed is passed over.
    if (auto* slots = dynamic_cast<UIWindow*>(controller.GetUI("SlotShowWindow")); slots && slots->IsOpen())
        slots->Close();
    controller.OpenUI("OpenBoxActivityWindow");
}
