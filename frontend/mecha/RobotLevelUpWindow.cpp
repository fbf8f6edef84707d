/*
 * Fills the upgrade window from the role and the robot table, and turns its buttons into requests
 * to the logic side. OpenRobotLevelUpWindow stores the robot's identity in m_Robot; Refresh then
 * reads the role, looks up the robot's row, the next row and the last one, and rewrites the
 * widgets. It ends with either the price and time of an upgrade or the running countdown, which
 * OnFrame keeps current. A click changes no robot data here: Publish sends an event, and the new
 * state appears when a successful result brings Refresh back.
 */
#include "frontend/mecha/RobotLevelUpWindow.h"

#include <cstdio>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallShortfall.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UpgradeCountdown.h"

namespace {

// A null widget is passed over, and an object already in the wanted state is left alone, so
// repeated refreshes do not switch it again.
void LevelShow(Engine::Component* widget, bool shown)
{
    if (widget != nullptr && widget->GetGameObject().ActiveSelf() != shown)
        widget->GetGameObject().SetActive(shown);
}

void LevelText(Ui::Text* label, const std::string& text)
{
    if (label != nullptr)
        Extensions::SetText(*label, text);
}

// The last row of the chain of next levels (the row itself on the last).
const RobotConfig* MaxRowOf(const RobotConfig* row)
{
    const RobotConfigProvider& rows = RobotConfigProvider::Instance();
    // With rows 101, 102 and 103 linked in turn and 103 naming no next row, the walk ends on 103.
    // The step limit ends it when rows point back at each other, such as 5 to 6 to 5. A next id
    // without a row stops at the last row found, and a null start gives null.
    for (int steps = 0; row != nullptr && row->m_NextLevelId > 0 && steps < 1000; ++steps) {
        const RobotConfig* next = rows.GetRobotConfigById(row->m_NextLevelId);
        if (next == nullptr)
            break;
        row = next;
    }
    return row;
}

}

std::span<const WidgetPath> RobotLevelUpWindow::WidgetPaths() const
{
    using W = RobotLevelUpWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static, so the returned span still points at living data after the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::robot>("levelUpPanel/robot", R),
        Widget<&W::successTips>("levelUpPanel/success", R),
        Widget<&W::robotNameTxt>("levelUpPanel/contentPanel/name", R),
        Widget<&W::hpNum>("levelUpPanel/contentPanel/hp/num", R),
        Widget<&W::hpSlider>("levelUpPanel/contentPanel/hp/slider/propSlider", R),
        Widget<&W::hpAddSlider>("levelUpPanel/contentPanel/hp/slider/propSliderAdd", R),
        Widget<&W::speedNum>("levelUpPanel/contentPanel/speed/num", R),
        Widget<&W::speedSlider>("levelUpPanel/contentPanel/speed/slider/propSlider", R),
        Widget<&W::speedAddSlider>("levelUpPanel/contentPanel/speed/slider/propSliderAdd", R),
        Widget<&W::levelUpCostMoneyTxt>("levelUpPanel/LevelUpBtn/money/Text", R),
        Widget<&W::levelUpCostTimeTxt>("levelUpPanel/time", R),
        Widget<&W::needMoneyTxt>("levelUpPanel/finishedBtn/num", R),
        Widget<&W::finishedBtn>("levelUpPanel/finishedBtn", R),
        Widget<&W::levelUpBtn>("levelUpPanel/LevelUpBtn", R),
        Widget<&W::closeBtn>("levelUpPanel/closeBtn", R),
    };
    return s_Widgets;
}

std::string RobotLevelUpWindow::GeneralDouble(double value)
{
    char text[40];
    // Fifteen significant digits hide binary rounding noise, and the g form drops trailing zeros:
    // 500 * 0.36 prints as 180. The longest result is about two dozen characters, well inside the
    // buffer.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

void RobotLevelUpWindow::OnInitMenu()
{
    if (Ui::Button* button = levelUpBtn.Resolve(*this))
        Extensions::SetListener(button->OnClick(),
                                [this] { Guarded("OnClickLevelUpBtn", [this] { OnClickLevelUpBtn(); }); });
    if (Ui::Button* button = finishedBtn.Resolve(*this))
        Extensions::SetListener(button->OnClick(),
                                [this] { Guarded("OnClickFinishedBtn", [this] { OnClickFinishedBtn(); }); });
    if (Ui::Button* button = closeBtn.Resolve(*this))
        Extensions::SetListener(button->OnClick(), [this] { Close(); });
    Subscribe(GfxTopics::GeUpgradeItemResult, [this](std::int32_t result, OperationItemType type, std::int64_t guid) {
        OnRobotLevelUpResult(result, type, guid);
    });
}

void RobotLevelUpWindow::OpenRobotLevelUpWindow(const ::RobotInfo& info, bool isSuccess)
{
    // Copies the three identifying values instead of keeping a pointer into the role, whose
    // records may change between frames.
    m_Robot = ShownRobot{info.guId, info.robotId, info.slotPosition};
    if (IsOpen()) {
        Refresh();
    } else {
        Open();
    }
    // Set after Refresh or Open, neither of which touches the success mark. It then stays until a
    // button click hides it or the next call here sets it again.
    LevelShow(successTips.Resolve(*this), isSuccess);
}

void RobotLevelUpWindow::OnOpened()
{
    // The bake comes before SetRobotPhoto, which fetches the baked texture by slot position.
    if (m_Robot)
        ModelShowManager::Instance().BakeRobot(m_Robot->SlotPosition);
    Refresh();
    SetRobotPhoto();
}

void RobotLevelUpWindow::OnClosed() { m_Countdown.Forget(); }

void RobotLevelUpWindow::SetRobotPhoto()
{
    // Without a robot the texture is set to null, so no earlier photo remains.
    if (Ui::RawImage* photo = robot.Resolve(*this))
        photo->SetTexture(m_Robot ? ModelShowManager::GetBakedTexture(m_Robot->SlotPosition) : nullptr);
}

bool RobotLevelUpWindow::WorkshopBusy()
{
    // Stays false when there is no role to read, so a missing role counts as idle.
    bool busy = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { busy = role.GetCurIsHaveUpGradeItem(); });
    return busy;
}

void RobotLevelUpWindow::Refresh()
{
    if (!m_Robot)
        return;
    // The robot moves to its next row with each upgrade: its id of now.
    const std::uint64_t guid = m_Robot->Guid;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // When the role no longer holds this guid, the stored id and slot stay as they were and
        // the window goes on showing that row.
        if (const ::RobotInfo* held = role.Bag().GetRobotByGuid(guid)) {
            m_Robot->RobotId = held->robotId;
            m_Robot->SlotPosition = held->slotPosition;
        }
    });
    const RobotConfigProvider& rows = RobotConfigProvider::Instance();
    const RobotConfig* row = rows.GetRobotConfigById(m_Robot->RobotId);
    if (row == nullptr) {
        LogicSystem::LogicLog("RobotLevelUpWindow: no robot row {0}", m_Robot->RobotId);
        return;
    }
    // A next id of zero or less marks the top level. A next id whose row is missing gives null
    // too, so both cases take the top-level branch below.
    const RobotConfig* next = row->m_NextLevelId > 0 ? rows.GetRobotConfigById(row->m_NextLevelId) : nullptr;
    const RobotConfig* max = MaxRowOf(row);
    const int level = row->m_Level;
    const float hpNow = row->m_AttrData.GetAddHpMax(0.0f, level);
    // The bars compare the raw table columns, so their full length is the same column of the
    // chain's last row. The hit point figures come from GetAddHpMax instead.
    const float maxHp = max != nullptr ? static_cast<float>(max->m_AddHpMax) : 0.0f;
    const float maxSpeed = max != nullptr ? static_cast<float>(max->m_AddSpd) : 0.0f;
    if (next != nullptr) {
        LevelText(robotNameTxt.Resolve(*this),
                  Extensions::ToLocalization(c_NameFormat, MakeArgs(row->m_Name, next->m_Level)));
        const float hpNext = next->m_AttrData.GetAddHpMax(0.0f, level + 1);
        // The difference is taken before the cast, and both casts cut the fraction: 1200.6 now and
        // 1350.4 next show as 1200 and +149.
        LevelText(hpNum.Resolve(*this), Extensions::ToNumString(static_cast<int>(hpNow)) + c_Green + "+" +
                                            Extensions::ToNumString(static_cast<int>(hpNext - hpNow)) + "</color>");
        UpgradeCountdown::Fill(hpSlider.Resolve(*this), static_cast<float>(row->m_AddHpMax), maxHp);
        // Takes the next row's total, not the increase. With 400 now, 500 next and 1000 at the end
        // of the chain, the two bars get 400 and 500 of 1000, and the gap between them is the
        // gain.
        UpgradeCountdown::Fill(hpAddSlider.Resolve(*this), static_cast<float>(next->m_AddHpMax), maxHp);
        // Table speeds are scaled by 0.36 for display: 500 now and 526 next show as 180KM/H and
        // +9.36KM/H.
        LevelText(speedNum.Resolve(*this), GeneralDouble(row->m_AddSpd * 0.36) + "KM/H" + c_Green + "+" +
                                               GeneralDouble((next->m_AddSpd - row->m_AddSpd) * 0.36) + "KM/H</color>");
        UpgradeCountdown::Fill(speedSlider.Resolve(*this), static_cast<float>(row->m_AddSpd), maxSpeed);
        UpgradeCountdown::Fill(speedAddSlider.Resolve(*this), static_cast<float>(next->m_AddSpd), maxSpeed);
    } else {
        LevelText(robotNameTxt.Resolve(*this), c_TopLevelName);
        LevelText(hpNum.Resolve(*this), Extensions::ToNumString(static_cast<int>(hpNow)));
        UpgradeCountdown::Fill(hpSlider.Resolve(*this), 1.0f, 1.0f);
        UpgradeCountdown::Fill(hpAddSlider.Resolve(*this), 1.0f, 1.0f);
        LevelText(speedNum.Resolve(*this), Extensions::ToNumString(row->m_AddSpd));
        UpgradeCountdown::Fill(speedSlider.Resolve(*this), static_cast<float>(row->m_AddSpd), maxSpeed);
        UpgradeCountdown::Fill(speedAddSlider.Resolve(*this), 1.0f, 1.0f);
    }
    // The role's one upgrade, whichever item it is, offers finishing now.
    const bool busy = WorkshopBusy();
    LevelShow(levelUpBtn.Resolve(*this), !busy);
    LevelShow(finishedBtn.Resolve(*this), busy);
    // The countdown and the idle branch write the same time label. The countdown rewrites its
    // texts only on a change, so it has to forget its last values before it takes the label over
    // again.
    m_Countdown.Forget();
    if (busy) {
        // Writes the countdown at once instead of leaving the old price and time texts until the
        // next frame.
        OnFrame();
        return;
    }
    LevelText(levelUpCostMoneyTxt.Resolve(*this), Extensions::ToNumString(row->m_UpgradePrice));
    // The table holds milliseconds and the formatter takes seconds: 90000 becomes 90.
    LevelText(levelUpCostTimeTxt.Resolve(*this), Extensions::SecondsToShortString(row->m_UpgradeTime / 1000));
}

void RobotLevelUpWindow::OnFrame()
{
    // With no time to show, the labels keep their texts. The buttons do not change here either;
    // that waits for the result event and its Refresh.
    if (const std::optional<std::int64_t> left = UpgradeCountdown::MillisecondsLeft())
        m_Countdown.Show(*left, levelUpCostTimeTxt.Resolve(*this), needMoneyTxt.Resolve(*this));
}

void RobotLevelUpWindow::Publish(bool isFastUpgrade) const
{
    // Reads m_Robot unchecked, so a caller must make sure it is set first, as both click handlers
    // do.
    LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradeItemRobot, OperationItemType::robot,
                                   static_cast<std::int64_t>(m_Robot->Guid), false, std::int64_t{0}, isFastUpgrade);
}

void RobotLevelUpWindow::OnClickLevelUpBtn()
{
    if (!m_Robot)
        return;
    // Asked again at the click, because an upgrade may have started since the last Refresh. The
    // checks that follow each end with their own message or log line, so one click gives one
    // answer.
    if (WorkshopBusy()) {
        FloatTipsWindow::AddMessage(Extensions::ToLocalization("Workshop Busying"));
        return;
    }
    const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(m_Robot->RobotId);
    if (row == nullptr) {
        LogicSystem::LogicLog("RobotLevelUpWindow: no robot row {0}; no upgrade", m_Robot->RobotId);
        return;
    }
    if (row->m_NextLevelId < 1) {
        FloatTipsWindow::AddMessage(Extensions::ToLocalization("Top Level"));
        return;
    }
    int held = 0;
    LobbyClient::Instance().ReadRole(
        [&](const RoleInfo& role) { held = role.Bag().GetItemNumByItemId(row->m_UpgradeCurrency); });
    // Holding exactly the price is enough: 500 of 500 goes on, 499 does not. Without a role held
    // stays 0, so a positive price ends in the shortfall notice.
    if (held < row->m_UpgradePrice) {
        HallShortfall::Show(row->m_UpgradeCurrency);
        return;
    }
    LevelShow(successTips.Resolve(*this), false);
    Publish(false);
}

void RobotLevelUpWindow::OnClickFinishedBtn()
{
    // The lobby weighs the gold against the price.
    if (!m_Robot)
        return;
    LevelShow(successTips.Resolve(*this), false);
    Publish(true);
}

void RobotLevelUpWindow::OnRobotLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t)
{
    // The guid is not compared, because a finished upgrade of another robot also changes which
    // button belongs here, and Refresh looks up its own robot anyway. Result 0 means success; a
    // failure leaves the window as it is.
    if (result == 0 && type == OperationItemType::robot && IsOpen())
        Refresh();
}
