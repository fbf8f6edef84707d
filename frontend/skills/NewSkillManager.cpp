/*
 * Builds and updates the skill window: a list of learned skills in lines, four slots of places, a
 * rage place and the common attack's two locks. OnInit subscribes to the operation results and
 * then creates the cells from a copy of the role's data; later showings only extend the list and
 * ask for unlocks. Result handlers find the affected cells through skillList and slotList, change
 * them in place and redraw the union frames of the slot. Slot sizes and unlock levels come from
 * SkillSlotLock rows, which are chained by key, one next key for each slot.
 */
#include "frontend/skills/NewSkillManager.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Character/Data_PlayerConfig.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Skill/SkillSlotLock.h"
#include "Common/DataTable/Skill/SkillSlotLockProvider.h"
#include "Common/DataTable/Skill/SkillUnion.h"
#include "Common/DataTable/Skill/SkillUnionProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITools.h"
#include "Platform/Ui/UITweener.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/skills/NewSkillLevelUpManager.h"
#include "frontend/skills/SkillIcon.h"
#include "frontend/skills/SkillInfoManager.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// A resource of another type gives null through the cast, just like a failed load, so callers test
// the result once.
std::shared_ptr<Engine::ObjectTemplate> LoadTemplate(const char* path)
{
    return std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(path, true));
}

// One row describes all four slots together; this picks the number of open places for one of them.
// A slot outside 1 to 4 has none.
int SlotCount(const SkillSlotLock& row, int slot)
{
    switch (slot) {
    case 1:
        return row.m_Slot1;
    case 2:
        return row.m_Slot2;
    case 3:
        return row.m_Slot3;
    case 4:
        return row.m_Slot4;
    default:
        return 0;
    }
}

// Each slot has its own next key, so the row that follows depends on which slot is to grow.
// GetMaxSlotLockLevel takes 0 as the end of the chain.
int NextKey(const SkillSlotLock& row, int slot)
{
    switch (slot) {
    case 1:
        return row.m_NextSoltId1;
    case 2:
        return row.m_NextSoltId2;
    case 3:
        return row.m_NextSoltId3;
    case 4:
        return row.m_NextSoltId4;
    default:
        return 0;
    }
}

// A key without a row gives null, which the walks below use as their end.
const SkillSlotLock* Row(int key) { return SkillSlotLockProvider::Instance().GetDataById(key); }

// A rage skill goes to the rage pass; the normal pass takes every other listed category.
bool TakenBy(bool ragePass, SkillCategory category)
{
    if (ragePass)
        return category == SkillCategory::kEx;
    // Skills of kCombat2Idle and kBeCool are taken by neither pass and so get no cell in the list.
    return category != SkillCategory::kEx && category != SkillCategory::kCombat2Idle &&
           category != SkillCategory::kBeCool;
}

// The result points into the given vector and is good only as long as that vector is unchanged. If
// two records claim the same place, the first one wins.
const Skills::SkillRecord* PlacedAt(const std::vector<Skills::SkillRecord>& skills, SlotPosition slot, int subPos)
{
    for (const Skills::SkillRecord& skill : skills) {
        if (skill.Postions.Presets[NewSkillManager::c_Preset] == slot &&
            skill.Postions.SubPos[NewSkillManager::c_Preset] == subPos)
            return &skill;
    }
    return nullptr;
}

// The skill window's own guides, then its common-attack guides.
constexpr int c_SkillGuides[] = {8, 9, 10, 11, 12};
constexpr int c_CommonGuides[] = {14, 15};

}

// Copies the widget references and the line length only. The cell lists, the pending unlock
// request and the creation flags belong to one window and are not taken over; OnInit builds the
// cells anew.
NewSkillManager::NewSkillManager(const NewSkillManager& other)
    : WindowBase(other)
    , skillGrid(other.skillGrid)
    , usedSkillScroll(other.usedSkillScroll)
    , skillContainer01(other.skillContainer01)
    , skillContainer02(other.skillContainer02)
    , skillContainer03(other.skillContainer03)
    , skillContainer04(other.skillContainer04)
    , rageSlot(other.rageSlot)
    , skillUnionFrame11(other.skillUnionFrame11)
    , skillUnionFrame12(other.skillUnionFrame12)
    , skillUnionFrame21(other.skillUnionFrame21)
    , skillUnionFrame22(other.skillUnionFrame22)
    , skillUnionFrame31(other.skillUnionFrame31)
    , skillUnionFrame32(other.skillUnionFrame32)
    , skillUnionFrame41(other.skillUnionFrame41)
    , skillUnionFrame42(other.skillUnionFrame42)
    , skillCommonLock2(other.skillCommonLock2)
    , skillCommonLock3(other.skillCommonLock3)
    , skillListNum(other.skillListNum)
{ }

std::span<const WidgetPath> NewSkillManager::WidgetPaths() const
{
    // The grids and the rage place are required because the cells live in them. Frames, common
    // locks and the scroll view are optional, and their users test for null.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&NewSkillManager::usedSkillScroll>("SkillList", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillGrid>("SkillList/Grid", WidgetNeed::Required),
        Widget<&NewSkillManager::skillContainer01>("Slots/SlotA", WidgetNeed::Required),
        Widget<&NewSkillManager::skillContainer02>("Slots/SlotB", WidgetNeed::Required),
        Widget<&NewSkillManager::skillContainer03>("Slots/SlotC", WidgetNeed::Required),
        Widget<&NewSkillManager::skillContainer04>("Slots/SlotD", WidgetNeed::Required),
        Widget<&NewSkillManager::rageSlot>("Slots/RageSlot", WidgetNeed::Required),
        Widget<&NewSkillManager::skillUnionFrame11>("Slots/Union11", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame12>("Slots/Union12", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame21>("Slots/Union21", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame22>("Slots/Union22", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame31>("Slots/Union31", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame32>("Slots/Union32", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame41>("Slots/Union41", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillUnionFrame42>("Slots/Union42", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillCommonLock2>("CommonLock2", WidgetNeed::Optional),
        Widget<&NewSkillManager::skillCommonLock3>("CommonLock3", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// InvokeLater and CancelInvoke find these methods by name, so the strings here and in those calls
// must stay the same.
void NewSkillManager::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("CheckGuide", &NewSkillManager::CheckGuide);
    methods.Add("UnlockRequestTimedOut", &NewSkillManager::UnlockRequestTimedOut);
}

// skillListNum is the number of cells InitSkillList puts in one line before it opens the next.
void NewSkillManager::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("skillListNum", skillListNum); }

NewSkillManager::RoleView NewSkillManager::ReadRoleView()
{
    RoleView view;
    // Everything needed is copied inside the callback, so the window never keeps a reference to
    // the role's own data. If the callback doesn't run, HasRole stays false and the skill list
    // empty.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        view.HasRole = true;
        view.SkillSlotLevel = role.Skills().m_SkillSlotLevel;
        view.Level = role.m_Level;
        for (const auto& skill : role.Skills().m_AllSkillInfos) {
            if (skill)
                view.Skills.push_back(Skills::SkillRecord::CopyOf(*skill));
        }
    });
    return view;
}

// ---- creation and showing

void NewSkillManager::OnInit()
{
    // The handlers take the place from the message itself, so a result is applied to the right
    // cell whatever is selected at that moment.
    Subscribe(GfxTopics::GeMountSkill, [this](int index, int skillId, int slot, int subPos, GeneralOperationResult r) {
        GeMountSkill(index, skillId, slot, subPos, r);
    });
    Subscribe(GfxTopics::GeUnmountSkill, [this](int index, int slot, int subPos, GeneralOperationResult r) {
        GeUnmountSkill(index, slot, subPos, r);
    });
    Subscribe(GfxTopics::GeSwapSkill, [this](int index, int, int, const MerrowgateMessage::SlotPosMsg& source,
                                             const MerrowgateMessage::SlotPosMsg& target,
                                             GeneralOperationResult r) { GeSwapSkill(index, source, target, r); });
    // This result carries no data, so GeUnlockSkill reads the new slot state from the role.
    Subscribe(GfxTopics::GeUnlockSkillResult, [this] { GeUnlockSkill(); });
    Subscribe(GfxTopics::GeUpgradeSkillUi, [this](int, int skillId, int level, GeneralOperationResult r, int, int) {
        HandleUpgradeSkill(skillId, level, r);
    });
    // The order matters: the union frames are worked out from the skills held in the slot cells,
    // so InitRightPanel must have built those cells before SetSkillsUnion runs.
    InitSkillList();
    InitRightPanel();
    InitCommonSkill();
    // Locks already earned at creation go at once, including those for which the two calls above
    // have just started a tween. Only later unlocks are seen playing.
    UnlockNormalSkillsImmedialy();
    for (int slot = 1; slot <= c_SlotCount; ++slot)
        SetSkillsUnion(slot);
    m_Created = true;
    m_JustCreated = true;
}

void NewSkillManager::OnShow()
{
    if (Ui::UIScrollView* scroll = usedSkillScroll.Resolve(*this))
        scroll->ResetPosition();
    // The showing that follows the creation finds the list built and the
    // unlock checked.
    if (m_Created && !m_JustCreated) {
        // Skills may have been learned and levels gained while the window was hidden, so both are
        // looked at again.
        ReloadSkillList();
        UnlockSlot();
    }
    m_JustCreated = false;
    // Hiding and showing quickly would leave several checks waiting; cancelling first keeps one,
    // counted from the latest showing.
    CancelInvoke("CheckGuide");
    InvokeLater("CheckGuide", c_GuideDelay);
}

void NewSkillManager::OnHide()
{
    // The selections are the cells' of this showing.
    NewSkillToggle::UndoSelected();
    NewSkillExchange::SetUnSelected();
    SkillSelection::Reset();
}

// Once the subscriptions are gone no result can clear the request, and a leftover value would hold
// back the next one for the same slot state.
void NewSkillManager::OnUnsubscribe() { m_UnlockRequested.reset(); }

void NewSkillManager::CheckGuide()
{
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    const auto unfinished = [&](int id) { return !guides.IsGuideFinished(id); };
    // One unfinished guide of the group is enough to trigger.
    if (std::any_of(std::begin(c_SkillGuides), std::end(c_SkillGuides), unfinished))
        guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_SkillPanel, &GetGameObject());
    if (std::any_of(std::begin(c_CommonGuides), std::end(c_CommonGuides), unfinished))
        guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_SkillPanel, &GetGameObject());
}

// ---- the list

void NewSkillManager::InitSkillList()
{
    Ui::UIGrid* grid = skillGrid.Resolve(*this);
    if (!grid)
        return;
    const auto line = LoadTemplate(c_LinePath);
    const auto rage = LoadTemplate(c_RageItemPath);
    const auto normal = LoadTemplate(c_SkillItemPath);
    // One copy of the role serves both passes, so they work on the same skills in the same order.
    const RoleView role = ReadRoleView();
    Engine::GameObject* current = nullptr;
    // Starting at a full line makes the first learned skill open one. With skillListNum at 4 the
    // counter goes 4, then 0 for the new line, and the next line comes after four cells.
    int counter = skillListNum;
    // The rage skills come first, and the normal ones carry on in the same line. With four cells
    // to a line, one rage skill is followed by three normal ones before a new line opens.
    for (bool ragePass : {true, false}) {
        const auto& cell = ragePass ? rage : normal;
        for (const Skills::SkillRecord& skill : role.Skills) {
            // Level 0 means the skill is not learned; it gets no cell.
            if (skill.SkillLevel <= 0)
                continue;
            if (counter >= skillListNum && line) {
                Engine::GameObject* added = Ui::UITools::AddChild(grid->GetGameObject(), *line);
                Engine::Transform* lineGrid = added ? added->GetTransform().Find("Grid") : nullptr;
                // A line without a "Grid" child leaves current null, and skills are then passed
                // over until another line is opened.
                current = lineGrid ? &lineGrid->GetGameObject() : nullptr;
                if (added)
                    skillLineList.emplace_back(added);
                counter = 0;
            }
            if (!current || !cell || !TakenBy(ragePass, skill.Category))
                continue;
            Engine::GameObject* object = Ui::UITools::AddChild(*current, *cell);
            if (!object)
                continue;
            // Named after its skill, so that a guide or a script can tell
            // the cells of one line apart.
            object->SetName(CellName(skill.SkillId));
            if (auto* manager = object->GetComponent<NewSkillItemManager>()) {
                // The cell keeps its own copy of the record. FindListCell matches on it, and
                // HandleUpgradeSkill passes it on to the level-up window.
                manager->skillInfo = skill;
                QORItemIconUtils::Instance().SetSkillInfo(object, nullptr, skill, Skills::c_ListRenderQueueOffset);
                Skills::PaintSkillIcon(object, skill);
                manager->SetUsed(skill.IsMountedIn(c_Preset));
                manager->RefreshSkillItemLabel();
            }
            skillList.emplace_back(object);
            ++counter;
        }
    }
    // The inner grids are laid out after both passes, when all their cells exist, and the outer
    // grid after them.
    for (const auto& added : skillLineList) {
        if (Engine::GameObject* object = added.Get()) {
            if (Engine::Transform* lineGrid = object->GetTransform().Find("Grid")) {
                if (auto* inner = lineGrid->GetGameObject().GetComponent<Ui::UIGrid>())
                    inner->Reposition();
            }
        }
    }
    grid->Reposition();
}

void NewSkillManager::ReloadSkillList()
{
    // The list is rebuilt only when it has to grow. With 12 cells and 12 listed skills it stays as
    // it is, keeping its cells; a thirteenth skill replaces all of them. Mounting and upgrading
    // change the existing cells instead.
    const RoleView role = ReadRoleView();
    const auto listed = std::count_if(role.Skills.begin(), role.Skills.end(), [](const Skills::SkillRecord& skill) {
        return skill.SkillLevel > 0 && !skill.IsHidden();
    });
    if (static_cast<std::size_t>(listed) <= skillList.size())
        return;
    // The cells are children of the lines and go with them, so only the lines are destroyed. Both
    // lists are then cleared before InitSkillList fills them again, or the old references would be
    // counted as cells.
    for (const auto& line : skillLineList) {
        if (Engine::GameObject* object = line.Get())
            Engine::DestroyNow(object);
    }
    skillLineList.clear();
    skillList.clear();
    InitSkillList();
}

// ---- the slots

int NewSkillManager::GetMaxSlotLockLevel(int key)
{
    // A chain that comes back to a key it passed ends there rather than loop.
    std::vector<int> seen;
    // Follows next keys to the last row of the chain. If 1 leads to 2 and 2 to 3, which has no
    // next key, the result is 3. If 1 leads to 5 and 5 back to 1, it stops at 5.
    for (;;) {
        const SkillSlotLock* row = Row(key);
        if (!row)
            return seen.empty() ? 0 : key;
        seen.push_back(key);
        // The step goes by the highest slot that still has a next key: slot 4 is asked first and
        // slot 1 last.
        int next = 0;
        for (int slot = 4; slot >= 1 && next == 0; --slot)
            next = NextKey(*row, slot);
        if (next == 0 || std::find(seen.begin(), seen.end(), next) != seen.end())
            return key;
        // A next key without a row gives 0 for the whole chain, not the last good key.
        if (!Row(next))
            return 0;
        key = next;
    }
}

// Walks one slot's chain from the given row to the first row that has the place open, and gives
// that row's unlock level. If the row opens 2 places at level 10 and its successor 3 at level 20,
// place 3 gives 20. The result is 0 when the chain ends first, and the step limit stops a chain
// that loops.
int NewSkillManager::GetNextUnlockLevel(int slot, int subPos, const SkillSlotLock* row)
{
    for (int steps = 0; row && steps < 1000; ++steps) {
        const int count = SlotCount(*row, slot);
        if (count == 0)
            return 0;
        if (count >= subPos)
            return row->m_UnlockLevel;
        row = Row(NextKey(*row, slot));
    }
    return 0;
}

void NewSkillManager::InitRightPanel()
{
    const RoleView role = ReadRoleView();
    // The end of the chain tells how many places to build, locked ones included; the role's own
    // row tells only how many are open.
    const SkillSlotLock* terminal = Row(GetMaxSlotLockLevel(role.HasRole ? role.SkillSlotLevel : 0));
    const auto holder = LoadTemplate(c_SlotPath);
    if (terminal && holder) {
        for (int slot = 1; slot <= c_SlotCount; ++slot) {
            if (Ui::UIGrid* grid = SlotGrid(slot))
                InitSkillContainer(SlotCount(*terminal, slot), static_cast<SlotPosition>(slot), *grid, *holder, role);
        }
    }
    // The rage place needs neither the rows nor the template, so it is set up even when the four
    // slots can't be built. UnlockSlot comes last, after the cells exist.
    InitRageSkillContainer(role);
    UnlockSlot();
}

void NewSkillManager::InitSkillContainer(int count, SlotPosition slot, Ui::UIGrid& grid,
                                         const Engine::ObjectTemplate& holderTemplate, const RoleView& role)
{
    const int slotNumber = static_cast<int>(slot);
    const SkillSlotLock* current = Row(role.SkillSlotLevel);
    // Without a row for the role's slot state, every place starts locked and the lock labels keep
    // their text.
    const int unlocked = current ? SlotCount(*current, slotNumber) : 0;
    const SkillSlotLock* next = current ? Row(NextKey(*current, slotNumber)) : nullptr;
    NewSkillContainer* previous = nullptr;
    Engine::GameObject* last = nullptr;
    for (int i = 1; i <= count; ++i) {
        Engine::GameObject* holder = Ui::UITools::AddChild(grid.GetGameObject(), holderTemplate);
        if (!holder)
            continue;
        // Remembered before the cell is looked up, so the closing line is hidden on the last
        // holder even if that holder has no cell.
        last = holder;
        Engine::Transform* slotNode = holder->GetTransform().Find("Slot");
        NewSkillContainer* cell = slotNode ? slotNode->GetGameObject().GetComponent<NewSkillContainer>() : nullptr;
        if (!cell) {
            // A holder without a cell breaks the chain, so its neighbours are not linked across
            // the gap.
            previous = nullptr;
            continue;
        }
        // Places count from 1. With 2 open out of 4, places 1 and 2 are free while 3 and 4 show
        // their lock.
        cell->isLock = i > unlocked;
        if (Engine::Transform* lock = slotNode->Find("Lock")) {
            lock->GetGameObject().SetActive(cell->isLock);
            Engine::Transform* labelNode = lock->Find("Label");
            if (auto* label = labelNode ? labelNode->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
                label && next)
                label->SetText(std::to_string(GetNextUnlockLevel(slotNumber, i, next)));
        }
        // These three fields are the address FindSlotCell searches by, so they must match what the
        // result messages carry.
        cell->presets = slot;
        cell->subPos = i;
        cell->index = c_Preset;
        // The cell is emptied first, so a place for which the role has no skill doesn't show what
        // the template held.
        cell->UnloadSkill();
        if (const Skills::SkillRecord* skill = PlacedAt(role.Skills, slot, i))
            cell->SetInfo(*skill);
        // Neighbours are linked both ways as soon as the second one exists; the first cell gets no
        // lastSlot here and the last no nextSlot.
        if (previous) {
            cell->lastSlot = previous;
            previous->nextSlot = cell;
        }
        previous = cell;
        slotList.emplace_back(cell);
    }
    // The line leads on to a following place, so the last holder hides its own.
    if (last) {
        if (Engine::Transform* line = last->GetTransform().Find("Line"))
            line->GetGameObject().SetActive(false);
    }
    grid.Reposition();
}

void NewSkillManager::InitRageSkillContainer(const RoleView& role)
{
    NewSkillContainer* cell = rageSlot.Resolve(*this);
    if (!role.HasRole || !cell)
        return;
    // The rage place is a fixed widget with a single place, numbered 1, and it has no lock to
    // open.
    cell->isLock = false;
    cell->presets = SlotPosition::SP_EX;
    cell->subPos = 1;
    cell->index = c_Preset;
    cell->UnloadSkill();
    for (const Skills::SkillRecord& skill : role.Skills) {
        // Place and category must both match, so a skill of another category is not shown here
        // even if its record names this place.
        if (skill.Category == SkillCategory::kEx && skill.Postions.Presets[c_Preset] == SlotPosition::SP_EX &&
            skill.Postions.SubPos[c_Preset] == 1) {
            cell->SetInfo(skill);
            break;
        }
    }
    // Listed with the other places so that mount, unmount and swap results find it through
    // FindSlotCell.
    slotList.emplace_back(cell);
}

Ui::UIGrid* NewSkillManager::SlotGrid(int slot)
{
    switch (slot) {
    case 1:
        return skillContainer01.Resolve(*this);
    case 2:
        return skillContainer02.Resolve(*this);
    case 3:
        return skillContainer03.Resolve(*this);
    case 4:
        return skillContainer04.Resolve(*this);
    default:
        return nullptr;
    }
}

// ---- unlocking

void NewSkillManager::UnlockSlot()
{
    // Asks for the next slot state when the role's level allows it, and brings the common attack's
    // locks up to date. It runs at creation and on later showings.
    const RoleView role = ReadRoleView();
    if (!role.HasRole) {
        UnlockNormalSkills();
        return;
    }
    const SkillSlotLock* current = Row(role.SkillSlotLevel);
    if (!current)
        return;
    // One request per slot state until its result or the time-out.
    if (m_UnlockRequested != role.SkillSlotLevel) {
        // The first slot whose next row is within reach settles it: one request goes out and the
        // loop ends. At level 20, with next rows at 25 for slot 1 and 15 for slot 2, slot 2
        // triggers it.
        for (int slot = 1; slot <= c_SlotCount; ++slot) {
            const SkillSlotLock* next = Row(NextKey(*current, slot));
            if (next && role.Level >= next->m_UnlockLevel) {
                m_UnlockRequested = role.SkillSlotLevel;
                // An older timer would otherwise clear the request just made before its own time
                // has passed.
                CancelInvoke("UnlockRequestTimedOut");
                InvokeLater("UnlockRequestTimedOut", c_UnlockTimeout);
                LogicSystem::PublishLogicEvent(LogicTopics::GeUnlockSkillSlot, role.SkillSlotLevel);
                break;
            }
        }
    }
    UnlockNormalSkills();
}

// ---- the common attack's locks

void NewSkillManager::InitCommonSkill()
{
    // The step lists are copied out of the callback, and the labels are written after the role has
    // been read.
    std::vector<int> step2;
    std::vector<int> step3;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(role.m_HeroId)) {
            step2 = hero->m_CommonAttackStep2;
            step3 = hero->m_CommonAttackStep3;
        }
    });
    if (hasRole) {
        // The first number of a step's list is its unlock level.
        const auto label = [](Ui::UISprite* lock, const std::vector<int>& step) {
            // A step list without numbers leaves the label as it is, since front() needs at least
            // one entry.
            if (!lock || step.empty())
                return;
            if (Engine::Transform* child = lock->GetGameObject().GetTransform().Find("Label"))
                if (auto* text = child->GetGameObject().GetComponent<Ui::UILabel>())
                    text->SetText(std::to_string(step.front()));
        };
        label(skillCommonLock2.Resolve(*this), step2);
        label(skillCommonLock3.Resolve(*this), step3);
    }
    UnlockNormalSkills();
}

int NewSkillManager::ReadCommonAttackLevel()
{
    // Stays 0 without a role or without its self info, and at 0 no lock is taken away.
    int level = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const MechaInfo* self = role.GetPlayerSelfInfo())
            level = self->CommonAttackLevel();
    });
    return level;
}

// Level 2 opens the first of the two locks, level 3 opens both, and 0 or 1 neither. The locks go
// with a tween here.
void NewSkillManager::UnlockNormalSkills()
{
    const int level = ReadCommonAttackLevel();
    if (level == 2 || level == 3)
        UnlockCommonSkill(skillCommonLock2.Resolve(*this));
    if (level == 3)
        UnlockCommonSkill(skillCommonLock3.Resolve(*this));
}

// The same rule by level as UnlockNormalSkills, but the locks vanish without a tween.
void NewSkillManager::UnlockNormalSkillsImmedialy()
{
    const int level = ReadCommonAttackLevel();
    if (level == 2 || level == 3)
        UnlockCommonSkillImmedialy(skillCommonLock2.Resolve(*this));
    if (level == 3)
        UnlockCommonSkillImmedialy(skillCommonLock3.Resolve(*this));
}

void NewSkillManager::UnlockCommonSkill(Ui::UISprite* lock)
{
    // A lock that is already off has been opened before; without this test its tween would start
    // again on each showing.
    if (!lock || !lock->GetGameObject().ActiveSelf())
        return;
    auto* tween = lock->GetGameObject().GetComponent<Ui::UITweener>();
    if (!tween) {
        lock->GetGameObject().SetActive(false);
        return;
    }
    // The tween may end after the window's objects are gone, so the callback holds a reference it
    // can test and not a plain pointer.
    Engine::ObjectRef<Engine::GameObject> lockRef(&lock->GetGameObject());
    tween->OnFinished().Add(
        [lockRef] {
            if (Engine::GameObject* object = lockRef.Get())
                object->SetActive(false);
        },
        true);
    tween->SetEnabled(true);
    tween->PlayForward();
}

void NewSkillManager::UnlockCommonSkillImmedialy(Ui::UISprite* lock)
{
    if (lock && lock->GetGameObject().ActiveSelf())
        lock->GetGameObject().SetActive(false);
}

// Lets UnlockSlot ask again for the same slot state if no result arrived in time. Nothing is sent
// from here; the next call of UnlockSlot does that.
void NewSkillManager::UnlockRequestTimedOut() { m_UnlockRequested.reset(); }

void NewSkillManager::GeUnlockSkill()
{
    // The request is over whatever the role now holds, so it is cleared before the row is looked
    // up, and its timer is stopped with it.
    m_UnlockRequested.reset();
    CancelInvoke("UnlockRequestTimedOut");
    const RoleView role = ReadRoleView();
    const SkillSlotLock* row = Row(role.SkillSlotLevel);
    if (!row)
        return;
    for (int slot = 1; slot <= c_SlotCount; ++slot) {
        // Counted before any cell changes, because the loop below clears isLock and would
        // otherwise move its own lower bound.
        int open = 0;
        for (const auto& ref : slotList) {
            if (const NewSkillContainer* cell = ref.Get();
                cell && static_cast<int>(cell->presets) == slot && !cell->isLock)
                ++open;
        }
        // Opens the places after the ones already open, up to the new count. With 2 open and a
        // target of 3 only place 3 changes; with 3 open already nothing does.
        const int target = SlotCount(*row, slot);
        for (const auto& ref : slotList) {
            NewSkillContainer* cell = ref.Get();
            if (!cell || static_cast<int>(cell->presets) != slot || cell->subPos <= open || cell->subPos > target)
                continue;
            // The place counts as open at once; the tween only takes the picture of the lock away
            // afterwards.
            cell->isLock = false;
            Engine::Transform* lock = cell->GetGameObject().GetTransform().Find("Lock");
            if (!lock)
                continue;
            auto* tween = lock->GetGameObject().GetComponent<Ui::UITweener>();
            if (!tween) {
                lock->GetGameObject().SetActive(false);
                continue;
            }
            Engine::ObjectRef<Engine::GameObject> lockRef(&lock->GetGameObject());
            tween->OnFinished().Add(
                [lockRef] {
                    if (Engine::GameObject* object = lockRef.Get())
                        object->SetActive(false);
                },
                true);
            tween->SetEnabled(true);
            tween->PlayForward();
        }
    }
}

// ---- unions

std::vector<SkillUnionResult> NewSkillManager::MergeUnions(const std::vector<SkillUnionResult>& results)
{
    // Keeps one result for each union id, the one with the most skills; on a tie the earlier
    // stays. Counts of 2 for id 7, 2 for id 9 and 3 for id 7 give id 9 with 2, then id 7 with 3,
    // since the larger one is added at the end. Results without UnionInfo share id 0.
    std::vector<SkillUnionResult> merged;
    for (const SkillUnionResult& result : results) {
        const int id = result.UnionInfo ? result.UnionInfo->m_UnionId : 0;
        bool present = false;
        for (auto it = merged.begin(); it != merged.end();) {
            const int other = it->UnionInfo ? it->UnionInfo->m_UnionId : 0;
            if (other == id) {
                present = true;
                if (it->UninSkillNum < result.UninSkillNum) {
                    it = merged.erase(it);
                    present = false;
                    // erase already returned the following element, so the increment below must be
                    // skipped.
                    continue;
                }
            }
            ++it;
        }
        if (!present)
            merged.push_back(result);
    }
    return merged;
}

std::array<Ui::UISprite*, 2> NewSkillManager::UnionFrames(int slot)
{
    switch (slot) {
    case 1:
        return {skillUnionFrame11.Resolve(*this), skillUnionFrame12.Resolve(*this)};
    case 2:
        return {skillUnionFrame21.Resolve(*this), skillUnionFrame22.Resolve(*this)};
    case 3:
        return {skillUnionFrame31.Resolve(*this), skillUnionFrame32.Resolve(*this)};
    case 4:
        return {skillUnionFrame41.Resolve(*this), skillUnionFrame42.Resolve(*this)};
    default:
        return {nullptr, nullptr};
    }
}

void NewSkillManager::DrawSkillUnionFrame(const SkillUnionResult& result, Ui::UISprite& frame)
{
    const int n = result.UninSkillNum;
    const int i = result.Index;
    // The frame grows by 150 for each skill: 270 high for two, 420 for three.
    frame.SetHeight(150 * n - 30);
    Engine::Transform& transform = frame.GetGameObject().GetTransform();
    Engine::Vector3 position = transform.LocalPosition();
    // The half of the frame's height is taken in whole units, as the layout counts it.
    const int top = 261 - 150 * i - (150 * n - 140) / 2;
    // Two skills from index 0 give 261 - 0 - 80 = 181, and from index 1 they give 31. Three skills
    // from index 1 give 261 - 150 - 155 = -44.
    position.y = static_cast<float>(top);
    transform.SetLocalPosition(position);
    frame.GetGameObject().SetActive(true);
}

void NewSkillManager::SetSkillsUnion(int slot)
{
    // A slot number outside 1 to 4 has no grid and ends here, so the result handlers can pass on
    // any slot they are given.
    Ui::UIGrid* grid = SlotGrid(slot);
    if (!grid || grid->GetTransform().ChildCount() == 0)
        return;
    // The skill ids are collected in the order of the places, with empty ones left out.
    std::vector<int> sequence;
    Engine::Transform& holders = grid->GetTransform();
    for (int c = 0; c < holders.ChildCount(); ++c) {
        Engine::Transform* slotNode = holders.GetChild(c)->Find("Slot");
        const auto* cell = slotNode ? slotNode->GetGameObject().GetComponent<NewSkillContainer>() : nullptr;
        if (cell && !cell->IsEmpty())
            sequence.push_back(cell->GetSkillInfo()->SkillId);
    }
    const auto frames = UnionFrames(slot);
    // Both frames are hidden before the lookup, so a union that has just been broken loses its
    // frame even when nothing is drawn after it.
    for (Ui::UISprite* frame : frames) {
        if (frame)
            frame->GetGameObject().SetActive(false);
    }
    // A slot has two frames, so with more than two unions none is drawn.
    const std::vector<SkillUnionResult> merged = MergeUnions(SkillUnionProvider::Instance().FindSkillUnion(sequence));
    if (merged.empty() || merged.size() > 2)
        return;
    for (std::size_t k = 0; k < merged.size(); ++k) {
        if (frames[k])
            DrawSkillUnionFrame(merged[k], *frames[k]);
    }
}

// ---- results

NewSkillContainer* NewSkillManager::FindSlotCell(int slot, int subPos, int index)
{
    // Slot, place and preset must all match. References that no longer lead to a cell are passed
    // over.
    for (const auto& ref : slotList) {
        NewSkillContainer* cell = ref.Get();
        if (cell && static_cast<int>(cell->presets) == slot && cell->subPos == subPos && cell->index == index)
            return cell;
    }
    return nullptr;
}

// Finds the list cell by the id in its own copy of the record. It gives null for a skill that has
// no cell, so callers test the result.
NewSkillItemManager* NewSkillManager::FindListCell(int skillId)
{
    for (const auto& ref : skillList) {
        Engine::GameObject* object = ref.Get();
        auto* manager = object ? object->GetComponent<NewSkillItemManager>() : nullptr;
        if (manager && manager->skillInfo && manager->skillInfo->SkillId == skillId)
            return manager;
    }
    return nullptr;
}

void NewSkillManager::GeMountSkill(int index, int skillId, int slot, int subPos, GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    NewSkillContainer* cell = FindSlotCell(slot, subPos, index);
    // The skill that was in the place is noted before SetInfo overwrites it; its list cell has to
    // lose the used mark.
    std::optional<int> oldSkill;
    if (cell) {
        cell->PlaySkillEquipEffect();
        if (!cell->IsEmpty())
            oldSkill = cell->GetSkillInfo()->SkillId;
    }
    NewSkillItemManager* mounted = FindListCell(skillId);
    NewSkillItemManager* replaced = oldSkill ? FindListCell(*oldSkill) : nullptr;
    // A remount in the same place leaves the skill used.
    if (replaced && replaced != mounted)
        replaced->SetUsed(false);
    if (mounted)
        mounted->SetUsed(true);
    // The list marks above are already right without a slot cell; everything below needs one.
    if (!cell)
        return;
    // The role now has the skill at the place: the cell shows the role's record.
    std::optional<Skills::SkillRecord> skill = Skills::CopyRoleSkill(skillId);
    // The list cell's copy stands in if the role has no record of the skill.
    if (!skill && mounted)
        skill = mounted->skillInfo;
    cell->SetInfo(skill);
    if (cell->GetComponent<NewSkillExchange>())
        NewSkillExchange::SetUnSelected();
    NewSkillToggle::UndoSelected();
    // Comes after SetInfo, because the frames are worked out from what the cells hold.
    SetSkillsUnion(slot);
}

void NewSkillManager::GeUnmountSkill(int index, int slot, int subPos, GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    // The id is read before UnloadSkill empties the cell; without it the list cell couldn't be
    // found to clear its used mark.
    std::optional<int> oldSkill;
    if (NewSkillContainer* cell = FindSlotCell(slot, subPos, index)) {
        if (!cell->IsEmpty())
            oldSkill = cell->GetSkillInfo()->SkillId;
        if (cell->GetComponent<NewSkillExchange>())
            NewSkillExchange::SetUnSelected();
        cell->UnloadSkill();
    }
    if (NewSkillItemManager* list = oldSkill ? FindListCell(*oldSkill) : nullptr)
        list->SetUsed(false);
    NewSkillToggle::UndoSelected();
    // Taking a skill out may break a union, so the slot's frames are drawn anew from the remaining
    // skills.
    SetSkillsUnion(slot);
}

void NewSkillManager::GeSwapSkill(int index, const MerrowgateMessage::SlotPosMsg& sourcePlace,
                                  const MerrowgateMessage::SlotPosMsg& targetPlace, GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed)
        return;
    NewSkillContainer* source = FindSlotCell(sourcePlace.m_SkillPos(), sourcePlace.m_SubPos(), index);
    NewSkillContainer* target = FindSlotCell(targetPlace.m_SkillPos(), targetPlace.m_SubPos(), index);
    // After a swap with an empty place the source ends up empty, so the source plays its effect
    // only if the target held a skill.
    const bool targetHeld = target && !target->IsEmpty();
    if (source && targetHeld)
        source->PlaySkillEquipEffect();
    if (target)
        target->PlaySkillEquipEffect();
    if (source && target) {
        // Both records are copied before either cell changes; otherwise the second SetInfo would
        // put the target's own skill back. An empty place is an empty optional and empties the
        // other cell. The used marks in the list don't change, as both skills stay mounted.
        const std::optional<Skills::SkillRecord> fromSource = source->GetSkillInfo();
        const std::optional<Skills::SkillRecord> fromTarget = target->GetSkillInfo();
        source->SetInfo(fromTarget);
        target->SetInfo(fromSource);
        if (source->GetComponent<NewSkillExchange>() || target->GetComponent<NewSkillExchange>())
            NewSkillExchange::SetUnSelected();
    }
    // A skill may have moved from one slot to another, so the frames of both are drawn anew.
    SetSkillsUnion(sourcePlace.m_SkillPos());
    SetSkillsUnion(targetPlace.m_SkillPos());
}

void NewSkillManager::HandleUpgradeSkill(int skillId, int skillLevel, GeneralOperationResult result)
{
    if (result != GeneralOperationResult::LC_Succeed) {
        // The number is a key into Dict. Failures other than cost, level and vigor errors keep
        // 365; a level error, for example, shows text 370.
        int text = 365;
        if (result == GeneralOperationResult::LC_Failure_CostError)
            text = 369;
        else if (result == GeneralOperationResult::LC_Failure_LevelError)
            text = 370;
        else if (result == GeneralOperationResult::LC_Failure_VigorError)
            text = 371;
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(text),
                                                  UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
        return;
    }
    // The info window closes only on success; after a failure it stays as it was, with the tip
    // shown.
    UIManager::Instance().HideWindowByName(SkillInfoManager::c_WindowName);
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(NewSkillLevelUpManager::c_WindowName);
    // The level-up window is optional here: without it the list cell still gets its new level and
    // only the animation is left out.
    auto* levelUp = window ? window->GetComponent<NewSkillLevelUpManager>() : nullptr;
    for (const auto& ref : skillList) {
        Engine::GameObject* object = ref.Get();
        auto* toggle = object ? object->GetComponent<NewSkillToggle>() : nullptr;
        if (!toggle || toggle->GetSkillId() != skillId)
            continue;
        // The copy takes the new level before the label shows it.
        toggle->RefreshSkillInfo(skillLevel);
        toggle->RefreshSkillLevelLabel();
        // Passes the list cell's record after RefreshSkillInfo has run, to fill the "after" card;
        // UpLevelSuc shows the window itself.
        if (levelUp && toggle->Manager() && toggle->Manager()->skillInfo)
            levelUp->UpLevelSuc(*toggle->Manager()->skillInfo);
    }
}
