/*
 * Runs the cells of the skill window: list cells that offer skills, slot cells that hold them, and
 * the clicks and drags between the two. Two shared selections, one per kind of cell, let a first
 * click wait for a second, which then decides between mounting, swapping and unmounting. Click and
 * drag handlers only publish requests; the cells change their skill when SetInfo, UnloadSkill or
 * SetUsed is called. Linked slots form a chain, and the handlers refuse moves that would leave a
 * gap in it. Enabled cells register their highlights in shared lists, so one cell can clear the
 * others.
 */
#include "frontend/skills/NewSkillCells.h"

#include <algorithm>
#include <any>
#include <string>
#include <utility>

#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"
#include "Platform/Engine/Rendering/ParticleSystemRenderer.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/skills/SkillIcon.h"
#include "frontend/skills/SkillInfoManager.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

constexpr const char* c_QualityEffects[] = {"skill_quality_yellow", "skill_quality_purple 1", "skill_quality_orange"};
constexpr float c_EquipEffectTime = 0.5f;

void SetShown(Engine::Transform* node, bool shown)
{
    if (node)
        node->GetGameObject().SetActive(shown);
}

// Reads the node's own flag, so an active highlight under a hidden parent still counts as shown. A
// null node counts as hidden.
bool Shown(Engine::Transform* node) { return node && node->GetGameObject().ActiveSelf(); }

// The list cell's manager on the object or its nearest parent that has one.
NewSkillItemManager* ManagerAbove(Engine::GameObject& object)
{
    for (Engine::Transform* node = &object.GetTransform(); node; node = node->Parent()) {
        if (auto* manager = node->GetGameObject().GetComponent<NewSkillItemManager>())
            return manager;
    }
    return nullptr;
}

// The enabled list cells' highlights, info objects and info buttons.
std::vector<Engine::ObjectRef<Engine::GameObject>> s_List;
std::vector<Engine::ObjectRef<Engine::GameObject>> s_InfoList;
std::vector<Engine::ObjectRef<Engine::GameObject>> s_InfoButtonList;

void AddTo(std::vector<Engine::ObjectRef<Engine::GameObject>>& list, Engine::GameObject& object)
{
    // Compared by instance id, so a cell that is enabled repeatedly is listed once.
    const int id = object.InstanceId();
    const bool known = std::any_of(list.begin(), list.end(), [id](const auto& ref) { return ref.InstanceId() == id; });
    if (!known)
        list.emplace_back(&object);
}

void RemoveFrom(std::vector<Engine::ObjectRef<Engine::GameObject>>& list, Engine::GameObject& object)
{
    const int id = object.InstanceId();
    // Entries whose object is gone leave the list too, so destroyed cells do not pile up in it.
    std::erase_if(list, [id](const auto& ref) { return ref.InstanceId() == id || !ref.Get(); });
}

template <class F>
void ForEachLive(std::vector<Engine::ObjectRef<Engine::GameObject>>& list, F&& body)
{
    // A copy: a body may enable or disable cells, which edits the list.
    const auto copy = list;  // NOLINT(performance-unnecessary-copy-initialization): the body edits the list
    // Each reference is resolved at its turn, so an object destroyed by an earlier body is
    // skipped.
    for (const auto& ref : copy) {
        if (Engine::GameObject* object = ref.Get())
            body(*object);
    }
}

// The collider goes off at once and not at the end of the slide, so a button on its way back takes
// no clicks.
void SlideBack(Engine::GameObject& button)
{
    if (!button.ActiveSelf())
        return;
    if (auto* tween = button.GetComponent<Ui::TweenPosition>())
        tween->PlayReverse();
    if (auto* collider = button.GetComponent<Engine::BoxCollider>())
        collider->SetEnabled(false);
}

NewSkillContainer* ContainerOf(Engine::GameObject* object)
{
    return object ? object->GetComponent<NewSkillContainer>() : nullptr;
}

// False both for a missing neighbour and for an empty one. Callers for which "no slot before"
// differs from "an empty slot before" read lastSlot themselves.
bool HoldsSkill(const Engine::ObjectRef<NewSkillContainer>& cell)
{
    const NewSkillContainer* found = cell.Get();
    return found && !found->IsEmpty();
}

}

// The pick waiting for a second click: selectUnUseSkill refers to a list cell, selectUsedSkill to
// a slot cell. Either may have been destroyed since, so readers go through Get() and test for
// null.
Engine::ObjectRef<Engine::GameObject> SkillSelection::selectUnUseSkill;
Engine::ObjectRef<Engine::GameObject> SkillSelection::selectUsedSkill;
std::string NewSkillToggle::s_ItemCount;
std::vector<Engine::ObjectRef<Engine::GameObject>> NewSkillExchange::s_Exlist;

void SkillSelection::Reset()
{
    selectUnUseSkill = {};
    selectUsedSkill = {};
}

void ShowSkillRefusal(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict::Get(textId), Dict::Get(c_DialogButtonText),
                                              std::any(), std::any(), MyAction<std::int32_t>(), false);
}

// ---- list cell: the skill and its used mark

void NewSkillItemManager::ReadFields(Engine::FieldReader& fields)
{
    int type = 0;
    // Type 1 is Rage and any other number Normal; without the field the member keeps its value.
    if (fields.Read("skillType", type))
        skillType = type == 1 ? SkillType::Rage : SkillType::Normal;
    fields.Read("canUpgrade", canUpgrade);
    levelUpItemLabel.Read(fields, "levelUpItemLabel");
}

void NewSkillItemManager::SetUsed(bool used)
{
    // Drops the shared pick whichever list cell it refers to, so a skill that has just been
    // mounted does not wait for another slot.
    if (used)
        SkillSelection::selectUnUseSkill = {};
    SetShown(GetGameObject().GetTransform().Find("Used"), used);
    // A used skill cannot be dragged from the list; its slot cell is the place to move it from.
    if (auto* drag = GetGameObject().GetComponent<NewSkillDragDrop>())
        drag->SetEnabled(!used);
    isUsed = used;
}

void NewSkillItemManager::RefreshSkillItemLabel()
{
    if (Ui::UILabel* label = levelUpItemLabel.Resolve(*this))
        label->SetText(GetSkillLevelUpInfo());
}

// Changes the stored level only. The labels show it after their own refresh calls.
void NewSkillItemManager::RefreshSkillInfo(int skillLevel)
{
    if (skillInfo)
        skillInfo->SkillLevel = skillLevel;
}

// ---- list cell: selection

void NewSkillToggle::ReadFields(Engine::FieldReader& fields)
{
    select.Read(fields, "select");
    info.Read(fields, "info");
    infoButton.Read(fields, "infoButton");
}

void NewSkillToggle::DeclareMethods(Engine::MethodTable& methods)
{
    // A click on the cell reaches it as "OnClick".
    methods.Add("OnClick", &NewSkillToggle::SetSelected);
    methods.Add("SetUnSelect", &NewSkillToggle::SetUnSelect);
}

Ui::UILabel* NewSkillToggle::InfoLabel()
{
    Engine::Transform* node = info.Resolve(*this);
    Engine::Transform* label = node ? node->Find("InfoLabel") : nullptr;
    return label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
}

Ui::TweenPosition* NewSkillToggle::ButtonTween()
{
    Engine::Transform* button = infoButton.Resolve(*this);
    return button ? button->GetGameObject().GetComponent<Ui::TweenPosition>() : nullptr;
}

void NewSkillToggle::EnableButtonCollider(bool enabled)
{
    Engine::Transform* button = infoButton.Resolve(*this);
    if (auto* collider = button ? button->GetGameObject().GetComponent<Engine::BoxCollider>() : nullptr)
        collider->SetEnabled(enabled);
}

void NewSkillToggle::OnCreate()
{
    Engine::Transform* button = infoButton.Resolve(*this);
    if (!button)
        return;
    // The info button's click reaches the button's own object: a relay there.
    auto* relay = button->GetGameObject().GetComponent<NewSkillInfoButton>();
    if (!relay)
        relay = button->GetGameObject().AddComponent<NewSkillInfoButton>();
    // Set even when the relay was already there, so one that came with a copied button reports to
    // this cell.
    relay->SetOwner(this);
}

void NewSkillToggle::OnInfoButtonClick()
{
    Engine::GameObject* window = UIManager::Instance().GetWindowGoByName(SkillInfoManager::c_WindowName);
    auto* infoWindow = window ? window->GetComponent<SkillInfoManager>() : nullptr;
    NewSkillItemManager* manager = Manager();
    // The details are filled in before the window is shown. The window is shown in any case, also
    // when this cell has no skill to describe.
    if (infoWindow && manager && manager->skillInfo) {
        infoWindow->InitSkillInfo(*manager->skillInfo);
        infoWindow->SetCanUpgrade(manager->canUpgrade);
    }
    UIManager::Instance().ShowWindowByName(SkillInfoManager::c_WindowName);
}

// A cell starts without a highlight and registers its parts, through which the other cells can
// close it later.
void NewSkillToggle::OnEnable()
{
    if (Engine::Transform* highlight = select.Resolve(*this)) {
        SetShown(highlight, false);
        AddTo(s_List, highlight->GetGameObject());
    }
    if (Engine::Transform* node = info.Resolve(*this))
        AddTo(s_InfoList, node->GetGameObject());
    if (Engine::Transform* button = infoButton.Resolve(*this)) {
        if (Engine::Transform* label = button->Find("Label")) {
            if (auto* text = label->GetGameObject().GetComponent<Ui::UILabel>())
                text->SetText("查看");
        }
        // The info button takes clicks only while its cell is selected; SetSelected turns the
        // collider on.
        EnableButtonCollider(false);
        AddTo(s_InfoButtonList, button->GetGameObject());
    }
}

void NewSkillToggle::OnDisable()
{
    if (Engine::Transform* highlight = select.Resolve(*this)) {
        SetShown(highlight, false);
        RemoveFrom(s_List, highlight->GetGameObject());
    }
    if (Engine::Transform* node = info.Resolve(*this))
        RemoveFrom(s_InfoList, node->GetGameObject());
    if (Engine::Transform* button = infoButton.Resolve(*this)) {
        if (Ui::TweenPosition* tween = ButtonTween()) {
            // The tween is rewound only when the button rests at its end height. The position is
            // put back in either case, so a cell disabled in mid-slide comes back closed.
            if (button->LocalPosition().y == tween->To().y)
                tween->ResetToBeginning();
            button->SetLocalPosition(tween->From());
        }
        EnableButtonCollider(false);
        RemoveFrom(s_InfoButtonList, button->GetGameObject());
    }
    // Any list cell that is disabled drops the shared pick, even if the pick was another cell.
    SkillSelection::selectUnUseSkill = {};
}

// Returns 0 when the cell has no manager or no skill.
int NewSkillToggle::GetSkillId() const
{
    const NewSkillItemManager* manager = Manager();
    return manager && manager->skillInfo ? manager->skillInfo->SkillId : 0;
}

void NewSkillToggle::RefreshSkillLevelLabel()
{
    NewSkillItemManager* manager = Manager();
    Ui::UILabel* label = InfoLabel();
    if (label && manager && manager->skillInfo)
        label->SetText("等级" + std::to_string(manager->skillInfo->SkillLevel));
}

void NewSkillToggle::RefreshSkillInfo(int skillLevel)
{
    if (NewSkillItemManager* manager = Manager())
        manager->RefreshSkillInfo(skillLevel);
}

// Selects the cell, or closes it when it was selected already. A slot picked earlier then gives
// the click its meaning: the slot's own skill is unmounted, and another unused skill of the slot's
// type is mounted there. Without a picked slot the cell itself becomes the pick and waits for one.
void NewSkillToggle::SetSelected()
{
    Engine::Transform* highlight = select.Resolve(*this);
    // The highlight is the state: if it shows, this click closes the cell. A picked slot stays
    // picked on this path.
    if (Shown(highlight)) {
        SetShown(highlight, false);
        if (Ui::TweenPosition* tween = ButtonTween()) {
            EnableButtonCollider(false);
            tween->PlayReverse();
        }
        SkillSelection::selectUnUseSkill = {};
        if (NewSkillItemManager* manager = ManagerAbove(GetGameObject()))
            manager->RefreshSkillItemLabel();
        return;
    }
    // The list holds this cell's highlight too, so clearing has to come before showing; the other
    // order would hide it again.
    ForEachLive(s_List, [](Engine::GameObject& other) { other.SetActive(false); });
    SetShown(highlight, true);
    // Saved before the refreshes below can change the label, because SetUnSelect writes it back.
    // The text is shared by all list cells and belongs to the one selected last.
    if (Ui::UILabel* label = InfoLabel())
        s_ItemCount = label->Text();
    ForEachLive(s_InfoList, [](Engine::GameObject& object) {
        if (NewSkillItemManager* manager = ManagerAbove(object))
            manager->RefreshSkillItemLabel();
    });
    RefreshSkillLevelLabel();
    // This also slides back the cell's own button if it is active, so its collider and forward
    // slide have to be set afterwards.
    ForEachLive(s_InfoButtonList, SlideBack);
    if (Ui::TweenPosition* tween = ButtonTween()) {
        EnableButtonCollider(true);
        if (auto* sprite = tween->GetGameObject().GetComponent<Ui::UISprite>())
            sprite->SetColor(Engine::Color::White());
        tween->PlayForward();
    }

    NewSkillItemManager* manager = Manager();
    Engine::GameObject* slotObject = SkillSelection::selectUsedSkill.Get();
    if (slotObject) {
        NewSkillContainer* slot = ContainerOf(slotObject);
        // An empty picked slot, or a list cell without a skill, leaves nothing to request; the
        // picked slot stays as it is.
        if (!slot || slot->IsEmpty() || !manager || !manager->skillInfo)
            return;
        // With skill 101 in the picked slot, a click on list cell 101 asks to unmount it, while a
        // click on an unused 205 of the same type asks to mount 205 there.
        if (slot->GetSkillInfo()->SkillId == manager->skillInfo->SkillId) {
            // A slot may be emptied only if the next one in its chain holds nothing; otherwise the
            // chain would have a gap.
            if (!HoldsSkill(slot->nextSlot)) {
                LogicSystem::PublishLogicEvent(LogicTopics::GeUnmountSkill, slot->index, slot->presets, slot->subPos);
                return;
            }
            ShowSkillRefusal(c_ChainEmptyText);
        } else if (!manager->IsUsed() && slot->containerType == manager->skillType) {
            LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, slot->index, manager->skillInfo->SkillId,
                                           slot->presets, slot->subPos);
            return;
        }
        // Reached after a refusal or when the skill does not fit the slot: the slot's pick is
        // given up. The requests above return earlier and leave it in place.
        if (slotObject->GetComponent<NewSkillExchange>())
            NewSkillExchange::SetUnSelected();
        return;
    }
    // Only a skill that is not in use may wait for a slot. In every other case an older pick is
    // cleared here, so it cannot be mounted by mistake.
    SkillSelection::selectUnUseSkill = manager && manager->skillInfo && !manager->IsUsed() ? &GetGameObject() : nullptr;
}

// Closes the whole list without needing a cell. It runs when a slot becomes the pick and when a
// drag from the list starts.
void NewSkillToggle::UndoSelected()
{
    ForEachLive(s_List, [](Engine::GameObject& highlight) { highlight.SetActive(false); });
    ForEachLive(s_InfoList, [](Engine::GameObject& object) {
        if (NewSkillItemManager* manager = ManagerAbove(object))
            manager->RefreshSkillItemLabel();
    });
    ForEachLive(s_InfoButtonList, SlideBack);
    SkillSelection::selectUnUseSkill = {};
}

// Closes this cell alone and restores the text saved by the latest SetSelected, so it fits the
// cell that was selected last.
void NewSkillToggle::SetUnSelect()
{
    SetShown(select.Resolve(*this), false);
    if (Engine::Transform* label = GetGameObject().GetTransform().Find("Info/InfoLabel")) {
        if (auto* text = label->GetGameObject().GetComponent<Ui::UILabel>())
            text->SetText(s_ItemCount);
    }
    if (Ui::TweenPosition* tween = ButtonTween()) {
        tween->PlayReverse();
        EnableButtonCollider(false);
    }
    SkillSelection::selectUnUseSkill = {};
}

// ---- slot cell

void NewSkillContainer::ReadFields(Engine::FieldReader& fields)
{
    int type = 0;
    if (fields.Read("containerType", type))
        containerType = type == 1 ? SkillType::Rage : SkillType::Normal;
    SkillEquipEffectObj.Read(fields, "SkillEquipEffectObj");
}

void NewSkillContainer::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("HideSkillEquipEffect", &NewSkillContainer::HideSkillEquipEffect);
}

void NewSkillContainer::SetInfo(const std::optional<Skills::SkillRecord>& skill)
{
    // No skill means an emptied cell, so callers can pass on a slot's content without checking it
    // first.
    if (!skill) {
        UnloadSkill();
        return;
    }
    auto* icon = GetComponent<Ui::UISprite>();
    if (icon)
        icon->SetEnabled(true);
    Engine::Transform* quality = GetGameObject().GetTransform().Find("Quality");
    if (auto* qualitySprite = quality ? quality->GetGameObject().GetComponent<Ui::UISprite>() : nullptr) {
        QORItemIconUtils::Instance().SetSkillInfo(&GetGameObject(), nullptr, *skill, Skills::c_SlotRenderQueueOffset);
        qualitySprite->SetEnabled(true);
    }
    // Painted whether or not the cell has a quality frame, so a cell shows its
    // skill again after UnloadSkill.
    Skills::PaintSkillIcon(&GetGameObject(), *skill);
    if (auto* drag = GetComponent<NewSkillDragDrop>())
        drag->SetEnabled(true);
    // The cell keeps its own copy, so later changes to the caller's record do not reach it.
    skillInfo = skill;
}

void NewSkillContainer::UnloadSkill()
{
    if (auto* icon = GetComponent<Ui::UISprite>())
        icon->SetSpriteName("null");
    Engine::Transform* quality = GetGameObject().GetTransform().Find("Quality");
    if (auto* qualitySprite = quality ? quality->GetGameObject().GetComponent<Ui::UISprite>() : nullptr)
        qualitySprite->SetEnabled(false);
    for (const char* effect : c_QualityEffects)
        SetShown(GetGameObject().GetTransform().Find(effect), false);
    // An empty cell cannot be dragged. SetInfo enables the drag again along with the icon and the
    // quality frame.
    if (auto* drag = GetComponent<NewSkillDragDrop>())
        drag->SetEnabled(false);
    skillInfo.reset();
}

void NewSkillContainer::PlaySkillEquipEffect()
{
    Engine::Transform* effect = SkillEquipEffectObj.Resolve(*this);
    if (!effect)
        return;
    SetShown(effect, true);
    auto* particles = effect->GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true);
    if (!particles)
        return;
    particles->Play();
    // A pending hide is replaced, so a replay gets its full time: played at 0 s and again at 0.3
    // s, the effect is hidden at 0.8 s and not at 0.5 s.
    CancelInvoke("HideSkillEquipEffect");
    InvokeLater("HideSkillEquipEffect", c_EquipEffectTime);
}

void NewSkillContainer::HideSkillEquipEffect() { SetShown(SkillEquipEffectObj.Resolve(*this), false); }

// ---- slot cell: clicks

void NewSkillExchange::ReadFields(Engine::FieldReader& fields) { selected.Read(fields, "selected"); }

void NewSkillExchange::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &NewSkillExchange::OnClick);
}

void NewSkillExchange::OnEnable()
{
    if (Engine::Transform* highlight = selected.Resolve(*this)) {
        SetShown(highlight, false);
        AddTo(s_Exlist, highlight->GetGameObject());
    }
}

void NewSkillExchange::OnDisable()
{
    if (Engine::Transform* highlight = selected.Resolve(*this)) {
        SetShown(highlight, false);
        RemoveFrom(s_Exlist, highlight->GetGameObject());
    }
    // Any slot cell that is disabled clears the picked slot, whether or not it was the one picked.
    SkillSelection::selectUsedSkill = {};
}

void NewSkillExchange::SetUnSelected()
{
    ForEachLive(s_Exlist, [](Engine::GameObject& highlight) { highlight.SetActive(false); });
    SkillSelection::selectUsedSkill = {};
}

// The counterpart of NewSkillToggle::SetSelected. With no slot picked, a waiting list skill is
// mounted here or this slot becomes the pick. With a slot picked, its skill is swapped with this
// cell's or moved into this empty cell.
void NewSkillExchange::OnClick()
{
    NewSkillContainer* cell = GetComponent<NewSkillContainer>();
    Engine::GameObject* sourceObject = SkillSelection::selectUsedSkill.Get();
    Engine::GameObject* listObject = SkillSelection::selectUnUseSkill.Get();
    // An empty cell matters only as a target, so without a pick of either kind the click changes
    // nothing, not even a highlight.
    if (!cell || (cell->IsEmpty() && !sourceObject && !listObject))
        return;
    ForEachLive(s_Exlist, [](Engine::GameObject& highlight) { highlight.SetActive(false); });
    SetShown(selected.Resolve(*this), true);

    if (!sourceObject) {
        NewSkillItemManager* list = listObject ? listObject->GetComponent<NewSkillItemManager>() : nullptr;
        // No waiting skill fits this slot, so the slot itself becomes the pick and the list is
        // closed, which leaves one pick at a time.
        if (!list || !list->skillInfo || list->skillType != cell->containerType) {
            SkillSelection::selectUsedSkill = &GetGameObject();
            NewSkillToggle::UndoSelected();
            return;
        }
        // Position 1 starts a chain and is always open. A later position needs the one before it
        // filled: position 2 after an empty position 1 is refused.
        if (cell->subPos == 1 || HoldsSkill(cell->lastSlot)) {
            if (!list->IsUsed())
                LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, cell->index, list->skillInfo->SkillId,
                                               cell->presets, cell->subPos);
            return;
        }
        ShowSkillRefusal(c_ChainFillText);
        SetUnSelected();
        return;
    }

    NewSkillContainer* source = ContainerOf(sourceObject);
    if (!source || source->IsEmpty())
        return;
    const int sourceId = source->GetSkillInfo()->SkillId;
    if (!cell->IsEmpty()) {
        // With 101 in the picked slot and 205 here, both of one type, the request names both ids
        // and both places. A second click on the picked slot itself finds equal ids and ends the
        // pick instead.
        if (cell->GetSkillInfo()->SkillId != sourceId && cell->containerType == source->containerType)
            LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, cell->index, sourceId,
                                           cell->GetSkillInfo()->SkillId, source->presets, cell->presets,
                                           source->subPos, cell->subPos);
        else
            SetUnSelected();
        return;
    }
    const NewSkillContainer* previous = cell->lastSlot.Get();
    // The slot before must be absent or hold another skill. If it holds the skill being moved, the
    // move itself would empty it, so shifting 101 from position 1 to position 2 of one chain is
    // refused.
    if (!previous || (!previous->IsEmpty() && previous->GetSkillInfo()->SkillId != sourceId)) {
        // The slot the skill leaves must be the last filled one of its chain.
        if (!HoldsSkill(source->nextSlot)) {
            // The 0 stands where the target's skill id goes, as the target is empty.
            LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, cell->index, sourceId, 0, source->presets,
                                           cell->presets, source->subPos, cell->subPos);
            return;
        }
        ShowSkillRefusal(c_ChainEmptyText);
    } else {
        ShowSkillRefusal(c_ChainFillText);
    }
    // Both refusals end the pick, while a published move returns before this and keeps it.
    SetUnSelected();
}

// ---- the close button

void NewSkillButtonEvents::OnCloseButtonClick()
{
    // Closing the window also requests preset 0, before the window is hidden.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetPreset, 0);
    UIManager::Instance().HideWindowByName("NewSkillUI");
}

void NewSkillButtonEvents::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &NewSkillButtonEvents::OnCloseButtonClick);
}

// ---- the switch

void NewSkillChange::OnClick()
{
    Boundary::Run(
        [this] {
            Engine::Transform* first = selected01.Resolve(*this);
            Engine::Transform* second = selected02.Resolve(*this);
            // The second node is read before the first is changed, and it then gets the opposite
            // of the first's new state. First on and second off become first off and second on;
            // two nodes that are both on end with only the first on.
            const bool secondShown = second && second->GetGameObject().ActiveSelf();
            if (first)
                first->GetGameObject().SetActive(secondShown);
            const bool firstShown = first && first->GetGameObject().ActiveSelf();
            if (second)
                second->GetGameObject().SetActive(!firstShown);
            // Flips on each click, whether or not the nodes were found.
            current = !current;
        },
        "[Error]:Exception:{0}\n{1}");
}

void NewSkillChange::ReadFields(Engine::FieldReader& fields)
{
    selected01.Read(fields, "selected01");
    selected02.Read(fields, "selected02");
    fields.Read("current", current);
}

void NewSkillChange::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &NewSkillChange::OnClick); }

// ---- the info button

void NewSkillInfoButton::OnClick()
{
    if (NewSkillToggle* owner = m_Owner.Get())
        owner->OnInfoButtonClick();
}

void NewSkillInfoButton::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &NewSkillInfoButton::OnClick);
}

// ---- drags

void NewSkillDragDrop::ReadFields(Engine::FieldReader& fields)
{
    Ui::UIDragDropItem::ReadFields(fields);
    int type = 1;
    if (fields.Read("dragType", type))
        dragType = type == 2 ? SkillDragType::Slot : SkillDragType::Skill;
    for (auto [name, material] :
         {std::pair{"yunDropMaterial", &yunDropMaterial}, std::pair{"quanDropMaterial", &quanDropMaterial},
          std::pair{"liangDropMaterial", &liangDropMaterial}}) {
        std::string path;
        // An absent field leaves its material as it is; only a path that is given but does not
        // load is logged.
        if (!fields.Read(name, path))
            continue;
        *material = fields.LoadAsset<Engine::Material>(path);
        if (!*material)
            LogicSystem::LogicErrorLog("NewSkillDragDrop: no material \"{0}\" for {1}", path, std::string(name));
    }
}

// Readies the dragged object: its click component goes off, its looks are reduced and raised, and
// its type is kept for the drop. The base start comes last, so an empty slot cell returns without
// reaching it.
void NewSkillDragDrop::OnDragDropStart()
{
    if (dragType == SkillDragType::Slot) {
        NewSkillContainer* copy = GetComponent<NewSkillContainer>();
        // An empty cell is let go at once, as if dropped on nothing.
        if (!copy || copy->IsEmpty()) {
            OnDragDropRelease(nullptr);
            return;
        }
        if (auto* exchange = GetComponent<NewSkillExchange>())
            exchange->SetEnabled(false);
        SetQuality();
        skillType = copy->containerType;
    } else {
        if (auto* toggle = GetComponent<NewSkillToggle>())
            toggle->SetEnabled(false);
        SetQuality();
        // SkillToSlot compares this with the type of the slot that the skill is dropped on.
        if (auto* manager = GetComponent<NewSkillItemManager>())
            skillType = manager->skillType;
        NewSkillToggle::UndoSelected();
    }
    Ui::UIDragDropItem::OnDragDropStart();
}

// Reduces the dragged cell to its icon, quality frame and quality effects, and puts it on a panel
// of its own.
void NewSkillDragDrop::SetQuality()
{
    // The copy draws above the window.
    auto* panel = GetComponent<Ui::UIPanel>();
    if (!panel)
        panel = GetGameObject().AddComponent<Ui::UIPanel>();
    panel->SetDepth(22);
    panel->SetRenderQueue(Ui::UIPanel::RenderQueue::StartAt);
    panel->SetStartingRenderQueue(3400);
    Engine::Transform& own = GetGameObject().GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::GameObject& child = own.GetChild(i)->GetGameObject();
        const std::string& name = child.Name();
        const bool kept = name == "Quality" || std::any_of(std::begin(c_QualityEffects), std::end(c_QualityEffects),
                                                           [&](const char* effect) { return name == effect; });
        // A child such as "Used" is hidden and "Quality" stays as it is. A quality effect stays
        // too, but its particles draw with their own materials, so their queue is raised
        // separately.
        if (!kept)
            child.SetActive(false);
        else if (name != "Quality")
            RaiseParticles(child);
    }
}

void NewSkillDragDrop::RaiseParticles(Engine::GameObject& effect)
{
    Engine::Transform& own = effect.GetTransform();
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::GameObject& particle = own.GetChild(i)->GetGameObject();
        if (!particle.GetComponent<Engine::ParticleSystem>())
            continue;
        const std::string& name = particle.Name();
        const std::shared_ptr<Engine::Material> material = name == "yun"     ? yunDropMaterial
                                                           : name == "quan"  ? quanDropMaterial
                                                           : name == "liang" ? liangDropMaterial
                                                                             : nullptr;
        // Particles with another name, or whose material was not loaded, keep the material they
        // have.
        if (!material)
            continue;
        // A copy raised from the material's own queue: the shared material
        // stays as the template has it, however many drags start.
        std::shared_ptr<Engine::Material> raised = Engine::Material::CopyOf(*material, material->Name() + " (Drop)");
        raised->SetRenderQueue(material->RenderQueue() + c_DropQueueRaise);
        auto* renderer = particle.GetComponent<Engine::ParticleSystemRenderer>();
        if (!renderer)
            renderer = particle.AddComponent<Engine::ParticleSystemRenderer>();
        renderer->SetSharedMaterial(std::move(raised));
    }
}

void NewSkillDragDrop::OnDragDropRelease(Engine::GameObject* surface)
{
    // Only the dragged copy acts on a drop. Exceptions are logged here so that the base release
    // below still runs and ends the drag.
    if (IsClone()) {
        try {
            Drop(surface);
        } catch (const std::exception& e) {
            LogicSystem::LogicErrorLog("Exception {0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
        }
    }
    Ui::UIDragDropItem::OnDragDropRelease(surface);
}

// Sorts the drop by where it began and where it ended. A list skill can only go to a slot; a
// slot's skill can go to a slot, to a list cell or to neither, which takes it off.
void NewSkillDragDrop::Drop(Engine::GameObject* surface)
{
    NewSkillContainer* target = ContainerOf(surface);
    if (dragType == SkillDragType::Skill) {
        SkillToSlot(target);
        return;
    }
    if (target) {
        SlotToSlot(*target);
        return;
    }
    if (auto* list = surface ? surface->GetComponent<NewSkillItemManager>() : nullptr) {
        SlotToSkill(*list);
        return;
    }
    // Dropped on nothing: the skill leaves its place, the last of its chain only.
    NewSkillContainer* source = GetComponent<NewSkillContainer>();
    if (!source)
        return;
    if (HoldsSkill(source->nextSlot))
        ShowSkillRefusal(c_ChainEmptyText);
    else
        LogicSystem::PublishLogicEvent(LogicTopics::GeUnmountSkill, source->index, source->presets, source->subPos);
}

void NewSkillDragDrop::SkillToSlot(NewSkillContainer* target)
{
    // A null target means the skill was not dropped on a slot. That case, a wrong type and a
    // locked slot end the drag without a message.
    if (!target || target->containerType != skillType || target->isLock)
        return;
    const NewSkillContainer* previous = target->lastSlot.Get();
    // A target without a slot before it is open, so only a slot that exists and is empty refuses.
    // A target that already holds a skill is accepted.
    if (previous && previous->IsEmpty()) {
        ShowSkillRefusal(c_ChainFillText);
        return;
    }
    const NewSkillItemManager* manager = GetComponent<NewSkillItemManager>();
    if (manager && manager->skillInfo)
        LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, target->index, manager->skillInfo->SkillId,
                                       target->presets, target->subPos);
}

void NewSkillDragDrop::SlotToSkill(NewSkillItemManager& list)
{
    NewSkillContainer* source = GetComponent<NewSkillContainer>();
    if (!source || source->IsEmpty() || !list.skillInfo)
        return;
    // Dropping a skill on its own list cell takes it off, under the same last-of-the-chain rule as
    // a drop on nothing.
    if (list.skillInfo->SkillId == source->GetSkillInfo()->SkillId) {
        if (HoldsSkill(source->nextSlot))
            ShowSkillRefusal(c_ChainEmptyText);
        else
            LogicSystem::PublishLogicEvent(LogicTopics::GeUnmountSkill, source->index, source->presets, source->subPos);
        return;
    }
    if (list.IsUsed() || list.skillType != source->containerType)
        return;
    // The list's skill takes the place of the dragged one: 101 dragged from a slot onto list cell
    // 205 requests 205 for that slot.
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountSkill, source->index, list.skillInfo->SkillId, source->presets,
                                   source->subPos);
}

void NewSkillDragDrop::SlotToSlot(NewSkillContainer& target)
{
    NewSkillContainer* source = GetComponent<NewSkillContainer>();
    if (!source || source->IsEmpty())
        return;
    const int sourceId = source->GetSkillInfo()->SkillId;
    if (!target.IsEmpty()) {
        const int targetId = target.GetSkillInfo()->SkillId;
        // Different types, or a slot dropped on itself, end without a message.
        if (target.containerType != source->containerType || targetId == sourceId)
            return;
        LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, target.index, sourceId, targetId, source->presets,
                                       target.presets, source->subPos, target.subPos);
        return;
    }
    const NewSkillContainer* previous = target.lastSlot.Get();
    // The same rule as in NewSkillExchange::OnClick with the test turned round: an empty slot
    // before the target refuses, and so does one holding the dragged skill, because the move would
    // empty it.
    if (previous && (previous->IsEmpty() || previous->GetSkillInfo()->SkillId == sourceId)) {
        ShowSkillRefusal(c_ChainFillText);
        return;
    }
    // Checked after the target's side, so when both ends of the move break the chain, the message
    // is about the slot to be filled first.
    if (HoldsSkill(source->nextSlot)) {
        ShowSkillRefusal(c_ChainEmptyText);
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeSwapSkill, target.index, sourceId, 0, source->presets, target.presets,
                                   source->subPos, target.subPos);
}
