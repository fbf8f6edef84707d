/*
 * Sells coins for diamonds: the buttons publish a purchase request, and the lobby's answer comes
 * back later through the subscribed topic to Buyresult. A success re-reads the role, rewrites the
 * labels and floats the gained amount; a failure opens a dialog. No count is kept here, so the
 * numbers shown follow the role. The ten-purchase is a routine that repeats the single purchase,
 * and two flags shared with Buyresult keep its failures to one dialog.
 */
#include "frontend/bag/GoldBuy.h"

#include <any>
#include <optional>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Shop/BuyMoneyConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/hud/BloodAnimation.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

struct RoleCounts {
    int BuyMoneyCount = 0;
    int Vip = 0;
};

std::optional<RoleCounts> ReadCounts()
{
    RoleCounts counts;
    // Both numbers are copied out inside the callback, so callers hold no reference to the role.
    // Empty when ReadRole reports false.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            counts.BuyMoneyCount = role.m_BuyMoneyCount;
            counts.Vip = role.m_Vip;
        }))
        return std::nullopt;
    return counts;
}

}

std::span<const WidgetPath> GoldBuy::WidgetPaths() const
{
    using W = GoldBuy;
    constexpr auto O = WidgetNeed::Optional;
    // Static because the returned span only points at the table, which must outlive the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::tip>("bk/tip", O),
        Widget<&W::moneyMount>("bk/money/mount", O),
        Widget<&W::zuanMount>("bk/zuan/mount", O),
        Widget<&W::buyOneButton>("bk/BuyOne", O),
        Widget<&W::buyTenButton>("bk/BuyTen", O),
        Widget<&W::closeButton>("bk/Close", O),
    };
    return s_Widgets;
}

void GoldBuy::OnInit()
{
    Subscribe(GfxTopics::GeMidasTouch, [this](GeneralOperationResult result) { Buyresult(result); });
    // A button the window lacks is skipped. The click handler keeps site as a bare pointer, so
    // pass string literals.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (GoldBuy::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(buyOneButton, "BuyOne", &GoldBuy::BuyOne);
    wire(buyTenButton, "BuyTen", &GoldBuy::BuyTen);
    wire(closeButton, "CloseWindow", &GoldBuy::CloseWindow);
    SetGoldBuyInfo();
}

void GoldBuy::OnHide()
{
    // A ten-purchase ends with its window: no request leaves for a closed one.
    StopRoutine(m_TenBuy);
}

int GoldBuy::PurchaseLimit(int vipLevel)
{
    if (const VipConfig* row = VipConfigProvider::Instance().GetDataById(vipLevel))
        return row->m_BuyGold;
    // Without a table row the limit is ten per level, and 10 below level 1: level 3 gives 30,
    // level 0 gives 10.
    return vipLevel < 1 ? 10 : vipLevel * 10;
}

void GoldBuy::SetGoldBuyInfo()
{
    const std::optional<RoleCounts> counts = ReadCounts();
    if (!counts)
        return;
    if (Ui::UILabel* label = tip.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().Format(
            145, {std::any(counts->BuyMoneyCount), std::any(PurchaseLimit(counts->Vip))}));
    // Rows are keyed by the purchase's ordinal, so after 4 purchases row 5 holds the next gain and
    // cost. Past the last row both labels keep their text.
    const BuyMoneyConfig* next = BuyMoneyConfigProvider::Instance().GetDataById(counts->BuyMoneyCount + 1);
    if (!next)
        return;
    if (Ui::UILabel* label = moneyMount.Resolve(*this))
        label->SetText(std::to_string(next->m_GainMoney));
    if (Ui::UILabel* label = zuanMount.Resolve(*this))
        label->SetText(std::to_string(next->m_CostGold));
}

void GoldBuy::SendRequest() { LogicSystem::PublishLogicEvent(LogicTopics::GeMidasTouch); }

void GoldBuy::BuyOne()
{
    signtenbuy = false;
    SendRequest();
}

void GoldBuy::BuyTen()
{
    signshowtip = false;
    // Ten requests a tenth of a second apart; the lobby decides each one.
    m_TenBuy = StartRoutine([](GoldBuy& self) -> Engine::Routine {
        // The window comes in as a parameter, not a capture: captures live in the temporary
        // closure, which is destroyed while the routine still waits, but parameters stay in the
        // coroutine's frame.
        for (int i = 0; i < c_TenBuyCount; ++i) {
            // BuyOne clears signtenbuy, so the flag is raised again after every request.
            self.Guarded("BuyTen", [&self] {
                self.BuyOne();
                self.signtenbuy = true;
            });
            co_await Engine::Wait::Seconds{c_TenBuyInterval};
        }
    }(*this));
}

void GoldBuy::CloseWindow() { UIManager::Instance().HideWindowByName(c_WindowName); }

void GoldBuy::Buyresult(GeneralOperationResult result)
{
    if (result == GeneralOperationResult::LC_Succeed) {
        SetGoldBuyInfo();
        if (const std::optional<RoleCounts> counts = ReadCounts()) {
            // Uses the count itself, not count + 1: the role is expected to include this purchase
            // already, so a count of 5 floats the gain of row 5.
            if (const BuyMoneyConfig* made = BuyMoneyConfigProvider::Instance().GetDataById(counts->BuyMoneyCount))
                BuyMoneyTip(made->m_GainMoney);
        }
        return;
    }
    // A ten-purchase shows its first failure only.
    if (signtenbuy) {
        // If purchases 4 to 10 fail, only the fourth opens a dialog; the next BuyTen lowers the
        // flag again.
        if (signshowtip)
            return;
        signshowtip = true;
    }
    const int text = result == GeneralOperationResult::LC_Failure_CostError  ? 123
                     : result == GeneralOperationResult::LC_Failure_Overflow ? 150
                                                                             : 0;
    const StrDictionaryProvider& dict = StrDictionaryProvider::Instance();
    BagDialogs::Show(dict.GetDictString(text), dict.GetDictString(140));
}

void GoldBuy::BuyMoneyTip(int amount)
{
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(c_FloatName);
    if (!path)
        return;
    Engine::GameObject* pop = ResourceManager::Instance().NewObject(*path, c_FloatRecycleSeconds);
    if (!pop)
        return;
    if (Engine::Transform* value = pop->GetTransform().Find("Label/value")) {
        if (auto* label = value->GetGameObject().GetComponent<Ui::UILabel>())
            label->SetText(std::to_string(amount));
    }
    // The panel is looked up beside this window, under the shared parent, so the float is not a
    // child of the window.
    Engine::Transform* parent = GetTransform().Parent();
    Engine::Transform* panel = parent ? parent->Find("ScreenTipPanel") : nullptr;
    if (!panel) {
        // Nowhere to float it: back to the pool at once rather than left about.
        ResourceManager::Instance().RecycleObject(pop);
        return;
    }
    // The pooled object itself floats (no copy), so the pool takes it back
    // when its time is up and repeated purchases leave nothing behind.
    Engine::Transform& at = pop->GetTransform();
    // Place and layer are set anew because a pooled object may still carry those of its last use;
    // activation comes last, once text and position are right.
    at.SetParent(panel, false);
    at.SetLocalPosition(Engine::Vector3::Zero());
    pop->SetLayer(panel->GetGameObject().Layer());
    if (auto* animation = pop->GetComponent<BloodAnimation>())
        animation->PlayAnimation();
    pop->SetActive(true);
}
