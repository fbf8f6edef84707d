/*
 * Fills one reward pop-up from several sources and, on closing, claims a finished task or moves on
 * to the next one waiting. Each entry method records its source in sign; most then pass their
 * amounts to SetSomething, which builds the cells, shows the window and adds effects.
 * CloseTaskAward reads sign and the shared queue GameTask::awardtask, then fills the pop-up again
 * or hides it. Cells last until the next fill, effects until the close. TaskAwardCalls forwards
 * the same operations to the component on a given window object.
 */
#include "frontend/stages/TaskAward.h"

#include <algorithm>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/stages/GameTask.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// Erases the first match only: taking 5 from {5, 7, 5} leaves {7, 5}. An id that is not queued
// changes nothing.
void RemoveId(std::vector<int>& queue, int id)
{
    auto it = std::find(queue.begin(), queue.end(), id);
    if (it != queue.end())
        queue.erase(it);
}

}

// Copies the effect names and widget references but not golist, effectList or runtimeEffect. A
// copy that shared those would destroy or recycle the original's objects when it cleared its own.
TaskAward::TaskAward(const TaskAward& other)
    : WindowBase(other)
    , goEffectTitle(other.goEffectTitle)
    , itemEffect(other.itemEffect)
    , goTitle(other.goTitle)
    , back(other.back)
    , typeDescription(other.typeDescription)
    , challengeDescription(other.challengeDescription)
    , closeButton(other.closeButton)
{ }

std::span<const WidgetPath> TaskAward::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&TaskAward::back>("Back", WidgetNeed::Required, "back"),
        Widget<&TaskAward::goTitle>("Back/Title", WidgetNeed::Optional, "goTitle"),
        Widget<&TaskAward::typeDescription>("Back/Type/TypeDescription", WidgetNeed::Optional, "typeDescription"),
        Widget<&TaskAward::challengeDescription>("Back/Challenge/ChallengeDescription", WidgetNeed::Optional,
                                                 "challengeDescription"),
        Widget<&TaskAward::closeButton>("Back/Close", WidgetNeed::Optional, "closeButton"),
    };
    return s_Widgets;
}

void TaskAward::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("goEffectTitle", goEffectTitle);
    fields.Read("itemEffect", itemEffect);
}

void TaskAward::OnInit()
{
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("CloseTaskAward", [this] { CloseTaskAward(); }); });
}

void TaskAward::InitTaskId(int id, TaskCompleteType type)
{
    // The type must be set before the close, which reads it to decide whether to claim. A task
    // taken from the queue at a close keeps the type given here.
    m_TaskId = id;
    taskType = type;
}

// ---- the variants

void TaskAward::SetAwardProperty(int id)
{
    PlayEffectTitle();
    // Both are set before the early exits, because the close for a missing drop row uses them to
    // pick the branch and the task.
    sign = TaskAwardOpenForWindow::W_GameTask;
    awardid = id;
    const MissionConfig* row = LogicSystem::GetMissionDataById(id);
    if (!row) {
        LogicSystem::LogicErrorLog("TaskAward: no task row for {0}", id);
        return;
    }
    SetTypeText(row->Name);
    if (Ui::UILabel* label = challengeDescription.Resolve(*this))
        label->SetText(row->Description);
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(row->DropId);
    if (!drop) {
        // A task without a drop row has nothing to show, so it is closed at once and the next
        // queued one may fill the pop-up. With {3, 8} queued and no drop row for 3, closing 3
        // leaves {8} and fills in 8. The two methods can call each other this way, but each close
        // takes its id out first, so the chain ends.
        CloseTaskAward();
        return;
    }
    bool hasRole = false;
    int exp = 0;
    std::vector<int> items;
    // The values are copied out, so that SetSomething runs after the callback; it may close the
    // pop-up, which calls ReadRole again.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        hasRole = role.Progress().GetMissionStateInfo() != nullptr;
        exp = MissionStateInfo::GetMissionsExpReward(id, role.m_Level);
        if (const std::vector<int>* list = drop->GetRewardItemByHeroId(role.m_HeroId))
            items = *list;
    });
    // False when the callback did not run or the role has no mission state; the cells are then
    // left as they were.
    if (!hasRole)
        return;
    SetSomething(drop->m_GoldSum, drop->m_Diamond, exp, &items, &drop->m_ItemCountList);
}

void TaskAward::SetAwardForMermanKing(int money, int diamond, int exp, const std::vector<int>* itemid,
                                      const std::vector<int>* itemcount, int index)
{
    sign = TaskAwardOpenForWindow::W_MermanKing;
    // The index counts from 0 and the heading from 1, so index 0 puts "1" after the text.
    SetTypeText(Dict::Get(c_MermanKingText) + std::to_string(index + 1));
    SetSomething(money, diamond, exp, itemid, itemcount);
}

void TaskAward::SetAwardForTrial(int money, int diamond, int exp, const std::vector<int>* itemid,
                                 const std::vector<int>* itemcount)
{
    PlayEffectTitle();
    sign = TaskAwardOpenForWindow::W_Trial;
    SetTypeText(Dict::Get(c_TrialText));
    SetSomething(money, diamond, exp, itemid, itemcount);
}

void TaskAward::SetAwardForActivity(const std::vector<int>* items, const std::vector<int>* nums)
{
    sign = TaskAwardOpenForWindow::W_Activity;
    SetTypeText(Dict::Get(c_ActivityText));
    // The zeros produce no cells for money, diamonds or experience, so only the items appear.
    SetSomething(0, 0, 0, items, nums);
}

void TaskAward::SetSellGain(const std::string& money, const std::string& diamond)
{
    // Unlike SetSomething, this neither shows the window nor adds cell effects. The amounts arrive
    // as finished text, and an empty one gets no cell: an empty money text with "20" diamonds
    // gives a single cell in the middle.
    sign = TaskAwardOpenForWindow::W_SellGain;
    ClearCells();
    Engine::Transform* parent = back.Resolve(*this);
    if (!parent)
        return;
    const std::pair<const std::string*, const char*> gains[] = {{&money, c_MoneyPicture}, {&diamond, c_DiamondPicture}};
    for (const auto& [text, picture] : gains) {
        if (text->empty())
            continue;
        Engine::GameObject* cell = NewCell(*parent);
        // A failed cell ends the loop, but the cells made before it are still laid out.
        if (!cell)
            break;
        if (auto* texture = cell->GetComponent<Ui::UITexture>())
            texture->SetMainTexture(GamePokeyManager::GetTextureByPicName(picture));
        if (Engine::Transform* label = cell->GetTransform().Find("Label"))
            if (auto* text_label = label->GetGameObject().GetComponent<Ui::UILabel>())
                text_label->SetText(*text);
    }
    LayOutCells();
}

void TaskAward::SetSomething(int money, int diamond, int exp, const std::vector<int>* itemlist,
                             const std::vector<int>* itemcount)
{
    ClearCells();
    Engine::Transform* parent = back.Resolve(*this);
    if (!parent) {
        CloseTaskAward();
        return;
    }
    const QORItemIconUtils& painter = QORItemIconUtils::Instance();
    const auto add = [&](int itemId, int count) {
        if (Engine::GameObject* cell = NewCell(*parent))
            painter.SetItemInfo(ItemIconType::Task_Award, cell, itemId, count);
    };
    // Amounts below 1 get no cell. The order of adding also fixes the places: 300 money, 0
    // diamonds, 50 experience and two items make four cells, with money at x 60, experience at -60
    // and the items at 180 and -180.
    if (money >= 1)
        add(QORItemIconUtils::m_Money, money);
    if (diamond >= 1)
        add(QORItemIconUtils::m_Diamond, diamond);
    if (exp >= 1)
        add(QORItemIconUtils::m_Exp, exp);
    if (itemlist)
        for (std::size_t i = 0; i < itemlist->size(); ++i) {
            // A count list shorter than the items shows the item without a count.
            const int count = itemcount && i < itemcount->size() ? (*itemcount)[i] : -1;
            add((*itemlist)[i], count);
        }
    if (golist.empty()) {
        // The close may turn to a queued task and fill the pop-up again; that
        // fill lays out its own cells.
        CloseTaskAward();
        return;
    }
    UIManager::Instance().ShowWindowByName(c_WindowName);
    LayOutCells();
    // Comes after the layout because each effect copies its cell's world position once.
    PutCellEffects();
}

// ---- closing

void TaskAward::CloseTaskAward()
{
    // Goes first, since the refill further down creates new effects that a later clearing would
    // take away again.
    ClearEffects();
    std::vector<int>& queue = GameTask::awardtask;
    if (sign == TaskAwardOpenForWindow::W_GameTask) {
        const int shown = awardid;
        // The closed task must leave the queue before the check for a next one, or it would be
        // picked again.
        RemoveId(queue, shown);
        // The task on show is claimed now; a queued one is claimed when its
        // own pop-up closes (claiming the next queued id here would leave the
        // closed task's reward unclaimed).
        if (taskType == TaskCompleteType::T_common) {
            // Other task types skip these three messages but still go through the level-up check
            // and the queue.
            LogicSystem::PublishLogicEvent(LogicTopics::GeReadFinish, shown);
            GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
            channel.Publish(GfxTopics::GeUiAwardFinished);
            channel.Publish(GfxTopics::GeUiConnectHint, true, true);
        }
        bool levelUp = false;
        int level = 0;
        // Flag and level are copied out, so the publishing below happens after ReadRole has
        // returned.
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            levelUp = role.m_LevelUp;
            level = role.m_Level;
        });
        if (levelUp) {
            GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUserLevelup, level);
            // The role is the logic thread's to write.
            static const MyAction<int> s_ClearFlag([](int) {
                // This runs later from the logic queue, so it looks the role up again instead of
                // keeping a pointer to it, and does nothing if there is none by then. The int
                // argument is unused.
                LobbyClient& lobby = LobbyClient::Instance();
                auto lock = lobby.LockForWrite();
                if (RoleInfo* role = lobby.CurrentRole())
                    role->m_LevelUp = false;
            });
            LogicSystem::QueueLogicAction(s_ClearFlag, 0);
        }
        // The window stays open while tasks wait. With {4, 9} queued and 4 on show, closing 4
        // fills in 9, and closing 9 hides the window.
        if (!queue.empty()) {
            m_TaskId = queue.front();
            SetAwardProperty(m_TaskId);
        } else {
            UIManager::Instance().HideWindowByName(c_WindowName);
        }
        return;
    }
    // The other sources claim nothing, but a waiting task takes over the pop-up. SetAwardProperty
    // changes sign, so the next close goes through the task branch.
    if (!queue.empty())
        SetAwardProperty(queue.front());
    else
        UIManager::Instance().HideWindowByName(c_WindowName);
}

// ---- cells and effects

std::vector<float> TaskAward::CellXs(int n)
{
    // Gives exactly n positions, mirrored around the middle. An odd count puts the first cell at 0
    // and starts the pairs further out: 2 gives 60, -60 and 5 gives 0, 170, -170, 290, -290. Zero
    // or less gives an empty list.
    std::vector<float> xs;
    if (n <= 0)
        return xs;
    int pairs = n / 2;
    float first = 60.0f;
    if (n % 2 == 1) {
        xs.push_back(0.0f);
        first = 170.0f;
    }
    for (int j = 0; j < pairs; ++j) {
        const float x = first + 120.0f * static_cast<float>(j);
        xs.push_back(x);
        xs.push_back(-x);
    }
    return xs;
}

void TaskAward::LayOutCells()
{
    // Counts only cells that still exist, so a lost one leaves no gap, and xs has one entry for
    // each cell in this list.
    const std::vector<Engine::GameObject*> cells = Cells();
    const std::vector<float> xs = CellXs(static_cast<int>(cells.size()));
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->GetTransform().SetLocalPosition(Engine::Vector3(xs[i], c_CellY, 0.0f));
}

void TaskAward::PutCellEffects()
{
    if (itemEffect.empty())
        return;
    for (Engine::GameObject* cell : Cells())
        if (Engine::GameObject* effect = ResourceSystem::NewObject(itemEffect)) {
            // Only the position is taken over; the effect is not attached to the cell here.
            // Destroying the cell does not return it, so effectList has to keep it for
            // ClearEffects.
            effect->GetTransform().SetPosition(cell->GetTransform().Position());
            effectList.emplace_back(effect);
        }
}

void TaskAward::PlayEffectTitle()
{
    // The old effect goes back before the checks, so repeated fills never hold more than one title
    // effect, and none remains when no new one can be made.
    ReturnEffect(runtimeEffect.Get());
    runtimeEffect = nullptr;
    Engine::Transform* title = goTitle.Resolve(*this);
    if (goEffectTitle.empty() || !title)
        return;
    if (Engine::GameObject* effect = ResourceSystem::NewObject(goEffectTitle)) {
        effect->GetTransform().SetPosition(title->Position());
        runtimeEffect = effect;
    }
}

void TaskAward::ReturnEffect(Engine::GameObject* effect)
{
    // An effect that the resource system does not take back is destroyed instead. Null is
    // accepted, so callers can pass a reference that has gone empty.
    if (effect && !ResourceSystem::RecycleObject(effect))
        Engine::DestroyNow(effect);
}

void TaskAward::ClearEffects()
{
    ReturnEffect(runtimeEffect.Get());
    runtimeEffect = nullptr;
    for (auto& effect : effectList)
        ReturnEffect(effect.Get());
    effectList.clear();
}

void TaskAward::ClearCells()
{
    // Cells that are already gone are passed over, and the list ends up empty either way.
    for (auto& cell : golist)
        if (Engine::GameObject* object = cell.Get())
            Engine::DestroyNow(object);
    golist.clear();
}

Engine::GameObject* TaskAward::NewCell(Engine::Transform& parent)
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_AwardItemTemplate, true);
    if (!original) {
        LogicSystem::LogicErrorLog("TaskAward: no cell template {0}", c_AwardItemTemplate);
        return nullptr;
    }
    Engine::GameObject* cell = Engine::Instantiate(*original, &parent);
    // Recording the cell here is what brings it into the layout and the next clearing.
    // SetSomething also relies on it, closing the pop-up when golist is still empty.
    if (cell)
        golist.emplace_back(cell);
    return cell;
}

std::vector<Engine::GameObject*> TaskAward::Cells() const
{
    std::vector<Engine::GameObject*> cells;
    for (const auto& cell : golist)
        if (Engine::GameObject* object = cell.Get())
            cells.push_back(object);
    return cells;
}

int TaskAward::LiveEffectCount() const
{
    // An effect that exists but is inactive is not counted.
    return static_cast<int>(std::count_if(effectList.begin(), effectList.end(), [](const auto& effect) {
        const Engine::GameObject* object = effect.Get();
        return object && object->ActiveSelf();
    }));
}

void TaskAward::SetTypeText(const std::string& text)
{
    if (Ui::UILabel* label = typeDescription.Resolve(*this))
        label->SetText(text);
}

// ---- the callers' entry

TaskAward* FindOrShowTaskAward()
{
    UIManager& windows = UIManager::Instance();
    // A window object that already exists is returned without being shown. The result is null if
    // no step yields an object or the object has no TaskAward, so callers must check it.
    Engine::GameObject* object = windows.GetWindowGoByName(TaskAward::c_WindowName);
    if (!object) {
        windows.ShowWindowByName(TaskAward::c_WindowName);
        object = windows.GetWindowGoByName(TaskAward::c_WindowName);
    }
    // A pop-up that the scene does not make and the table does not load on
    // showing is loaded hidden; its operation shows it.
    if (!object)
        object = windows.TryGetWindowGameObject(TaskAward::c_WindowName);
    return object ? object->GetComponent<TaskAward>() : nullptr;
}

TaskAwardCalls& TaskAwardCalls::Instance()
{
    static TaskAwardCalls s_Instance;
    return s_Instance;
}

namespace {

// Runs the call on the window's TaskAward; false means there is none and nothing was done. True
// says only that the call was made, not that an award appeared, as SetAwardProperty may find no
// task row.
template <class Call>
bool OnAward(Engine::GameObject& awardWindow, Call&& call)
{
    TaskAward* award = awardWindow.GetComponent<TaskAward>();
    if (!award)
        return false;
    call(*award);
    return true;
}

}

bool TaskAwardCalls::InitTaskId(Engine::GameObject& awardWindow, std::int32_t taskId, std::int32_t completeType)
{
    // The number is cast unchecked. Any value other than T_common sends no claim when the task is
    // closed.
    return OnAward(awardWindow,
                   [&](TaskAward& award) { award.InitTaskId(taskId, static_cast<TaskCompleteType>(completeType)); });
}

std::int32_t TaskAwardCalls::TaskId(Engine::GameObject& awardWindow)
{
    const TaskAward* award = awardWindow.GetComponent<TaskAward>();
    // The 0 for a missing component looks the same as a stored task id of 0.
    return award ? award->TaskId() : 0;
}

bool TaskAwardCalls::SetAwardProperty(Engine::GameObject& awardWindow, std::int32_t taskId)
{
    return OnAward(awardWindow, [&](TaskAward& award) { award.SetAwardProperty(taskId); });
}

bool TaskAwardCalls::SetAwardForMermanKing(Engine::GameObject& awardWindow, std::int32_t money, std::int32_t diamond,
                                           std::int32_t exp, const std::vector<std::int32_t>* itemIds,
                                           const std::vector<std::int32_t>* itemCounts, std::int32_t index)
{
    // Either list pointer may be null: no items means no item cells, and no counts passes -1 for
    // each item.
    return OnAward(awardWindow, [&](TaskAward& award) {
        award.SetAwardForMermanKing(money, diamond, exp, itemIds, itemCounts, index);
    });
}

bool TaskAwardCalls::SetAwardForTrial(Engine::GameObject& awardWindow, std::int32_t money, std::int32_t diamond,
                                      std::int32_t exp, const std::vector<std::int32_t>& itemIds,
                                      const std::vector<std::int32_t>& itemCounts)
{
    return OnAward(awardWindow,
                   [&](TaskAward& award) { award.SetAwardForTrial(money, diamond, exp, &itemIds, &itemCounts); });
}

bool TaskAwardCalls::SetAwardForActivity(Engine::GameObject& awardWindow, const std::vector<std::int32_t>& items,
                                         const std::vector<std::int32_t>& nums)
{
    // The caller's vectors are read during this call and not kept, so they need not outlive it.
    return OnAward(awardWindow, [&](TaskAward& award) { award.SetAwardForActivity(&items, &nums); });
}
