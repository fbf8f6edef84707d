#include "frontend/mecha/BattlePlayerUpdate.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hallui/PlayerViewAction.h"

namespace {
// Each entry point ends at its own boundary: the error is logged and the
// frame or the channel goes on.
constexpr std::string_view c_Failed = "Exception {0}\n{1}";
}

BattlePlayerUpdate* BattlePlayerUpdate::AddBattlePlayerUpdate(Engine::GameObject& root)
{
    return root.GetOrAddComponent<BattlePlayerUpdate>();
}

void BattlePlayerUpdate::OnCreate()
{
    s_Instance = this;
    GfxEventChannel& channel = LogicSystem::EventChannelForGfx();
    m_Receipts.Add(channel, channel.Subscribe(
                                GfxTopics::CreatePlayer,
                                MyAction<int, int>::Bind(this, &BattlePlayerUpdate::addMechaObject, "addMechaObject")));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::MovePlayer, MyAction<int, ScriptRuntime::Vector3, float>::Bind(
                                                                         this, &BattlePlayerUpdate::onPlayerTargetMove,
                                                                         "onPlayerTargetMove")));
    m_Receipts.Add(channel, channel.Subscribe(GfxTopics::GeReturnLogin,
                                              MyAction<>::Bind(this, &BattlePlayerUpdate::leaveBattle, "leaveBattle")));
}

void BattlePlayerUpdate::OnDestroy()
{
    m_Receipts.Clear();
    if (s_Instance == this)
        s_Instance = nullptr;
}

void BattlePlayerUpdate::addMechaObject(int actorid, int campid)
{
    Boundary::Run(
        [&] {
            Engine::GameObject* obj = LogicSystem::GetGameObject(actorid);
            if (obj == nullptr) {
                LogSystem::Warn("BattlePlayerUpdate.addMechaObject: actor {0} has no view object", actorid);
                return;
            }
            PlayerViewAction* view = obj->GetOrAddComponent<PlayerViewAction>();
            auto found = std::find_if(playerActor.begin(), playerActor.end(),
                                      [actorid](const Entry& entry) { return entry.ActorId == actorid; });
            if (found != playerActor.end())
                found->View = view;
            else
                playerActor.push_back({actorid, view});
            view->isSelf = false;
            // The bridge marks the world's own mecha before its view is announced.
            const std::shared_ptr<SharedGameObjectInfo> self = LogicSystem::PlayerSelfInfo();
            if (self != nullptr && self->m_ActorId == actorid) {
                view->isSelf = true;
                m_IsInBattle = true;
            }
            const std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(actorid);
            // After isSelf: it chooses between the controller and the capsule.
            view->setActObject(obj);
            view->campid = campid;
            if (info != nullptr) {
                view->speed = info->MoveSpeed;
                view->angleSpeed = info->HeadTurnSpeed;
                view->bodyTurnSpeed = info->BodyTurnSpeed;
            }
        },
        c_Failed);
}

void BattlePlayerUpdate::onPlayerTargetMove(int actorid, ScriptRuntime::Vector3 pos, float face)
{
    Boundary::Run(
        [&] {
            if (PlayerViewAction* view = GetViewAction(actorid))
                view->setTargetAction(Engine::Vector3(pos.X, pos.Y, pos.Z), face);
        },
        c_Failed);
}

void BattlePlayerUpdate::leaveBattle()
{
    playerActor.clear();
    m_IsInBattle = false;
}

void BattlePlayerUpdate::OnUpdate()
{
    Boundary::Run(
        [&] {
            PrunePlayers();
            if (!m_IsInBattle)
                return;
            infoHandleUpdate();
        },
        c_Failed);
}

void BattlePlayerUpdate::PrunePlayers()
{
    std::erase_if(playerActor, [](const Entry& entry) {
        const PlayerViewAction* view = entry.View.Get();
        return view == nullptr || !view->GetGameObject().ActiveInHierarchy();
    });
}

void BattlePlayerUpdate::infoHandleUpdate()
{
    for (const Entry& entry : playerActor) {
        PlayerViewAction* view = entry.View.Get();
        if (view == nullptr)
            continue;
        // How a skill's own movement or a jump suspends the synchronised one.
        if (const std::shared_ptr<SharedGameObjectInfo> info =
                LogicSystem::GetSharedGameObjectInfo(&view->GetGameObject()))
            view->stopSyncMove = info->notSycnMove;
    }
}

PlayerViewAction* BattlePlayerUpdate::GetViewAction(int actorid) const
{
    for (const Entry& entry : playerActor) {
        if (entry.ActorId == actorid)
            return entry.View.Get();
    }
    return nullptr;
}

std::vector<int> BattlePlayerUpdate::ActorIds() const
{
    std::vector<int> ids;
    ids.reserve(playerActor.size());
    for (const Entry& entry : playerActor)
        ids.push_back(entry.ActorId);
    return ids;
}
