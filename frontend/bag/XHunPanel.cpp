/*
 * Shows the bag's soul items and the role's currencies in the window's widgets and turns toggle
 * and button events into updates of them. A cell's toggle sets its own flag and then asks the
 * right-hand section to recompute the inject button, so selection and held counts meet there.
 * Holding that button is a small state machine: the press notes the time and runs one step,
 * OnFrame repeats the step while the flag stays set, and the release clears it. OnShow wires the
 * progress tween, whose callbacks write the experience label and start the level-up effect. A
 * widget that does not resolve skips the work that needs it.
 */
#include "frontend/bag/XHunPanel.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/GoldBuy.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/bag/TweenProgressBar.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Whole microseconds: an elapsed time of exactly the interval is not more
// than it, whatever the sums of frame times round to.
long long Micros(double seconds) { return std::llround(seconds * 1e6); }

// Runs one event handler and logs a std::exception under the site name, so a failing handler does
// not unwind into the event's caller. Anything thrown that does not derive from std::exception
// still passes through.
template <class F>
void Caught(const char* site, F&& body)
{
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicLog("[Error]:Exception:{0}\n{1}", e.what(), site);
    }
}

}

// The entry is copied out during the read, so the result does not depend on the role afterwards.
// It is one stack and not a total: with stacks of 5 and 3 of the same id, in that order, the
// result holds 5. Empty slots are skipped.
std::optional<ItemDataInfo> XHunBagItem(int itemid)
{
    std::optional<ItemDataInfo> found;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& item : role.Bag().m_Items) {
            if (item && item->ItemId() == itemid) {
                found = *item;
                return;
            }
        }
    });
    return found;
}

// ---- XHunItem

void XHunItem::ReadFields(Engine::FieldReader& fields)
{
    lblName.Read(fields, "lblName");
    lblValue.Read(fields, "lblValue");
    texture.Read(fields, "texture");
}

void XHunItem::OnStart()
{
    if (auto* toggle = GetGameObject().GetComponent<Ui::UIToggle>()) {
        // The listener keeps an ObjectRef instead of this, and does nothing once the reference no
        // longer yields the cell.
        Engine::ObjectRef<XHunItem> self(this);
        toggle->onChange.Add([self] {
            if (XHunItem* live = self.Get())
                Caught("XHunItem.OnHunChanged", [live] { live->OnHunChanged(); });
        });
    }
}

void XHunItem::OnHunChanged()
{
    const auto* toggle = GetGameObject().GetComponent<Ui::UIToggle>();
    // The flag has to be written before the section is asked, because GetSelectHunType reads
    // isSelect and not the toggle. Turning a cell off stops after this; the button keeps its state
    // until UpdateInjectButtonState next runs.
    isSelect = toggle && toggle->Value();
    if (!isSelect)
        return;
    const Engine::Transform* parent = GetTransform().Parent();
    const Engine::Transform* grand = parent ? parent->Parent() : nullptr;
    if (auto* right = grand ? grand->GetGameObject().GetComponent<RightInjectContainer>() : nullptr)
        right->UpdateInjectButtonState();
}

void XHunItem::UpdateView(int id)
{
    if (id == currentId)
        return;
    // Stored before the lookup, so an id without a config row is looked up once and leaves the
    // name text as it was. A new cell already holds 0, so id 0 returns above without touching the
    // label.
    currentId = id;
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(id);
    if (!row)
        return;
    // Escaped so that characters in the item's name are shown as text and not read as label
    // markup.
    if (Ui::UILabel* name = lblName.Resolve(*this))
        name->SetText(Ui::Markup::Escape(row->m_ItemName));
}

// ---- XHunViewItem

void XHunViewItem::ReadFields(Engine::FieldReader& fields)
{
    toggle.Read(fields, "toggle");
    fields.Read("lv", lv);
}

void XHunViewItem::OnStart()
{
    if (Ui::UIToggle* own = toggle.Resolve(*this)) {
        Engine::ObjectRef<XHunViewItem> self(this);
        own->onChange.Add([self] {
            if (XHunViewItem* live = self.Get())
                Caught("XHunViewItem.OnChange", [live] { live->OnChange(); });
        });
    }
}

void XHunViewItem::OnChange()
{
    const Ui::UIToggle* own = toggle.Resolve(*this);
    // Only the entry being turned on reports; the one turned off stays silent. The callback is
    // tested as well, since calling an empty std::function throws.
    if (own && own->Value() && onToggleChange)
        onToggleChange(lv);
}

// ---- RightInjectContainer

void RightInjectContainer::ReadFields(Engine::FieldReader& fields)
{
    labelSmallNum.Read(fields, "labelSmallNum");
    labelMiddleNum.Read(fields, "labelMiddleNum");
    labelBigNum.Read(fields, "labelBigNum");
    itemSmall.Read(fields, "itemSmall");
    itemMiddle.Read(fields, "itemMiddle");
    itemBig.Read(fields, "itemBig");
    injectButton.Read(fields, "injectButton");
}

void RightInjectContainer::UpdateHunNum(std::span<const int> hunIds)
{
    struct Kind {
        Ui::WidgetRef<Ui::UILabel>* Label;
        Ui::WidgetRef<XHunItem>* Cell;
        int* Count;
    };
    // One row per kind keeps its label, cell and count together. The row order has to match the
    // order of hunIds and the 1, 2, 3 of GetSelectHunType.
    const Kind kinds[] = {{&labelSmallNum, &itemSmall, &numSmall},
                          {&labelMiddleNum, &itemMiddle, &numMiddle},
                          {&labelBigNum, &itemBig, &numBig}};
    for (std::size_t i = 0; i < 3; ++i) {
        Ui::UILabel* label = kinds[i].Label->Resolve(*this);
        if (!label)
            continue;
        // Fewer ids than kinds: the missing ones name no item.
        const int id = i < hunIds.size() ? hunIds[i] : 0;
        label->SetText("0");
        XHunItem* cell = kinds[i].Cell->Resolve(*this);
        if (cell)
            cell->UpdateView(id);
        const auto held = GetItem(id);
        *kinds[i].Count = held ? held->ItemNum() : 0;
        if (cell)
            QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Xhun_item, &cell->GetGameObject(), id,
                                                     *kinds[i].Count);
    }
    // Comes after the loop because it reads the three counts just written.
    UpdateInjectButtonState();
}

// The number follows the position and not the cells found: a cell that does not resolve still
// advances it, so with only the big one selected the result is 3 even if the small one is missing.
int RightInjectContainer::GetSelectHunType()
{
    int kind = 1;
    for (auto* cell : {&itemSmall, &itemMiddle, &itemBig}) {
        const XHunItem* item = cell->Resolve(*this);
        if (item && item->isSelect)
            return kind;
        ++kind;
    }
    return 0;
}

// Enables the button when the selected kind is held: with the middle cell selected, numMiddle of 4
// enables it and 0 disables it. With nothing selected the button is left as it was.
void RightInjectContainer::UpdateInjectButtonState()
{
    switch (GetSelectHunType()) {
    case 1:
        EnableButton(numSmall > 0);
        return;
    case 2:
        EnableButton(numMiddle > 0);
        return;
    case 3:
        EnableButton(numBig > 0);
        return;
    default:
        return;
    }
}

void RightInjectContainer::EnableButton(bool hasNum)
{
    if (Ui::UIButton* button = injectButton.Resolve(*this))
        button->SetIsEnabled(hasNum);
}

// ---- BottomInfoContainer

void BottomInfoContainer::ReadFields(Engine::FieldReader& fields)
{
    progressHp.Read(fields, "progressHp");
    progressDamage.Read(fields, "progressDamage");
    progressArmor.Read(fields, "progressArmor");
    progressMdef.Read(fields, "progressMdef");
    labelHp.Read(fields, "labelHp");
    labelDamage.Read(fields, "labelDamage");
    labelArmor.Read(fields, "labelArmor");
    labelMdef.Read(fields, "labelMdef");
    labelDes1.Read(fields, "labelDes1");
    labelDes2.Read(fields, "labelDes2");
    labelDes3.Read(fields, "labelDes3");
    labelDes4.Read(fields, "labelDes4");
}

Ui::UILabel* BottomInfoContainer::DescChild(const Ui::UILabel& label)
{
    Engine::Transform* child = label.GetTransform().Find("LabelDesc");
    return child ? child->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

void BottomInfoContainer::InitLabels(const ItemDataInfo* itemInfo)
{
    lvList.emplace();
    Ui::UILabel* des[] = {labelDes1.Resolve(*this), labelDes2.Resolve(*this), labelDes3.Resolve(*this),
                          labelDes4.Resolve(*this)};
    // Built only when all four labels resolve, so index 0 is labelDes1 and index 3 is labelDes4.
    // Once built it is kept, and later calls reuse the same pointers.
    if (des[0] && des[1] && des[2] && des[3] && !desLabelList)
        desLabelList.emplace(std::begin(des), std::end(des));
    // Without an item the texts stay as they are. With one, each label is cleared together with
    // its child, and a label that has no child keeps its text.
    if (!itemInfo || !desLabelList)
        return;
    for (Ui::UILabel* label : *desLabelList) {
        if (Ui::UILabel* child = DescChild(*label)) {
            label->SetText("");
            child->SetText("");
        }
    }
}

// Finds the first threshold above the item's level; its index is the number of descriptions to
// light, which relies on lvList being in ascending order. With thresholds 10, 20, 30, 40 and level
// 25, the search stops at 30, index 2, and the first two are lit. A level equal to a threshold
// counts as reached.
void BottomInfoContainer::UpdateView(const ItemDataInfo& itemInfo)
{
    std::size_t reached = 0;
    if (lvList) {
        const int level = itemInfo.GetLevel();
        reached = lvList->size();
        for (std::size_t i = 0; i < lvList->size(); ++i) {
            if ((*lvList)[i] > level) {
                reached = i;
                break;
            }
        }
    }
    if (!desLabelList)
        return;
    const Engine::Color orange(1.0f, 134.0f / 255.0f, 46.0f / 255.0f, 1.0f);
    const Engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Engine::Color grey(99.0f / 255.0f, 99.0f / 255.0f, 99.0f / 255.0f, 1.0f);
    for (std::size_t idx = 0; idx < desLabelList->size(); ++idx) {
        Ui::UILabel* label = (*desLabelList)[idx];
        Ui::UILabel* child = label ? DescChild(*label) : nullptr;
        if (!child)
            continue;
        const bool on = idx < reached;
        label->SetColor(on ? orange : grey);
        child->SetColor(on ? white : grey);
    }
}

// The bar's parent is shown only for a positive maximum, so an attribute without one disappears
// along with whatever else sits under that parent. For example, 50 of 200 fills the bar to 0.25.
void BottomInfoContainer::SetProgressValue(Ui::UIProgressBar* progress, Ui::UILabel* label, float current, float max)
{
    if (progress) {
        if (Engine::Transform* parent = progress->GetTransform().Parent())
            parent->GetGameObject().SetActive(max > 0.0f);
        // A bar of no maximum is empty, not a division by nothing.
        progress->SetValue(max > 0.0f ? current / max : 0.0f);
        progress->GetGameObject().SetActive(true);
    }
    // Written even when there is no bar. The fraction is cut off and not rounded, so 12.9 shows as
    // 12.
    if (label)
        label->SetText(std::to_string(static_cast<long long>(std::trunc(current))));
}

// ---- XHunTitle

void XHunTitle::ReadFields(Engine::FieldReader& fields)
{
    lblDiamond.Read(fields, "lblDiamond");
    lblMoneyCoin.Read(fields, "lblMoneyCoin");
    btnClose.Read(fields, "btnClose");
    btnBuyCoin.Read(fields, "btnBuyCoin");
    btnBuyDiamond.Read(fields, "btnBuyDiamond");
}

void XHunTitle::OnStart()
{
    Engine::ObjectRef<XHunTitle> self(this);
    // The lambda takes this by reference only while OnStart runs; the listener it adds holds
    // copies. The site is kept as a bare pointer, so it has to be a string literal or something
    // else that outlives the listener.
    auto bind = [&](Ui::WidgetRef<Ui::UIButton>& ref, void (XHunTitle::*handler)(), const char* site) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([self, handler, site] {
                if (XHunTitle* live = self.Get())
                    Caught(site, [live, handler] { (live->*handler)(); });
            });
    };
    bind(btnClose, &XHunTitle::OnHideButtonClick, "XHunTitle.OnHideButtonClick");
    bind(btnBuyCoin, &XHunTitle::OnBuyCoinClick, "XHunTitle.OnBuyCoinClick");
    bind(btnBuyDiamond, &XHunTitle::OnBuyDiamondClick, "XHunTitle.OnBuyDiamondClick");
}

void XHunTitle::OnEnable()
{
    Caught("XHunTitle.OnEnable", [this] { UpdateTitleInfo(); });
}

void XHunTitle::UpdateTitleInfo()
{
    int gold = 0;
    int money = 0;
    // The numbers are copied during the read and the labels written after it. If the read reports
    // failure, the labels keep their earlier texts instead of showing 0. Diamonds come from m_Gold
    // and coins from m_Money.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            gold = role.m_Gold;
            money = role.m_Money;
        }))
        return;
    if (Ui::UILabel* label = lblDiamond.Resolve(*this))
        label->SetText(std::to_string(gold));
    if (Ui::UILabel* label = lblMoneyCoin.Resolve(*this))
        label->SetText(std::to_string(money));
}

void XHunTitle::OnHideButtonClick() { UIManager::Instance().HideWindowByName(XHunPanel::c_WindowName); }

void XHunTitle::OnBuyCoinClick() { UIManager::Instance().ShowWindowByName(GoldBuy::c_WindowName); }

// ---- XHunPanel

XHunPanel::XHunPanel(const XHunPanel& other)
    : WindowBase(other)
    , effectUpgrade(other.effectUpgrade)
    , posUpgrade(other.posUpgrade)
    , rightInjectContainer(other.rightInjectContainer)
    , progress(other.progress)
    , progressLabel(other.progressLabel)
    , view(other.view)
    , centerOnChild(other.centerOnChild)
    , injectButton(other.injectButton)
{ }

std::span<const WidgetPath> XHunPanel::WidgetPaths() const
{
    using W = XHunPanel;
    constexpr auto O = WidgetNeed::Optional;
    // Static because the returned span only points at the table, which has to outlive the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::posUpgrade>("Exp/EffectPos", O),
        Widget<&W::rightInjectContainer>("Right", O),
        Widget<&W::progress>("Exp/Progress", O),
        Widget<&W::progressLabel>("Exp/Label", O),
        Widget<&W::view>("View", O),
        Widget<&W::centerOnChild>("View/ScrollView/Grid", O),
        Widget<&W::injectButton>("Right/InjectButton", O),
    };
    return s_Widgets;
}

void XHunPanel::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("effectUpgrade", effectUpgrade); }

void XHunPanel::Init() { UISystemTip::CheckXhun(); }

void XHunPanel::OnInit()
{
    UISystemTip::CheckXhun();
    // Held and let go through the button's press events.
    if (Ui::UIButton* button = injectButton.Resolve(*this)) {
        Ui::UIEventListener::Get(button->GetGameObject())->onPress.Add([this](Engine::GameObject*, bool pressed) {
            Guarded("OnInjectButtonPress", [this, pressed] {
                if (pressed)
                    OnInjectButtonPress();
                else
                    OnInjectButtonRelease();
            });
        });
    }
}

void XHunPanel::OnShow()
{
    // A hold may have been cut short by hiding the window; clearing the flag keeps OnFrame from
    // resuming it on the next show.
    isInjectBtnPressed = false;
    Ui::UIProgressBar* bar = progress.Resolve(*this);
    pressTween = bar ? bar->GetGameObject().GetComponent<TweenProgressBar>() : nullptr;
    if (TweenProgressBar* tween = pressTween.Get()) {
        // Assigned and not added, so showing the window again replaces the callbacks instead of
        // stacking them.
        tween->onProgressFun = [this](float value) { Guarded("OnExpProgress", [this, value] { OnExpProgress(value); }); };
        tween->onProgressFinish = [this] { Guarded("OnExpProgressFinish", [this] { OnExpProgressFinish(); }); };
        tween->onProgressMax = [this] { Guarded("OnExpProgressMax", [this] { OnExpProgressMax(); }); };
    }
}

void XHunPanel::OnHide()
{
    for (const auto& entry : m_ViewList)
        if (Engine::GameObject* live = entry.Get())
            Engine::Destroy(live);
    // Emptied so that UpdateShowSelect and OnViewButtonClick find no entries of the last showing.
    m_ViewList.clear();
}

void XHunPanel::OnFrame()
{
    if (!isInjectBtnPressed)
        return;
    const double now = Engine::Time::GameTimeAsDouble();
    // Strictly more than the interval: 0.3f widened to double is slightly above 0.3, and rounding
    // brings it to 300000. A frame 0.300 s after the last step waits, one at 0.317 s runs the
    // step.
    if (Micros(now - pressedTime) > Micros(injectInterval)) {
        // Counted from this frame and not from the time the step was due, so a frame that took a
        // whole second runs one step, not three.
        pressedTime = now;
        OnInjectButtonClick();
    }
}

void XHunPanel::OnInjectButtonPress()
{
    // Set before the step, so the first repeat waits a full interval. The hold starts only if the
    // step returns true; without the right-hand section the press counts one step and never
    // repeats.
    pressedTime = Engine::Time::GameTimeAsDouble();
    isInjectBtnPressed = OnInjectButtonClick();
}

bool XHunPanel::OnInjectButtonClick()
{
    ++m_InjectSteps;
    return rightInjectContainer.Resolve(*this) != nullptr;
}

void XHunPanel::OnExpProgress(float)
{
    // The shown value is read back from the tween and the argument is ignored; without a tween it
    // is 0.
    const float value = pressTween.Get() ? pressTween.Get()->GetValue() : 0.0f;
    if (Ui::UILabel* label = progressLabel.Resolve(*this))
        label->SetText(std::to_string(static_cast<int>(value * static_cast<float>(GetMaxExp()))) + "/" +
                       std::to_string(GetMaxExp()));
}

void XHunPanel::OnExpProgressFinish()
{
    // Replaces the figure derived from the tween's fraction with the exact currentExp.
    if (Ui::UILabel* label = progressLabel.Resolve(*this))
        label->SetText(std::to_string(currentExp) + "/" + std::to_string(GetMaxExp()));
}

void XHunPanel::OnLevelUp()
{
    if (effectUpgrade.empty())
        return;
    Engine::GameObject* effect = ResourceSystem::NewObject(effectUpgrade);
    Engine::Transform* anchor = posUpgrade.Resolve(*this);
    if (!effect || !anchor)
        return;
    // The position is copied once, so the effect does not follow the anchor. It removes itself
    // after c_EffectSeconds, and nothing here keeps hold of it.
    effect->GetTransform().SetPosition(anchor->Position());
    Engine::Destroy(effect, c_EffectSeconds);
}

void XHunPanel::UpdateShowSelect()
{
    // The highest level seen never drops, so a lower currentLv leaves the unlocked boxes
    // available. With realLv 3 and showLv 2, boxes 1 to 3 are active and the toggle of box 2 is
    // on.
    realLv = std::max(realLv, currentLv);
    int number = 1;
    for (const auto& entry : m_ViewList) {
        if (Engine::GameObject* live = entry.Get()) {
            if (Engine::Transform* box = live->GetTransform().Find("CheckBox")) {
                box->GetGameObject().SetActive(realLv >= number);
                if (auto* toggle = box->GetGameObject().GetComponent<Ui::UIToggle>())
                    toggle->SetValue(number == showLv);
            }
        }
        // Advanced for destroyed entries too, which keeps each number tied to its slot in the
        // list.
        ++number;
    }
}

void XHunPanel::OnViewButtonClick()
{
    if (Engine::Transform* panel = view.Resolve(*this))
        panel->GetGameObject().SetActive(true);
    // Levels start at 1 and the list at 0, so level 3 is entry 2. The test below 1 comes first,
    // which keeps the initial -1 from being converted to a huge unsigned index. The view has
    // already been opened and merely stays uncentred.
    if (showLv < 1 || static_cast<std::size_t>(showLv) > m_ViewList.size())
        return;
    Engine::GameObject* entry = m_ViewList[static_cast<std::size_t>(showLv - 1)].Get();
    Ui::UICenterOnChild* centre = centerOnChild.Resolve(*this);
    if (entry && centre)
        centre->CenterOn(&entry->GetTransform());
}

// Only hides the view; its entries stay in the list until OnHide destroys them.
void XHunPanel::OnCloseView()
{
    if (Engine::Transform* panel = view.Resolve(*this))
        panel->GetGameObject().SetActive(false);
}
