/*
 * Fills a day cell and the summary labels of the monthly sign-in page from the role's counters and
 * the reward table. Init decides whether a cell is signed, due now or still to come, and tells its
 * caller if it is the due one; SetSigned later turns a cell to signed without reading the role
 * again. The cell and the summary use two different counters of the role, so a change to one does
 * not carry over to the other.
 */
#include "frontend/shops/SignInPanels.h"

#include <chrono>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UITools.h"
#include "frontend/shops/QianDaoManager.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/windows/QORItemIconUtils.h"

// ---- the day cell ----------------------------------------------------------

QianDaoCellManager::QianDaoCellManager()
{
    // Default child paths, relative to the cell's own object; ReadFields then visits the same
    // references under their field names.
    signedHint.SetPath("Signed");
    name.SetPath("Name");
    icon.SetPath("Item");
    num.SetPath("Num");
    canSignHint.SetPath("CanSign");
}

void QianDaoCellManager::ReadFields(Engine::FieldReader& fields)
{
    signedHint.Read(fields, "signedHint");
    name.Read(fields, "name");
    icon.Read(fields, "icon");
    num.Read(fields, "num");
    canSignHint.Read(fields, "canSignHint");
}

bool QianDaoCellManager::Init(int month, int day)
{
    int count = 0;
    bool signedToday = false;
    // Without a role nothing on the cell is touched, and false says it is not the one to sign.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            count = role.Progress().m_LoginAndOnlineRewardInfo.MonthSignInCount;
            signedToday = role.Progress().m_LoginAndOnlineRewardInfo.TodaySignInState;
        }))
        return false;
    int itemId = 0;
    int itemCount = 0;
    Engine::Transform* iconObject = icon.Resolve(*this);
    Ui::UILabel* numLabel = num.Resolve(*this);
    // The icon and count are written together or not at all: a day with no reward row, or a
    // missing widget, leaves both as the template has them.
    if (SignInRewardConfigProvider::Instance().GetDataByDate(month, day, itemId, itemCount) && iconObject && numLabel) {
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_Cell, &iconObject->GetGameObject(), itemId, -1);
        numLabel->SetText(std::to_string(itemCount));
    }
    bool signable = false;
    Engine::Transform* signedMark = signedHint.Resolve(*this);
    Engine::Transform* canSign = canSignHint.Resolve(*this);
    // The button sits on the cell object itself, not on a child, so the whole cell takes the
    // click.
    auto* scale = GetGameObject().GetComponent<Ui::UIButton>();
    if (signedMark && canSign && scale) {
        // With count 4 and today unsigned, cell 5 is due, cells 1 to 4 are marked signed and cell
        // 6 is plain. Once today is signed the count is 5, and cell 6 stays disabled because
        // signedToday is set.
        if (day == count + 1 && !signedToday) {
            SetActive(signedMark, false);
            SetActive(canSign, true);
            scale->SetIsEnabled(true);
            scale->onClick.Set([] {
                // The claim carries no day, only type 6 and argument 0, so the cell's number is
                // not sent.
                LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{6}, std::int32_t{0});
            });
            // Set only when both marks and the button exist, so a due cell lacking one of them
            // reports false.
            signable = true;
        } else {
            SetActive(signedMark, count >= day);
            SetActive(canSign, false);
            scale->SetIsEnabled(false);
        }
    }
    if (Ui::UILabel* label = name.Resolve(*this))
        label->SetText(Texts().Format(c_DayText, MakeArgs(std::to_string(day))));
    return signable;
}

// Applies the signed look directly and disables further clicks. All three parts must resolve
// before any is changed, which avoids a half-updated cell.
void QianDaoCellManager::SetSigned()
{
    Engine::Transform* signedMark = signedHint.Resolve(*this);
    Engine::Transform* canSign = canSignHint.Resolve(*this);
    auto* scale = GetGameObject().GetComponent<Ui::UIButton>();
    if (!signedMark || !canSign || !scale)
        return;
    SetActive(signedMark, true);
    SetActive(canSign, false);
    scale->SetIsEnabled(false);
}

// ---- the page --------------------------------------------------------------

// ---- the page's summary ------------------------------------------------------

QianDaoActivity::QianDaoActivity()
{
    lblSignInCountThisMonth.SetPath("SignInCount");
    lblMonthTitle.SetPath("MonthTitle");
}

void QianDaoActivity::ReadFields(Engine::FieldReader& fields)
{
    lblSignInCountThisMonth.Read(fields, "lblSignInCountThisMonth");
    lblMonthTitle.Read(fields, "lblMonthTitle");
}

void QianDaoActivity::OnStart()
{
    int count = 0;
    // Reads m_SignInCountCurMonth, not the MonthSignInCount that drives the cells. With no role,
    // the early return leaves the month title unwritten too.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { count = role.Progress().m_SignInCountCurMonth; }))
        return;
    if (Ui::UILabel* label = lblSignInCountThisMonth.Resolve(*this))
        label->SetText(Texts().Format(c_SignInCountText, MakeArgs(count)));
    // The month comes from QianDaoManager's date, not from the role.
    if (Ui::UILabel* label = lblMonthTitle.Resolve(*this))
        label->SetText(Texts().Format(c_MonthTitleText, MakeArgs(QianDaoManager::Today().Month)));
}
