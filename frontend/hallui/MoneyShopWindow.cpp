/*
 * Fills two tabs of currency packs from the shop table and turns a click on a silver pack into a
 * checked and confirmed purchase request. OnInitMenu wires the buttons and writes the pack labels,
 * while OnOpened chooses the tab and reads the amounts. A confirmed purchase leaves as the
 * GeBuyItem logic event, and its outcome comes back through GeBuyItemResult to OnBuyItemResult.
 * The window changes no holding itself: it shows what HallCurrency reports.
 */
#include "frontend/hallui/MoneyShopWindow.h"

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallCurrency.h"
#include "frontend/hallui/UIController.h"

namespace {

// A tip floats in the hall's tips window; the log keeps a line of it.
void AddFloatTip(const std::string& message)
{
    LogicSystem::LogicLog("FloatTipsWindow.AddMessage: {0}", message);
    FloatTipsWindow::AddMessage(message);
}

// Null means either that the item has no such child or that the child carries no Text; callers
// skip the label in both cases.
Ui::Text* ChildText(Engine::Transform& item, std::string_view name)
{
    Engine::Transform* child = item.Find(name);
    return child ? child->GetGameObject().GetComponent<Ui::Text>() : nullptr;
}

// The event carries two callbacks: the first is sent empty and onSure goes second, so the argument
// order here has to match what the topic's subscribers take.
void ShowHallDialog(ConfirmType type, const std::string& text, const MyAction<>& onSure,
                    const std::string& cancelCaption, const std::string& sureCaption)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialogHall, type, text, MyAction<>(), onSure,
                                                       cancelCaption, sureCaption);
}

}

void MoneyShopWindow::OpenMoneyShopWindow(MoneyItemId id)
{
    auto& shop = UIController::Instance().getUI<MoneyShopWindow>();
    // The currency is stored before Open because OnOpened reads it to choose the tab.
    shop.SetMoneyItem(id);
    shop.Open();
}

std::span<const WidgetPath> MoneyShopWindow::WidgetPaths() const
{
    using W = MoneyShopWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static storage is needed here: the returned span only points at the array, so a plain local
    // would leave it dangling.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_SwitchBtn>("moneyInfoPanel/toggleBtn", R),
        Widget<&W::m_SilverToggle>("moneyInfoPanel/toggleBtn/silverBtn", R),
        Widget<&W::m_GoldToggle>("moneyInfoPanel/toggleBtn/goldBtn", R),
        Widget<&W::m_SilverNum>("moneyInfoPanel/moneyPanel/silver/bg/num", R),
        Widget<&W::m_GoldNum>("moneyInfoPanel/moneyPanel/glod/bg/num", R),
        Widget<&W::m_BlueNum>("moneyInfoPanel/moneyPanel/factory/bg/num", R),
        Widget<&W::m_PurpleNum>("moneyInfoPanel/moneyPanel/purple/bg/num", R),
        Widget<&W::m_SilverPanel>("silverPanel", R),
        Widget<&W::m_SilverGrid>("silverPanel/grid", R),
        Widget<&W::m_GoldPanel>("goldPanel", R),
        Widget<&W::m_GoldGrid>("goldPanel/grid", R),
        Widget<&W::m_ReturnBtn>("returnBtn", R),
    };
    return s_Widgets;
}

void MoneyShopWindow::OnInitMenu()
{
    // Only the silver toggle has a listener, and its value decides both panels: on shows silver,
    // off shows gold.
    if (auto* toggle = m_SilverToggle.Resolve(*this))
        toggle->OnValueChanged().SetListener([this](bool on) { ShowTab(on); });
    auto* silverGrid = m_SilverGrid.Resolve(*this);
    auto* goldGrid = m_GoldGrid.Resolve(*this);
    // A grid that did not resolve is passed as null, and FillPacks then leaves that tab unfilled.
    FillPacks(silverGrid ? &silverGrid->GetTransform() : nullptr, c_FirstSilverPack, "", true);
    FillPacks(goldGrid ? &goldGrid->GetTransform() : nullptr, c_FirstGoldPack, "$", false);
    if (auto* button = m_ReturnBtn.Resolve(*this))
        button->OnClick().SetListener([this] { Close(); });
    Subscribe(GfxTopics::GeBuyItemResult,
              [this](std::int32_t result, std::int32_t type, std::int32_t id,
                     const std::optional<MerrowgateMessage::RobotDataMessage>&,
                     const std::optional<MerrowgateMessage::ItemDataMsg>&) { OnBuyItemResult(result, type, id); });
}

// Pairs pack ids with grid children by position, so the children must stand in id order. The
// silver tab covers ids 1 to 6 and the gold tab 7 to 12; gold pack 9, for example, is child 9 - 7
// = 2.
void MoneyShopWindow::FillPacks(Engine::Transform* grid, int firstPack, const char* pricePrefix, bool silver)
{
    if (!grid)
        return;
    for (int packId = firstPack; packId < firstPack + c_PacksPerTab; ++packId) {
        Engine::Transform* item = grid->GetChild(packId - firstPack);
        if (!item) {
            LogicSystem::LogicErrorLog("MoneyShopWindow: the grid has no item for pack {0}", packId);
            continue;
        }
        // The click is wired before the table lookup, so an item whose pack has no row still
        // answers a click, and the handler logs the missing pack. The lambdas capture packId by
        // value because the loop goes on changing it.
        if (auto* button = item->GetGameObject().GetComponent<Ui::Button>()) {
            if (silver)
                button->OnClick().SetListener([this, packId] { OnClickSilverPack(packId); });
            else
                button->OnClick().SetListener([this, packId] { OnClickGoldPack(packId); });
        }
        const CurrencyShopConfig* pack = CurrencyShopConfigProvider::Instance().GetCurrencyShopConfigById(packId);
        if (!pack)
            continue;
        if (Ui::Text* label = ChildText(*item, "gameMoney"))
            label->SetText(Extensions::ToNumString(pack->m_CurrencyNumber));
        if (Ui::Text* label = ChildText(*item, "cashMoney"))
            label->SetText(pricePrefix + Extensions::ToNumString(pack->m_BuyPrice));
    }
}

void MoneyShopWindow::OnOpened()
{
    RefreshAmounts();
    auto* silver = m_SilverToggle.Resolve(*this);
    auto* gold = m_GoldToggle.Resolve(*this);
    const bool silverTab = m_MoneyItem == MoneyItemId::silver;
    // The chosen toggle goes on before the other goes off, so the two are not both off at any
    // point in between.
    if (silver && gold) {
        if (silverTab) {
            silver->SetIsOn(true);
            gold->SetIsOn(false);
        } else {
            gold->SetIsOn(true);
            silver->SetIsOn(false);
        }
    }
    // The tab follows the choice even when the toggles already stood so
    // (no change, so no change event).
    ShowTab(silverTab);
}

void MoneyShopWindow::ShowTab(bool silver)
{
    if (auto* panel = m_SilverPanel.Resolve(*this))
        panel->GetGameObject().SetActive(silver);
    if (auto* panel = m_GoldPanel.Resolve(*this))
        panel->GetGameObject().SetActive(!silver);
}

// Resolve needs a non-const window, hence the cast; the query itself changes no tab. A silver
// panel that does not resolve counts as not shown.
bool MoneyShopWindow::IsSilverTabShown() const
{
    auto& self = const_cast<MoneyShopWindow&>(*this);
    auto* panel = self.m_SilverPanel.Resolve(self);
    return panel && panel->GetGameObject().ActiveSelf();
}

void MoneyShopWindow::RefreshAmounts()
{
    const std::pair<Ui::WidgetRef<Ui::Text>*, MoneyItemId> labels[] = {
        {&m_SilverNum, MoneyItemId::silver},
        {&m_GoldNum, MoneyItemId::gold},
        {&m_BlueNum, MoneyItemId::factory},
        {&m_PurpleNum, MoneyItemId::purple},
    };
    for (const auto& [label, currency] : labels)
        if (Ui::Text* text = label->Resolve(*this))
            text->SetText(Extensions::ToNumString(HallCurrency::Count(currency)));
}

// Checks run in a fixed order: the pack must exist, the silver limit must hold, the price must be
// covered, and only then is the player asked to confirm. The first check that fails ends the
// click, so a role that is both over the limit and short of money sees only the limit tip.
void MoneyShopWindow::OnClickSilverPack(int packId)
{
    const CurrencyShopConfig* pack = CurrencyShopConfigProvider::Instance().GetCurrencyShopConfigById(packId);
    if (!pack) {
        LogicSystem::LogicErrorLog("MoneyShopWindow: no currency pack {0}", packId);
        return;
    }
    // In 64 bits: a holding near the limit plus a large pack must not wrap.
    const std::int64_t after =
        std::int64_t(HallCurrency::Count(MoneyItemId::silver)) + std::int64_t(pack->m_CurrencyNumber);
    // Landing exactly on the limit is allowed. As an example of the wrap, 2,000,000,000 held plus
    // a pack of 200,000,000 makes 2,200,000,000, which wrapped to 32 bits would be -2,094,967,296
    // and would pass this test.
    if (after > HallCurrency::MaxStack(MoneyItemId::silver)) {
        AddFloatTip(c_SilverLimitTip);
        return;
    }
    // The price is counted in the pack's own buying currency, and holding exactly the price is
    // enough. The notice gets an empty action, so confirming it requests nothing.
    if (HallCurrency::CountOfItem(pack->m_BuyCurrency) < pack->m_BuyPrice) {
        UIController::Instance().ConfirmWindow().Close();
        ShowHallDialog(ConfirmType::Sure, c_NeedMoreText, {}, std::string(), "sure");
        return;
    }
    // The action captures only the pack id and not the window, so it does not depend on the window
    // still existing when the player confirms. Nothing is deducted here.
    ShowHallDialog(ConfirmType::SureCancelClose, c_SureToBuyText, MyAction<>([packId] {
                       LogicSystem::PublishLogicEvent(LogicTopics::GeBuyItem, c_CurrencyShopType, packId);
                   }),
                   "cancel", "sure");
}

void MoneyShopWindow::OnClickGoldPack(int packId)
{
    // Gold is bought with real money, which the hall does not sell yet.
    if (!CurrencyShopConfigProvider::Instance().GetCurrencyShopConfigById(packId))
        LogicSystem::LogicErrorLog("MoneyShopWindow: no currency pack {0}", packId);
}

// The result event also carries other purchase types, which are dropped first so that they cause
// neither a tip nor a refresh. Any result other than 0 counts as failure and leaves the amounts as
// they were.
void MoneyShopWindow::OnBuyItemResult(std::int32_t result, std::int32_t type, std::int32_t)
{
    if (type != c_CurrencyShopType)
        return;
    if (result != 0) {
        AddFloatTip(c_FailureTip);
        return;
    }
    RefreshAmounts();
}
