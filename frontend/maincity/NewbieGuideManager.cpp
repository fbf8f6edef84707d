/*
 * Builds one chain of guide steps from table rows and moves marker visibility along it as clicks
 * arrive. The order of the chain is idList, the order in which markers were made; GoFindid leads
 * from a clicked target to its step, idFindGo from a step to its marker, and GoFindIsCloseid from
 * a close target to its step. Start sets the runner's own pointer and root before DoInitGuid,
 * because set-up finds its targets under that root. Every ending goes through GuidEnd, which
 * clears markers and hooks, and then DestroySelf.
 */
#include "frontend/maincity/NewbieGuideManager.h"

#include <memory>

#include "Common/DataTable/Ui/NewbieGuideConfig.h"
#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/UIEventListener.h"

NewbieGuideManager* NewbieGuideManager::Start(Engine::GameObject& root, const std::vector<std::int32_t>& ids)
{
    auto* runner = root.AddComponent<NewbieGuideManager>();
    if (!runner)
        return nullptr;
    runner->SetMySelf(runner, &root.GetTransform());
    runner->DoInitGuid(ids);
    return runner;
}

void NewbieGuideManager::SetMySelf(NewbieGuideManager* myself, Engine::Transform* tf)
{
    ngm = myself;
    uiRootTF = tf;
}

std::string NewbieGuideManager::HookKey() const
{
    // Several runners may hook one target; each removes only its own.
    return "NewbieGuideManager#" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
}

void NewbieGuideManager::DoInitGuid(const std::vector<std::int32_t>& list)
{
    Guarded("DoInitGuid", [&] {
        // An id without a row is skipped and the loop goes on, but a false from SetUpStep stops it
        // and keeps the steps already made. With marker steps 1, 2, 2, 3, the second 2 is refused
        // and 3 is never set up.
        for (std::int32_t id : list) {
            const NewbieGuideConfig* row = NewbieGuideProvider::Instance().GetDataById(id);
            if (!row || !uiRootTF.Get())
                continue;
            if (!SetUpStep(id, *row))
                return;
        }
    });
}

bool NewbieGuideManager::SetUpStep(int id, const NewbieGuideConfig& row)
{
    // Only steps whose marker was really created are in idFindGo, so this check does not see
    // repeated visibility or close steps.
    if (idFindGo.count(id)) {
        LogicSystem::LogicErrorLog("NewbieGuideManager: step {0} is twice in the chain; the set-up stops there", id);
        return false;
    }
    // A path that finds nothing is no error: each case below then returns true and the chain
    // continues without that step.
    Engine::Transform* found = uiRootTF.Get()->Find(row.m_TargetChildPath);
    switch (row.m_Type) {
    case c_Marker:
        if (found)
            return AddMarker(id, row, found->GetGameObject(), true);
        return true;
    case c_CloseHook:
        if (!found)
            return true;
        if (GoFindIsCloseid.count(&found->GetGameObject())) {
            LogicSystem::LogicErrorLog("NewbieGuideManager: a second close hook on {0}; the set-up stops there",
                                       row.m_TargetChildPath);
            return false;
        }
        GoFindIsCloseid[&found->GetGameObject()] = id;
        m_CloseTargets.emplace_back(&found->GetGameObject());
        Ui::UIEventListener::Get(found->GetGameObject())
            ->onClick.Add([this](Engine::GameObject* go) { CloseEvent(go); }, HookKey());
        return true;
    case c_Visibility:
        if (found)
            found->GetGameObject().SetActive(row.m_Visible);
        return true;
    case c_ChildMarker:
        // m_ChildNumber counts from 0: with three children, 0 to 2 are used, while -1 or 3 skips
        // the step instead of reaching past the children.
        if (!found || row.m_ChildNumber < 0 || row.m_ChildNumber >= found->ChildCount())
            return true;
        return AddMarker(id, row, found->GetChild(row.m_ChildNumber)->GetGameObject(), false);
    default:
        return true;
    }
}

bool NewbieGuideManager::AddMarker(int id, const NewbieGuideConfig& row, Engine::GameObject& target, bool withScale)
{
    // GoFindid holds one step per target, so a second marker on the same target would leave a
    // click with two possible steps.
    if (GoFindid.count(&target)) {
        LogicSystem::LogicErrorLog("NewbieGuideManager: a second marker step on {0}; the set-up stops there",
                                   row.m_TargetChildPath);
        return false;
    }
    auto original =
        std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(row.m_GuideUiPath, true));
    if (original) {
        if (Engine::GameObject* marker = Engine::Instantiate(*original, &target.GetTransform(), false)) {
            Engine::Transform& tf = marker->GetTransform();
            tf.SetRotation(
                Engine::Quaternion::Euler({row.m_RotateThree[0], row.m_RotateThree[1], row.m_RotateThree[2]}));
            tf.SetLocalPosition({row.m_LocalPosition[0], row.m_LocalPosition[1], row.m_LocalPosition[2]});
            if (withScale)
                tf.SetLocalScale({row.m_Scale[0], row.m_Scale[1], row.m_Scale[2]});
            marker->SetActive(row.m_Visible);
            idFindGo.emplace(id, GOInfo(id, &target, marker));
            GoFindid[&target] = id;
            // Appending here fixes the step's place in the chain; the last id appended is the one
            // whose click ends it.
            idList.push_back(id);
        }
    }
    // The hook is added even when the template did not load. Such a target has no entry in
    // GoFindid, so ResponseEvent ignores its clicks.
    HookClick(target);
    return true;
}

void NewbieGuideManager::HookClick(Engine::GameObject& target)
{
    m_HookedTargets.emplace_back(&target);
    Ui::UIEventListener::Get(target)->onClick.Add([this](Engine::GameObject* go) { ResponseEvent(go); }, HookKey());
}

Engine::GameObject* NewbieGuideManager::MarkerOf(int id) const
{
    auto it = idFindGo.find(id);
    return it == idFindGo.end() ? nullptr : it->second.son.Get();
}

void NewbieGuideManager::SetMarker(int id, bool active) const
{
    if (Engine::GameObject* marker = MarkerOf(id))
        marker->SetActive(active);
}

void NewbieGuideManager::ResponseEvent(Engine::GameObject* target)
{
    // The runner lives on until the end of the frame after it has ended, so a late click must be
    // turned away here.
    if (m_Ended || !target)
        return;
    auto it = GoFindid.find(target);
    if (it == GoFindid.end())
        return;
    const int id = it->second;
    // With idList 5, 7, 9, a click on the target of 5 or 7 moves the chain on, and a click on that
    // of 9 ends it.
    if (idList.empty() || id != idList.back()) {
        MakeMeAndFrontMeClickAndShowNext(id);
        return;
    }
    // Clean-up comes before the event, so whoever receives it finds the markers and hooks already
    // gone.
    GuidEnd();
    LogicSystem::PublishLogicEvent(LogicTopics::GeNewbieEnd);
    DestroySelf();
}

void NewbieGuideManager::MakeMeAndFrontMeClickAndShowNext(int id)
{
    bool passed = false;
    bool nextShown = false;
    // One pass in three phases: hide up to and including the clicked step, show the next one, and
    // put the rest back to their table visibility. With idList 1, 2, 3, 4 and id 2, markers 1 and
    // 2 are hidden, 3 is shown and 4 follows its row.
    for (int step : idList) {
        const NewbieGuideConfig* row = NewbieGuideProvider::Instance().GetDataById(step);
        if (!passed) {
            SetMarker(step, false);
            passed = step == id;
        } else if (!nextShown) {
            SetMarker(step, true);
            nextShown = true;
        } else if (row) {
            SetMarker(step, row->m_Visible);
        }
    }
}

void NewbieGuideManager::CloseEvent(Engine::GameObject* target)
{
    if (m_Ended || !target)
        return;
    auto it = GoFindIsCloseid.find(target);
    if (it == GoFindIsCloseid.end())
        return;
    const NewbieGuideConfig* row = NewbieGuideProvider::Instance().GetDataById(it->second);
    if (!row)
        return;
    const int previous = row->m_PreviousGuideId;
    bool reached = false;
    // Steps before the previous one are left as they are. With idList 1, 2, 3 and previous 2,
    // marker 1 is untouched, 2 is shown and 3 returns to its row's m_Visible. If previous is not
    // in idList, nothing changes.
    for (int step : idList) {
        if (step == previous) {
            reached = true;
            SetMarker(step, true);
        } else if (reached) {
            if (const NewbieGuideConfig* own = NewbieGuideProvider::Instance().GetDataById(step))
                SetMarker(step, own->m_Visible);
        }
    }
}

void NewbieGuideManager::GuidEnd()
{
    // Markers may already have gone with their targets, so each is checked before it is destroyed.
    for (auto& [id, info] : idFindGo)
        if (Engine::GameObject* marker = info.son.Get(); marker && !marker->IsDestroyed())
            Engine::DestroyNow(marker);
    idList.clear();
    idFindGo.clear();
    GoFindid.clear();
    UnhookAll();
    GoFindIsCloseid.clear();
}

void NewbieGuideManager::UnhookAll()
{
    const std::string key = HookKey();
    for (auto* list : {&m_HookedTargets, &m_CloseTargets}) {
        for (auto& ref : *list)
            if (Engine::GameObject* target = ref.Get(); target && !target->IsDestroyed())
                if (auto* listener = target->GetComponent<Ui::UIEventListener>())
                    listener->onClick.Remove(key);
        // Emptying the lists makes a second call harmless, as when the destructor runs after
        // GuidEnd.
        list->clear();
    }
}

NewbieGuideManager::~NewbieGuideManager()
{
    // No hook may call into a runner that is gone.
    UnhookAll();
}

void NewbieGuideManager::UnSubscribe()
{
    DropSubscriptions();
    GuidEnd();
    DestroySelf();
}

void NewbieGuideManager::OnUnsubscribe()
{
    GuidEnd();
    DestroySelf();
}

void NewbieGuideManager::DestroySelf()
{
    // Set before the delayed destruction so that both click handlers do nothing in between. Only
    // the component is destroyed; the root's object stays.
    m_Ended = true;
    // At the end of the frame: the runner may be inside its own handler now.
    if (ngm)
        Engine::Destroy(ngm);
}
