/*
 * Turns calls for battle overlays into window objects, most of them placed under the toolkit root.
 * Each call looks up the root, window or template afresh and gives up quietly when one is absent,
 * so calls may come before the HUD exists. The one object held here is the palm-hit overlay; other
 * pieces are found again by window name or by the name of their copy, which makes those names part
 * of the contract. Hero panel counts live on the root and deferred-window flags in UIDataCache, so
 * both are shared with code outside this class.
 */
#include "frontend/hud/BattleOverlays.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/ICorpsWarResult.h"
#include "frontend/Interfaces/IPvpOverlays.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hud/ChainBeat.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/MonsterPrePower.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/hud/Sheild.h"
#include "frontend/hud/StageClear.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_FightUI = "FightUI";

// Goes from a window's name to its path through UIManager, so it gives null for a name without a
// path as well as for a resource that does not load.
std::shared_ptr<Engine::ObjectTemplate> WindowTemplate(const char* name)
{
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(name);
    return path ? ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(*path) : nullptr;
}

Engine::GameObject* RootObject()
{
    QORUiRoot* root = QORUiRoot::Instance();
    return root ? &root->GetGameObject() : nullptr;
}

// Looks on the window object itself before its children, so a component on "FightUI" wins over one
// further down. It uses the window only if it is already there and does not load it.
template <class T>
T* InFightUI()
{
    Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName(c_FightUI);
    if (!fight)
        return nullptr;
    if (T* own = fight->GetComponent<T>())
        return own;
    return fight->GetComponentInChildren<T>(true);
}

// An empty result means the camp is not known, because there is no current role or no shared info
// for the player. It is kept apart from a camp of 0, and callers must stop on it rather than
// compare.
std::optional<std::int32_t> PlayerCamp()
{
    if (!LobbyClient::Instance().HasCurrentRole())
        return std::nullopt;
    std::shared_ptr<SharedGameObjectInfo> self = GfxSystem::Instance().Objects().PlayerSelfInfo();
    if (!self)
        return std::nullopt;
    return self->CampId.load();
}

}

BattleOverlays& BattleOverlays::Instance()
{
    static BattleOverlays s_Instance;
    return s_Instance;
}

ChainBeat* BattleOverlays::FightChainBeat() { return InFightUI<ChainBeat>(); }
HeroPanel* BattleOverlays::FightHeroPanel() { return InFightUI<HeroPanel>(); }

// ---- The fight window

void BattleOverlays::OnChainBeat(std::int32_t hitCount)
{
    if (ChainBeat* counter = FightChainBeat())
        counter->UpdateHitCount(hitCount);
}

void BattleOverlays::SetPveFightInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2)
{
    Engine::Console::Log("----pvap: in pvap info!!");
    if (PveFightInfo* info = InFightUI<PveFightInfo>()) {
        info->SetActive(true);
        info->SetInitInfo(type, num0, num1, num2);
    }
}

// ---- Monster bars and banners

void BattleOverlays::ShowMonsterPrePower(float x, float y, float z, float duration, std::int32_t powerId)
{
    MonsterPrePower::Create(x, y, z, duration, powerId);
}

// Takes off every charge bar of one power that is a direct child of the dynamic panel or of the
// root. A bar is recognised by the name a copy of the template gets: the path less its first three
// characters, plus "(Clone)". Since a child has one parent, no bar is counted twice.
int BattleOverlays::BreakPrePower(std::int32_t powerId)
{
    // The bars stand under the panel of dynamic widgets (older copies under
    // the root itself): both are walked.
    const std::string name = std::string(MonsterPrePower::c_TemplatePath).substr(3) + "(Clone)";
    int ended = 0;
    QORUiRoot* root = QORUiRoot::Instance();
    if (!root)
        return 0;
    for (Engine::GameObject* parent : {root->DynamicWidgetPanel(), &root->GetGameObject()}) {
        if (!parent)
            continue;
        // Matches are gathered first and ended after the walk, so that removing a bar cannot shift
        // the child indices still being read.
        std::vector<Engine::GameObject*> found;
        Engine::Transform& at = parent->GetTransform();
        for (int i = 0; i < at.ChildCount(); ++i) {
            Engine::GameObject& child = at.GetChild(i)->GetGameObject();
            if (child.Name() != name)
                continue;
            const MonsterPrePower* bar = child.GetComponent<MonsterPrePower>();
            if (!bar)
                break;
            if (bar->PowerId() == powerId)
                found.push_back(&child);
        }
        for (Engine::GameObject* bar : found) {
            bar->SetActive(false);
            Engine::Destroy(bar);
            ++ended;
        }
    }
    return ended;
}

// Needs both the actor's game object and the dynamic panel; without either no bar is made.
void BattleOverlays::CreateMonestSheildBlood(std::int32_t actorId, std::int32_t type)
{
    if (!LogicSystem::GetGameObject(actorId))
        return;
    const QORUiRoot* root = QORUiRoot::Instance();
    if (!root || !root->DynamicWidgetPanel())
        return;
    Sheild::Create(actorId, type);
}

StageClear* BattleOverlays::ShowStageClear(const std::string& clearType)
{
    Engine::GameObject* root = RootObject();
    if (!root)
        return nullptr;
    // The old banner goes at once, not later, so the name leads to a single banner when the new
    // copy is made. It goes even if the template then fails to load.
    if (Engine::Transform* old = root->GetTransform().Find("StageClear(Clone)"))
        Engine::DestroyNow(&old->GetGameObject());
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_StageClear);
    Engine::GameObject* copy = original ? Engine::Instantiate(*original, &root->GetTransform()) : nullptr;
    StageClear* banner = copy ? copy->GetComponent<StageClear>() : nullptr;
    if (banner)
        banner->SetClearType(clearType);
    return banner;
}

// ---- PvP timers and map

void BattleOverlays::CountTime(std::int32_t seconds)
{
    auto original = WindowTemplate("PVPTime");
    Engine::GameObject* root = RootObject();
    if (!original || !root)
        return;
    Engine::GameObject* timer = Engine::Instantiate(*original, &root->GetTransform());
    if (!timer)
        return;
    // Every new timer starts at "00:00", whatever the last one showed.
    if (Engine::Transform* label = timer->GetTransform().Find("Label"))
        if (auto* text = label->GetGameObject().GetComponent<Ui::UILabel>())
            text->SetText("00:00");
    // The timer is handed over last, so the "00:00" above cannot overwrite a text set by
    // SetCountDownTime.
    Environment::Instance().PvpOverlays->SetCountDownTime(*timer, seconds);
}

void BattleOverlays::PvpCountTime(std::int32_t seconds) { CountTime(seconds); }
void BattleOverlays::JustCountTime(std::int32_t seconds) { CountTime(seconds); }

void BattleOverlays::CreatePvpMap()
{
    auto original = WindowTemplate("PVPMap");
    QORUiRoot* root = QORUiRoot::Instance();
    if (!original || !root || !root->DynamicWidgetPanel())
        return;
    Engine::GameObject* map = ResourceSystem::NewObject(original);
    if (!map)
        return;
    Engine::Transform& at = map->GetTransform();
    at.SetParent(&root->GetTransform(), false);
    // The local pose is set after the parent, so the map sits at the root's origin at scale one,
    // whatever pose the object came with.
    at.SetLocalPosition(Engine::Vector3::Zero());
    at.SetLocalRotation(Engine::Quaternion::Identity());
    at.SetLocalScale(Engine::Vector3::One());
    map->SetLayer(root->GetGameObject().Layer());
    Environment::Instance().PvpOverlays->SetUserinfoList(*map, QORUiRoot::GfxUserInfoListForUI);
}

// ---- Deferred windows

void BattleOverlays::ShowDeferred(const char* window, bool& flag)
{
    if (UIDataCache::Instance().isLoadingEnd) {
        UIManager::Instance().ShowWindowByName(window);
        flag = false;
        return;
    }
    flag = true;
}

void BattleOverlays::ShowMarsLoading() { ShowDeferred("Marsloading", UIDataCache::Instance().needShowMarsLoading); }

void BattleOverlays::ShowCountDownAnimation()
{
    ShowDeferred("CountDownAnimation", UIDataCache::Instance().needCountDownAnimation);
}

// ---- Palm hit, way-finding, corps war

void BattleOverlays::ShowPalmHit(bool visible)
{
    Engine::GameObject* overlay = m_PalmHit.Get();
    if (visible && !overlay) {
        Engine::GameObject* root = RootObject();
        auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_PalmHit);
        overlay = root && original ? Engine::Instantiate(*original, &root->GetTransform()) : nullptr;
        m_PalmHit = overlay;
    }
    if (overlay)
        overlay->SetActive(visible);
}

void BattleOverlays::ShowPathFinding(std::int32_t show)
{
    QORUiRoot* root = QORUiRoot::Instance();
    if (!root)
        return;
    // Only 1 shows the marker; 0, 2 or a negative number hides it. If there is no marker yet, one
    // is made even for a hide, and left inactive.
    const bool shown = show == 1;
    if (Engine::Transform* marker = root->GetTransform().Find(c_WayfindingPath)) {
        marker->GetGameObject().SetActive(shown);
        return;
    }
    Engine::GameObject* marker = ResourceSystem::NewObject(std::string(c_Wayfinding));
    if (!marker)
        return;
    // Found again by the name a copy of "Wayfinding" has.
    marker->SetName("Wayfinding(Clone)");
    Engine::GameObject* panel = root->ScreenTipPanel();
    // The marker is moved only when it is not already under the tip panel, which is where
    // c_WayfindingPath looks for it on the next call.
    if (panel && marker->GetTransform().Parent() != &panel->GetTransform()) {
        marker->GetTransform().SetParent(&panel->GetTransform(), false);
        marker->GetTransform().SetLocalScale(Engine::Vector3::One());
    }
    marker->SetActive(shown);
}

void BattleOverlays::CorpsWarStageClear(std::int32_t myRoom, const std::vector<std::int32_t>& results)
{
    UIManager& windows = UIManager::Instance();
    // A result is shown only in a window already made: it never loads one.
    Engine::GameObject* window = windows.GetWindowGoByName("CorpsFightVectory");
    if (!window)
        return;
    // The result is filled in before the window is shown, so it does not come up with an older
    // one.
    Environment::Instance().CorpsWarResult->SetBattleResult(*window, myRoom, results);
    windows.ShowWindowByName("CorpsFightVectory");
}

// ---- Hero panels

void BattleOverlays::CreatePvPHeroPanel(const UserList& users)
{
    QORUiRoot* root = QORUiRoot::Instance();
    if (root)
        root->m_EnemyNum = 0;
    if (!users || users->empty() || (root && root->SceneType() == 0))
        return;
    HeroPanel* panel = FightHeroPanel();
    if (!panel) {
        Engine::Console::Log("!!!HeroPanel is null.");
        return;
    }
    panel->SetUserInfo(users->front());
}

// Makes one more panel for a user, in scenes of type 3 only, and stacks it by how many its side
// already has. The panel inside "FightUI" is hidden first and stays hidden even when a later step
// returns null.
HeroPanel* BattleOverlays::CreateHeroPanel(const GfxUserInfo& user)
{
    QORUiRoot* root = QORUiRoot::Instance();
    if (!root || root->SceneType() != 3)
        return nullptr;
    if (HeroPanel* own = FightHeroPanel()) {
        own->SetActive(false);
        own->SetExitActive(false);
    }
    const std::optional<std::int32_t> camp = PlayerCamp();
    if (!camp) {
        Engine::Console::Log("!!!user_info is null.");
        return nullptr;
    }
    const std::shared_ptr<SharedGameObjectInfo> info =
        GfxSystem::Instance().Objects().GetSharedGameObjectInfo(user.m_ActorId);
    // A user without shared info counts as an enemy here, whereas IsCombatWithGhost passes over
    // such a user.
    const bool ally = info && info->CampId.load() == *camp;
    std::int32_t& count = ally ? root->m_AllyNum : root->m_EnemyNum;
    if (count >= c_MaxHeroPanels)
        return nullptr;
    const char* name = ally ? "PVPmyHero" : "PVPmyEnemy";
    Engine::GameObject* window = UIManager::Instance().LoadWindowCopy(name, Ui::UICamera::MainCamera());
    HeroPanel* panel = window ? window->GetComponent<HeroPanel>() : nullptr;
    if (!panel) {
        Engine::Console::Log(ally ? "!!!PVPmyHero is null." : "!!!PVPmyEnemy is null.");
        return nullptr;
    }
    Engine::Transform& at = window->GetTransform();
    // Each panel stands 95 units below the one before: counts 0, 1 and 2 give offsets of 0, 95 and
    // 190, and a count of 3 was turned away above.
    at.SetLocalPosition(at.LocalPosition() - Engine::Vector3(0.0f, c_HeroPanelStep * static_cast<float>(count), 0.0f));
    panel->SetUserInfo(user);
    // Counted only once the panel is filled, so a failed load does not use up one of the three
    // places.
    ++count;
    return panel;
}

// True as soon as one listed user is known to be in another camp than the player. A null list, an
// unknown player camp or users without shared info all lead to false.
bool BattleOverlays::IsCombatWithGhost(const UserList& users) const
{
    if (!users)
        return false;
    const std::optional<std::int32_t> camp = PlayerCamp();
    if (!camp)
        return false;
    for (const GfxUserInfo& user : *users) {
        const std::shared_ptr<SharedGameObjectInfo> info =
            GfxSystem::Instance().Objects().GetSharedGameObjectInfo(user.m_ActorId);
        if (info && info->CampId.load() != *camp)
            return true;
    }
    return false;
}
