/*
 * Drives the bag window: the role panel, the worn equipment slots, the hero preview, the two main
 * pages and the buttons. OnInit subscribes to the lobby's results, wires the buttons and paints
 * once; after that OnFrame rewrites the role figures that changed, and each subscribed event
 * refreshes the part it concerns. Requests leave as logic events and their answers come back
 * through those subscriptions. Role data is copied out inside ReadRole and the widgets are painted
 * afterwards. The records of the worn items sit in one static table indexed by slot position,
 * shared by the whole class.
 */
#include "frontend/bag/GamePokeyManager.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/bag/AvatarModel.h"
#include "frontend/bag/BagDialogs.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/bag/ForgeTabs.h"
#include "frontend/bag/ItemPropertyTarget.h"
#include "frontend/windows/ItemPictures.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/GamePokeyButtonEvent.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Built on first use and kept until the program ends, so the records outlive any one window. The
// initializer gives each record its own index as pos, and ResetEquipmentInfos keeps that match.
std::array<Bag::EquipmentInfo, GamePokeyManager::CanUpgradeCount>& Records()
{
    static std::array<Bag::EquipmentInfo, GamePokeyManager::CanUpgradeCount> s_Records = [] {
        std::array<Bag::EquipmentInfo, GamePokeyManager::CanUpgradeCount> records;
        for (int i = 0; i < GamePokeyManager::CanUpgradeCount; ++i)
            records[static_cast<std::size_t>(i)].pos = i;
        return records;
    }();
    return s_Records;
}

// Takes the result of a Resolve directly: a label the window lacks arrives as null and is skipped,
// so callers need no check of their own.
void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

constexpr const char* c_DetailsCaption = "详细属性";
constexpr const char* c_BagCaption = "行  囊";

}

// ---- class-wide

std::shared_ptr<Engine::Texture> GamePokeyManager::GetTextureByPicName(const std::string& picturename)
{
    return ItemPictures::TextureByPicName(picturename);
}

// The pointer leads into the static table, so it stays valid, but what it points at changes with
// FillSlots and ResetEquipmentInfos. Positions below 0 or from CanUpgradeCount up give null, which
// callers must check.
Bag::EquipmentInfo* GamePokeyManager::GetEquipmentInfo(int pos)
{
    if (pos < 0 || pos >= CanUpgradeCount)
        return nullptr;
    return &Records()[static_cast<std::size_t>(pos)];
}

void GamePokeyManager::ResetEquipmentInfos()
{
    for (int i = 0; i < CanUpgradeCount; ++i) {
        Bag::EquipmentInfo& record = Records()[static_cast<std::size_t>(i)];
        // Overwriting in place keeps pointers from GetEquipmentInfo valid. The fresh record loses
        // its pos and its slot object: pos is restored on the next line, the slot by
        // InitEquipmentTransform or FillSlots.
        record = Bag::EquipmentInfo();
        record.pos = i;
    }
}

// One map for the whole class, kept between windows; OnInit empties it so that a new window starts
// without the offers of an earlier one.
std::map<int, GamePokeyManager::ChangeNewEquip>& GamePokeyManager::ChangeItemDic()
{
    static std::map<int, ChangeNewEquip> s_Offers;
    return s_Offers;
}

// Rounds to one decimal by printing and reading back: 12.34 becomes "12.3" and then 12.3. NaN and
// infinity would survive that trip and reach a label, so they are turned into 0 first.
double GamePokeyManager::FormatDecimal(double f)
{
    if (!std::isfinite(f))
        return 0.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", f);
    double parsed = 0.0;
    std::from_chars(text, text + std::char_traits<char>::length(text), parsed);
    return parsed;
}

std::string GamePokeyManager::NumberText(double value)
{
    // Fifteen significant digits hide the binary tail of a double, so 25.6 prints as "25.6". From
    // 1e15 upward this format switches to exponent form.
    char text[64];
    // The shortest text that reads back as the same number: 6 for 6.0.
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// Ties each widget member to its path below the window. The table is static, so the returned span
// stays valid after the call. The entries are optional, which is why the code that resolves them
// tests for null before use.
std::span<const WidgetPath> GamePokeyManager::WidgetPaths() const
{
    using W = GamePokeyManager;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_NameLabel>("Head/name", O),
        Widget<&W::m_CharTexture>("chartexture", O),
        Widget<&W::m_HeadPic>("Head/headPic", O),
        Widget<&W::labellv>("Head/level", O),
        Widget<&W::labellvfight>("HeroEquip/Title/LabelSword", O),
        Widget<&W::labelexp>("HeroEquip/Title/LabelSome", O),
        Widget<&W::progressupb>("HeroEquip/Title/ProgressBarBack", O),
        Widget<&W::money>("Money/Label", O),
        Widget<&W::diamond>("Diamond/Label", O),
        Widget<&W::labelhpmax>("HeroEquip/Title/LabelLove", O),
        Widget<&W::m_Shanghai>("RoleInfo/DragThing/info/shanghai/value", O),
        Widget<&W::m_Baoji>("RoleInfo/DragThing/info/baoji/value", O),
        Widget<&W::m_Baojishanghai>("RoleInfo/DragThing/info/baojishanghai/value", O),
        Widget<&W::m_Beiji>("RoleInfo/DragThing/info/beiji/value", O),
        Widget<&W::m_Pozhao>("RoleInfo/DragThing/info/pozhao/value", O),
        Widget<&W::m_Huoshang>("RoleInfo/DragThing/info/huoshang/value", O),
        Widget<&W::m_Bingshang>("RoleInfo/DragThing/info/bingshang/value", O),
        Widget<&W::m_Dushang>("RoleInfo/DragThing/info/dushang/value", O),
        Widget<&W::m_Shengming>("RoleInfo/DragThing/info/shengming/value", O),
        Widget<&W::m_Hujia>("RoleInfo/DragThing/info/hujia/value", O),
        Widget<&W::m_Mokang>("RoleInfo/DragThing/info/mokang/value", O),
        Widget<&W::m_Huokang>("RoleInfo/DragThing/info/huokang/value", O),
        Widget<&W::m_Bingkang>("RoleInfo/DragThing/info/bingkang/value", O),
        Widget<&W::m_Dukang>("RoleInfo/DragThing/info/dukang/value", O),
        Widget<&W::m_Yidong>("RoleInfo/DragThing/info/yidong/value", O),
        Widget<&W::m_Shengminghuifu>("RoleInfo/DragThing/info/shengminghuifu/value", O),
        Widget<&W::m_Sp>("RoleInfo/DragThing/info/sp/value", O),
        Widget<&W::m_Nuqi>("RoleInfo/DragThing/info/nuqi/value", O),
        Widget<&W::m_Slot0>("HeroEquip/Equipment/Slot0", O),
        Widget<&W::m_Slot1>("HeroEquip/Equipment/Slot1", O),
        Widget<&W::m_Slot2>("HeroEquip/Equipment/Slot2", O),
        Widget<&W::m_Slot3>("HeroEquip/Equipment/Slot3", O),
        Widget<&W::m_Slot4>("HeroEquip/Equipment/Slot4", O),
        Widget<&W::m_Slot5>("HeroEquip/Equipment/Slot5", O),
        Widget<&W::m_Slot6>("HeroEquip/Equipment/Slot6", O),
        Widget<&W::m_Slot7>("HeroEquip/Equipment/Slot7", O),
        Widget<&W::m_Slot8>("HeroEquip/Equipment/Slot8", O),
        Widget<&W::pockeyContainer>("PokeyContainer", O),
        Widget<&W::roleInfoContainer>("RoleInfo", O),
        Widget<&W::knapsackTable>("PokeyContainer/Knapsack/ScrollView/Table", O),
        Widget<&W::gridEquip>("PokeyContainer/EquipContainer/ScrollView/Grid", O),
        Widget<&W::m_EquipScrollBar>("PokeyContainer/EquipContainer/Control_SimpleVerticalScrollBar", O),
        Widget<&W::wingContainer>("WingContainer", O),
        Widget<&W::gridWingTop>("WingContainer/ScrollView/Grid", O),
        Widget<&W::gridChip>("PokeyContainer/ChipContainer/ScrollView/Grid", O),
        Widget<&W::tgChip>("PokeyContainer/ChipTab", O),
        Widget<&W::avatarPoint>("HeroEquip/AvatarPoint", O),
        Widget<&W::m_DetailButton>("Buttons/DetailProperty", O),
        Widget<&W::m_SwitchLabel>("Buttons/DetailProperty/Label", O),
        Widget<&W::m_CloseButton>("Buttons/Close", O),
        Widget<&W::m_ReturnButton>("Buttons/Return", O),
        Widget<&W::m_BuyGoldButton>("Buttons/BuyGold", O),
        Widget<&W::m_ArrangeButton>("Buttons/Arrange", O),
        Widget<&W::m_BulksaleButton>("Buttons/Bulksale", O),
        Widget<&W::m_FashionButton>("Buttons/Fashion", O),
        Widget<&W::m_XhunView>("Xhunview", O),
        Widget<&W::m_XhunViewClose>("Xhunview/Close", O),
    };
    return s_Widgets;
}

// ---- hooks

void GamePokeyManager::OnInit()
{
    ChangeItemDic().clear();
    InitKnapsack();
    // The handlers capture this and pass the lobby's answer to a method; where a topic's arguments
    // are left unnamed, the handler reads the state again instead of using them.
    Subscribe(GfxTopics::GeFitonEquipment,
              [this](std::int32_t id, std::int32_t position, std::int32_t level, std::int32_t property,
                     GeneralOperationResult result) { HeroPutOnEquipment(id, position, level, property, result); });
    Subscribe(GfxTopics::GeRequestRoleProperty, [this](const CharacterProperty& info, GeneralOperationResult result) {
        HeroUpdateProperty(info, result);
    });
    Subscribe(GfxTopics::GeUpdateRoleDynamicProperty, [this] { UpdateDynamicProperty(); });
    // Gold and level changes ask the forge checks again, so the upgrade tips on the slots follow
    // without the bag being refreshed.
    Subscribe(GfxTopics::GeEntranceGoldChange, [this] { CheckHasUpgrade(); });
    Subscribe(GfxTopics::GeUserLevelup, [this](std::int32_t) { CheckHasUpgrade(); });
    Subscribe(GfxTopics::GeExtendBag, [this](std::int32_t) { OpenUnlockedBag(); });
    Subscribe(GfxTopics::GeSortItems, [this] { RefreshItems(); });
    // A partner gained takes its cell in the knapsack.
    Subscribe(GfxTopics::GeAddPartner, [this](std::int32_t) { RefreshItems(); });
    Subscribe(GfxTopics::GeAddItem, [this](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&,
                                           const std::vector<std::int32_t>&) { RefreshItems(); });
    // A refused deletion shows its result and leaves the lists alone; a successful one refreshes
    // them without a message.
    Subscribe(GfxTopics::GeDeleteItem, [this](const std::vector<std::int32_t>&, const std::vector<std::int32_t>&,
                                              const std::vector<std::int32_t>&, GeneralOperationResult result) {
        if (result != GeneralOperationResult::LC_Succeed)
            BagDialogs::Show(BagDialogs::ResultName(result), "YES");
        else
            RefreshItems();
    });
    Subscribe(GfxTopics::GeItemsError, [this](GeneralOperationResult result) {
        // HandleError stays silent for codes below 1, so a success passes through it without a
        // dialog and goes on to the chips.
        HandleError(result);
        // The bag's compound result comes as a 0 here: the chips follow the bag.
        if (result == GeneralOperationResult::LC_Succeed)
            CompoundResult(result);
    });
    // Compound results reach CompoundResult from this topic as well as from GeItemsError. It reads
    // the counts from the bag afresh on each run, so running twice over an unchanged bag leaves
    // the same cells.
    Subscribe(GfxTopics::GeCompoundEquip, [this](GeneralOperationResult result) { CompoundResult(result); });
    Subscribe(GfxTopics::GeUpgradeItem, [this](std::int32_t position, std::int32_t id, std::int32_t level,
                                               std::int32_t property, GeneralOperationResult result) {
        UpgradeItem(position, id, level, property, result);
    });

    // Adds a click handler that runs the action through Guarded under the given site name. The
    // handler keeps site as a bare pointer, so pass a string literal or something that lives as
    // long as the button. Buttons that don't resolve are skipped.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (GamePokeyManager::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(m_DetailButton, "DetailProperty", &GamePokeyManager::DetailProperty);
    wire(m_CloseButton, "OnCilckClose", &GamePokeyManager::OnCilckClose);
    wire(m_ReturnButton, "ReturnButton", &GamePokeyManager::ReturnButton);
    wire(m_BuyGoldButton, "BuyGold", &GamePokeyManager::BuyGold);
    wire(m_ArrangeButton, "ArrangeButton", &GamePokeyManager::ArrangeButton);
    wire(m_FashionButton, "FashionButton", &GamePokeyManager::FashionButton);
    wire(m_BulksaleButton, "BulksaleButton", &GamePokeyManager::BulksaleButton);
    wire(m_XhunViewClose, "CloseXhunView", &GamePokeyManager::CloseXhunView);

    if (Ui::UIToggle* chipTab = tgChip.Resolve(*this))
        chipTab->onChange.Add([this] { Guarded("OnToggleChipChange", [this] { OnToggleChipChange(); }); });

    SetStaticRoleInfo();
    SetRoleDynamicProperty();
    InitEquipmentTransform();
    // The window is made with the city, hidden: it fills the bag but asks
    // for nothing until it is shown.
    RefreshItems();
}

void GamePokeyManager::OnShow()
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestItems);
    // Marks a real showing, without which OnHide returns before it resets anything.
    m_Showing = true;
    // The caller chooses the page by setting GamePokeyButtonEvent::type before the window is
    // shown. OnHide puts it back to Bag, so a request for the role page lasts for one showing.
    ShowPage(GamePokeyButtonEvent::type == GamePokeyPage::roleInfo);
    RefreshItems();
    GetCurrentModel();
}

void GamePokeyManager::OnHide()
{
    // Only a showing's end: the page a caller set waits for the showing.
    if (!m_Showing)
        return;
    m_Showing = false;
    m_BagFullTold = false;
    GamePokeyButtonEvent::type = GamePokeyPage::Bag;
}

void GamePokeyManager::OnFrame()
{
    // Repositioning and scrolling back to 0 are put off to a frame after the flag is raised. It is
    // lowered first, so this happens once per request and the player can scroll freely afterwards.
    if (signForInitPos) {
        signForInitPos = false;
        if (UIGridForQOR* grid = gridEquip.Resolve(*this))
            grid->SetRepositionNow(true);
        if (Ui::UIScrollBar* bar = m_EquipScrollBar.Resolve(*this))
            bar->SetValue(0.0f);
    }
    // Polls the role on every frame. SetRoleDynamicProperty touches a widget only when its figure
    // differs from the last one written, so an unchanged role costs one read and a few
    // comparisons.
    SetRoleDynamicProperty();
}

// ---- role panel

void GamePokeyManager::SetStaticRoleInfo()
{
    std::string nickname;
    int heroId = 0;
    // Values are copied out here and the widgets are set after the read ends. Without a role the
    // method leaves the panel as it was.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            nickname = role.m_Nickname;
            heroId = role.m_HeroId;
        }))
        return;
    // A nickname is free text from a player; escaping keeps any markup characters in it from being
    // taken as label formatting.
    SetText(m_NameLabel.Resolve(*this), Ui::Markup::Escape(nickname));
    // Any id other than 1 or 2 falls through to the third picture, so an unknown hero still gets
    // one.
    if (Ui::UISprite* picture = m_CharTexture.Resolve(*this))
        picture->SetSpriteName(heroId == 1 ? "kuang-zhan-shi" : heroId == 2 ? "ci-ke" : "fa-shi");
    if (Ui::UISprite* head = m_HeadPic.Resolve(*this))
        head->SetSpriteName(heroId == 1 ? "jianshi" : "cike");
}

void GamePokeyManager::SetRoleDynamicProperty()
{
    PanelValues now;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            now.Level = role.m_Level;
            now.Money = role.m_Money;
            now.Gold = role.m_Gold;
            now.Exp = role.m_Exp;
        }))
        return;
    // m_Shown holds what the labels already say, so each one is rewritten only on a change.
    if (now.Level != m_Shown.Level)
        SetText(labellv.Resolve(*this), std::to_string(now.Level));
    if (now.Money != m_Shown.Money)
        SetText(money.Resolve(*this), std::to_string(now.Money));
    if (now.Gold != m_Shown.Gold)
        SetText(diamond.Resolve(*this), std::to_string(now.Gold));
    // The bar depends on both values: a new level moves the start and the length of the range even
    // if the experience stays the same.
    if (now.Level != m_Shown.Level || now.Exp != m_Shown.Exp)
        UpdateEx(now.Level, now.Exp);
    // Copied field by field on purpose: Attack and HpMax in the same struct are kept by
    // HeroUpdateProperty, and assigning the whole of now would overwrite them with defaults.
    m_Shown.Level = now.Level;
    m_Shown.Money = now.Money;
    m_Shown.Gold = now.Gold;
    m_Shown.Exp = now.Exp;
}

void GamePokeyManager::UpdateDynamicProperty()
{
    // Forgetting what was shown makes the next comparisons run against the defaults of
    // PanelValues, so the figures are written again. Attack and hp follow once the property
    // requested below has arrived.
    m_Shown = PanelValues{};
    SetRoleDynamicProperty();
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRoleProperty);
}

void GamePokeyManager::UpdateEx(int level, int exp)
{
    // The table's experience is a running total, so a level's own range is its row minus the row
    // before. If level 1 has 100 and level 2 has 250, a level 2 role with 175 gives prev 100 and
    // span 150: the bar stands at 0.5 and the label reads "75/150". At level 1 prev is 0.
    const auto& table = PlayerConfigProvider::Instance();
    const PlayerLevelupExpConfig* before = level > 1 ? table.GetPlayerLevelupExpConfigById(level - 1) : nullptr;
    const PlayerLevelupExpConfig* row = table.GetPlayerLevelupExpConfigById(level);
    const int prev = before ? before->m_ConsumeExp : 0;
    const int span = row ? row->m_ConsumeExp - prev : 0;
    // A level with no row, or with the same total as the one before, leaves bar and label
    // unchanged and avoids dividing by zero.
    if (span == 0)
        return;
    if (Ui::UIProgressBar* bar = progressupb.Resolve(*this))
        bar->SetValue(static_cast<float>(exp - prev) / static_cast<float>(span));
    SetText(labelexp.Resolve(*this), std::to_string(exp - prev) + "/" + std::to_string(span));
}

void GamePokeyManager::HeroUpdateProperty(const CharacterProperty& info, GeneralOperationResult result)
{
    // A failed request shows its result and keeps the figures already on the panel.
    if (result != GeneralOperationResult::LC_Succeed) {
        BagDialogs::Show(BagDialogs::ResultName(result), "understand");
        return;
    }
    // The cast cuts the fraction off without rounding: 99.9 shows as "99".
    auto whole = [](double v) { return std::to_string(static_cast<long long>(v)); };
    // Rounds to one decimal and drops a trailing zero: a critical rate of 0.256, times 100, shows
    // as "25.6%", and 0.5 as "50%".
    auto decimal = [](double v) { return NumberText(FormatDecimal(v)); };
    SetText(m_Shanghai.Resolve(*this), whole(info.AttackBase()));
    SetText(m_Baoji.Resolve(*this), decimal(info.Critical() * 100.0) + "%");
    SetText(m_Baojishanghai.Resolve(*this), decimal(info.CriticalPow() * 100.0) + "%");
    SetText(m_Beiji.Resolve(*this), decimal(info.CriticalBackHitPow() * 100.0) + "%");
    SetText(m_Pozhao.Resolve(*this), decimal(info.CriticalCrackPow() * 100.0) + "%");
    SetText(m_Huoshang.Resolve(*this), decimal(info.FireDamage()));
    SetText(m_Bingshang.Resolve(*this), decimal(info.IceDamage()));
    SetText(m_Dushang.Resolve(*this), decimal(info.PoisonDamage()));
    SetText(m_Shengming.Resolve(*this), whole(info.HpMax()));
    SetText(m_Hujia.Resolve(*this), whole(info.ADefenceBase()));
    SetText(m_Mokang.Resolve(*this), whole(info.MDefenceBase()));
    SetText(m_Huokang.Resolve(*this), decimal(info.FireERD()));
    SetText(m_Bingkang.Resolve(*this), decimal(info.IceERD()));
    SetText(m_Dukang.Resolve(*this), decimal(info.PoisonERD()));
    SetText(m_Yidong.Resolve(*this), decimal(info.MoveSpeed()));
    SetText(m_Shengminghuifu.Resolve(*this), decimal(info.HpRecover()) + "/5S");
    SetText(m_Sp.Resolve(*this), decimal(info.EnergyRecover()) + "/5S");
    SetText(m_Nuqi.Resolve(*this), "+0%");
    // The role panel's attack and hp come from the same property: the
    // player's character belongs to the logic thread.
    if (info.AttackBase() != m_Shown.Attack)
        SetText(labellvfight.Resolve(*this), std::to_string(info.AttackBase()));
    if (info.HpMax() != m_Shown.HpMax)
        SetText(labelhpmax.Resolve(*this), std::to_string(info.HpMax()));
    m_Shown.Attack = info.AttackBase();
    m_Shown.HpMax = info.HpMax();
}

void GamePokeyManager::HandleError(GeneralOperationResult result)
{
    // Codes below 1, success among them, show nothing. A bag without enough space has its own text
    // and every other error shares a general one.
    const int code = static_cast<int>(result);
    if (code < 1)
        return;
    const auto& texts = StrDictionaryProvider::Instance();
    BagDialogs::Show(texts.GetDictString(result == GeneralOperationResult::LC_Failuer_Bag_SpaceNotEnough ? 1805 : 1003),
                     texts.GetDictString(4));
}

// ---- slots

Engine::GameObject* GamePokeyManager::SlotObject(int pos)
{
    // The order of this array is what links a position to its widget, so entry i must be slot i.
    // The result is null for a position out of range and for a slot the window lacks.
    Ui::WidgetRef<Ui::UISprite>* slots[CanUpgradeCount] = {&m_Slot0, &m_Slot1, &m_Slot2, &m_Slot3, &m_Slot4,
                                                           &m_Slot5, &m_Slot6, &m_Slot7, &m_Slot8};
    if (pos < 0 || pos >= CanUpgradeCount)
        return nullptr;
    Ui::UISprite* slot = slots[pos]->Resolve(*this);
    return slot ? &slot->GetGameObject() : nullptr;
}

void GamePokeyManager::InitEquipmentTransform()
{
    for (int pos = 0; pos < CanUpgradeCount; ++pos) {
        Engine::GameObject* slot = SlotObject(pos);
        // Stored even when null, so a record doesn't keep pointing at the slot of an earlier
        // window.
        Records()[static_cast<std::size_t>(pos)].equipSlot = slot;
        if (auto* button = slot ? slot->GetComponent<Ui::UIButton>() : nullptr) {
            // The handler holds a reference and not a raw pointer: if the slot object has been
            // destroyed by the time of the click, Get gives null and the click does nothing.
            Engine::ObjectRef<Engine::GameObject> ref(slot);
            button->onClick.Add([this, ref] {
                Guarded("SlotButtonClick", [this, ref] {
                    if (Engine::GameObject* clicked = ref.Get())
                        SlotButtonClick(*clicked);
                });
            });
        }
    }
}

// Index in worn means slot position, the same as in the record table. Each position is gone
// through, empty ones included, so that an item taken off leaves its slot too.
void GamePokeyManager::FillSlots(const std::array<HeroEquipment, CanUpgradeCount>& worn)
{
    for (int pos = 0; pos < CanUpgradeCount; ++pos) {
        const HeroEquipment& item = worn[static_cast<std::size_t>(pos)];
        Bag::EquipmentInfo& record = Records()[static_cast<std::size_t>(pos)];
        record.equipSlot = SlotObject(pos);
        // Stays null for an empty position, and the record is then given no item data.
        std::shared_ptr<ItemDataInfo> info;
        if (item.m_ItemId > 0) {
            info = std::make_shared<ItemDataInfo>(item.m_ItemId, item.m_ItemGuid, 1);
            // The random property isn't part of the constructor call, so it is set on the new item
            // before the record takes it over.
            info->SetRandomProperty(item.m_RandomProperty);
        } else if (Engine::GameObject* slot = record.equipSlot.Get()) {
            // Painting item 0 leaves a cell as it was: an emptied position clears its picture.
            if (Engine::Transform* icon = slot->GetTransform().Find("icon"))
                if (auto* texture = icon->GetGameObject().GetComponent<Ui::UITexture>())
                    texture->SetMainTexture(nullptr);
        }
        // Called for empty positions as well, so the record learns that its item is gone. info is
        // moved here and must not be used afterwards.
        record.SetEquipmentInfo(item.m_ItemId, item.m_Level, item.m_RandomProperty, std::move(info), pos,
                                Bag::EquipmentInfo::c_SlotView);
    }
}

void GamePokeyManager::CheckHasUpgrade()
{
    // A position's tip shows when the forge could strengthen, evolve or
    // raise a star of it.
    for (int pos = 0; pos < CanUpgradeCount; ++pos) {
        // The forge checks run in order and stop at the first that says yes. The tip is set either
        // way, so it also goes off when nothing can be raised any longer.
        const bool upgradable = QiangHuaManager::CanUpLevel(pos, false) || JinJieManager::CanEvolution(pos, false) ||
                                ShengXingManager::CanUpStar(pos, false);
        if (Engine::GameObject* slot = SlotObject(pos))
            if (Engine::Transform* tip = slot->GetTransform().Find("UpgradeTip"))
                tip->GetGameObject().SetActive(upgradable);
    }
}

void GamePokeyManager::HeroPutOnEquipment(std::int32_t, std::int32_t position, std::int32_t, std::int32_t,
                                          GeneralOperationResult result)
{
    const auto& texts = StrDictionaryProvider::Instance();
    // A level that doesn't fit and a wrong position each have their own message. Other failures
    // end here without one, and nothing is repainted.
    switch (result) {
    case GeneralOperationResult::LC_Failure_LevelError:
        BagDialogs::Show(texts.GetDictString(173), texts.GetDictString(140));
        return;
    case GeneralOperationResult::LC_Failure_Position:
        BagDialogs::Show(texts.GetDictString(151), texts.GetDictString(140));
        return;
    case GeneralOperationResult::LC_Succeed:
        break;
    default:
        return;
    }
    // The position comes with the event and is checked before it is used to pick a slot.
    if (position < 0 || position >= CanUpgradeCount)
        return;
    // The refresh goes first, as in UpgradeItem, so that the slot is painted from current data.
    RefreshItems();
    RepaintSlot(position);
}

void GamePokeyManager::RepaintSlot(int position)
{
    QORItemIconUtils::Instance().SetForgeInfo(position, SlotObject(position), false);
    // Goes over all positions and not just this one, so the tips on the other slots are judged
    // again after the change.
    CheckHasUpgrade();
}

void GamePokeyManager::UpgradeItem(std::int32_t position, std::int32_t id, std::int32_t level, std::int32_t property,
                                   GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed || position < 0 || position >= CanUpgradeCount)
        return;
    // The slot's record takes the new level the lobby client has set.
    RefreshItems();
    RepaintSlot(position);
    // The item popup gets the new level only if its window exists and carries an
    // ItemPropertyTarget; otherwise the slot alone is updated.
    Engine::GameObject* popup = UIManager::Instance().TryGetWindowGameObject("ItemProperty");
    if (auto* target = popup ? popup->GetComponent<ItemPropertyTarget>() : nullptr)
        target->SetItemProperty(id, position, level, property, true, false);
}

// ---- hero preview

Engine::GameObject* GamePokeyManager::GetCurrentModel()
{
    int heroId = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; }))
        return nullptr;
    // The hero's own model, as its player row gives it to the role's character.
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    const std::string path = row ? row->m_Model : std::string();
    Engine::GameObject* shown = playerAvatar.Get();
    // Calls for an unchanged hero return the copy already standing there, so showing the window
    // again doesn't rebuild it. A copy that was destroyed elsewhere reads as null and is made
    // anew.
    if (shown && row && m_Model == path)
        return shown;
    Engine::Transform* point = avatarPoint.Resolve(*this);
    // Tested before the old copy is destroyed: with no player row or no place to stand, the
    // previous preview stays.
    if (!row || !point)
        return nullptr;
    if (shown)
        Engine::DestroyNow(shown);
    playerAvatar = nullptr;
    // A row without a model path ends with no preview, because the old copy has already been
    // removed.
    if (path.empty())
        return nullptr;
    auto model = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, true);
    // Recorded even if the template fails to load. That doesn't block a later attempt, since the
    // early return also needs a living copy and playerAvatar is null here.
    m_Model = path;
    if (!model) {
        LogicSystem::LogicErrorLog("GamePokeyManager.GetCurrentModel: no model template {0}", path);
        return nullptr;
    }
    Engine::GameObject* copy = Engine::Instantiate(*model, point);
    if (!copy)
        return nullptr;
    // The stand of the hero's class, on the copy.
    AvatarModel::SetStand(*copy, heroId == 1   ? "zj_jianshi_001_xuanren_02"
                                 : heroId == 2 ? "Cike_Stand_02"
                                 : heroId == 3 ? "fashi_stand_01"
                                               : nullptr);
    // The UI camera's layer; without it the model keeps its own and the log says so.
    const int uiLayer = Engine::LayerMask::NameToLayer("UI");
    if (uiLayer < 0)
        LogicSystem::LogicErrorLog("GamePokeyManager.GetCurrentModel: no layer named UI");
    AvatarModel::StripToLayer(*copy, uiLayer);
    // A picture on the window: it takes no touches from the slots and cells around it.
    for (Engine::Collider* collider : copy->GetComponentsInChildren<Engine::Collider>(true))
        collider->SetEnabled(false);
    AvatarModel::Place(*copy, c_AvatarScale);
    playerAvatar = copy;
    return copy;
}

void GamePokeyManager::SlotButtonClick(const Engine::GameObject& slot)
{
    // Accepts "Slot" followed by a number and nothing else: "Slot3" gives 3, while "Slot" is too
    // short and "Slot3b" fails because parsing must reach the end of the name. "Slot-1" parses but
    // is turned away for being negative.
    const std::string& name = slot.Name();
    if (name.size() < 5 || name.compare(0, 4, "Slot") != 0)
        return;
    int pos = -1;
    const auto [end, error] = std::from_chars(name.data() + 4, name.data() + name.size(), pos);
    if (error != std::errc() || end != name.data() + name.size() || pos < 0 || pos > 10)
        return;
    // The position decides the kind of item shown: 0 is the weapon and 1 to 8 are armor.
    const EquipPropertyType type = pos == 0    ? EquipPropertyType::Weapon
                                   : pos == 9  ? EquipPropertyType::Clothes
                                   : pos == 10 ? EquipPropertyType::Wing
                                               : EquipPropertyType::Armor;
    ShowEquipProperty(pos, static_cast<int>(type));
}

void GamePokeyManager::ShowEquipProperty(int pos, int type)
{
    const Bag::EquipmentInfo* record = GetEquipmentInfo(pos);
    // An empty slot has a record with id 0, so clicking it opens nothing.
    if (!record || record->id == 0)
        return;
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* panel = windows.TryGetWindowGameObject(EquipPropertyManage::c_WindowName);
    // While the property window is open, a click on another slot is ignored and the window keeps
    // its item.
    if (!panel || windows.IsWindowVisible(EquipPropertyManage::c_WindowName))
        return;
    if (auto* manage = panel->GetComponent<EquipPropertyManage>()) {
        // Filled before it is shown, so it doesn't appear with the item of the last visit.
        manage->SetEquipProperty(*record, static_cast<EquipPropertyType>(type), false);
        windows.ShowWindowByName(EquipPropertyManage::c_WindowName);
    }
}

// ---- buttons

bool GamePokeyManager::ShowsDetails() const
{
    // The cast is needed because Resolve is called on a widget reference that isn't const. A
    // missing panel counts as not shown.
    Ui::UIPanel* details = const_cast<GamePokeyManager*>(this)->roleInfoContainer.Resolve(*this);
    return details && details->GetGameObject().ActiveSelf();
}

void GamePokeyManager::ShowContainer(Ui::UIPanel* shown)
{
    Ui::UIPanel* containers[] = {roleInfoContainer.Resolve(*this), wingContainer.Resolve(*this),
                                 pockeyContainer.Resolve(*this)};
    // The wanted container is switched on before the others go off, so the window is not left
    // without one in between. A null argument hides all three.
    if (shown)
        shown->GetGameObject().SetActive(true);
    for (Ui::UIPanel* container : containers)
        if (container && container != shown)
            container->GetGameObject().SetActive(false);
}

void GamePokeyManager::ShowPage(bool details)
{
    // The caption names the page the button leads to and not the one on view: on the details page
    // it offers the bag.
    SetText(m_SwitchLabel.Resolve(*this), details ? c_BagCaption : c_DetailsCaption);
    if (!details) {
        ShowContainer(pockeyContainer.Resolve(*this));
        return;
    }
    ShowContainer(roleInfoContainer.Resolve(*this));
    // Only the details page needs the figures; the answer reaches HeroUpdateProperty, and until
    // then the labels keep their earlier values.
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRoleProperty);
}

void GamePokeyManager::DetailProperty()
{
    // Without this check a window lacking the details panel would pass null to ShowContainer,
    // which would hide the bag page and leave nothing in its place.
    if (!roleInfoContainer.Resolve(*this))
        return;
    ShowPage(!ShowsDetails());
}

// Goes back to the bag page and leaves the window open; ReturnButton is the one that closes it.
void GamePokeyManager::OnCilckClose() { ShowPage(false); }

void GamePokeyManager::ReturnButton()
{
    UIManager& windows = UIManager::Instance();
    // The item popup is a window of its own, so it is hidden along with the bag and doesn't stay
    // behind on the city screen.
    windows.HideWindowByName("ItemProperty");
    windows.HideWindowByName(c_WindowName);
    // The main-city screen that is loaded: the entrance panel is a part of
    // it, not a window of the table, so a show by its own name does nothing.
    windows.ShowWindowByName(windows.GetWindowGoByName("MainCityUI") ? "MainCityUI" : "MainCityTavernUI");
}

void GamePokeyManager::BuyGold() { UIManager::Instance().ShowWindowByName("GoldBuy"); }

void GamePokeyManager::FashionButton() { UIManager::Instance().ShowWindowByName("FashionEquipUI"); }

void GamePokeyManager::ArrangeButton()
{
    // Sorts the equipment grid only; AddItem asks the same of the wing and chip grids too.
    if (UIGridForQOR* grid = gridEquip.Resolve(*this))
        grid->SetSortRepositionForZQ(true);
}

void GamePokeyManager::CloseXhunView()
{
    if (Engine::Transform* view = m_XhunView.Resolve(*this))
        view->GetGameObject().SetActive(false);
}

void GamePokeyManager::BulksaleButton()
{
    // A copy: unticking a cell below takes it out of the shared list.
    const std::vector<Engine::ObjectRef<Engine::GameObject>> ticked = UIManager::CheckItemForDelete;
    std::vector<std::int32_t> ids;
    std::vector<std::int32_t> properties;
    std::vector<std::int32_t> counts;
    for (const auto& entry : ticked) {
        Engine::GameObject* cell = entry.Get();
        // A ticked cell may have been destroyed since, or may carry no ItemClick; either way it is
        // left out of the sale.
        const auto* click = cell ? cell->GetComponent<ItemClick>() : nullptr;
        if (!click)
            continue;
        // The whole stack is sold: an item held five times goes out with a count of 5, read from
        // the bag at the moment of the press and not from the cell.
        int count = 0;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            if (auto item = role.Bag().GetItemData(click->ID, click->PropertyId))
                count = item->ItemNum();
        });
        // The three lists run in step, index i of each describing the same item, so they must be
        // extended together.
        ids.push_back(click->ID);
        properties.push_back(click->PropertyId);
        counts.push_back(count);
    }
    // The ticks go with the sale: a kept list would sell again, on the next
    // press, whatever item its reused cells hold by then.
    for (const auto& entry : ticked)
        if (Engine::GameObject* cell = entry.Get())
            if (Engine::Transform* box = cell->GetTransform().Find("CheckBox"))
                if (auto* toggle = box->GetGameObject().GetComponent<Ui::UIToggle>())
                    toggle->SetValue(false);
    // Unticking can't reach entries whose cell is gone or has no CheckBox, so the list is emptied
    // outright as well.
    UIManager::CheckItemForDelete.clear();
    // Tested after the ticks are cleared: a press with nothing to sell still tidies the list but
    // sends no request.
    if (ids.empty())
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeDiscardItem, ids, properties, counts);
}
