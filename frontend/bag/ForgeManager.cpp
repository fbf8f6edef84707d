/*
 * Runs the forge window: a row of equipment slots, four pages behind toggles and the role's
 * property list. The selected slot is the static currentPos; OnSlotClick or SetForgeType changes
 * it, and the pages are then refilled through SetInfo. OnShow and SetForgeType only leave a flag,
 * and OnFrame does the work, the showing first and the requested tab after it. Results from the
 * logic side come in through the topics subscribed in OnInit and refresh the page they concern.
 * ForgeButtonEvent and ForgeHelpManager are small components with their own buttons, apart from
 * this flow.
 */
#include "frontend/bag/ForgeManager.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/bag/AvatarModel.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/toolkitui/UIManager.h"

// Static, so the selection belongs to no single window object and survives when one is destroyed.
// Slot 1 is selected at the start.
int ForgeManager::currentPos = 1;

// One array for the whole program, built at the first call, which avoids any question of
// initialization order between source files. Callers get a reference and change the records in
// place.
std::array<Bag::EquipmentInfo, ForgeManager::c_SlotCount>& ForgeManager::Equiparry()
{
    static std::array<Bag::EquipmentInfo, c_SlotCount> s_Records{};
    return s_Records;
}

std::span<const WidgetPath> ForgeManager::WidgetPaths() const
{
    using W = ForgeManager;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::qianghuaManager>("Tabs/QiangHua", O, "qianghuaManager"),
        Widget<&W::jinjieManager>("Tabs/JinJie", O, "jinjieManager"),
        Widget<&W::shengxingManager>("Tabs/ShengXing", O, "shengxingManager"),
        Widget<&W::huanhuaManager>("Tabs/HuanHua", O, "huanhuaManager"),
        Widget<&W::qh>("Toggles/QiangHua", O, "qh"),
        Widget<&W::jj>("Toggles/JinJie", O, "jj"),
        Widget<&W::sx>("Toggles/ShengXing", O, "sx"),
        Widget<&W::hh>("Toggles/HuanHua", O, "hh"),
        Widget<&W::avatarPoint>("AvatarPoint", O, "avatarPoint"),
        Widget<&W::chartexture>("Equip/chartexture", O),
    };
    return s_Widgets;
}

// ---- numbers

std::string ForgeManager::Decimal(double value)
{
    // One decimal, in float as the record holds it: 0.1234 * 100 shows 12.3.
    return GamePokeyManager::NumberText(GamePokeyManager::FormatDecimal(static_cast<float>(value)));
}

// Turns one property into its display text. The keys come from c_PropertyKeys, which also names
// the label nodes in FirstFrame, so a new key needs a branch here and a node in the window. An
// unknown key gives an empty string, which blanks its label.
std::string ForgeManager::PropertyText(const CharacterProperty& info, std::string_view key)
{
    auto whole = [](int v) { return std::to_string(v); };
    // For values held as fractions: a Critical of 0.1234 is shown as 12.3%. Values that go to
    // Decimal directly are not scaled.
    auto percent = [](float v) { return Decimal(v * 100.0f) + "%"; };
    if (key == "shanghai")
        return whole(info.AttackBase());
    if (key == "baoji")
        return percent(info.Critical());
    if (key == "baojishanghai")
        return percent(info.CriticalPow());
    if (key == "beiji")
        return percent(info.CriticalBackHitPow());
    if (key == "pozhao")
        return percent(info.CriticalCrackPow());
    if (key == "huoshang")
        return Decimal(info.FireDamage());
    if (key == "bingshang")
        return Decimal(info.IceDamage());
    if (key == "dushang")
        return Decimal(info.PoisonDamage());
    if (key == "shengming")
        return whole(info.HpMax());
    if (key == "hujia")
        return whole(info.ADefenceBase());
    if (key == "mokang")
        return whole(info.MDefenceBase());
    if (key == "huokang")
        return Decimal(info.FireERD());
    if (key == "bingkang")
        return Decimal(info.IceERD());
    if (key == "dukang")
        return Decimal(info.PoisonERD());
    if (key == "yidong")
        return "+" + percent(info.MoveSpeed());
    if (key == "shengminghuifu")
        return Decimal(info.HpRecover()) + "/5S";
    // Two keys lead to the same value, so either name works for the energy label.
    if (key == "sp" || key == "nengliang")
        return Decimal(info.EnergyRecover()) + "/5S";
    if (key == "nuqi")
        return "+0%";
    return {};
}

// ---- hooks

void ForgeManager::OnInit()
{
    InitEquipmentTransform();
    LinkTabs();
    Subscribe(GfxTopics::GeRequestRoleProperty, [this](const CharacterProperty& info, GeneralOperationResult result) {
        HeroUpdateProperty(info, result);
    });
    Subscribe(GfxTopics::GeUpgradeEquipmentResult, [this](std::int32_t result, std::int32_t itemId,
                                                          std::int32_t position) {
        UpgradeEquipResult(result, itemId, position);
    });
    Subscribe(GfxTopics::GeUpgradeEvolutionResult, [](std::int32_t, std::int32_t, std::int32_t) { });
    Subscribe(GfxTopics::GeXsoulUseItemResult, [this](std::int32_t result, std::int32_t part, std::int32_t itemId) {
        XSoulUseItemResult(result, part, itemId);
    });
    Subscribe(GfxTopics::GeUpgradeEquipmentStarResult,
              [](std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) { });
    Subscribe(GfxTopics::GeUpgradeEvolutionBatchResult, [](std::int32_t, std::int32_t, std::int32_t, std::int32_t) { });
    Subscribe(GfxTopics::GeXsoulUpdateEquip, [] { });
}

void ForgeManager::LinkTabs()
{
    // Each page gets its toggle; a toggle turned on shows its page and the
    // group turns the others off.
    struct Link {
        Ui::UIToggle* Toggle;
        Engine::Component* Page;
    };
    QiangHuaManager* qiang = qianghuaManager.Resolve(*this);
    JinJieManager* jin = jinjieManager.Resolve(*this);
    ShengXingManager* sheng = shengxingManager.Resolve(*this);
    HuanHuaManager* huan = huanhuaManager.Resolve(*this);
    // The order matters: the lines below take the toggles by index, 0 to 3, so moving an entry
    // here would hand pages the wrong toggle.
    const Link links[] = {{qh.Resolve(*this), qiang}, {jj.Resolve(*this), jin}, {sx.Resolve(*this), sheng},
                          {hh.Resolve(*this), huan}};
    if (qiang)
        qiang->toggle.Set(links[0].Toggle);
    if (jin)
        jin->toggle.Set(links[1].Toggle);
    if (sheng)
        sheng->toggle.Set(links[2].Toggle);
    if (huan)
        huan->toggle.Set(links[3].Toggle);
    for (const Link& link : links) {
        // Without its toggle a page is neither wired nor switched here and keeps the active state
        // it came with.
        if (!link.Toggle)
            continue;
        // The handler can run after a page or toggle is destroyed, so it holds references it can
        // test and not bare pointers.
        Engine::ObjectRef<Engine::GameObject> page(link.Page ? &link.Page->GetGameObject() : nullptr);
        Engine::ObjectRef<Ui::UIToggle> toggle(link.Toggle);
        // The null test is needed: if the transform page is missing, a link without a page would
        // compare equal to it.
        const bool transform = link.Page != nullptr && link.Page == huan;
        link.Toggle->onChange.Add([this, page, toggle, transform] {
            Guarded("OnTabToggle", [&] {
                Engine::GameObject* object = page.Get();
                Ui::UIToggle* t = toggle.Get();
                if (!object || !t)
                    return;
                // Each toggle switches only its own page. Going from one tab to another therefore
                // takes two callbacks, one that hides the old page and one that shows the new one.
                object->SetActive(t->Value());
                // The transform page shows the bag as it is now.
                if (transform && t->Value())
                    FillMaterialGrid();
            });
        });
        // Brings the page in line with the toggle's starting value at once, since the handler runs
        // only on a later change.
        if (Engine::GameObject* object = page.Get())
            object->SetActive(link.Toggle->Value());
    }
}

// A window made hidden with the scene is enabled for a moment while it is
// made, which is no showing: the showing's steps run at its first frame.
void ForgeManager::OnShow() { m_ShowPending = true; }

// Handles two separate requests, a pending showing and a pending tab call. When both wait, the
// showing runs first, so the tab asked for through SetForgeType has the last word.
void ForgeManager::OnFrame()
{
    if (m_ShowPending) {
        // Cleared before the work, so an exception in one of the steps does not make the showing
        // repeat at each frame.
        m_ShowPending = false;
        // FirstFrame runs once per window object and comes before the pages are filled; later
        // showings skip it.
        if (!m_Started) {
            m_Started = true;
            FirstFrame();
        }
        SetTabsInfo(true);
        FillMaterialGrid();
        CheckGuide();
    }
    if (!isCall)
        return;
    // Cleared before the type is looked at, so a type without a tab is dropped and not tried again
    // at each frame.
    isCall = false;
    Ui::UIToggle* toggle = nullptr;
    switch (callType) {
    case ForgeType::QiangHua:
        toggle = qh.Resolve(*this);
        break;
    case ForgeType::JinJie:
        toggle = jj.Resolve(*this);
        break;
    case ForgeType::ShengXing:
        toggle = sx.Resolve(*this);
        break;
    case ForgeType::HuanHua:
        toggle = hh.Resolve(*this);
        break;
    default:
        return;
    }
    // Turning the toggle on shows the page through the handler set in LinkTabs. The page is filled
    // afterwards, when currentPos already holds the slot given to SetForgeType.
    if (toggle)
        toggle->SetValue(true);
    switch (callType) {
    case ForgeType::QiangHua:
        if (auto* page = qianghuaManager.Resolve(*this))
            page->SetInfo();
        break;
    case ForgeType::JinJie:
        if (auto* page = jinjieManager.Resolve(*this))
            page->SetInfo();
        break;
    case ForgeType::ShengXing:
        if (auto* page = shengxingManager.Resolve(*this))
            page->SetInfo();
        break;
    case ForgeType::HuanHua:
        if (auto* page = huanhuaManager.Resolve(*this))
            page->SetInfo();
        FillMaterialGrid();
        break;
    }
}

void ForgeManager::OnUnsubscribe() { UnSubscribe(); }

void ForgeManager::UnSubscribe() { DropSubscriptions(); }

// ---- slots

void ForgeManager::InitEquipmentTransform()
{
    Engine::Transform* slots = GetGameObject().GetTransform().Find("Equip/Equipment");
    // Kept even when null, since MarkFrame and OnSlotClick test it before use.
    tf = slots;
    if (!slots)
        return;
    for (int i = 0; i < c_SlotCount; ++i) {
        Engine::Transform* slot = slots->Find("Slot" + std::to_string(i));
        // Index i and node "Slot" plus i must agree, because OnSlotClick reads the number back
        // from the name. A missing node stores null, which also replaces an object left in the
        // shared array by an earlier window.
        Equiparry()[static_cast<std::size_t>(i)].equipSlot = slot ? &slot->GetGameObject() : nullptr;
        if (!slot)
            continue;
        Ui::UIEventListener::Get(slot->GetGameObject())->onClick.Set([this](Engine::GameObject* clicked) {
            Guarded("OnSlotClick", [&] {
                if (clicked)
                    OnSlotClick(*clicked);
            });
        });
    }
    MarkFrame(currentPos);
}

// Only switches a frame on. A caller that changes the selection must switch the old one off first,
// as OnSlotClick does.
void ForgeManager::MarkFrame(int pos)
{
    Engine::Transform* slots = tf.Get();
    if (!slots)
        return;
    if (Engine::Transform* frame = slots->Find("Slot" + std::to_string(pos) + "/Frame"))
        frame->GetGameObject().SetActive(true);
}

void ForgeManager::OnSlotClick(Engine::GameObject& slot)
{
    // "Slot7" gives 7; a name that is not a slot's selects nothing.
    const std::string& name = slot.Name();
    if (name.rfind("Slot", 0) != 0)
        return;
    int pos = -1;
    try {
        std::size_t used = 0;
        pos = std::stoi(name.substr(4), &used);
        // The digits must fill the rest of the name. "Slot7a" converts to 7 but uses one of two
        // characters, so it is refused; plain "Slot" makes stoi throw and ends up as -1 too.
        if (used != name.size() - 4)
            pos = -1;
    } catch (const std::exception&) {
        pos = -1;
    }
    if (pos < 0 || pos >= c_SlotCount) {
        LogicSystem::LogicErrorLog("ForgeManager: {0} is not an equipment slot", name);
        return;
    }
    // Set only after the range check, so a bad name leaves the selection, the frames and the pages
    // as they were.
    currentPos = pos;
    if (Engine::Transform* slots = tf.Get())
        for (int i = 0; i < c_SlotCount; ++i)
            if (Engine::Transform* frame = slots->Find("Slot" + std::to_string(i) + "/Frame"))
                frame->GetGameObject().SetActive(false);
    MarkFrame(currentPos);
    // The transform page is left out: choosing another slot refills the other three pages only.
    SetTabsInfo(false);
}

// Refills pages whether they are visible or not. The toggle handler relies on this, as for three
// of the tabs it merely switches the page on.
void ForgeManager::SetTabsInfo(bool withTransform)
{
    if (auto* page = qianghuaManager.Resolve(*this))
        page->SetInfo();
    if (auto* page = jinjieManager.Resolve(*this))
        page->SetInfo();
    if (auto* page = shengxingManager.Resolve(*this))
        page->SetInfo();
    if (withTransform)
        if (auto* page = huanhuaManager.Resolve(*this))
            page->SetInfo();
}

// Only records the request, so it may be called before the window is shown; OnFrame carries it
// out. Of several calls before that frame the last one counts. The position is stored as given and
// must be a valid slot index.
void ForgeManager::SetForgeType(ForgeType type, int pos)
{
    isCall = true;
    callType = type;
    currentPos = pos;
}

// Goes through the shared slot records instead of searching the window again; slots without an
// object or a collider are passed over.
void ForgeManager::SetEquipmentSlotCollider(bool enable)
{
    for (Bag::EquipmentInfo& record : Equiparry())
        if (Engine::GameObject* slot = record.equipSlot.Get())
            if (auto* collider = slot->GetComponent<Engine::Collider>())
                collider->SetEnabled(enable);
}

// ---- first frame

void ForgeManager::FirstFrame()
{
    // A failed request is logged and the rest of the setup goes on, so the labels and the picture
    // are still prepared.
    try {
        LogicSystem::PublishLogicEvent(LogicTopics::GeRequestItems);
    } catch (const std::exception& e) {
        LogSystem::Error("Exception:{0}\n{1}", e.what(), "");
    }
    Engine::Transform* info = GetGameObject().GetTransform().Find("RoleInfo/DragThing/info");
    // Label i belongs to key i, and HeroUpdateProperty counts on that pairing. If a node is
    // missing its entry is null and is skipped when the texts are set.
    for (std::size_t i = 0; i < c_PropertyKeys.size(); ++i) {
        Engine::Transform* node = info ? info->Find(std::string(c_PropertyKeys[i]) + "/value") : nullptr;
        m_PropertyLabels[i] = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
    }
    int heroId = 0;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
    // Without a role the picture keeps its present sprite. With one, id 1 and id 2 have their own
    // sprite and any other id takes the third.
    if (hasRole)
        if (Ui::UISprite* picture = chartexture.Resolve(*this))
            picture->SetSpriteName(heroId == 1 ? "kuang-zhan-shi" : heroId == 2 ? "ci-ke" : "fa-shi");
}

// ---- results

void ForgeManager::HeroUpdateProperty(const CharacterProperty& info, GeneralOperationResult result)
{
    // On failure a dialog appears and the labels keep the values of the last successful answer.
    if (result != GeneralOperationResult::LC_Succeed) {
        BagDialogs::Show(BagDialogs::ResultName(result), "understand");
        return;
    }
    for (std::size_t i = 0; i < c_PropertyKeys.size(); ++i)
        if (Ui::UILabel* label = m_PropertyLabels[i].Get())
            label->SetText(PropertyText(info, c_PropertyKeys[i]));
}

// The item id and position in the answer are not used: the page is refilled through SetInfo, which
// takes no arguments.
void ForgeManager::UpgradeEquipResult(std::int32_t result, std::int32_t, std::int32_t)
{
    const auto code = static_cast<GeneralOperationResult>(result);
    if (code != GeneralOperationResult::LC_Succeed) {
        // Nothing changed: the page keeps what it shows.
        BagDialogs::Show(BagDialogs::ResultName(code), "understand");
        return;
    }
    if (auto* page = qianghuaManager.Resolve(*this)) {
        page->SetInfo();
        page->SendUpLevelMessage();
    }
}

// The page may be missing, so it is tested in both branches; the failure dialog and the refill of
// the grid do not depend on that test here.
void ForgeManager::XSoulUseItemResult(std::int32_t result, std::int32_t, std::int32_t)
{
    HuanHuaManager* page = huanhuaManager.Resolve(*this);
    if (result != 0) {
        // After a failure the page is refilled but its material slot is not reset, and the grid
        // stays as it is.
        if (page)
            page->SetInfo();
        const auto& texts = StrDictionaryProvider::Instance();
        BagDialogs::Show(texts.GetDictString(1916), texts.GetDictString(4));
        return;
    }
    if (page) {
        page->InitMaterialSlot();
        page->SetInfo();
    }
    // The material used is gone from the bag.
    FillMaterialGrid();
}

// Collects the equipment in the role's bag and hands it to the transform page. A bag with one
// sword, one potion and an entry whose count is 0 gives a list of one. Without a role the list is
// empty, and the page is still called, which replaces what it was given before.
void ForgeManager::FillMaterialGrid()
{
    HuanHuaManager* page = huanhuaManager.Resolve(*this);
    if (!page)
        return;
    std::vector<std::shared_ptr<ItemDataInfo>> materials;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        for (const auto& item : role.Bag().m_Items) {
            if (!item || item->ItemNum() <= 0)
                continue;
            const ItemConfig* row = item->GetItemConfig();
            if (!row || row->m_ItemCategory != ItemCategory::kEquipment)
                continue;
            // A copy: the role's own record stays with the role.
            auto copy = std::make_shared<ItemDataInfo>(item->ItemId(), item->ItemGuid(), item->ItemNum());
            // The constructor takes only id, guid and count, so the random property has to be
            // carried over separately.
            copy->SetRandomProperty(item->RandomProperty());
            materials.push_back(std::move(copy));
        }
    });
    // Called after ReadRole has returned, so the page's own work does not run inside the read of
    // the role.
    page->InitMaterialSlot(materials);
}

// ---- guides and marks

void ForgeManager::RunGuide(UINewbieGuideTriggerType type)
{
    UIBeginnerGuideManager::Instance().TriggerNewbieGuide(type, &GetGameObject());
}

// Runs at each showing. A guide is triggered while it is allowed and not yet finished, and the
// loop does not stop at the first hit, so one showing can trigger several, in the order of the
// table.
void ForgeManager::CheckGuide()
{
    struct Check {
        int Guide;
        UINewbieGuideTriggerType Trigger;
    };
    static constexpr Check s_Checks[] = {{3, UINewbieGuideTriggerType::T_QIANGHUA},
                                         {32, UINewbieGuideTriggerType::T_SHENGXINGTOGGLE},
                                         {36, UINewbieGuideTriggerType::T_HUANHUATOGGLE},
                                         {44, UINewbieGuideTriggerType::T_JINJIETOGGLE}};
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    for (const Check& check : s_Checks)
        if (guides.CanGuide(check.Guide) && !guides.IsGuideFinished(check.Guide))
            RunGuide(check.Trigger);
}

// ---- model preview

Engine::GameObject* ForgeManager::GetCurrentModel()
{
    // The id is copied out inside the callback, so nothing of the role is held on to after the
    // read.
    int heroId = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; }))
        return nullptr;
    // The model the hero's player row gives the role's character: the
    // character itself belongs to the logic thread.
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    const std::string path = row ? row->m_Model : std::string();
    Engine::GameObject* shown = playerAvatar.Get();
    // The same path with a live object means nothing to do. A changed path falls through, and the
    // old object is destroyed before the new one is made, so two models never stand at the point
    // together.
    if (shown && m_Model == path)
        return shown;
    Engine::Transform* point = avatarPoint.Resolve(*this);
    if (!row || !point)
        return nullptr;
    if (shown)
        Engine::DestroyNow(shown);
    playerAvatar = nullptr;
    if (path.empty())
        return nullptr;
    auto model = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
    // Written before the load is checked; a failed load is tried again at the next call, because
    // reuse also needs a live object.
    m_Model = path;
    if (!model)
        return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(*model, point);
    if (!copy)
        return nullptr;
    // Not the same choice as FashionStandClip: hero 1 has another clip here, and ids other than 1
    // and 2 pass null.
    AvatarModel::SetStand(*copy, heroId == 1 ? "zj_jianshi_001_xuanren_02" : heroId == 2 ? "Cike_Stand_02" : nullptr);
    AvatarModel::StripToLayer(*copy, Engine::LayerMask::NameToLayer("UI"));
    AvatarModel::Place(*copy, c_AvatarScale);
    playerAvatar = copy;
    return copy;
}

// A slot is marked when at least one of the three upgrades is possible. If only slot 4 can gain a
// star, the tip of Slot4 is switched on, those of the other slots are switched off, and the
// overall mark is set.
void ForgeManager::CheckHasUpgrade()
{
    bool any = false;
    for (int p = 0; p < 9; ++p) {
        const bool up = QiangHuaManager::CanUpLevel(p, false) || JinJieManager::CanEvolution(p, false) ||
                        ShengXingManager::CanUpStar(p, false);
        // Gathers the result without leaving the loop early, since the remaining slots still need
        // their own tips updated.
        any = any || up;
        if (Engine::Transform* tip =
                GetGameObject().GetTransform().Find("Equip/Equipment/Slot" + std::to_string(p) + "/UpgradeTip"))
            tip->GetGameObject().SetActive(up);
    }
    UISystemTip::PublishTip(SystemNewTipType::Equip_Upgrade, any);
    // The overall state goes out as a published tip and also straight to the tip object, which may
    // not exist at this moment.
    if (UISystemTip* keeper = UISystemTip::Instance())
        keeper->SetTipsState(TipType::Forge, any);
}

// ---- ForgeButtonEvent

ForgeButtonEvent::ForgeButtonEvent()
{
    // This component has no widget table, so its paths are set in the constructor. switchButton is
    // the label inside the button and switchClick the button itself; they need separate paths.
    roleInfoContainer.SetPath("RoleInfo");
    switchButton.SetPath("SwitchButton/Label");
    switchClick.SetPath("SwitchButton");
    returnClick.SetPath("ReturnButton");
}

ForgeButtonEvent::ForgeButtonEvent(const ForgeButtonEvent& other)
    : Engine::Component(other)
    , roleInfoContainer(other.roleInfoContainer)
    , switchButton(other.switchButton)
    , switchClick(other.switchClick)
    , returnClick(other.returnClick)
{ }

void ForgeButtonEvent::DeclareMethods(Engine::MethodTable& methods)
{
    // The strings are the names under which the methods are registered, so renaming a method does
    // not change them by itself.
    methods.Add("DetailProperty", &ForgeButtonEvent::DetailProperty);
    methods.Add("ReturnButton", &ForgeButtonEvent::ReturnButton);
}

void ForgeButtonEvent::OnStart()
{
    if (Ui::UIButton* b = switchClick.Resolve(*this))
        b->onClick.Add([this] { ForgeTabGuarded("ForgeButtonEvent.DetailProperty", [this] { DetailProperty(); }); });
    if (Ui::UIButton* b = returnClick.Resolve(*this))
        b->onClick.Add([this] { ForgeTabGuarded("ForgeButtonEvent.ReturnButton", [this] { ReturnButton(); }); });
}

// Flips the property panel. The state is read from the panel itself and not from a flag, so it
// stays right when other code hides the panel. The caption names what the next click will do: show
// the properties while hidden, close them while open.
void ForgeButtonEvent::DetailProperty()
{
    Engine::Transform* panel = roleInfoContainer.Resolve(*this);
    if (!panel)
        return;
    Ui::UILabel* caption = switchButton.Resolve(*this);
    if (panel->GetGameObject().ActiveSelf()) {
        if (caption)
            caption->SetText("显示属性");
        panel->GetGameObject().SetActive(false);
        return;
    }
    if (caption)
        caption->SetText("关闭属性");
    panel->GetGameObject().SetActive(true);
    // Asked for only on opening, so each opening gets fresh values. ForgeManager writes the labels
    // when the gfx topic of the same name arrives, so until then the panel shows the earlier
    // texts.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRoleProperty);
}

void ForgeButtonEvent::ReturnButton() { UIManager::Instance().HideWindowByName(ForgeManager::c_WindowName); }

// ---- ForgeHelpManager

ForgeHelpManager::ForgeHelpManager()
{
    content.SetPath("Content");
    button.SetPath("Button");
}

ForgeHelpManager::ForgeHelpManager(const ForgeHelpManager& other)
    : Engine::Component(other)
    , content(other.content)
    , button(other.button)
{ }

void ForgeHelpManager::OnStart()
{
    if (Ui::UIButton* close = button.Resolve(*this))
        close->onClick.Add([] { UIManager::Instance().HideWindowByName(c_WindowName); });
}

// Turns the two characters backslash and n into one real line break, so a text stored on a single
// line can have several. A text of a, backslash, n, b has four characters and becomes three.
void ForgeHelpManager::SetInfo(const std::string& text)
{
    std::string lines;
    // The result is never longer than the input, so this one reservation is enough.
    lines.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length test keeps a backslash at the very end from being paired with a character
        // past the text; it is copied as it is, like a backslash before any other letter.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            lines += '\n';
            // Skips the n, which the line break already stands for.
            ++i;
        } else {
            lines += text[i];
        }
    }
    if (Ui::UILabel* label = content.Resolve(*this))
        label->SetText(lines);
}
