/*
 * Fills the profile from two sources: level, nickname and robots are copied out of the local role
 * when the window opens, while the statistics arrive later as the answer to a request published at
 * that time. That answer also brings the count of past renames, which decides whether the
 * name-edit panel offers a free or a paid change. A rename goes out from the panel as a logic
 * event, and its result comes back through the window, which updates the name label and then lets
 * the panel close or show its warning.
 */
#include "frontend/hallui/PlayerCenterWindow.h"

#include <cstdio>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/ChangeNameConfigProvider.h"
#include "Common/Foundation/Utf8.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/Layer/RichText.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallShortfall.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"

namespace {

// Gives null when the path has no node, so callers keep the pointer and test it before each use.
template <class T>
T* CentreFind(Engine::Transform& root, const char* path)
{
    Engine::Transform* node = root.Find(path);
    return node ? node->GetGameObject().GetComponent<T>() : nullptr;
}

void CentreShow(Engine::Component* widget, bool active)
{
    if (widget)
        widget->GetGameObject().SetActive(active);
}

void CentreText(Ui::WidgetRef<Ui::Text>& ref, const WindowBase& window, std::string text)
{
    if (Ui::Text* label = ref.Resolve(window))
        label->SetText(std::move(text));
}

// Labels and buttons are bound by their own component type; this reaches the rect of the same
// object, which is what has to be moved.
Ui::RectTransform* CentreRect(Engine::Component* widget)
{
    return widget ? widget->GetGameObject().GetComponent<Ui::RectTransform>() : nullptr;
}

// The price of a paid rename: row 1 of the change-name table.
const ChangeNameConfig* RenamePrice() { return ChangeNameConfigProvider::Instance().GetChangeNameConfigById(1); }

}

// ---- robot slots

void PlayerCenterWindow::RobotInfo::init(Engine::Transform& trans, int slot)
{
    // The parts are looked up once and kept as plain pointers into the slot's object. A part that
    // is not found stays null, and SetRobotInfo passes over it.
    m_Slot = slot;
    m_Name = CentreFind<Ui::Text>(trans, c_Name);
    m_List = CentreFind<Ui::Dropdown>(trans, c_List);
    m_Arrow = CentreFind<Ui::Image>(trans, c_Arrow);
    m_Image = CentreFind<Ui::RawImage>(trans, c_Image);
}

void PlayerCenterWindow::RobotInfo::SetRobotInfo(const std::optional<RobotView>& robot)
{
    CentreShow(m_Name, robot.has_value());
    CentreShow(m_Arrow, robot.has_value());
    CentreShow(m_Image, robot.has_value());
    // The options are cleared before the early return, so an emptied slot does not keep the
    // equipment of the robot it showed before. The dropdown's own object is not switched off; only
    // the name and arrow under it are.
    if (m_List)
        m_List->ClearOptions();
    if (!robot)
        return;
    if (m_Name)
        m_Name->SetText(robot->Name);
    if (m_List)
        m_List->AddOptions(robot->Equips);
    // The texture is picked by slot number and not by robot, so the robots must have been baked
    // before this call, as OnOpened does.
    if (m_Image)
        m_Image->SetTexture(ModelShowManager::GetBakedTexture(m_Slot));
}

// ---- the window

PlayerCenterWindow::PlayerCenterWindow()
    : m_NameEditPanel(*this)
{ }

// The panel holds a reference to its window, and a copied one would go on working on the other
// window's widgets. The widget references and robot slots are not copied either: they start out
// empty, and OnInitMenu fills the slots.
PlayerCenterWindow::PlayerCenterWindow(const PlayerCenterWindow& other)
    : UIWindow(other)
    , m_NameEditPanel(*this)
{ }

std::span<const WidgetPath> PlayerCenterWindow::WidgetPaths() const
{
    using W = PlayerCenterWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::playerLvlText>("playerInfoPanel/level", R),
        Widget<&W::playerNameText>("playerInfoPanel/name", R),
        Widget<&W::winTimeText>("playerInfoPanel/winTimes", R),
        Widget<&W::maxDamageText>("playerInfoPanel/maxDamage", R),
        Widget<&W::MaxDestoryText>("playerInfoPanel/maxDestory", R),
        Widget<&W::streakWinText>("playerInfoPanel/streakWins", R),
        Widget<&W::averageDestoryText>("robotsInfoPanel/destroy", R),
        Widget<&W::averageDamageText>("robotsInfoPanel/damage", R),
        Widget<&W::winRateText>("robotsInfoPanel/rate", R),
        Widget<&W::m_RobotsInfo>("robotsInfoPanel/robotsInfo", R),
        Widget<&W::m_ReturnBtn>("returnBtn", R),
        Widget<&W::m_NameEditBtn>("playerInfoPanel/name/Button", R),
        Widget<&W::m_Panel>("changeNamePanel", R),
        Widget<&W::m_SureBtn>("changeNamePanel/SureCancelPanel/sureBtn", R),
        Widget<&W::m_SureText>("changeNamePanel/SureCancelPanel/sureBtn/Text", R),
        Widget<&W::m_Currency>("changeNamePanel/SureCancelPanel/sureBtn/currency", R),
        Widget<&W::m_Money>("changeNamePanel/SureCancelPanel/sureBtn/money", R),
        Widget<&W::m_InputField>("changeNamePanel/SureCancelPanel/InputField", R),
        Widget<&W::m_PlaceHolder>("changeNamePanel/SureCancelPanel/InputField/Placeholder", R),
        Widget<&W::m_Warning>("changeNamePanel/SureCancelPanel/warning", R),
        Widget<&W::m_CancelBtn>("changeNamePanel/SureCancelPanel/cancelBtn", R),
        Widget<&W::m_CloseBtn>("changeNamePanel/SureCancelPanel/closeBtn", R),
    };
    return s_Widgets;
}

bool PlayerCenterWindow::IsNameLengthAllowed(const std::string& name)
{
    // Characters outside the basic plane take two UTF-16 units, so three such emoji count as 6 and
    // pass, while five plain letters do not.
    const std::size_t units = Utf8::Utf16Length(name);
    return units >= static_cast<std::size_t>(c_NameMinLength) && units <= static_cast<std::size_t>(c_NameMaxLength);
}

std::string PlayerCenterWindow::AverageKillText(std::int32_t hundredths)
{
    char text[32];
    // Rounds to one decimal instead of cutting off: 1299 gives "13.0". The longest result,
    // "-21474836.5", fits the buffer easily.
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(hundredths) / 100.0);
    return text;
}

void PlayerCenterWindow::OnInitMenu()
{
    m_RobotInfos = {};
    if (Ui::RectTransform* list = m_RobotsInfo.Resolve(*this)) {
        Engine::Transform& slots = list->GetGameObject().GetTransform();
        // With fewer than five children the remaining slots keep the null parts they were just
        // reset to, and filling them later has no effect.
        for (int i = 0; i < MAX_ROBOT_NUM && i < slots.ChildCount(); ++i)
            m_RobotInfos[static_cast<std::size_t>(i)].init(*slots.GetChild(i), i);
    }
    // Must be read before the panel is first opened, because Open moves the label to 0 for a free
    // rename and needs this x to put it back for a paid one.
    if (Ui::RectTransform* sureText = CentreRect(m_SureText.Resolve(*this)))
        m_NameEditPanel.sureTextPosX = sureText->AnchoredPosition().x;
    // Zero means the next rename counts as free; OnRecvMsgPlayerInfo replaces it with the lobby's
    // count.
    m_NameEditPanel.nameChangedTimes = 0;
    if (Ui::Button* back = m_ReturnBtn.Resolve(*this))
        back->OnClick().AddListener([this] { Guarded("OnClickBackBtn", [this] { OnClickBackBtn(); }); });
    if (Ui::Button* edit = m_NameEditBtn.Resolve(*this))
        edit->OnClick().AddListener([this] { Guarded("OnClickNameEditBtn", [this] { OnClickNameEditBtn(); }); });
    if (Ui::Button* sure = m_SureBtn.Resolve(*this))
        sure->OnClick().AddListener(
            [this] { Guarded("NameEditPanel.OnClickSureBtn", [this] { m_NameEditPanel.OnClickSureBtn(); }); });
    for (Ui::WidgetRef<Ui::Button>* closer : {&m_CancelBtn, &m_CloseBtn})
        if (Ui::Button* button = closer->Resolve(*this))
            button->OnClick().AddListener([this] { m_NameEditPanel.Close(); });
    Subscribe(GfxTopics::GeChangeNickName,
              [this](std::int32_t result, const std::string& nickName, const std::string& countryCode) {
                  OnRecvMsgChangeNickName(result, nickName, countryCode);
              });
    Subscribe(GfxTopics::GeGetPlayerInfo,
              [this](std::int64_t guid, const MerrowgateMessage::MSG_LC_GetPersonalInfoResult& msg) {
                  OnRecvMsgPlayerInfo(guid, msg);
              });
}

void PlayerCenterWindow::OnOpened()
{
    // The showcase renders nothing behind the profile while it is open.
    if (Engine::Camera* showcase = ModelShowManager::Instance().SlotCamera())
        showcase->SetEnabled(false);
    std::int64_t guid = 0;
    int level = 0;
    std::string nickName;
    // Everything shown is copied into locals inside the ReadRole callback, so no pointer into the
    // role is used after it returns, and the publishing, baking and widget work happen outside it.
    std::array<std::optional<RobotView>, MAX_ROBOT_NUM> robots;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        guid = static_cast<std::int64_t>(role.m_Guid);
        level = role.m_Level;
        nickName = role.m_Nickname;
        for (int i = 0; i < MAX_ROBOT_NUM; ++i) {
            // The leading :: is needed, because inside this class RobotInfo alone means the nested
            // slot type.
            const ::RobotInfo* robot = role.Bag().GetBattleRobotsByIndex(i);
            if (!robot)
                continue;
            RobotView view{robot->GetName(), {}};
            // Empty mounts are left out, so the list can be shorter than the robot's mounts. A
            // level 3 piece reads "<3> " and then its name.
            for (const auto& equip : robot->equips)
                if (equip)
                    view.Equips.push_back(StringFormat("<{0}> {1}", MakeArgs(equip->GetLevel(), equip->GetName())));
            robots[static_cast<std::size_t>(i)] = std::move(view);
        }
    });
    // The camera is already off at this point, and OnClosed turns it on again whether or not there
    // was a role.
    if (!hasRole) {
        LogicSystem::LogicLog("PlayerCenterWindow: opened without a role");
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestGetPlayerInfo, guid);
    // The slots show the robots' pictures as baked now.
    ModelShowManager::Instance().BakeAllRobot();
    // A position without a battle robot is still empty here, and passing it on is what clears the
    // slot from an earlier opening.
    for (std::size_t i = 0; i < robots.size(); ++i)
        m_RobotInfos[i].SetRobotInfo(robots[i]);
    CentreText(playerLvlText, *this, Extensions::ToNumString(level));
    ShowName(nickName);
}

void PlayerCenterWindow::OnClosed()
{
    if (Engine::Camera* showcase = ModelShowManager::Instance().SlotCamera())
        showcase->SetEnabled(true);
    // A half-done rename does not outlive the window.
    m_NameEditPanel.Close();
}

void PlayerCenterWindow::ShowName(const std::string& nickName)
{
    // The nickname is the player's own text: markup in it prints as typed.
    CentreText(playerNameText, *this, Ui::RichText::Escape(nickName));
}

void PlayerCenterWindow::OnRecvMsgPlayerInfo(std::int64_t guid,
                                             const MerrowgateMessage::MSG_LC_GetPersonalInfoResult& msg)
{
    // The guid is not compared: the window is the only one that asks.
    (void)guid;
    CentreText(winTimeText, *this, std::to_string(msg.m_TotalWin()));
    CentreText(maxDamageText, *this, std::to_string(msg.m_MaxDamage()));
    CentreText(MaxDestoryText, *this, std::to_string(msg.m_MaxKillNum()));
    CentreText(streakWinText, *this, std::to_string(msg.m_StraightWin()));
    CentreText(averageDestoryText, *this, AverageKillText(msg.m_AverageKillNum()));
    CentreText(averageDamageText, *this, std::to_string(msg.m_AverageDamage()));
    CentreText(winRateText, *this, std::to_string(msg.m_WinProbability()) + "%");
    // Open reads this count to show or hide the price, and OnClickSureBtn reads it to decide
    // whether the player's balance is checked.
    m_NameEditPanel.nameChangedTimes = msg.m_ChangeNameNum();
}

void PlayerCenterWindow::OnRecvMsgChangeNickName(std::int32_t result, const std::string& nickName,
                                                 const std::string& countryCode)
{
    (void)countryCode;
    // The lobby client has written the role's nickname on the logic thread.
    if (result == 0)
        ShowName(nickName);
    // The panel gets failures as well as successes, while the name label above changes on success
    // only.
    m_NameEditPanel.OnRecvMsg(result);
}

void PlayerCenterWindow::OnClickBackBtn()
{
    Close();
    UIController& controller = UIController::Instance();
    controller.OpenUI("MainWindow");
    controller.OpenUI("SlotShowWindow");
}

void PlayerCenterWindow::OnClickNameEditBtn() { m_NameEditPanel.Open(); }

// ---- the name-edit panel

bool PlayerCenterWindow::NameEditPanel::IsOpen() const
{
    Ui::RectTransform* panel = m_Window.m_Panel.Resolve(m_Window);
    return panel && panel->GetGameObject().ActiveSelf();
}

// Sets up the whole panel afresh each time, since the last use may have left a warning, typed text
// or a disabled sure button behind. The current nickname appears as the placeholder, escaped as in
// ShowName, and the input itself starts empty.
void PlayerCenterWindow::NameEditPanel::Open()
{
    PlayerCenterWindow& w = m_Window;
    CentreShow(w.m_Panel.Resolve(w), true);
    CentreShow(w.m_Warning.Resolve(w), false);
    std::string nickName;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { nickName = role.m_Nickname; });
    if (Ui::Text* placeHolder = w.m_PlaceHolder.Resolve(w))
        placeHolder->SetText(Ui::RichText::Escape(nickName));
    if (Ui::InputField* input = w.m_InputField.Resolve(w))
        input->SetText("");
    // A successful rename closes the panel with this button still disabled, so it has to be
    // enabled here.
    if (Ui::Button* sure = w.m_SureBtn.Resolve(w))
        sure->SetInteractable(true);
    Ui::RectTransform* sureText = CentreRect(w.m_SureText.Resolve(w));
    // A free rename hides the currency icon and the price and moves the sure label to the middle
    // of its anchor; a paid one shows them and returns the label to its template x. So a count of
    // 0 is free, and 1 or more is paid.
    const bool free = nameChangedTimes < 1;
    CentreShow(w.m_Currency.Resolve(w), !free);
    CentreShow(w.m_Money.Resolve(w), !free);
    if (free) {
        if (sureText)
            sureText->SetAnchoredPosition({0.0f, 0.0f});
        return;
    }
    if (sureText)
        sureText->SetAnchoredPosition({sureTextPosX, 0.0f});
    const ChangeNameConfig* price = RenamePrice();
    if (!price) {
        LogicSystem::LogicErrorLog("PlayerCenterWindow: the change-name table has no row 1");
        return;
    }
    if (Ui::Image* currency = w.m_Currency.Resolve(w)) {
        const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(price->m_Currency);
        Extensions::SetSprite(*currency, item ? item->m_ItemTrueName : std::string(), false);
    }
    if (Ui::Text* money = w.m_Money.Resolve(w))
        money->SetText(Extensions::ToNumString(price->m_Price));
}

void PlayerCenterWindow::NameEditPanel::Close() { CentreShow(m_Window.m_Panel.Resolve(m_Window), false); }

// Checks the rename locally and then publishes it; nothing is deducted and no name is changed
// here. The balance is tested before the length, so a player who fails both sees the shortfall and
// not the length message.
void PlayerCenterWindow::NameEditPanel::OnClickSureBtn()
{
    PlayerCenterWindow& w = m_Window;
    Ui::Button* sure = w.m_SureBtn.Resolve(w);
    // Disabled first, so that a second click cannot send the same rename twice. It comes back on
    // when OnRecvMsg reports a failure or when Open sets up the panel again.
    if (sure)
        sure->SetInteractable(false);
    Ui::InputField* input = w.m_InputField.Resolve(w);
    const std::string name = input ? input->GetText() : std::string();
    if (nameChangedTimes > 0) {
        const ChangeNameConfig* price = RenamePrice();
        if (!price) {
            LogicSystem::LogicErrorLog("PlayerCenterWindow: the change-name table has no row 1; no rename sent");
            return;
        }
        // Stays 0 if there is no role to read, which then counts as holding none of the currency.
        int held = 0;
        LobbyClient::Instance().ReadRole(
            [&](const RoleInfo& role) { held = role.Bag().GetItemNumByItemId(price->m_Currency); });
        // Holding exactly the price is enough: at a price of 100, 99 shows the shortfall and 100
        // goes on.
        if (held < price->m_Price) {
            HallShortfall::Show(price->m_Currency);
            return;
        }
    }
    // The length rule holds for the free first change too: sent as typed, a
    // sure pressed on an empty field would spend the one free change on an
    // empty nickname, losing the player's name.
    if (!IsNameLengthAllowed(name)) {
        UIController::Instance().ConfirmWindow().ShowSurePanel(c_LimitText, MyAction<>(), "sure");
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestChangeNickName, name, std::string());
}

void PlayerCenterWindow::NameEditPanel::OnRecvMsg(std::int32_t result)
{
    PlayerCenterWindow& w = m_Window;
    if (result != 0) {
        CentreShow(w.m_Warning.Resolve(w), true);
        // The panel stays open with the typed name in place, so the player can correct it and
        // press sure again.
        if (Ui::Button* sure = w.m_SureBtn.Resolve(w))
            sure->SetInteractable(true);
        return;
    }
    // Counted here without waiting for new player info: after the free rename the count goes from
    // 0 to 1, and the next Open already shows the price.
    ++nameChangedTimes;
    FloatTipsWindow::AddMessage("Success");
    Close();
}
