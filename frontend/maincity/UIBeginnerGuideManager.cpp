/*
 * Runs the step-by-step newbie guides: a trigger and its window come in, and the first eligible
 * config row decides where a pointing hand and, if wanted, a dialog appear. InitNewbieGuideData
 * must run first, since the trigger and group lists it builds drive everything else.
 * TriggerNewbieGuide shows a guide and hooks a click that comes back through OnTargetClick to
 * FinishNewbieGuide, which marks progress and may trigger the next step or bring back a guide that
 * was pushed aside. Progress lives both in a local state array and in the role's flag bits, and
 * either one can mark a guide finished.
 */
#include "frontend/maincity/UIBeginnerGuideManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/NewbieGuideConfig.h"
#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenTransform.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/Interfaces/ISkillSetting.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hallui/UISwitchButtonClick.h"
#include "frontend/toolkitui/UIGuideDlg.h"
#include "frontend/toolkitui/UIGuideHandScript.h"
#include "frontend/toolkitui/UIGuideScript.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_GuideDialog = "GuideDialog";
constexpr const char* c_GuideHand = "GuideHand";
constexpr const char* c_MainCity = "MainCityUI";
constexpr const char* c_MainCityTavern = "MainCityTavernUI";
constexpr const char* c_SwitchButtonPath = "UIPanel_1/UIAnchor-BottomRight/Entrance-Button";
// The keys under which the manager's callbacks sit on a listener, so that a
// second showing replaces rather than doubles them.
constexpr const char* c_TargetClickKey = "UIBeginnerGuideManager.OnTargetClick";
constexpr const char* c_NotifyKey = "UIBeginnerGuideManager.Notify";

// "MainCityUI", or "MainCityTavernUI" when that is not loaded.
Engine::GameObject* MainCityWindow()
{
    UIManager& windows = UIManager::Instance();
    // Only loaded ones: TryGetWindowGameObject would load a missing one.
    if (Engine::GameObject* city = windows.GetWindowGoByName(c_MainCity))
        return city;
    return windows.GetWindowGoByName(c_MainCityTavern);
}

bool IsMainCityPath(const std::string& path)
{
    // Both names are tested because "MainCityTavernUI" does not contain "MainCityUI" as a
    // substring.
    return path.find(c_MainCity) != std::string::npos || path.find(c_MainCityTavern) != std::string::npos;
}

Engine::Vector3 Euler(const std::array<float, 3>& angles) { return {angles[0], angles[1], angles[2]}; }

// A bit of the role's flag bytes; an id outside them (or bytes not sent
// yet) is clear, without the role's refusal line on every look-up.
bool FlagBit(const FlagBytes& bytes, int id)
{
    if (!bytes || id < 0 || static_cast<std::size_t>(id / 8) >= bytes->size())
        return false;
    // Flags are packed eight to a byte, lowest bit first: id 51 is bit 3 of byte 6, as 51 / 8 = 6
    // and 51 % 8 = 3.
    return ((*bytes)[static_cast<std::size_t>(id / 8)] >> (id % 8) & 1) != 0;
}

}  // namespace

UIBeginnerGuideManager& UIBeginnerGuideManager::Instance()
{
    static UIBeginnerGuideManager s_Instance;
    return s_Instance;
}

void UIBeginnerGuideManager::InitNewbieGuideData() { InitNewbieGuideData(NewbieGuideProvider::Instance()); }

// May be called again: the lists are rebuilt from nothing, while the subscription is made only the
// first time. The provider and its rows are kept as plain pointers, so they must outlive their use
// here.
void UIBeginnerGuideManager::InitNewbieGuideData(const NewbieGuideProvider& provider)
{
    if (!m_Subscribed) {
        m_Subscribed = true;
        // The manager lives for the process, so the subscription is never dropped.
        LogicSystem::EventChannelForGfx().Subscribe(GfxTopics::GeSyncNewbieFlag, [] {
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, false);
        });
    }
    m_Provider = &provider;
    m_NewbieGuideCfgList = provider.GetAllConfig();
    m_GuideTriggerDic.clear();
    m_GuideGroupDic.clear();
    for (const NewbieGuideConfig* row : m_NewbieGuideCfgList) {
        // Each id goes into two indexes. The trigger list answers which guides a window may show;
        // the group list gives the order of steps inside one guide sequence. Both rely on
        // ascending ids later: ChooseGuide takes the first match, and FinishNewbieGuide treats
        // smaller ids as earlier steps.
        m_GuideTriggerDic[row->m_TriggerUiId].push_back(row->Id);
        m_GuideGroupDic[row->m_GroupId].push_back(row->Id);
    }
    // Sorted once after the appends: the same lists as keeping each sorted.
    for (auto* dic : {&m_GuideTriggerDic, &m_GuideGroupDic})
        for (auto& [key, ids] : *dic)
            std::sort(ids.begin(), ids.end());
}

const NewbieGuideConfig* UIBeginnerGuideManager::Row(int guideId) const
{
    // Null before InitNewbieGuideData has run, so the callers' check for a missing row covers that
    // case as well.
    return m_Provider ? m_Provider->GetDataById(guideId) : nullptr;
}

// The local array is asked first, so a guide finished in this session counts at once, whatever the
// role's flags say. Ids at or above c_TriggerNum have no local slot and depend on the role's bits
// alone; a negative id is never finished.
bool UIBeginnerGuideManager::IsGuideFinished(int guideId) const
{
    if (guideId >= 0 && guideId < c_TriggerNum && TriggerStateArr[static_cast<std::size_t>(guideId)] == c_GuideFinished)
        return true;
    if (guideId < 0)
        return false;
    bool done = false;
    LobbyClient::Instance().ReadRole(
        [&](const RoleInfo& role) { done = FlagBit(role.Progress().m_NewbieFlag, guideId); });
    return done;
}

// Tests the level range only, both ends included: a row for levels 5 to 10 accepts 5 and 10 but
// not 11. Finished state and scene are left to ChooseGuide.
bool UIBeginnerGuideManager::CanGuide(int guideId) const
{
    const NewbieGuideConfig* row = Row(guideId);
    if (!row)
        return false;
    bool can = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        can = role.m_Level >= row->m_TriggerLevelMini && role.m_Level <= row->m_TriggerLevelMax;
    });
    return can;
}

// Reads the action flags, which are separate from the finished flags: a guide can have appeared
// without being finished. TriggerNewbieGuide uses this to keep some dialogs to their first
// showing.
bool UIBeginnerGuideManager::IsGuideAppeared(int guideId) const
{
    if (guideId < 0)
        return false;
    bool appeared = false;
    LobbyClient::Instance().ReadRole(
        [&](const RoleInfo& role) { appeared = FlagBit(role.Progress().m_NewbieActionFlag, guideId); });
    return appeared;
}

void UIBeginnerGuideManager::SetAppearedGuide(int guideId)
{
    // Nothing is noted locally, so IsGuideAppeared changes its answer only once the role's action
    // flags do.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetNewbieActionFlag, guideId, 1);
}

void UIBeginnerGuideManager::RecordGuideState(int guideId)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeRecordNewbieFlag, guideId);
}

// Writes the local slot before publishing, so an IsGuideFinished call right afterwards already
// sees a finished state. An id without a local slot is still published.
void UIBeginnerGuideManager::SetGuideState(int guideId, int state)
{
    if (guideId >= 0 && guideId < c_TriggerNum)
        TriggerStateArr[static_cast<std::size_t>(guideId)] = state;
    LogicSystem::PublishLogicEvent(LogicTopics::GeSetNewbieFlag, guideId, state);
}

// Returns the lowest id in the trigger's list that is unfinished, has its scene reached and fits
// the role's level, or -1 when there is none. The finished and level tests are written out here on
// the role already being read, so a change to IsGuideFinished or CanGuide has to be repeated in
// this walk.
int UIBeginnerGuideManager::ChooseGuide(int trigger) const
{
    auto list = m_GuideTriggerDic.find(trigger);
    if (list == m_GuideTriggerDic.end())
        return -1;
    int chosen = -1;
    // One read of the role for the whole walk.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const int sceneId = UIDataCache::Instance().curSceneId;
        for (int id : list->second) {
            const bool local =
                id >= 0 && id < c_TriggerNum && TriggerStateArr[static_cast<std::size_t>(id)] == c_GuideFinished;
            if (local || FlagBit(role.Progress().m_NewbieFlag, id))
                continue;
            const NewbieGuideConfig* row = Row(id);
            if (!row)
                continue;
            const int scene = row->m_TriggerSceneId;
            // A scene of -1 sets no condition. Otherwise the row passes when the player is in that
            // scene now or the role has an entry for it in m_SceneInfo.
            if (scene != -1 && scene != sceneId && role.Progress().m_SceneInfo.count(scene) == 0)
                continue;
            if (role.m_Level >= row->m_TriggerLevelMini && role.m_Level <= row->m_TriggerLevelMax) {
                chosen = id;
                // Leaves only the lambda, but that also ends the walk, so the first match wins.
                return;
            }
        }
    });
    return chosen;
}

// Holds back guide 51 alone, while the main city's switch button has its toggle set. A missing
// window, button or component does not hold it back.
bool UIBeginnerGuideManager::StoppedBySwitch(int guideId) const
{
    if (guideId != 51)
        return false;
    Engine::GameObject* city = MainCityWindow();
    if (!city)
        return false;
    Engine::Transform* button = city->GetTransform().Find(c_SwitchButtonPath);
    const UISwitchButtonClick* switcher =
        button ? button->GetGameObject().GetComponent<UISwitchButtonClick>() : nullptr;
    return switcher && switcher->toggle;
}

// Picks, checks and shows one guide for the trigger. The tests come before the current-guide
// fields are written, so an early return leaves the previous guide's target, id and parent in
// place; some of those returns still hide the dialog.
void UIBeginnerGuideManager::TriggerNewbieGuide(UINewbieGuideTriggerType trigger, Engine::GameObject* parent)
{
    // An unknown trigger or a null parent changes nothing on screen, whereas a known trigger with
    // no eligible guide hides the dialog further down.
    if (!parent || m_GuideTriggerDic.find(static_cast<int>(trigger)) == m_GuideTriggerDic.end())
        return;
    const int id = ChooseGuide(static_cast<int>(trigger));
    const NewbieGuideConfig* row = id >= 0 ? Row(id) : nullptr;
    if (!row) {
        HideGuideDialog();
        return;
    }
    if (row->m_ResetToGuideId != 0) {
        if (const NewbieGuideConfig* reset = Row(row->m_ResetToGuideId);
            reset && !IsGuideFinished(reset->m_ResetToGuideId))
            return;
    }
    if (StoppedBySwitch(id))
        return;
    Engine::Transform* target = parent->GetTransform().Find(row->m_TargetChildPath);
    // A target that is found but inactive counts as missing, except on main city paths, where an
    // inactive target is accepted.
    if (!target || (!IsMainCityPath(row->m_TargetChildPath) && !target->GetGameObject().ActiveInHierarchy())) {
        Engine::Console::Log("Find " + row->m_TargetChildPath + " failed.");
        HideGuideDialog();
        return;
    }
    if (!RefineTarget(*row, target))
        return;
    // Has to run before the four assignments below, because it reads the outgoing guide's trigger,
    // parent and id from those fields.
    KeepReplacedGuide(trigger, *parent);
    m_trans = target;
    m_CurrentGuideId = id;
    m_CurrentParent = parent;
    m_CurrentTriggerType = trigger;

    // m_AlwaysNeedGuideDlg shows the dialog every time; m_NeedGuideDlg shows it only until the
    // guide is flagged as appeared. Otherwise the hand stands alone and a dialog left by an
    // earlier guide is hidden.
    if (row->m_AlwaysNeedGuideDlg || (row->m_NeedGuideDlg && !IsGuideAppeared(id))) {
        SetAppearedGuide(id);
        ShowGuideDialog(*row);
    } else {
        HideGuideDialog();
    }
    // The hand must exist before HookClickPath, which stores it with the guide id for the later
    // click and cuts the overlay through it.
    PutHand(*target, *row);
    if (row->m_GroupIndex > 0)
        PutSiblingHands(*row, m_GuideTriggerDic[static_cast<int>(trigger)], *parent);
    HookClickPath(*row, *target);
    if (Engine::GameObject* hand = m_CurrentGuideHand.Get())
        if (auto* script = hand->GetComponent<UIGuideHandScript>()) {
            script->SetText(row->m_Words);
            script->SetIndicator(row->m_Style);
        }
    // Special guides.
    if (id == 8)
        ShowSkillDrag(*row, *parent, target);
    // Stops game time until the guide is clicked, its window closes or the scene changes; each of
    // those paths leads to Thaw.
    if (id == c_FrozenGuideId)
        Freeze();
}

// Narrows the target from the row's path to the exact child to point at, changing the caller's
// pointer. False means the guide is not shown, and the caller returns before any current-guide
// field is touched.
bool UIBeginnerGuideManager::RefineTarget(const NewbieGuideConfig& row, Engine::Transform*& target)
{
    if (row.m_TargetChildIndex != -1) {
        if (target->ChildCount() == 0) {
            HideGuideDialog();
            return false;
        }
        if (row.m_TargetChildIndex < 1 || row.m_TargetChildIndex > target->ChildCount())
            return false;
        // m_TargetChildIndex counts from 1 and GetChild from 0, so an index of 3 takes
        // GetChild(2). An index of -1 skips this step.
        target = target->GetChild(row.m_TargetChildIndex - 1);
    }
    // These guides point at a cell of a "Grid" below the target: guide 8 at the second cell,
    // GetChild(1), and guides 10, 16 and 17 at the fourth, GetChild(3). A grid with fewer cells
    // refuses the guide. Zero means no grid step.
    int gridChild = 0;
    if (row.Id == 8)
        gridChild = 2;
    else if (row.Id == 10 || row.Id == 16 || row.Id == 17)
        gridChild = 4;
    if (gridChild == 0)
        return true;
    Engine::Transform* grid = target->Find("Grid");
    if (!grid || grid->ChildCount() < gridChild)
        return false;
    target = grid->GetChild(gridChild - 1);
    return true;
}

void UIBeginnerGuideManager::ShowGuideDialog(const NewbieGuideConfig& row)
{
    UIManager& windows = UIManager::Instance();
    Engine::GameObject* dialog = windows.TryGetWindowGameObject(c_GuideDialog);
    if (!dialog)
        dialog = windows.LoadWindowByName(c_GuideDialog, Ui::UICamera::MainCamera());
    if (!dialog)
        return;
    // Kept so that HookClickPath can reach this same dialog without looking it up again.
    m_guideDialog = dialog;
    windows.ShowWindowByName(c_GuideDialog);
    if (const Engine::Camera* camera = Ui::UICamera::MainCamera()) {
        // The row stores the position as a fraction of the screen, so it follows the resolution:
        // 0.5 on a width of 1280 gives x = 640 before the conversion to world space.
        const Engine::Vector3 screen{row.m_RelativeScreenPos[0] * static_cast<float>(Engine::Screen::Width()),
                                     row.m_RelativeScreenPos[1] * static_cast<float>(Engine::Screen::Height()), 0.0f};
        dialog->GetTransform().SetPosition(camera->ScreenToWorldPoint(screen));
    }
    if (auto* dlg = dialog->GetComponent<UIGuideDlg>()) {
        dlg->SetDescription(row.m_Words, row.m_IsSpeakerAtLeft);
        const int hint = row.m_TargetChildPath.empty() ? 510 : 511;
        dlg->SetClickDescription(StrDictionaryProvider::Instance().GetDictString(hint), row.m_IsSpeakerAtLeft);
    }
}

void UIBeginnerGuideManager::HideGuideDialog() { UIManager::Instance().HideWindowByName(c_GuideDialog); }

// Creates a hand as a child of the target, or returns null if the path, the template or the
// instance is missing. It stores nothing: the caller must keep the handle, as PutHand and
// PutSiblingHands do, or the hand cannot be removed later.
Engine::GameObject* UIBeginnerGuideManager::MakeHand(Engine::Transform& target, const NewbieGuideConfig& row) const
{
    const std::optional<std::string> path = UIManager::Instance().GetPathByName(c_GuideHand);
    if (!path)
        return nullptr;
    auto original = std::dynamic_pointer_cast<Engine::ObjectTemplate>(ResourceSystem::GetSharedResource(*path, true));
    if (!original)
        return nullptr;
    Engine::GameObject* hand = Engine::Instantiate(*original, &target, false);
    if (!hand)
        return nullptr;
    hand->GetTransform().SetRotation(Engine::Quaternion::Euler(Euler(row.m_RotateThree)));
    // The offset is local to the target, so the hand moves with it. The z value is fixed here and
    // does not come from the row.
    hand->GetTransform().SetLocalPosition({row.m_LocalPosition[0], row.m_LocalPosition[1], -3.0f});
    return hand;
}

// Keeps at most one main hand: the previous one is destroyed before the new one is made. If
// MakeHand fails, the current hand becomes null, and the later steps check for that.
void UIBeginnerGuideManager::PutHand(Engine::Transform& target, const NewbieGuideConfig& row)
{
    if (Engine::GameObject* previous = m_CurrentGuideHand.Get(); previous && !previous->IsDestroyed())
        Engine::Destroy(previous);
    m_LastGuideHand = m_CurrentGuideHand.Get();
    m_CurrentGuideHand = MakeHand(target, row);
}

// Puts extra hands on the other guides of the same trigger that share this row's m_GroupIndex, so
// several targets are marked together. The main guide is skipped because PutHand has already
// served it, and a sibling whose target is not found simply gets no hand.
void UIBeginnerGuideManager::PutSiblingHands(const NewbieGuideConfig& row, const std::vector<int>& ids,
                                             Engine::GameObject& parent)
{
    for (int id : ids) {
        const NewbieGuideConfig* sibling = Row(id);
        if (id == row.Id || !sibling || sibling->m_GroupIndex != row.m_GroupIndex)
            continue;
        Engine::Transform* target = parent.GetTransform().Find(sibling->m_TargetChildPath);
        if (!target)
            continue;
        Engine::GameObject* hand = MakeHand(*target, *sibling);
        if (!hand)
            continue;
        if (auto* script = hand->GetComponent<UIGuideHandScript>()) {
            script->SetText(sibling->m_Words);
            script->SetIndicator(sibling->m_Style);
        }
        // Collected so that DestroySiblingHands can remove them all, and so that SiblingHand can
        // find them by position.
        m_GuideGroupIndexs.emplace_back(hand);
    }
}

// Chooses how the player's click gets back to OnTargetClick. The guide id is stored on a
// UIGuideScript at or above the object that will be clicked, because OnTargetClick looks for it by
// climbing from there.
void UIBeginnerGuideManager::HookClickPath(const NewbieGuideConfig& row, Engine::Transform& target)
{
    Engine::GameObject* dialog = m_guideDialog.Get();
    if (!dialog)
        // A dynamic dialog is unloaded when hidden: taken again (hidden) here.
        dialog = UIManager::Instance().TryGetWindowGameObject(c_GuideDialog);
    auto* dlg = dialog ? dialog->GetComponent<UIGuideDlg>() : nullptr;
    if (!dlg)
        return;
    Engine::GameObject* hand = m_CurrentGuideHand.Get();
    // Only a main city guide without words takes the cut-out way below. Any other guide, such as a
    // main city one with words, uses the dialog's transparent background as its click area.
    if (row.m_TriggerUiId != static_cast<int>(UINewbieGuideTriggerType::T_MainCity) || !row.m_Words.empty()) {
        dlg->ShowTransparentBG(true);
        Engine::BoxCollider* clear = dlg->transparentbg.Resolve(*dlg);
        if (!clear)
            return;
        Engine::GameObject& bg = clear->GetGameObject();
        // Set drops the handlers already there, which suits a background shared by successive
        // guides: one click then calls OnTargetClick once.
        Ui::UIEventListener::Get(bg)->onClick.Set([this](Engine::GameObject* go) { OnTargetClick(go); });
        if (auto* script = bg.GetComponent<UIGuideScript>())
            script->StoreGuideInfo(hand, nullptr, m_CurrentGuideId);
        return;
    }
    dlg->HideAllBG();
    if (!hand || !hand->GetComponent<UIGuideHandScript>())
        return;
    HookCutOut(hand, &target);
    // Add with a key is used here because the target is a real control whose own click handlers
    // must stay.
    Ui::UIEventListener::Get(target.GetGameObject())
        ->onClick.Add([this](Engine::GameObject* go) { OnTargetClick(go); }, c_TargetClickKey);
    // The id goes on the main city window rather than on the target; the climb in OnTargetClick
    // reaches it from any control inside that window.
    if (Engine::GameObject* city = MainCityWindow())
        if (auto* script = city->GetComponent<UIGuideScript>())
            script->StoreGuideInfo(hand, nullptr, m_CurrentGuideId);
}

// Cuts the hand's overlay around the target and passes the overlay's click, hover and press on to
// the target, since the overlay is what receives them.
void UIBeginnerGuideManager::HookCutOut(Engine::GameObject* hand, Engine::Transform* target)
{
    auto* script = hand ? hand->GetComponent<UIGuideHandScript>() : nullptr;
    if (!script || !target)
        return;
    script->CutTexture(&target->GetGameObject());
    Ui::UITexture* overlay = script->texture.Resolve(*script);
    if (!overlay)
        return;
    Ui::UIEventListener* listener = Ui::UIEventListener::Get(overlay->GetGameObject());
    listener->onClick.Add([this](Engine::GameObject* go) { NotifyClick(go); }, c_NotifyKey);
    listener->onHover.Add([this](Engine::GameObject* go, bool state) { NotifyHover(go, state); }, c_NotifyKey);
    listener->onPress.Add([this](Engine::GameObject* go, bool state) { NotifyPress(go, state); }, c_NotifyKey);
}

// For guide 8, makes the hand glide from the target to the first child of the skill window's
// second container, over and over, to show a drag. Without a hand, target or slot the hand stays
// still, but the overlay is hooked all the same.
void UIBeginnerGuideManager::ShowSkillDrag(const NewbieGuideConfig& row, Engine::GameObject& parent,
                                           Engine::Transform* target)
{
    Engine::GameObject* hand = m_CurrentGuideHand.Get();
    // A main-city guide of the cut-out kind finds the skill window's parts
    // on the main city, any other on the window that triggered it.
    const bool cutOut =
        row.m_TriggerUiId == static_cast<int>(UINewbieGuideTriggerType::T_MainCity) && row.m_Words.empty();
    Engine::GameObject* window = cutOut ? MainCityWindow() : &parent;
    Engine::Transform* slot =
        window ? Environment::Instance().SkillSetting->SecondContainerFirstChild(*window) : nullptr;
    if (hand && target && slot) {
        Ui::TweenTransform* glide = Ui::TweenTransform::Begin(*hand, 1.0f, target, slot);
        glide->SetStyle(Ui::TweenStyle::Loop);
        auto* script = hand->GetComponent<UIGuideHandScript>();
        if (const auto* sprite = target->GetGameObject().GetComponent<Ui::UISprite>(); sprite && script)
            script->SkillStyle(sprite->Atlas(), sprite->SpriteName());
    }
    // In the cut-out case HookClickPath has already hooked this overlay; the shared key keeps each
    // event from being passed on twice.
    HookCutOut(hand, target);
}

Engine::Transform* UIBeginnerGuideManager::CurrentTarget() const { return m_trans.Get(); }

Engine::GameObject* UIBeginnerGuideManager::SiblingHand(std::size_t index) const
{
    return index < m_GuideGroupIndexs.size() ? m_GuideGroupIndexs[index].Get() : nullptr;
}

// The target is looked up at the moment of the event, not when the overlay was hooked, so the
// event goes to whichever guide is current and is dropped if the target is gone.
void UIBeginnerGuideManager::NotifyClick(Engine::GameObject*)
{
    if (Engine::Transform* target = m_trans.Get())
        Ui::UICamera::Notify(&target->GetGameObject(), "OnClick");
}

void UIBeginnerGuideManager::NotifyHover(Engine::GameObject*, bool state)
{
    if (Engine::Transform* target = m_trans.Get())
        Ui::UICamera::Notify(&target->GetGameObject(), "OnHover", state);
}

void UIBeginnerGuideManager::NotifyPress(Engine::GameObject*, bool state)
{
    if (Engine::Transform* target = m_trans.Get())
        Ui::UICamera::Notify(&target->GetGameObject(), "OnPress", state);
}

void UIBeginnerGuideManager::OnTargetClick(Engine::GameObject* go)
{
    int id = UIGuideScript::c_NoGuide;
    // Climbs from the clicked object to the nearest UIGuideScript. That one decides: if it holds
    // no guide the click is ignored, and scripts further up are not asked.
    for (Engine::Transform* node = go ? &go->GetTransform() : nullptr; node; node = node->Parent()) {
        auto* script = node->GetGameObject().GetComponent<UIGuideScript>();
        if (!script)
            continue;
        id = script->GetCurrentGuideId();
        if (id == UIGuideScript::c_NoGuide)
            return;
        // The id is read first, as it is still needed for FinishNewbieGuide after the script has
        // been cleared.
        script->Clear();
        break;
    }
    if (id == UIGuideScript::c_NoGuide)
        return;
    FinishNewbieGuide(id);
    if (id == c_FrozenGuideId)
        Thaw();
}

// Marks a guide and the earlier steps of its group as finished, then moves on. With a group of 3,
// 4 and 5, finishing 5 also finishes 3 and 4 if they were still open. An id without a row or group
// records nothing.
void UIBeginnerGuideManager::FinishNewbieGuide(int guideId)
{
    if (guideId == m_CurrentGuideId)
        HideGuideDialog();
    const NewbieGuideConfig* row = Row(guideId);
    auto group = row ? m_GuideGroupDic.find(row->m_GroupId) : m_GuideGroupDic.end();
    if (group == m_GuideGroupDic.end())
        return;
    // A copy: a trigger below may not change the lists, but keep the walk safe.
    const std::vector<int> ids = group->second;
    RecordGuideState(guideId);
    SetGuideState(guideId, c_GuideFinished);
    for (int earlier : ids) {
        // The ids ascend, so everything before guideId is an earlier step and the walk can stop
        // here.
        if (earlier == guideId)
            break;
        if (!IsGuideFinished(earlier)) {
            RecordGuideState(earlier);
            SetGuideState(earlier, c_GuideFinished);
        }
        if (row->m_GroupIndex > 0) {
            DestroySiblingHands();
            for (int member : ids) {
                const NewbieGuideConfig* sibling = Row(member);
                if (member == guideId || !sibling || sibling->m_GroupIndex != row->m_GroupIndex ||
                    IsGuideFinished(member))
                    continue;
                RecordGuideState(member);
                SetGuideState(member, c_GuideFinished);
            }
        }
    }
    auto at = std::find(ids.begin(), ids.end(), guideId);
    const NewbieGuideConfig* next = at != ids.end() && at + 1 != ids.end() ? Row(*(at + 1)) : nullptr;
    // Continues at once only if the next step belongs to the same trigger; otherwise it waits for
    // its own window. The call passes the trigger, not the next id, so ChooseGuide still decides
    // what appears.
    if (next && next->m_TriggerUiId == row->m_TriggerUiId && next->m_GroupId == row->m_GroupId)
        TriggerNewbieGuide(m_CurrentTriggerType, m_CurrentParent.Get());
    // Comes last so that a following step shown just above goes first: its guide is current and
    // unfinished, and the resume loop then does nothing.
    ResumeReplacedGuide();
}

void UIBeginnerGuideManager::KeepReplacedGuide(UINewbieGuideTriggerType trigger, const Engine::GameObject& parent)
{
    // Two triggers whose objects show together (the two sides of one window)
    // both trigger, and the later one's guide takes the hand from the
    // earlier one's; without this the earlier guide would not show again
    // before its window is opened anew, though the player never saw it out.
    auto same = [](UINewbieGuideTriggerType kind, const Engine::GameObject* object) {
        return [kind, object](const ReplacedGuide& replaced) {
            return replaced.Trigger == kind && replaced.Parent.Get() == object;
        };
    };
    // The trigger about to be shown no longer needs bringing back, so its old entry goes. This
    // also keeps to one entry for each pair of trigger and parent.
    std::erase_if(m_ReplacedGuides, same(trigger, &parent));
    const Engine::GameObject* shown = m_CurrentParent.Get();
    // Nothing is kept when no guide's window is left, when the same trigger shows again on the
    // same parent, when the old window is hidden, or when its guide is already finished.
    if (!shown || (m_CurrentTriggerType == trigger && shown == &parent) || !shown->ActiveInHierarchy() ||
        IsGuideFinished(m_CurrentGuideId))
        return;
    std::erase_if(m_ReplacedGuides, same(m_CurrentTriggerType, shown));
    // Added at the end and taken from the end, so the guide replaced last returns first: if B
    // replaced A and C replaced B, finishing C brings back B before A.
    m_ReplacedGuides.push_back({m_CurrentTriggerType, m_CurrentParent.Get(), m_CurrentGuideId});
}

void UIBeginnerGuideManager::ResumeReplacedGuide()
{
    // Stops as soon as an unfinished guide is current again. Each turn removes one entry, and
    // TriggerNewbieGuide adds none here because KeepReplacedGuide skips a finished current guide,
    // so the loop must end.
    while (!m_ReplacedGuides.empty() && IsGuideFinished(m_CurrentGuideId)) {
        // A copy, because pop_back destroys the entry and the trigger call may change the list.
        const ReplacedGuide replaced = m_ReplacedGuides.back();
        m_ReplacedGuides.pop_back();
        // Its window closed, or the guide ended elsewhere meanwhile: the
        // trigger shows its guide again when its window opens.
        Engine::GameObject* parent = replaced.Parent.Get();
        if (parent && parent->ActiveInHierarchy() && !IsGuideFinished(replaced.GuideId))
            TriggerNewbieGuide(replaced.Trigger, parent);
    }
}

// A hand may already have gone together with its parent window, so each handle is checked before
// its object is destroyed.
void UIBeginnerGuideManager::DestroySiblingHands()
{
    for (auto& hand : m_GuideGroupIndexs)
        if (Engine::GameObject* object = hand.Get(); object && !object->IsDestroyed())
            Engine::Destroy(object);
    m_GuideGroupIndexs.clear();
}

// Handles a guide that goes away without being completed: the dialog is hidden but no state is
// written, so the guide can be chosen again. Calls for a finished guide or one that is not current
// are ignored.
void UIBeginnerGuideManager::UnFinishNewbieGuide(int unFinishId)
{
    if (IsGuideFinished(unFinishId) || unFinishId != m_CurrentGuideId)
        return;
    HideGuideDialog();
    // The window of the frozen guide closed before its click.
    if (unFinishId == c_FrozenGuideId)
        Thaw();
}

// Reopens the group from the row's m_ResetToGuideId to its end. In a group of 3, 4, 5 and 6, a
// reset id of 4 reopens 4, 5 and 6 and leaves 3 alone. A reset id outside the group reopens
// nothing.
void UIBeginnerGuideManager::ResetNewbieGuide(int guideId)
{
    const NewbieGuideConfig* row = Row(guideId);
    auto group = row ? m_GuideGroupDic.find(row->m_GroupId) : m_GuideGroupDic.end();
    if (group == m_GuideGroupDic.end())
        return;
    const std::vector<int> ids = group->second;
    auto from = std::find(ids.begin(), ids.end(), row->m_ResetToGuideId);
    for (auto it = from; it != ids.end(); ++it)
        SetGuideState(*it, c_GuideUnfinished);
}

// Clears only the local array; guides whose bit is set in the role's flags still count as
// finished.
void UIBeginnerGuideManager::ResetLocalTriggerData() { TriggerStateArr.fill(c_GuideUnfinished); }

// Returns the first row for the trigger in the provider's order, whatever its level, scene or
// finished state, so it need not be the guide ChooseGuide would pick.
const NewbieGuideConfig* UIBeginnerGuideManager::GetNewbieGuideCfg(UINewbieGuideTriggerType trigger) const
{
    for (const NewbieGuideConfig* row : m_NewbieGuideCfgList)
        if (row->m_TriggerUiId == static_cast<int>(trigger))
            return row;
    return nullptr;
}

void UIBeginnerGuideManager::OnSceneChanged()
{
    // The check keeps a scene change from overwriting a time scale that this manager did not set.
    if (m_Frozen)
        Thaw();
}

void UIBeginnerGuideManager::Freeze()
{
    m_Frozen = true;
    Engine::Time::SetTimeScale(0.0f);
}

void UIBeginnerGuideManager::Thaw()
{
    m_Frozen = false;
    Engine::Time::SetTimeScale(1.0f);
}

void UIBeginnerGuideManager::DumpGuideMaps() const
{
    for (const auto* dic : {&m_GuideTriggerDic, &m_GuideGroupDic})
        for (const auto& [key, ids] : *dic) {
            std::string line = std::to_string(key) + ":";
            for (int id : ids)
                line += " " + std::to_string(id);
            Engine::Console::Log(line);
        }
}

void UIBeginnerGuideManager::Reset()
{
    // Must come before the assignment below, which drops the handles; the sibling hands could then
    // no longer be found and destroyed.
    DestroySiblingHands();
    *this = UIBeginnerGuideManager();
}
