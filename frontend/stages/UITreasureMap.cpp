/*
 * Builds the expedition map and answers its clicks and service events. OnInit subscribes to the
 * two answer topics, binds the buttons, closes the level panel and calls InitTreasureMap, which
 * clones one template into the row of nodes and gives each its look. A node click stores the
 * zero-based level in m_LevelIndex and m_CurrentClickIndex: the start button sends the first with
 * the request, the award handler hands the second to the reward window. The map is built once,
 * guarded by m_IsInitializedMap, so several entry points may ask for it. The currency strip works
 * apart from this and polls the lobby role.
 */
#include "frontend/stages/UITreasureMap.h"

#include <any>
#include <string_view>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIPlaySound.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Yields null when nothing lies at the path, so a layout without that child costs the caller one
// null check. The view is copied into a std::string because the lookup gets an owned string.
Engine::GameObject* ChildNamed(const Engine::GameObject& parent, std::string_view path)
{
    Engine::Transform* found = parent.GetTransform().Find(std::string(path));
    return found ? &found->GetGameObject() : nullptr;
}

// A missing child and a child without the component both give null; callers need not tell the two
// apart.
template <class T>
T* ComponentAt(const Engine::GameObject& parent, std::string_view path)
{
    Engine::GameObject* child = ChildNamed(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

// A role with a maximum of zero or less gets the initial maximum instead. Refresh divides by this
// value, so a role that carries no maximum must not reach it as 0.
int StaminaMaxOf(const RoleInfo& role) { return role.m_StaminaMax > 0 ? role.m_StaminaMax : RoleInfo::c_InitialStaminaMax; }

}

// ---- a node

Engine::GameObject* UITreasureButton::Part(const char* name) const { return ChildNamed(GetGameObject(), name); }

// Each look is a combination of the five parts, the plain sprite on "Normal" and the button. All
// five parts must exist before the first one is switched; if one is missing the node keeps its
// present look whole and does not end up half changed. The sprite alone is optional, which is why
// setPlain checks it by itself.
void UITreasureButton::SetTreasureButtonState(ButtonState state)
{
    Engine::GameObject* normal = spNormal();
    Engine::GameObject* lock = goLock();
    Engine::GameObject* chest = goBaoxiang();
    Engine::GameObject* open = goBaoxiangOpen();
    Engine::GameObject* number = goNumber();
    if (!normal || !lock || !chest || !open || !number)
        return;
    Ui::UISprite* plain = normal->GetComponent<Ui::UISprite>();
    auto setPlain = [plain](bool on) {
        if (plain)
            plain->SetEnabled(on);
    };
    switch (state) {
    case UITreasureButton::ButtonState::Openned:
        open->SetActive(true);
        chest->SetActive(false);
        number->SetActive(false);
        lock->SetActive(false);
        setPlain(false);
        SetButtonEnable(false);
        break;
    case UITreasureButton::ButtonState::Finished:
        chest->SetActive(true);
        number->SetActive(false);
        lock->SetActive(false);
        setPlain(false);
        break;
    // UnLock and Lock both show the number on the plain sprite; they differ in the lock part and
    // in whether the node takes clicks.
    case UITreasureButton::ButtonState::UnLock:
        open->SetActive(false);
        chest->SetActive(false);
        number->SetActive(true);
        lock->SetActive(false);
        setPlain(true);
        SetButtonEnable(true);
        break;
    case UITreasureButton::ButtonState::Lock:
        open->SetActive(false);
        chest->SetActive(false);
        number->SetActive(true);
        lock->SetActive(true);
        setPlain(true);
        SetButtonEnable(false);
        break;
    default:
        break;
    }
}

// Button and collider are switched together, so a disabled node neither reacts as a button nor
// keeps an enabled collider. A node without one of the two still gets the other switched.
void UITreasureButton::SetButtonEnable(bool enable)
{
    if (Ui::UIButton* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->SetIsEnabled(enable);
    UITreasureMap::EnableBoxCollider(&GetGameObject(), enable);
}

void UITreasureButton::SetLabelNumber(int number)
{
    if (Engine::GameObject* holder = goNumber())
        if (Ui::UILabel* label = holder->GetComponent<Ui::UILabel>())
            label->SetText(std::to_string(number));
}

// ---- the strip

void UITreasurePlayerInfo::OnStart()
{
    // The handlers are added and never removed, so a second start must stop here; otherwise one
    // click would run the same handler twice.
    if (m_Bound)
        return;
    m_Bound = true;
    if (Ui::UIButton* button = ComponentAt<Ui::UIButton>(GetGameObject(), "BuyMoney"))
        button->onClick.Add([this] { OnBuyMoney(); });
    if (Ui::UIButton* button = ComponentAt<Ui::UIButton>(GetGameObject(), "BuyStamina"))
        button->onClick.Add([this] { OnBuyStamina(); });
}

void UITreasurePlayerInfo::OnBuyMoney() { UIManager::Instance().ShowWindowByName("GoldBuy"); }
void UITreasurePlayerInfo::OnBuyStamina() { UIManager::Instance().ShowWindowByName("TiliBuy"); }

// Runs every frame through OnUpdate, so a change of the role shows up without any event. The
// values are copied out of the role inside the callback and the widgets are touched only
// afterwards.
void UITreasurePlayerInfo::Refresh()
{
    int gold = 0;
    int money = 0;
    int stamina = 0;
    int staminaMax = RoleInfo::c_InitialStaminaMax;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        gold = role.m_Gold;
        money = role.m_Money;
        stamina = role.m_CurStamina;
        staminaMax = StaminaMaxOf(role);
    });
    // Without a role the labels keep their last text; the zeros set above are never shown.
    if (!hasRole)
        return;
    const Engine::GameObject& strip = GetGameObject();
    // Mind the names: the "Diamond" label shows m_Gold, and the "Money" label shows m_Money.
    if (Ui::UILabel* label = ComponentAt<Ui::UILabel>(strip, c_LabelDiamond))
        label->SetText(std::to_string(gold));
    if (Ui::UILabel* label = ComponentAt<Ui::UILabel>(strip, c_LabelMoney))
        label->SetText(std::to_string(money));
    Ui::UILabel* staminaLabel = ComponentAt<Ui::UILabel>(strip, c_LabelStamina);
    if (!staminaLabel)
        return;
    staminaLabel->SetText(std::to_string(stamina) + "/" + std::to_string(staminaMax));
    // Both operands are cast before the division, since whole numbers would drop the fraction: 45
    // of 60 gives 0.75 here and 0 as an int division.
    if (Ui::UIProgressBar* bar = ComponentAt<Ui::UIProgressBar>(strip, c_StaminaBar))
        bar->SetValue(static_cast<float>(stamina) / static_cast<float>(staminaMax));
}

// ---- a monster slot

void UITreasureSlot::SetLevelInfo(int monsterId, int)
{
    // Role and table row are both looked up before the first widget is written. If either is
    // missing the slot stays as it was, so it never mixes a new level with an old name.
    int level = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; }))
        return;
    const Data_NpcConfig* row = NpcConfigProvider::Instance().GetNpcConfigById(monsterId);
    if (!row)
        return;
    const Engine::GameObject& slot = GetGameObject();
    if (Ui::UILabel* label = ComponentAt<Ui::UILabel>(slot, "Level"))
        label->SetText("Lv." + std::to_string(level));
    if (Ui::UILabel* label = ComponentAt<Ui::UILabel>(slot, "Name"))
        label->SetText(row->m_Name);
    if (Ui::UISprite* sprite = ComponentAt<Ui::UISprite>(slot, "Portrait"))
        sprite->SetSpriteName(row->m_Portrait);
}

// ---- the window

UITreasureMap::UITreasureMap(const UITreasureMap& other)
    : WindowBase(other)
    , originalPos(other.originalPos)
    , UpPosY(other.UpPosY)
    , DownPosY(other.DownPosY)
    , DeltaX(other.DeltaX)
    , m_AudioClipOpenChest(other.m_AudioClipOpenChest)
{ }

// The table is static because the returned span only points at it; a local array would be gone
// when the caller reads it.
std::span<const WidgetPath> UITreasureMap::WidgetPaths() const
{
    using W = UITreasureMap;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goLevelInfo>("LevelInfo", R),
        Widget<&W::goMap>("Map", R),
        Widget<&W::uiGrid>("LevelInfo/Grid", O),
        Widget<&W::uiPlayerInfo>("PlayerInfo", R),
        Widget<&W::btnStart>("LevelInfo/Start", R),
        Widget<&W::btnCloseLevelInfo>("LevelInfo/Close", O),
        Widget<&W::btnReset>("Reset", O),
        Widget<&W::btnClose>("CloseButton", O),
    };
    return s_Widgets;
}

// The clip is stored as a resource name. An absent or empty name leaves the pointer alone, and
// HandlerAwardResult then goes on without a sound.
void UITreasureMap::ReadWindowFields(Engine::FieldReader& fields)
{
    std::string clip;
    if (fields.Read("m_AudioClipOpenChest", clip) && !clip.empty())
        m_AudioClipOpenChest = fields.LoadAsset<Engine::AudioClip>(clip);
}

// Takes the zero-based index, 0 to 11. Any other index gives null, as does a slot that has not
// been filled, for instance before the map is built.
Engine::GameObject* UITreasureMap::Node(int index) const
{
    return index >= 0 && index < c_LevelNum ? buttonArr[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UITreasureMap::OnInit()
{
    Subscribe(GfxTopics::GeExpeditionInfo, [this](GeneralOperationResult result) { HandlerResetResult(result); });
    Subscribe(GfxTopics::GeExpeditionAward,
              [this](std::int32_t money, const std::optional<std::vector<std::int32_t>>& items,
                     const std::optional<std::vector<std::int32_t>>& nums,
                     GeneralOperationResult result) { HandlerAwardResult(money, items, nums, result); });
    // Buttons missing from the layout are skipped. Each click goes through Guarded with the name
    // of its operation, so all four handlers are entered in the same way.
    auto bind = [this](Ui::UIButton* button, void (UITreasureMap::*op)(), const char* site) {
        if (button)
            button->onClick.Add([this, op, site] { Guarded(site, [this, op] { (this->*op)(); }); });
    };
    bind(btnStart.Resolve(*this), &UITreasureMap::OnStartButton, "OnStartButton");
    bind(btnReset.Resolve(*this), &UITreasureMap::OnResetButton, "OnResetButton");
    bind(btnClose.Resolve(*this), &UITreasureMap::OnCloseButton, "OnCloseButton");
    bind(btnCloseLevelInfo.Resolve(*this), &UITreasureMap::OnCloseLevelInfo, "OnCloseLevelInfo");
    HideLevelInfo();
    InitTreasureMap();
}

// Gives the map another chance when an earlier attempt ended without its parent or template; on a
// built map the call returns at once.
void UITreasureMap::OnShow()
{
    if (IsInited())
        InitTreasureMap();
}

// Needs the "Map" widget and the node template. Failing on either leaves m_IsInitializedMap false,
// so a later showing or service answer tries again.
void UITreasureMap::InitTreasureMap()
{
    Engine::Transform* map = goMap.Resolve(*this);
    if (!map || m_IsInitializedMap)
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_NodeTemplate, true);
    if (!original) {
        LogicSystem::LogicErrorLog("UITreasureMap: no node template {0}", c_NodeTemplate);
        return;
    }
    for (int i = 0; i < c_LevelNum; ++i) {
        Engine::GameObject* node = Engine::Instantiate(*original, map);
        if (!node)
            continue;
        // Even indexes take the upper row, odd ones the lower. With the default offsets node 0
        // lies at (-720, 68.5), node 1 at (-600, -120) and node 11 at (600, -120).
        node->GetTransform().SetLocalPosition(Engine::Vector3(originalPos.x + static_cast<float>(i) * DeltaX,
                                                              i % 2 == 0 ? UpPosY : DownPosY, 0.0f));
        // OnLevelButtonClick recognises a node by this name, so the "gk" prefix and the count from
        // 1 must stay the same in both places.
        node->SetName("gk" + std::to_string(i + 1));
        buttonArr[static_cast<std::size_t>(i)] = node;
        if (Ui::UIButton* button = node->GetComponent<Ui::UIButton>()) {
            // Cleared first so that the handler added next is the only one on the clone, whatever
            // the template brought along.
            button->onClick.Clear();
            button->onClick.Add([this, node] { Guarded("OnLevelButtonClick", [this, node] { OnLevelButtonClick(node); }); });
        }
        if (UITreasureButton* look = node->GetComponent<UITreasureButton>()) {
            look->SetLabelNumber(i + 1);
            // The first level is open to play; the later ones wait.
            look->SetTreasureButtonState(i == 0 ? UITreasureButton::ButtonState::UnLock : UITreasureButton::ButtonState::Lock);
        }
    }
    // Set even when single clones failed: their slots in buttonArr stay empty and are not filled
    // by a later call.
    m_IsInitializedMap = true;
}

// Switches off the panel only. The chosen level stays stored, which OnStartButton relies on,
// because it hides the panel before it sends the level.
void UITreasureMap::HideLevelInfo()
{
    if (Engine::Transform* panel = goLevelInfo.Resolve(*this))
        panel->GetGameObject().SetActive(false);
}

// Finds the level by comparing names, so "gk3" selects index 2. A name outside gk1 to gk12 changes
// nothing and opens nothing. The lock is not looked at here; SetTreasureButtonState disables the
// button and collider of a locked node instead.
void UITreasureMap::OnLevelButtonClick(Engine::GameObject* node)
{
    if (!node)
        return;
    for (int i = 0; i < c_LevelNum; ++i) {
        if (node->Name() != "gk" + std::to_string(i + 1))
            continue;
        m_LevelIndex = i;
        m_CurrentClickIndex = i;
        if (Engine::Transform* panel = goLevelInfo.Resolve(*this))
            panel->GetGameObject().SetActive(true);
        return;
    }
}

// The level goes out zero-based, so node "gk1" sends 0. The start button lies inside the level
// panel, which is opened by a node click, and that click has set m_LevelIndex in place of its
// initial -1.
void UITreasureMap::OnStartButton()
{
    HideLevelInfo();
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestExpedition, c_ExpeditionScene, std::int32_t(m_LevelIndex));
}

// The level panel is closed as well, since OnShow does not close it and it would still be open at
// the next showing.
void UITreasureMap::OnCloseButton()
{
    HideLevelInfo();
    UIManager::Instance().HideWindowByName(c_WindowName);
}

// Only action 1 asks for the reset. Without a role, or with a role that has no player info,
// hasSelf stays false and no request is sent.
void UITreasureMap::HandleDialog(std::int32_t action)
{
    if (action != 1)
        return;
    bool hasSelf = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hasSelf = role.GetPlayerSelfInfo() != nullptr; });
    if (hasSelf)
        LogicSystem::PublishLogicEvent(LogicTopics::GeExpeditionReset, std::int32_t(1000), std::int32_t(1000),
                                       std::int32_t(0), std::int32_t(0), true, false);
}

void UITreasureMap::EnableBoxCollider(Engine::GameObject* object, bool enable)
{
    if (!object)
        return;
    if (Engine::Collider* collider = object->GetComponent<Engine::Collider>())
        collider->SetEnabled(enable);
}

void UITreasureMap::DestroyChildrenInGrid()
{
    Ui::UIGrid* grid = uiGrid.Resolve(*this);
    if (!grid)
        return;
    Engine::Transform& rows = grid->GetTransform();
    // Detaching the child first lowers ChildCount in every pass, so the loop ends whatever the
    // destruction itself does to the parent.
    while (rows.ChildCount() > 0) {
        Engine::Transform* child = rows.GetChild(0);
        child->SetParent(nullptr);
        Engine::DestroyNow(&child->GetGameObject());
    }
}

// Only two results are acted on: lack of time shows a tip, success makes sure the map is built.
// Any other result is dropped silently.
void UITreasureMap::HandlerResetResult(GeneralOperationResult result)
{
    if (result == GeneralOperationResult::LC_Failure_Time) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(c_TipNoTime),
                                                  UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
        return;
    }
    if (result == GeneralOperationResult::LC_Succeed)
        InitTreasureMap();
}

void UITreasureMap::HandlerAwardResult(std::int32_t money, const std::optional<std::vector<std::int32_t>>& items,
                                       const std::optional<std::vector<std::int32_t>>& nums,
                                       GeneralOperationResult result)
{
    // Sent before the result is checked, so that a failed award publishes it just as a successful
    // one does.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, false, false);
    if (result != GeneralOperationResult::LC_Succeed) {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(c_TextAwardFailed),
                                                  Dict::Get(c_TextOk), std::any(), std::any(), MyAction<std::int32_t>(),
                                                  false);
        return;
    }
    if (m_AudioClipOpenChest) {
        Ui::UIPlaySound::PlaySound(m_AudioClipOpenChest, 1.0f, 1.0f);
        ++m_ChestSounds;
    }
    // Items and counts belong together, so the window gets both lists or neither; an item list
    // without counts is passed as null. The pointers refer to the lists of this event and are not
    // owned.
    const bool both = items && nums;
    if (TaskAward* award = FindOrShowTaskAward())
        award->SetAwardForMermanKing(money, 0, 0, both ? &*items : nullptr, both ? &*nums : nullptr,
                                     m_CurrentClickIndex);
    InitTreasureMap();
}
