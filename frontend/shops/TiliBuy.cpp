/*
 * Shows and runs the purchase of stamina, and counts down to the next point regained by time.
 * ButtonForYes publishes the request, and the answer returns through Buyresult, which refreshes
 * the labels or opens a dialog. The figures come from ReadCounts, a fresh snapshot of the role, so
 * nothing about the role is kept between calls. CalculateRestaminaTime runs every frame and
 * remembers what it last wrote, so the label is set only when its numbers change.
 */
#include "frontend/shops/TiliBuy.h"

#include <any>
#include <cmath>
#include <limits>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Shop/BuyStaminaConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The role fields this window needs, copied out so that label and table work happens outside the
// ReadRole callback.
struct StaminaCounts {
    int BuyStaminaCount = 0;
    int Vip = 0;
    int CurStamina = 0;
    int StaminaMax = 0;
};

// Empty when the role cannot be read; callers then leave the labels as they stand.
std::optional<StaminaCounts> ReadCounts()
{
    StaminaCounts counts;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            counts.BuyStaminaCount = role.m_BuyStaminaCount;
            counts.Vip = role.m_Vip;
            counts.CurStamina = role.m_CurStamina;
            counts.StaminaMax = role.m_StaminaMax;
        }))
        return std::nullopt;
    return counts;
}

// text is a dictionary id. With just one caption passed, the dialog asks nothing and reports
// nothing back here.
void OneButtonDialog(int text)
{
    const StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    ShopFeedback::Dialog(dict.GetDictString(text), dict.GetDictString(140));
}

}

std::span<const WidgetPath> TiliBuy::WidgetPaths() const
{
    using W = TiliBuy;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::lblReStamina>("bk/ReStamina", O),
        Widget<&W::tip>("tip", O),
        Widget<&W::zuanMount>("bk/zuan/mount", O),
        Widget<&W::moneyMount>("bk/money/mount", O),
        Widget<&W::yesButton>("bk/Yes", O),
        Widget<&W::closeButton>("bk/Close", O),
    };
    return s_Widgets;
}

// Despite its name the value is used as minutes per point, not points per minute: the countdown
// multiplies it by 60 to get a period in seconds.
void TiliBuy::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("m_ReStaminaPerMin", m_ReStaminaPerMin); }

void TiliBuy::OnInit()
{
    Subscribe(GfxTopics::GeBuyStamina, [this](GeneralOperationResult result) { Buyresult(result); });
    Subscribe(GfxTopics::GeStartgameFailure, [this](GeneralOperationResult result) { StartGameFailure(result); });
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (TiliBuy::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(yesButton, "ButtonForYes", &TiliBuy::ButtonForYes);
    wire(closeButton, "CloseWindow", &TiliBuy::CloseWindow);
    SetBuyStaminaInfo();
}

void TiliBuy::OnFrame() { CalculateRestaminaTime(); }

// Makes no check of cost or limit. A refusal comes back as a result code and is reported by
// Buyresult.
void TiliBuy::ButtonForYes() { LogicSystem::PublishLogicEvent(LogicTopics::GeBuyStamina); }

void TiliBuy::CloseWindow() { UIManager::Instance().HideWindowByName(c_WindowName); }

int TiliBuy::DailyLimit(int vipLevel)
{
    if (const VipConfig* row = VipConfigProvider::Instance().GetDataById(vipLevel))
        return row->m_Stamina;
    // Without a table row, level 0 allows 1 purchase and level 3 allows 4.
    return vipLevel + 1;
}

// Called at start and again after a successful purchase, so the labels describe the purchase to
// come.
void TiliBuy::SetBuyStaminaInfo()
{
    const std::optional<StaminaCounts> counts = ReadCounts();
    if (!counts)
        return;
    if (Ui::UILabel* label = tip.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(
            146, {std::any(counts->BuyStaminaCount), std::any(DailyLimit(counts->Vip))}));
    // Rows are keyed by the purchase's number in the day: after 2 purchases this reads row 3. Past
    // the last row the cost and gain labels keep their text, while the tip above has already been
    // updated.
    const BuyStaminaConfig* next = BuyStaminaConfigProvider::Instance().GetDataById(counts->BuyStaminaCount + 1);
    if (!next)
        return;
    if (Ui::UILabel* label = zuanMount.Resolve(*this))
        label->SetText(std::to_string(next->m_CostGold));
    if (Ui::UILabel* label = moneyMount.Resolve(*this))
        label->SetText(std::to_string(next->m_GainStamina));
}

void TiliBuy::Buyresult(GeneralOperationResult result)
{
    using R = GeneralOperationResult;
    switch (result) {
    case R::LC_Succeed: {
        // The labels move on to the next purchase while the tip reports the one just made. If the
        // count has gone from 2 to 3, the labels use row 4 and the tip uses row 3.
        SetBuyStaminaInfo();
        const std::optional<StaminaCounts> counts = ReadCounts();
        // The lobby client has counted the purchase just made.
        const BuyStaminaConfig* made =
            counts ? BuyStaminaConfigProvider::Instance().GetDataById(counts->BuyStaminaCount) : nullptr;
        if (made)
            ShopFeedback::ScreenTip(StrDictionaryProvider::Instance().Format(172, {std::any(made->m_GainStamina)}));
        return;
    }
    case R::LC_Failure_CostError:
        OneButtonDialog(123);
        return;
    case R::LC_Failure_Overflow:
        OneButtonDialog(150);
        return;
    default:
        OneButtonDialog(0);
        return;
    }
}

void TiliBuy::StartGameFailure(GeneralOperationResult result)
{
    // Other reasons for a failed start are ignored here and show no dialog.
    if (result == GeneralOperationResult::LC_Failure_CostError)
        OneButtonDialog(306);
}

// With 5 minutes a point, 90 of 100 stamina and 130 seconds to the next point, nine whole points
// take 45 minutes and the one under way adds 130 / 60 = 2, giving 47. The product is formed in 64
// bits, so large table values do not overflow an int.
std::int64_t TiliBuy::TotalMinutes(int perMin, int staminaMax, int curStamina, std::int64_t toNext)
{
    const std::int64_t total =
        static_cast<std::int64_t>(perMin) * (static_cast<std::int64_t>(staminaMax) - curStamina - 1) + toNext / 60;
    return total < 0 ? 0 : total;
}

void TiliBuy::CalculateRestaminaTime()
{
    Ui::UILabel* label = lblReStamina.Resolve(*this);
    if (!label)
        return;
    const std::optional<StaminaCounts> counts = ReadCounts();
    if (!counts)
        return;
    const StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    if (counts->CurStamina >= counts->StaminaMax) {
        // The full text is written once, on the change to full. The -1 is a value toNext cannot
        // take, since that is at least 1.
        if (!m_ShownFull)
            label->SetText(dict.GetDictString(19));
        m_ShownFull = true;
        m_ShownToNext = -1;
        return;
    }
    const float clock = QORUiRoot::m_RestaminaStartTime;
    // The lowest float marks a start time that is not set, so there is nothing to count from and
    // the label is left alone.
    if (clock == std::numeric_limits<float>::lowest())
        return;
    m_RestaminaStartTime = clock;
    // Cut to whole seconds, so the text changes about once a second and not every frame.
    const auto elapsed = static_cast<std::int64_t>(std::trunc(Engine::Time::GameTime() - clock));
    // A period of 0 minutes cannot count down: every point is due at once.
    const std::int64_t period = std::max<std::int64_t>(static_cast<std::int64_t>(m_ReStaminaPerMin) * 60, 1);
    // The result lies between 1 and period. With a 300 second period, 610 elapsed leaves 290, and
    // exactly 600 gives 300, not 0. The added period and second remainder keep it in range when
    // elapsed is negative: -10 gives 10.
    const std::int64_t toNext = period - (((elapsed % period) + period) % period);
    const std::int64_t total = TotalMinutes(m_ReStaminaPerMin, counts->StaminaMax, counts->CurStamina, toNext);
    // m_ShownFull is tested too, so leaving the full state rewrites the label even if the numbers
    // match.
    if (!m_ShownFull && toNext == m_ShownToNext && total == m_ShownTotal)
        return;
    m_ShownFull = false;
    m_ShownToNext = toNext;
    m_ShownTotal = total;
    // toNext is split into minutes and seconds, total into hours and minutes: 290 becomes 4 and
    // 50, a total of 130 becomes 2 and 10.
    label->SetText(dict.Format(18, {std::any(m_ReStaminaPerMin), std::any(static_cast<int>(toNext / 60)),
                                    std::any(static_cast<int>(toNext % 60)), std::any(static_cast<int>(total / 60)),
                                    std::any(static_cast<int>(total % 60))}));
}

// ---- UIMayorTask

void UIMayorTask::SetMayorTask(const std::string& task)
{
    if (Ui::UILabel* label = mayorTaskLabel.Resolve(*this))
        label->SetText(task);
}

// The label is bound by field name, not by a widget path, so this string must match the name the
// field is stored under.
void UIMayorTask::ReadFields(Engine::FieldReader& fields) { mayorTaskLabel.Read(fields, "mayorTaskLabel"); }
