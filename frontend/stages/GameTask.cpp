/*
 * Keeps the task window in step with task events. OnInit subscribes to them and then asks for a
 * reload; GetTaskIdAndOperator adds, finishes or deletes a task and publishes whether any finished
 * ones remain. taskDic maps task ids to their cards and finishtask lists the finished ids, while
 * the static members are shared by all windows. SetTaskCardInfo fills a card in the list, and
 * SetTaskInfo fills the detail pane, whose task is remembered in currentTaskID for the walk to its
 * NPC.
 */
#include "frontend/stages/GameTask.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Activity/MissionConfig.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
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
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/maincity/SystemNewTipType.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/stages/TaskProgress.h"
#include "frontend/toolkitui/UIManager.h"

std::vector<int> GameTask::awardtask;
bool GameTask::s_CardToggleOn = false;

void GameTask::ResetForTests()
{
    awardtask.clear();
    s_CardToggleOn = false;
}

namespace {

// Must agree with case 1 of FilingOf: tasks of this type fill the detail pane when added and
// involve the TaskAward window.
constexpr int c_MainLine = 1;

// Tells which list a mission type goes to and what its card shows. Cards of the same type share
// one object name, so a name does not identify a task.
struct TypeFiling {
    const char* Grid;
    int TypeText;          // 0: unchanged
    const char* CardName;  // null: unchanged
};

TypeFiling FilingOf(int type)
{
    switch (type) {
    case 1:
        return {GameTask::c_MainGrid, 124, "0"};
    case 2:
        return {GameTask::c_MainGrid, 125, "1"};
    case 3:
    case 4:
        return {GameTask::c_DailyGrid, 148, "2"};
    default:
        return {GameTask::c_DailyGrid, 0, nullptr};
    }
}

// Gives null both when the child is missing and when it lacks the component, so one check at the
// caller covers both.
template <class T>
T* ChildComponent(Engine::Transform& parent, std::string_view path)
{
    Engine::Transform* child = parent.Find(path);
    return child ? child->GetGameObject().GetComponent<T>() : nullptr;
}

// Reads the node's own flag, not its parents', so the choice of a reward cell does not depend on
// whether the pane around it is visible.
bool NodeShown(const Engine::Transform* node) { return node && node->GetGameObject().ActiveSelf(); }

const MissionConfig* RowOf(int id) { return LogicSystem::GetMissionDataById(id); }

}

// ---- the tab toggles

void TaskTypeToggle::ReadFields(Engine::FieldReader& fields) { fields.Read("container", containerPath); }

// Call once for each toggle: showPos is taken from the list's present place, and a second call on
// a parked list would record the parked place as the shown one and add the handler again.
void TaskTypeToggle::Bind(Engine::Transform& windowRoot)
{
    Engine::Transform* list = containerPath.empty() ? nullptr : windowRoot.Find(containerPath);
    container = list;
    if (list)
        showPos = list->LocalPosition();
    if (auto* toggle = GetGameObject().GetComponent<Ui::UIToggle>())
        toggle->onChange.Add([this] { Toggle(); });
    // The list of a tab that starts off is parked from the start.
    Toggle();
}

void TaskTypeToggle::Toggle()
{
    Engine::Transform* list = container.Get();
    if (!list)
        return;
    // During a change the reporting toggle decides; when there is none, as can happen in the
    // direct call from Bind, the toggle on this object does.
    const Ui::UIToggle* reported = Ui::UIToggle::Current();
    if (!reported)
        reported = GetGameObject().GetComponent<Ui::UIToggle>();
    // The list is moved away rather than deactivated, so its cards stay active and can still be
    // updated while the other tab is open.
    list->SetLocalPosition(reported && reported->Value() ? showPos : hidePos);
}

// ---- the window

std::span<const WidgetPath> GameTask::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&GameTask::storyLabel>("Detail/Story", WidgetNeed::Required, "storyLabel"),
        Widget<&GameTask::aimLabel>("Detail/Aim", WidgetNeed::Required, "aimLabel"),
        Widget<&GameTask::npcLabel>("Detail/Npc", WidgetNeed::Optional, "npcLabel"),
        Widget<&GameTask::moneyAward01>("Detail/Money01", WidgetNeed::Optional, "moneyAward01"),
        Widget<&GameTask::maIcon01>("Detail/Money01/Icon", WidgetNeed::Optional, "maIcon01"),
        Widget<&GameTask::maNum01>("Detail/Money01/Num", WidgetNeed::Optional, "maNum01"),
        Widget<&GameTask::moneyAward02>("Detail/Money02", WidgetNeed::Optional, "moneyAward02"),
        Widget<&GameTask::maIcon02>("Detail/Money02/Icon", WidgetNeed::Optional, "maIcon02"),
        Widget<&GameTask::maNum02>("Detail/Money02/Num", WidgetNeed::Optional, "maNum02"),
        Widget<&GameTask::Award01>("Detail/Award01", WidgetNeed::Optional, "Award01"),
        Widget<&GameTask::aNum01>("Detail/Award01/Num", WidgetNeed::Optional, "aNum01"),
        Widget<&GameTask::Award02>("Detail/Award02", WidgetNeed::Optional, "Award02"),
        Widget<&GameTask::aNum02>("Detail/Award02/Num", WidgetNeed::Optional, "aNum02"),
        Widget<&GameTask::Award03>("Detail/Award03", WidgetNeed::Optional, "Award03"),
        Widget<&GameTask::aNum03>("Detail/Award03/Num", WidgetNeed::Optional, "aNum03"),
        Widget<&GameTask::mainToggle>("Tabs/Main", WidgetNeed::Optional, "mainToggle"),
        Widget<&GameTask::dailyToggle>("Tabs/Daily", WidgetNeed::Optional, "dailyToggle"),
        Widget<&GameTask::closeButton>("Close", WidgetNeed::Optional, "closeButton"),
    };
    return s_Widgets;
}

void GameTask::OnInit()
{
    taskDic.clear();
    finishtask.clear();
    for (auto* toggle : {mainToggle.Resolve(*this), dailyToggle.Resolve(*this)})
        if (toggle)
            toggle->Bind(GetGameObject().GetTransform());
    if (Engine::Transform* close = closeButton.Resolve(*this))
        Ui::UIEventListener::Get(close->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            Guarded("CloseGameTask", [this] { CloseGameTask(); });
        });
    if (Ui::UILabel* npc = npcLabel.Resolve(*this))
        Ui::UIEventListener::Get(npc->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            Guarded("OnNpcLabelClick", [this] { OnNpcLabelClick(); });
        });
    Subscribe(GfxTopics::GeAboutTask, [this](std::int32_t id, MissionOperationType oper, const std::string& schedule) {
        GetTaskIdAndOperator(id, oper, schedule);
    });
    // Comes after the maps are cleared and the subscription is made, so that tasks sent in answer
    // reach GetTaskIdAndOperator and start from an empty window.
    LogicSystem::PublishLogicEvent(LogicTopics::GeReloadMissions);
}

void GameTask::UnSubscribe() { DropSubscriptions(); }

void GameTask::GetTaskIdAndOperator(int id, MissionOperationType oper, const std::string& schedule)
{
    const MissionConfig* row = RowOf(id);
    std::optional<int> level;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    // An event for a task above the role's level is dropped whatever its operation: with
    // LevelLimit 10, level 9 is ignored and level 10 passes. If the row or the role is unknown,
    // the event goes through.
    if (row && level && *level < row->LevelLimit)
        return;
    const bool mainLine = row && row->MissionType == c_MainLine;
    UIManager& windows = UIManager::Instance();
    switch (oper) {
    case MissionOperationType::ADD:
        AddTask(id, schedule);
        break;
    case MissionOperationType::FINISH: {
        // This check keeps ids unique in finishtask, which DeleteTask relies on since it erases
        // one entry. A repeated FINISH still refreshes the award window below.
        if (std::find(finishtask.begin(), finishtask.end(), id) == finishtask.end())
            MarkFinished(id, schedule);
        Engine::GameObject* object = mainLine ? windows.GetWindowGoByName(TaskAward::c_WindowName) : nullptr;
        if (TaskAward* award = object ? object->GetComponent<TaskAward>() : nullptr) {
            award->InitTaskId(id, TaskCompleteType::T_common);
            award->SetAwardProperty(id);
        }
        break;
    }
    case MissionOperationType::DELETE: {
        DeleteTask(id);
        Engine::GameObject* object = mainLine ? windows.GetWindowGoByName(TaskAward::c_WindowName) : nullptr;
        TaskAward* award = object ? object->GetComponent<TaskAward>() : nullptr;
        // If the award window already holds this task there is nothing to do. Otherwise a visible
        // one is busy with another task, so the id waits in awardtask; a hidden one takes this
        // task at once and the task window closes.
        if (award && award->TaskId() != id) {
            if (windows.IsWindowVisible(TaskAward::c_WindowName)) {
                awardtask.push_back(id);
            } else {
                award->SetAwardProperty(id);
                windows.HideWindowByName(c_WindowName);
            }
        }
        break;
    }
    case MissionOperationType::FINISH_WITHOUT_REWARD:
        if (std::find(finishtask.begin(), finishtask.end(), id) == finishtask.end())
            MarkFinished(id, schedule);
        break;
    default:
        break;
    }
    CheckHasFinish();
}

// Publishes after each handled event, so the tip goes off as soon as the last finished task is
// deleted.
void GameTask::CheckHasFinish()
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeSystemNewTipStateChange, SystemNewTipType::Task,
                                                       !finishtask.empty());
}

// Callers first make sure the id is not in finishtask, as it is appended here without a check.
void GameTask::MarkFinished(int id, const std::string& schedule)
{
    if (Engine::GameObject* card = CardOf(id))
        SetTaskCardInfo(card, id, schedule, 0);
    else
        AddTask(id, schedule);
    // Looked up again because AddTask may have just made the card, or failed to. The id is
    // recorded as finished even when there is no card, so the tip still shows.
    if (Engine::GameObject* card = CardOf(id)) {
        if (auto* mark = ChildComponent<Ui::UISprite>(card->GetTransform(), "New"))
            mark->SetSpriteName("lingj");
        SetShown(card->GetTransform().Find("Schedule"), false);
    }
    finishtask.push_back(id);
}

Engine::GameObject* GameTask::CardOf(int taskId) const
{
    auto it = taskDic.find(taskId);
    return it == taskDic.end() ? nullptr : it->second.Get();
}

// Adding a task that already has a card only refreshes its texts. For a new one the template, the
// row and the list are all checked before any state changes, so a failure leaves the window as it
// was.
void GameTask::AddTask(int taskid, const std::string& schedule)
{
    if (Engine::GameObject* card = CardOf(taskid)) {
        SetTaskCardInfo(card, taskid, schedule, 0);
        return;
    }
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CardTemplate, true);
    if (!original) {
        LogicSystem::LogicErrorLog("GameTask: no card template {0}", c_CardTemplate);
        return;
    }
    const MissionConfig* row = RowOf(taskid);
    if (!row) {
        LogicSystem::LogicErrorLog("GameTask: no task row for {0}", taskid);
        return;
    }
    const TypeFiling filing = FilingOf(row->MissionType);
    Engine::Transform* grid = GetGameObject().GetTransform().Find(filing.Grid);
    if (!grid) {
        LogicSystem::LogicErrorLog("GameTask: no list {0}", filing.Grid);
        return;
    }
    if (row->MissionType == c_MainLine) {
        SetTaskInfo(*row);
        // Stays on for all windows until ResetForTests, so cards added after the first main-line
        // task start with their toggle on, whatever their type.
        s_CardToggleOn = true;
    }
    Engine::GameObject* card = Engine::Instantiate(*original, grid);
    if (!card)
        return;
    Ui::UIEventListener::Get(*card)->onClick.Add(
        [this](Engine::GameObject* go) { Guarded("TaskItemClick", [this, go] { TaskItemClick(go); }); });
    card->SetActive(true);
    if (s_CardToggleOn)
        if (auto* toggle = card->GetComponent<Ui::UIToggle>())
            toggle->SetValue(true);
    // Filed before it is filled, so CardOf finds it from here on. The list is laid out last, when
    // the card has its name, texts and rewards.
    taskDic[taskid] = card;
    SetTaskCardInfo(card, taskid, schedule, 1);
    RepositionGrid(filing.Grid);
}

void GameTask::RepositionGrid(const char* path)
{
    Engine::Transform* node = GetGameObject().GetTransform().Find(path);
    if (!node)
        return;
    if (auto* grid = node->GetGameObject().GetComponent<Ui::UIGrid>())
        grid->Reposition();
    // Moving the parent back to its origin undoes any offset it had, so the list is seen from its
    // start after a change.
    if (Engine::Transform* view = node->Parent())
        view->SetLocalPosition(Engine::Vector3(0.0f, 0.0f, 0.0f));
}

// Pass sign 1 only for a card just made: SetAwardAndPosition adds item cells without removing
// earlier ones, so a second pass would double them. Refreshes pass 0.
void GameTask::SetTaskCardInfo(Engine::GameObject* go, int taskid, const std::string& schedule, int sign)
{
    const MissionConfig* row = RowOf(taskid);
    if (!row || !go)
        return;
    Engine::Transform& card = go->GetTransform();
    // Type 4 carries its progress in the name as well, so its name has to be rewritten whenever
    // the schedule changes.
    if (auto* name = ChildComponent<Ui::UILabel>(card, "Name"))
        name->SetText(row->MissionType == 4 ? row->Name + Dict::Format(c_Type4SuffixText, schedule) : row->Name);
    const TypeFiling filing = FilingOf(row->MissionType);
    if (filing.TypeText != 0)
        if (auto* type = ChildComponent<Ui::UILabel>(card, "TaskType"))
            type->SetText(Dict::Get(filing.TypeText));
    if (filing.CardName)
        go->SetName(filing.CardName);
    if (auto* label = ChildComponent<Ui::UILabel>(card, "Schedule"))
        label->SetText(schedule);
    if (sign == 1)
        SetAwardAndPosition(card.Find("Award"), row->DropId, row->Id);
}

// Lays the rewards out in a row by moving a cursor past each cell and the printed width of its
// text. With gold shown, Money at x 0 and a label 40 wide, the next cell goes to 0 + 55 + 40 = 95;
// without gold the row starts at 80.
void GameTask::SetAwardAndPosition(Engine::Transform* tf, int dropid, int missionId)
{
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(dropid);
    if (!drop || !tf)
        return;
    std::optional<int> level;
    int heroId = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        level = role.m_Level;
        heroId = role.m_HeroId;
    });
    Engine::Vector3 cursor(80.0f, 0.0f, 0.0f);
    const auto labelOf = [](Engine::Transform& cell) { return ChildComponent<Ui::UILabel>(cell, "Label"); };
    if (Engine::Transform* money = tf->Find("Money")) {
        if (drop->m_GoldSum >= 1) {
            cursor = money->LocalPosition() + Engine::Vector3(55.0f, 0.0f, 0.0f);
            cursor.z = 0.0f;
            if (Ui::UILabel* label = labelOf(*money)) {
                label->SetText("X" + std::to_string(drop->m_GoldSum));
                cursor.x += label->PrintedWidth();
            }
        } else {
            SetShown(money, false);
        }
    }
    // value decides whether the cell shows and shown is the number written. They differ for Exp,
    // where the drop row says whether there is any and the amount depends on the role's level.
    // Without a role level both cells are hidden.
    const auto amount = [&](const char* child, int value, int shown) {
        Engine::Transform* cell = tf->Find(child);
        if (!cell)
            return;
        if (value < 1 || !level) {
            SetShown(cell, false);
            return;
        }
        cell->SetLocalPosition(cursor);
        cursor.x += 55.0f;
        if (Ui::UILabel* label = labelOf(*cell)) {
            label->SetText("X" + std::to_string(shown));
            cursor.x += label->PrintedWidth();
        }
    };
    amount("Exp", drop->m_Exp, level ? MissionStateInfo::GetMissionsExpReward(missionId, *level) : 0);
    amount("Diamond", drop->m_Diamond, drop->m_Diamond);
    const std::vector<int>* items = drop->GetRewardItemByHeroId(heroId);
    if (!items || items->empty())
        return;
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_ItemTemplate, true);
    if (!original)
        return;
    cursor.x += 30.0f;
    // The index runs over the whole item list, so an item without config is skipped, takes no room
    // and does not shift the counts of those after it.
    for (std::size_t i = 0; i < items->size(); ++i) {
        const ItemConfig* item = ItemConfigProvider::Instance().GetDataById((*items)[i]);
        if (!item)
            continue;
        Engine::GameObject* cell = Engine::Instantiate(*original, tf);
        if (!cell)
            continue;
        cell->GetTransform().SetLocalPosition(cursor);
        cursor.x += 65.0f;
        if (auto* texture = cell->GetComponent<Ui::UITexture>())
            texture->SetMainTexture(GamePokeyManager::GetTextureByPicName(item->m_ItemTrueName));
        if (auto* frame = ChildComponent<Ui::UISprite>(cell->GetTransform(), "Frame"))
            frame->SetSpriteName("EquipFrame" + std::to_string(item->m_PropertyRank));
        if (Ui::UILabel* label = labelOf(cell->GetTransform())) {
            const std::vector<int>& counts = drop->m_ItemCountList;
            label->SetText(i < counts.size() ? "X" + std::to_string(counts[i]) : std::string());
            cursor.x += label->PrintedWidth();
        }
    }
}

// Also handles an id with no card or one that never finished. The connect hint is published only
// if the task was in finishtask.
void GameTask::DeleteTask(int id)
{
    auto finished = std::find(finishtask.begin(), finishtask.end(), id);
    if (finished != finishtask.end()) {
        finishtask.erase(finished);
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, false, false);
    }
    auto it = taskDic.find(id);
    if (it != taskDic.end()) {
        // The card has to be gone at once, because the list is laid out again at the end of this
        // call and should not keep a place for it.
        if (Engine::GameObject* card = it->second.Get())
            Engine::DestroyNow(card);
        taskDic.erase(it);
    }
    RepositionGrid(c_MainGrid);
}

// Also sets the task that OnNpcLabelClick walks to, so the label and the walk use the same row.
// The NPC label is empty when CompleteArgs1 matches no NPC.
void GameTask::SetTaskInfo(const MissionConfig& missionconfig)
{
    currentTaskID = missionconfig.Id;
    if (Ui::UILabel* label = storyLabel.Resolve(*this))
        label->SetText(missionconfig.Description);
    if (Ui::UILabel* label = aimLabel.Resolve(*this))
        label->SetText(TaskProgress::Instance().TransProgress(missionconfig.Id, true, nullptr).value_or(""));
    if (Ui::UILabel* label = npcLabel.Resolve(*this)) {
        const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(missionconfig.CompleteArgs1);
        label->SetText(npc ? "[u]" + npc->m_Name + "[-]" : std::string());
    }
    const Data_SceneDropOut* drop = SceneConfigProvider::Instance().GetSceneDropOutById(missionconfig.DropId);
    int heroId = 0;
    if (!drop || !LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; }))
        return;
    // All five cells are hidden first because SetMoneyAward and SetAward choose a cell by which
    // ones are already shown; leftovers from the previous task would push the new rewards into
    // later cells.
    for (Engine::Transform* cell : {moneyAward01.Resolve(*this), moneyAward02.Resolve(*this), Award01.Resolve(*this),
                                    Award02.Resolve(*this), Award03.Resolve(*this)})
        SetShown(cell, false);
    if (drop->m_GoldSum > 0)
        SetMoneyAward(drop->m_GoldSum, MoneyType::Gold);
    if (drop->m_BindDiamond > 0)
        SetMoneyAward(drop->m_BindDiamond, MoneyType::BindDiamond);
    if (drop->m_Exp > 0)
        SetMoneyAward(drop->m_Exp, MoneyType::Exp);
    // A hero id outside 1 to 3 gets no items, but the money rewards above are already filled in.
    const std::vector<int>* items = heroId >= 1 && heroId <= 3 ? drop->GetRewardItemByHeroId(heroId) : nullptr;
    if (!items)
        return;
    const std::vector<int>& counts = drop->m_ItemCountList;
    for (int i = 0; i < drop->m_ItemCount; ++i) {
        const auto index = static_cast<std::size_t>(i);
        // Stops at the shortest of the three: with m_ItemCount 3, three items and two counts, two
        // awards are shown.
        if (index >= items->size() || index >= counts.size())
            break;
        SetAward((*items)[index], counts[index]);
    }
}

// Amounts up to 10000 are written in full; larger ones are divided by 10000 and followed by 万, ten
// thousand. 10000 gives "10000", 25000 gives "2.5万" and 12345 gives "1.2345万", as %.7g drops
// trailing zeros.
std::string GameTask::AmountText(int num, bool withX)
{
    std::string text;
    if (num <= 10000) {
        text = std::to_string(num);
    } else {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(static_cast<float>(num) / 10000.0f));
        text = std::string(buffer) + "万";
    }
    return withX ? "X" + text : text;
}

void GameTask::SetMoneyAward(int num, MoneyType type)
{
    // Decided once, before the cell is shown. Asking again after SetShown would see the first cell
    // as taken and send the number and icon to the second.
    const bool first = !NodeShown(moneyAward01.Resolve(*this));
    Engine::Transform* cell = first ? moneyAward01.Resolve(*this) : moneyAward02.Resolve(*this);
    SetShown(cell, true);
    if (Ui::UILabel* label = first ? maNum01.Resolve(*this) : maNum02.Resolve(*this))
        label->SetText(AmountText(num, true));
    if (Ui::UISprite* icon = first ? maIcon01.Resolve(*this) : maIcon02.Resolve(*this))
        icon->SetSpriteName(type == MoneyType::Gold          ? "money_icon"
                            : type == MoneyType::BindDiamond ? "locked_diamond_icon"
                                                             : "Exp");
}

// Uses the first cell if hidden, then the second, then the third, so calls fill them from the
// left. An id without item config returns early and uses up no cell.
void GameTask::SetAward(int id, int num)
{
    if (!ItemConfigProvider::Instance().GetDataById(id))
        return;
    Engine::Transform* cell = nullptr;
    Ui::UILabel* count = nullptr;
    if (!NodeShown(Award01.Resolve(*this))) {
        cell = Award01.Resolve(*this);
        count = aNum01.Resolve(*this);
    } else if (NodeShown(Award02.Resolve(*this))) {
        cell = Award03.Resolve(*this);
        count = aNum03.Resolve(*this);
    } else {
        cell = Award02.Resolve(*this);
        count = aNum02.Resolve(*this);
    }
    if (!cell)
        return;
    SetShown(cell, true);
    if (count)
        count->SetText(AmountText(num, false));
    // The count is written in this window's own label, so the painter is given -1 instead.
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_List, &cell->GetGameObject(), id, -1);
}

void GameTask::TaskItemClick(Engine::GameObject* go)
{
    // Found by object, since card names are shared. The test of go keeps a null click from
    // matching an entry whose card is gone.
    for (const auto& [id, card] : taskDic)
        if (go && card.Get() == go) {
            if (const MissionConfig* row = RowOf(id))
                SetTaskInfo(*row);
            return;
        }
}

// Does nothing unless the current task has a row and its CompleteArgs1 is a known NPC, the same
// condition under which the label has text.
void GameTask::OnNpcLabelClick()
{
    const MissionConfig* row = RowOf(currentTaskID);
    if (!row || !NpcConfigProvider::Instance().GetNpcConfigById(row->CompleteArgs1))
        return;
    // Copied out so that the queued action holds the id by value and depends on neither the row
    // pointer nor this window, which closes right after.
    const std::int32_t npc = row->CompleteArgs1;
    LogicSystem::QueueLogicActionWithDelegation(MyAction<>([npc] { WorldSystem::Instance().Missions().PlayerSelfMoveToNpc(npc); }),
                                                {});
    CloseGameTask();
}

void GameTask::GuidButtonClick() { (void)RowOf(currentTaskID); }

// Both the close button and the NPC walk leave through here, so the joystick is enabled again in
// either case.
void GameTask::CloseGameTask()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    JoyStickInputProvider::SetJoyStickEnable(true);
}
