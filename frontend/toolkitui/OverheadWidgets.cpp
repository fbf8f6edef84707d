/*
 * Makes, reuses and removes the widgets that hang over characters. A show call looks up the
 * actor's shared info and character object, updates the widget it already has or makes one through
 * NewWidget, and records it in a QORUiRoot table under the actor id. The hide calls recycle the
 * widget and drop the entry, except HideNpcHpBar, which destroys the bar and keeps the entry. When
 * a whole list of plates or badges is replaced, KeepOnScreen moves the old ones to a leftover
 * list, and Enter pools an actor's old widgets once its new one is ready.
 */
#include "frontend/toolkitui/OverheadWidgets.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Character/Data_NpcConfig.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Scene/Data_SceneConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/ObjectArray.h"
#include "Common/Foundation/SaturatingCount.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/Interfaces/IPlayerBadges.h"
#include "frontend/toolkitui/HeadBarWidget.h"
#include "frontend/toolkitui/NamePlateWidget.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/SpeechBubbleWidget.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UINicknamePanel.h"

namespace {

// Type 0 gets a blue plate in the main city; type 12 is passed to the plate as needHide.
constexpr std::int32_t c_NpcTypeCity = 0;
constexpr std::int32_t c_NpcTypeHiddenWhileInactive = 12;
// The name under which HangNicknamePanel finds a panel it hung earlier. It has to match the name
// Instantiate gives the copy, otherwise each call would hang another panel on the same character.
constexpr const char* c_PanelClone = "NicknamePanel(Clone)";

// The camp of the player's own character, when a role and its character are
// in play.  The character's camp is read from its shared state record (the
// bridge's atomics), not from the logic's world.
std::optional<std::int32_t> PlayerCamp()
{
    // Callers differ on an empty result: the hero plates and the player bars are not made at all,
    // while ShowNpcHpBar falls back to the enemy bar.
    if (!LobbyClient::Instance().HasCurrentRole())
        return std::nullopt;
    std::shared_ptr<SharedGameObjectInfo> self = GfxSystem::Instance().Objects().PlayerSelfInfo();
    if (!self)
        return std::nullopt;
    return self->CampId.load();
}

// The kind of the scene the root entered last, from its scene row: the
// same answers as the world's scene kinds, without reading the logic's
// scene from the main thread.  No scene type makes the other kinds.
struct SceneKind {
    static std::optional<SceneTypeEnum> Type()
    {
        const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(QORUiRoot::NowSceneID);
        if (!row)
            return std::nullopt;
        return static_cast<SceneTypeEnum>(row->m_Type);
    }
    static bool PureClient()
    {
        // A scene without a row counts as pure client here but not as the main city below, because
        // an empty optional never equals a value. Corps badges are therefore allowed in such a
        // scene, while hero plates take the camp colours.
        const auto type = Type();
        return !type || *type == SceneTypeEnum::TYPE_PURE_CLIENT_SCENE;
    }
    // The main city: a scene row of the pure-client type (the root's own
    // scene type keeps the city's value through a later stage).
    static bool MainCity() { return Type() == SceneTypeEnum::TYPE_PURE_CLIENT_SCENE; }
    static bool Pve() { return Type() == SceneTypeEnum::TYPE_PVE; }
    static bool Pvp() { return Type() == SceneTypeEnum::TYPE_PVP; }
    static bool Pvap() { return false; }
    static bool MultiPve() { return false; }
    static bool Field() { return false; }
    static bool Corps() { return false; }
    static bool Tavern() { return false; }
};

// The tables hold references that can outlast their objects, so an entry being present does not
// mean that its widget still exists.
bool Alive(const Engine::ObjectRef<Engine::GameObject>& ref) { return ref.Get() != nullptr; }

template <class W>
W* WidgetOn(Engine::GameObject& object)
{
    return object.GetComponent<W>();
}

}

OverheadWidgets& OverheadWidgets::Instance()
{
    static OverheadWidgets s_Instance;
    return s_Instance;
}

void OverheadWidgets::Reset()
{
    // Only the references are dropped: leftover widgets are neither recycled nor destroyed here,
    // and the QORUiRoot tables are not touched. Clearing the reported names lets a template that
    // still fails to load be logged once more.
    m_PlatesLeft.clear();
    m_BadgesLeft.clear();
    m_ReportedTemplates.clear();
}

// ---- shared steps ----

Engine::GameObject* OverheadWidgets::NewWidget(std::string_view windowName)
{
    // Returns an active widget under the root's dynamic panel, or null when the root, the panel,
    // the window-table path or the template is missing. The caller has to bind the widget and
    // record it.
    QORUiRoot* root = QORUiRoot::Instance();
    Engine::GameObject* panel = root ? root->DynamicWidgetPanel() : nullptr;
    if (!panel)
        return nullptr;
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(windowName);
    Engine::GameObject* widget = path ? ResourceSystem::NewObject(*path) : nullptr;
    if (!widget) {
        // emplace reports true only for a name not yet in the set, so a missing template is logged
        // on its first failure and not again for each character.
        if (m_ReportedTemplates.emplace(windowName).second)
            LogSystem::Error("QORUiRoot: the widget template \"{0}\" ({1}) did not load; its widgets are not shown",
                             windowName, path ? *path : std::string("no window-table row"));
        return nullptr;
    }
    // Parent, pose, layer and active state are set every time, so a widget that was recycled does
    // not keep those of its last use.
    Engine::Transform& transform = widget->GetTransform();
    transform.SetParent(&panel->GetTransform(), false);
    transform.SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
    transform.SetLocalEulerAngles(Engine::Vector3(0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(Engine::Vector3(1.0f, 1.0f, 1.0f));
    widget->SetLayer(panel->Layer());
    widget->SetActive(true);
    return widget;
}

void OverheadWidgets::ReturnPlate(Engine::GameObject& plate)
{
    if (auto* component = WidgetOn<NamePlateWidget>(plate)) {
        // Reset has to come before the recycling: it drops the plate's character and its
        // subscription. A pooled plate that stayed subscribed would still destroy itself on the
        // unsubscribe event.
        component->Reset();
        ResourceSystem::RecycleObject(&plate);
    }
}

void OverheadWidgets::Enter(Table& table, Untracked& left, std::int32_t actorId, Engine::GameObject& widget)
{
    // Gives an old widget back to the pool, resetting it first if it is a plate. The widget being
    // entered is skipped, so entering the same object twice does not recycle the one on show.
    auto pool = [&widget](Engine::GameObject* old) {
        if (!old || old == &widget)
            return;
        if (auto* plate = WidgetOn<NamePlateWidget>(*old))
            plate->Reset();
        ResourceSystem::RecycleObject(old);
    };
    // The actor's former widget has to be pooled before the entry is overwritten, since the table
    // may hold the last reference to it and it would stay on screen.
    if (auto it = table.find(actorId); it != table.end())
        pool(it->second.Get());
    table[actorId] = &widget;
    // The predicate both tidies the list and pools. With leftovers 7 (alive), 7 (alive), 9
    // (destroyed) and 12 (alive), entering actor 7 pools both of its widgets, drops 9 and keeps
    // 12.
    std::erase_if(left, [&](auto& entry) {
        if (entry.first != actorId && Alive(entry.second))
            return false;
        if (entry.first == actorId)
            pool(entry.second.Get());
        return true;
    });
}

void OverheadWidgets::KeepOnScreen(Table& table, Untracked& left)
{
    // Destroyed leftovers go first, so the list does not grow with dead references. The live
    // widgets of the table are then appended without being hidden, and one actor may end up with
    // several leftovers; Enter handles them all.
    std::erase_if(left, [](const auto& entry) { return !Alive(entry.second); });
    for (auto& [actorId, widget] : table)
        if (Alive(widget))
            left.emplace_back(actorId, widget);
    table.clear();
}

// ---- hero plates ----

void OverheadWidgets::CreateHeroNickName(const GfxUserInfo& user)
{
    const auto& shown = QORUiRoot::GfxUserInfoListForUI;
    // This test goes by nickname, while MakeHeroPlate goes by actor id. If a nickname shown for
    // actor 5 arrives again as actor 9, the update is published and a plate is made for 9; if it
    // arrives again as 5, only the update is published.
    if (std::any_of(shown.begin(), shown.end(), [&](const GfxUserInfo& u) { return u.m_Nick == user.m_Nick; }))
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUpdateGfxuserinfo, user);
    if (const std::optional<std::int32_t> camp = PlayerCamp())
        MakeHeroPlate(user, camp);
}

void OverheadWidgets::CreateHeroNickNames(const UserList& users)
{
    // The shown list has to be emptied first, or MakeHeroPlate would take the users as already
    // shown and skip them. Both steps come before the checks, so with a null list or no camp the
    // old plates stay visible as leftovers.
    QORUiRoot::GfxUserInfoListForUI.clear();
    KeepOnScreen(QORUiRoot::NickNameGameObjectDic, m_PlatesLeft);
    if (!users)
        return;
    const std::optional<std::int32_t> camp = PlayerCamp();
    if (!camp)
        return;
    for (const GfxUserInfo& user : *users)
        MakeHeroPlate(user, camp);
}

void OverheadWidgets::MakeHeroPlate(const GfxUserInfo& user, std::optional<std::int32_t> camp)
{
    auto& shown = QORUiRoot::GfxUserInfoListForUI;
    // The first record of an actor wins; a second one in the same list, or a later call, adds
    // nothing until the actor leaves the shown list.
    if (std::any_of(shown.begin(), shown.end(), [&](const GfxUserInfo& u) { return u.m_ActorId == user.m_ActorId; }))
        return;
    shown.push_back(user);
    Engine::GameObject* character = LogicSystem::GetGameObject(user.m_ActorId);
    const bool city = SceneKind::MainCity();
    // In the city the panel on the character's own node is tried first. If the character has no
    // such node or the panel cannot be made, the ordinary plate below is used.
    if (city && HangNicknamePanel(user, character))
        return;
    std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
    if (!info || !character)
        return;
    Engine::GameObject* plate = NewWidget("NickName");
    if (!plate)
        return;
    auto* component = WidgetOn<NamePlateWidget>(*plate);
    if (!component)
        return;
    component->StartForShow();
    // White leaves the colour at (1, 1, 1), otherwise it becomes (1, 0, 0), which is red. In the
    // city everyone is white; elsewhere only users whose camp equals the player's, so with camp 1
    // a user of camp 2 is red.
    const bool white = city || (camp && info->CampId == *camp);
    // The label reads its text as markup, so the nickname is escaped to appear as typed. NPC names
    // come from the config table and are passed on as they stand.
    const std::string nick = Ui::Markup::Escape(user.m_Nick);
    component->SetPlayerGameObjectAndNickName(character, nick, 1.0f, white ? 1.0f : 0.0f, white ? 1.0f : 0.0f, 1.0f,
                                              false);
    // Entered last, so the actor's old plate is pooled only once the new one is bound. If the
    // template fails to load, the old plate stays.
    Enter(QORUiRoot::NickNameGameObjectDic, m_PlatesLeft, user.m_ActorId, *plate);
}

// True when the main-city panel settled the plate (shown, or nothing to show).
bool OverheadWidgets::HangNicknamePanel(const GfxUserInfo& user, Engine::GameObject* character)
{
    Engine::Transform* node = character ? GfxEquipment::GetChildNodeByName(character, "nickname") : nullptr;
    if (!node)
        return false;
    // A panel hung earlier is reused and only gets its name set again; the template is loaded and
    // copied just for the first call on a character.
    Engine::Transform* panel = node->Find(c_PanelClone);
    if (!panel) {
        const std::optional<std::string> path = UIManager::Instance().GetPathByName("NicknamePanel");
        auto original = path ? Engine::Resources::Load<Engine::ObjectTemplate>(*path) : nullptr;
        if (!original) {
            if (m_ReportedTemplates.emplace("NicknamePanel").second)
                LogSystem::Error("QORUiRoot: the widget template \"NicknamePanel\" ({0}) did not load; its widgets "
                                 "are not shown",
                                 path ? *path : std::string("no window-table row"));
            return false;
        }
        Engine::GameObject* copy = Engine::Instantiate(*original, node);
        panel = copy ? &copy->GetTransform() : nullptr;
    }
    if (!panel)
        return false;
    if (auto* names = panel->GetGameObject().GetComponent<UINicknamePanel>())
        names->SetNameAndStyle(user.m_Nick, 1.0f, 1.0f, 1.0f, 1.0f);
    return true;
}

void OverheadWidgets::HideHeroNickName(std::int32_t actorId)
{
    // NPC plates are entered in this same table, so this call removes them too; for them the
    // search in the shown list simply finds nothing.
    auto& table = QORUiRoot::NickNameGameObjectDic;
    auto it = table.find(actorId);
    if (it == table.end())
        return;
    if (Engine::GameObject* plate = it->second.Get())
        ReturnPlate(*plate);
    // The actor leaves the shown list as well, otherwise MakeHeroPlate would treat it as still
    // shown and make no plate when it comes back.
    auto& shown = QORUiRoot::GfxUserInfoListForUI;
    if (auto user =
            std::find_if(shown.begin(), shown.end(), [&](const GfxUserInfo& u) { return u.m_ActorId == actorId; });
        user != shown.end())
        shown.erase(user);
    table.erase(it);
}

// ---- NPC plates ----

void OverheadWidgets::CreateNpcNickName(const GfxUserInfo& user)
{
    const Data_NpcConfig* row = NpcConfigProvider::Instance().GetNpcConfigById(user.m_HeroId);
    if (!row || !row->m_ShowName)
        return;
    std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
    Engine::GameObject* character = LogicSystem::GetGameObject(user.m_ActorId);
    auto& npcs = QORUiRoot::NpcGameObjectS;
    // Pairs that lost their character or their plate are removed before the search. That is why
    // the plate of a found pair can be dereferenced below without another check.
    std::erase_if(npcs, [](const auto& entry) { return !Alive(entry.first) || !Alive(entry.second); });
    if (character) {
        // NPCs are recognised by their character object, not by actor id. A known one only has its
        // label text set again; its colour and binding stay as they were.
        auto known =
            std::find_if(npcs.begin(), npcs.end(), [&](const auto& entry) { return entry.first.Get() == character; });
        if (known != npcs.end()) {
            if (auto* plate = WidgetOn<NamePlateWidget>(*known->second.Get()))
                plate->SetLabelText(row->m_Name);
            return;
        }
    }
    if (!info || !character)
        return;
    Engine::GameObject* plate = NewWidget("NickName");
    if (!plate)
        return;
    npcs.emplace_back(character, plate);
    auto* component = WidgetOn<NamePlateWidget>(*plate);
    if (!component)
        return;
    component->StartForShow();
    // The blue is (23, 178, 255) divided by 255. It needs type 0, so needHide is false in that
    // branch; type 12 takes the white branch and passes true.
    const bool blue = SceneKind::MainCity() && row->m_NpcType == c_NpcTypeCity;
    if (blue)
        component->SetPlayerGameObjectAndNickName(character, row->m_Name, 0.09019608f, 0.69803923f, 1.0f, 1.0f,
                                                  row->m_NpcType == c_NpcTypeHiddenWhileInactive);
    else
        component->SetPlayerGameObjectAndNickName(character, row->m_Name, 1.0f, 1.0f, 1.0f, 1.0f,
                                                  row->m_NpcType == c_NpcTypeHiddenWhileInactive);
    Enter(QORUiRoot::NickNameGameObjectDic, m_PlatesLeft, user.m_ActorId, *plate);
}

// ---- health bars ----

void OverheadWidgets::ShowNpcHpBar(const GfxUserInfo& user)
{
    const Data_NpcConfig* row = NpcConfigProvider::Instance().GetNpcConfigById(user.m_HeroId);
    // Only NPC types 0, 5 and 9 have a health bar; a hero id without a row has none.
    if (!row || (row->m_NpcType != 0 && row->m_NpcType != 5 && row->m_NpcType != 9))
        return;
    if (!SceneKind::Pve() && !SceneKind::MultiPve() && !SceneKind::Field() && !SceneKind::Corps())
        return;
    std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
    Engine::GameObject* character = LogicSystem::GetGameObject(user.m_ActorId);
    if (!info || !info->IsNpc || !character)
        return;
    auto& table = QORUiRoot::HpBarGameObjectDic;
    if (auto it = table.find(user.m_ActorId); it != table.end()) {
        // A bar destroyed by "ge_del_npc_hpbar" keeps its entry: no new one
        // until scene entry empties the table.
        if (Engine::GameObject* bar = it->second.Get())
            if (auto* component = WidgetOn<HeadBarWidget>(*bar))
                component->SetPlayerGameObject(character, info);
        return;
    }
    const std::optional<std::int32_t> camp = PlayerCamp();
    // The camp is taken from the user record here, whereas ShowPlayerHpBar takes it from the
    // shared info. With the player in camp 1, a user of camp 1 gets the ally bar; any other camp,
    // or no known player camp, gives the enemy bar.
    Engine::GameObject* bar = NewWidget(camp && *camp == user.m_CampId ? "PVPAllyHpBar" : "PVPEnemyHpBar");
    if (!bar)
        return;
    if (auto* component = WidgetOn<HeadBarWidget>(*bar)) {
        component->StartForShow();
        component->SetPlayerGameObject(character, info);
        table[info->m_ActorId] = bar;
    }
}

void OverheadWidgets::HideNpcHpBar(std::int32_t actorId)
{
    // The bar is destroyed rather than recycled and its entry stays behind with a null reference.
    // Erasing the entry here would let the next ShowNpcHpBar build a new bar for the actor.
    auto& table = QORUiRoot::HpBarGameObjectDic;
    if (auto it = table.find(actorId); it != table.end())
        if (Engine::GameObject* bar = it->second.Get())
            Engine::DestroyNow(bar);
}

void OverheadWidgets::ShowPlayerHpBar(const GfxUserInfo& user)
{
    if (!SceneKind::Pvp() && !SceneKind::Pvap())
        return;
    std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
    Engine::GameObject* character = LogicSystem::GetGameObject(user.m_ActorId);
    if (!info || !character)
        return;
    // Player and NPC bars share this table. An actor with an entry never gets a second bar: a live
    // one is bound again to the current character and info, since either may have changed.
    auto& table = QORUiRoot::HpBarGameObjectDic;
    if (auto it = table.find(user.m_ActorId); it != table.end()) {
        if (Engine::GameObject* bar = it->second.Get())
            if (auto* component = WidgetOn<HeadBarWidget>(*bar))
                component->SetPlayerGameObject(character, info);
        return;
    }
    const std::optional<std::int32_t> camp = PlayerCamp();
    // Without the player's camp a bar cannot be classed as ally or enemy, so none is made and no
    // entry is left; a later call can still make it.
    if (!camp)
        return;
    Engine::GameObject* bar = NewWidget(*camp == info->CampId ? "PVPAllyHpBar" : "PVPEnemyHpBar");
    if (!bar)
        return;
    if (auto* component = WidgetOn<HeadBarWidget>(*bar)) {
        component->StartForShow();
        component->SetPlayerGameObject(character, info);
        table[info->m_ActorId] = bar;
    }
}

void OverheadWidgets::ShowPlayersHpBar(const UserList& users)
{
    // Unlike the list calls for plates and badges, this one does not empty its table first: bars
    // already there are bound again, and actors missing from the list keep theirs.
    if (!users)
        return;
    for (const GfxUserInfo& user : *users)
        ShowPlayerHpBar(user);
}

void OverheadWidgets::HidePvpHpBar(std::int32_t actorId)
{
    auto& table = QORUiRoot::HpBarGameObjectDic;
    auto it = table.find(actorId);
    if (it == table.end())
        return;
    if (Engine::GameObject* bar = it->second.Get())
        if (WidgetOn<HeadBarWidget>(*bar))
            ResourceSystem::RecycleObject(bar);
    // The entry goes even when its bar no longer exists, so the next ShowPlayerHpBar can make a
    // new one, in contrast to HideNpcHpBar.
    table.erase(it);
}

// ---- badges ----

void OverheadWidgets::ShowPlayerCorpsInfo(const GfxUserInfo& user)
{
    if (!SceneKind::PureClient() && !SceneKind::MultiPve() && !SceneKind::Field())
        return;
    std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
    Engine::GameObject* character = LogicSystem::GetGameObject(user.m_ActorId);
    if (!info || !info->IsPlayer || !character)
        return;
    // Without the corps' badges there is nothing to show: no widget is made.
    if (!Environment::Instance().PlayerBadges.IsWired())
        return;
    IPlayerBadges& badges = Environment::Instance().PlayerBadges.Get();
    auto& table = QORUiRoot::CorpsIndentifierObjectDic;
    // A live badge is updated in place. An entry whose badge was destroyed falls through, and
    // Enter overwrites it with the new one.
    if (auto it = table.find(user.m_ActorId); it != table.end())
        if (Engine::GameObject* badge = it->second.Get()) {
            badges.SetCorpsInfo(*badge, *character, user.m_CorpsName, user.m_CorpsIconIndex);
            return;
        }
    Engine::GameObject* badge = NewWidget("CorpsIdentifier");
    if (!badge)
        return;
    // When the corps info is refused, the new badge goes straight back to the pool and is not
    // entered, so the table and the leftovers stay unchanged.
    if (!badges.SetCorpsInfo(*badge, *character, user.m_CorpsName, user.m_CorpsIconIndex)) {
        ResourceSystem::RecycleObject(badge);
        return;
    }
    Enter(table, m_BadgesLeft, user.m_ActorId, *badge);
}

void OverheadWidgets::ShowPlayerCorpsInfos(const UserList& users)
{
    // With the table emptied, each user below gets a fresh badge, and Enter pools the old one from
    // the leftovers. This also runs for a null list, which leaves the old badges on screen but
    // untracked by the table.
    KeepOnScreen(QORUiRoot::CorpsIndentifierObjectDic, m_BadgesLeft);
    if (!users)
        return;
    for (const GfxUserInfo& user : *users)
        ShowPlayerCorpsInfo(user);
}

void OverheadWidgets::HidePlayerCorpsInfo(std::int32_t actorId)
{
    auto& table = QORUiRoot::CorpsIndentifierObjectDic;
    auto it = table.find(actorId);
    // An entry whose badge was already destroyed is left alone; ShowPlayerCorpsInfo replaces it
    // when the actor is shown again.
    if (it == table.end() || !Alive(it->second))
        return;
    ResourceSystem::RecycleObject(it->second.Get());
    table.erase(it);
}

void OverheadWidgets::ShowWine(std::uint64_t guid, std::int32_t actorId, bool visible)
{
    if (!SceneKind::Tavern())
        return;
    std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(actorId);
    Engine::GameObject* character = LogicSystem::GetGameObject(actorId);
    if (!info || !info->IsPlayer || !character)
        return;
    if (!Environment::Instance().PlayerBadges.IsWired())
        return;
    IPlayerBadges& badges = Environment::Instance().PlayerBadges.Get();
    auto& table = QORUiRoot::WineObjectDic;
    if (auto it = table.find(actorId); it != table.end())
        if (Engine::GameObject* badge = it->second.Get()) {
            badges.SetWineInfo(*badge, guid, *character, visible);
            return;
        }
    Engine::GameObject* badge = NewWidget("Wine");
    if (!badge)
        return;
    if (!badges.SetWineInfo(*badge, guid, *character, visible)) {
        ResourceSystem::RecycleObject(badge);
        return;
    }
    // Wine badges have no leftover list, so the table is written directly. A live badge has
    // already returned above, so nothing on show is overwritten.
    table[actorId] = badge;
}

void OverheadWidgets::HideWine(std::int32_t actorId)
{
    auto& table = QORUiRoot::WineObjectDic;
    auto it = table.find(actorId);
    if (it == table.end() || !Alive(it->second))
        return;
    ResourceSystem::RecycleObject(it->second.Get());
    table.erase(it);
}

// ---- the tavern ----

void OverheadWidgets::TavernAddExp(std::int32_t exp, std::int32_t type, std::int32_t actorId)
{
    // The gain is added to the total for any type, before the branches. Type 2 then shows bubbles,
    // type 1 a screen tip, and any other value shows nothing.
    QORUiRoot::TotalTavernExp = AddToCount(QORUiRoot::TotalTavernExp, exp, "TotalTavernExp");
    if (type == 2) {
        const std::string text = StrDictionaryProvider::Instance().GetDictString(c_ToastText);
        std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(actorId);
        Engine::GameObject* character = LogicSystem::GetGameObject(actorId);
        // The player's own bubble depends on the other actor: if that one is not a player or has
        // no character object, neither bubble appears.
        if (info && info->IsPlayer && character) {
            ShowBubble(*character, text);
            if (Engine::GameObject* self = LogicSystem::PlayerSelf())
                ShowBubble(*self, text);
        }
    } else if (type == 1) {
        if (QORUiRoot* root = QORUiRoot::Instance())
            root->ShowScreenTip(StringFormat(StrDictionaryProvider::Instance().GetDictString(c_TavernExpText), exp),
                                UIScreenTipPosEnum::AlignTop, {});
    }
}

void OverheadWidgets::ShowBubble(Engine::GameObject& character, const std::string& text)
{
    // Each call makes a new bubble and no table records it, so nothing in these methods can find
    // it again to update or remove it.
    Engine::GameObject* bubble = NewWidget("BubbleDialog");
    if (!bubble)
        return;
    if (auto* component = WidgetOn<SpeechBubbleWidget>(*bubble))
        component->SetWords(&character, text);
}
