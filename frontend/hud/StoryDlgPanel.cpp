/*
 * Runs one dialog at a time as a small state machine. OnTriggerStory stores the dialog and shows
 * step 0; each shown step arms a named timer that calls NextStoryItem, and the Next button enters
 * by that same method. m_Count holds the index of the step to show next, and the dialog finishes
 * once it reaches m_StepNumber. Every ending passes through EndDialog, which clears the state
 * before it raises events. Big steps also hand work from one tween callback to the next, through
 * the item and picture kept in members.
 */
#include "frontend/hud/StoryDlgPanel.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Text/Utf8.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UICamera.h"
#include "frontend/hud/StoryDlgManager.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Four literal characters: bracket, backslash, n, bracket. It is not a real newline. Small items
// turn it into a line break, big items into a row separator.
constexpr std::string_view c_LineBreakMarker = "[\\n]";

// Copies the stretches between matches and puts to in place of each match; inserted text is not
// searched again. from must not be empty, since an empty match would never move at forward and the
// loop would not end.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string_view::npos; found = text.find(from, at)) {
        out.append(text.substr(at, found - at));
        out.append(to);
        at = found + from.size();
    }
    out.append(text.substr(at));
    return out;
}

// Hierarchy state counts here, so an object under a hidden parent is inactive too, and null is
// inactive.
bool ActiveInScene(const Engine::GameObject* object) { return object && object->ActiveInHierarchy(); }

}

// Copies the widget references and the layout settings only, so a copy starts idle, with no
// dialog, timer step or marker. Sharing m_RunTimeEffect would let one panel's destructor destroy
// the other's marker. A new layout field has to be added to this list by hand.
StoryDlgPanel::StoryDlgPanel(const StoryDlgPanel& other)
    : WindowBase(other)
    , lblName(other.lblName)
    , lblWords(other.lblWords)
    , lblSpeakerNameLeft01(other.lblSpeakerNameLeft01)
    , lblSpeakerNameLeft02(other.lblSpeakerNameLeft02)
    , lblWordsLeft(other.lblWordsLeft)
    , lblSpeakerNameRight01(other.lblSpeakerNameRight01)
    , lblSpeakerNameRight02(other.lblSpeakerNameRight02)
    , lblWordsRight(other.lblWordsRight)
    , lblSpeakerMonsterName(other.lblSpeakerMonsterName)
    , lblSpeakerMonsterWords(other.lblSpeakerMonsterWords)
    , spriteLeft(other.spriteLeft)
    , spriteRight(other.spriteRight)
    , texAnimation0(other.texAnimation0)
    , texAnimation1(other.texAnimation1)
    , SkipBtn(other.SkipBtn)
    , NextBtn(other.NextBtn)
    , StopBtn(other.StopBtn)
    , m_ScriptForStory(other.m_ScriptForStory)
    , m_EffectForSpeaker(other.m_EffectForSpeaker)
{ }

StoryDlgPanel::~StoryDlgPanel() { DestroyMarker(); }

void StoryDlgPanel::DeclareMethods(Engine::MethodTable& methods)
{
    // The same string is used by InvokeLater, CancelInvoke and IsInvokePending, so a rename has to
    // change all of them together.
    methods.Add("NextStoryItem", &StoryDlgPanel::NextStoryItem);
    methods.Add("OnNextBtnClicked", &StoryDlgPanel::OnNextBtnClicked);
    methods.Add("OnStopBtnClicked", &StoryDlgPanel::OnStopBtnClicked);
    methods.Add("OnSkipClick", &StoryDlgPanel::OnSkipClick);
}

std::span<const WidgetPath> StoryDlgPanel::WidgetPaths() const
{
    // One table serves both the small and the big layout, so every entry is optional and each use
    // of a widget has to allow for null. The array is static because the returned span only points
    // at it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&StoryDlgPanel::lblName>("lblName", WidgetNeed::Optional, "lblName"),
        Widget<&StoryDlgPanel::lblWords>("lblWords", WidgetNeed::Optional, "lblWords"),
        Widget<&StoryDlgPanel::lblSpeakerNameLeft01>("Left/lblSpeakerNameLeft01", WidgetNeed::Optional,
                                                     "lblSpeakerNameLeft01"),
        Widget<&StoryDlgPanel::lblSpeakerNameLeft02>("Left/lblSpeakerNameLeft02", WidgetNeed::Optional,
                                                     "lblSpeakerNameLeft02"),
        Widget<&StoryDlgPanel::lblWordsLeft>("Left/lblWordsLeft", WidgetNeed::Optional, "lblWordsLeft"),
        Widget<&StoryDlgPanel::lblSpeakerNameRight01>("Right/lblSpeakerNameRight01", WidgetNeed::Optional,
                                                      "lblSpeakerNameRight01"),
        Widget<&StoryDlgPanel::lblSpeakerNameRight02>("Right/lblSpeakerNameRight02", WidgetNeed::Optional,
                                                      "lblSpeakerNameRight02"),
        Widget<&StoryDlgPanel::lblWordsRight>("Right/lblWordsRight", WidgetNeed::Optional, "lblWordsRight"),
        Widget<&StoryDlgPanel::lblSpeakerMonsterName>("Monster/lblSpeakerMonsterName", WidgetNeed::Optional,
                                                      "lblSpeakerMonsterName"),
        Widget<&StoryDlgPanel::lblSpeakerMonsterWords>("Monster/lblSpeakerMonsterWords", WidgetNeed::Optional,
                                                       "lblSpeakerMonsterWords"),
        Widget<&StoryDlgPanel::spriteLeft>("Left/spriteLeft", WidgetNeed::Optional, "spriteLeft"),
        Widget<&StoryDlgPanel::spriteRight>("Right/spriteRight", WidgetNeed::Optional, "spriteRight"),
        Widget<&StoryDlgPanel::texAnimation0>("texAnimation0", WidgetNeed::Optional, "texAnimation0"),
        Widget<&StoryDlgPanel::texAnimation1>("texAnimation1", WidgetNeed::Optional, "texAnimation1"),
        Widget<&StoryDlgPanel::SkipBtn>("SkipBtn", WidgetNeed::Optional, "SkipBtn"),
        Widget<&StoryDlgPanel::NextBtn>("NextBtn", WidgetNeed::Optional, "NextBtn"),
        Widget<&StoryDlgPanel::StopBtn>("StopBtn", WidgetNeed::Optional, "StopBtn"),
    };
    return s_Widgets;
}

void StoryDlgPanel::ReadWindowFields(Engine::FieldReader& fields)
{
    std::string kind;
    // Only the exact text "Small" selects the small type; other text gives Big. When the field
    // cannot be read, the current value stays.
    if (fields.Read("ScriptForStory", kind))
        m_ScriptForStory = kind == "Small" ? StoryDlgType::Small : StoryDlgType::Big;
    fields.Read("EffectForSpeaker", m_EffectForSpeaker);
}

void StoryDlgPanel::OnInit()
{
    if (Ui::UIButton* next = NextBtn.Resolve(*this))
        next->onClick.Add([this] { Guarded("OnNextBtnClicked", [this] { OnNextBtnClicked(); }); });
    if (Ui::UIButton* stop = StopBtn.Resolve(*this))
        stop->onClick.Add([this] { Guarded("OnStopBtnClicked", [this] { OnStopBtnClicked(); }); });
    if (Ui::UIButton* skip = SkipBtn.Resolve(*this))
        skip->onClick.Add([this] { Guarded("OnSkipClick", [this] { OnSkipClick(); }); });
    // Only a small panel goes on to subscribe, so a big one is not ended by GeStopStory. The type
    // is looked at once, here: calling SetScriptForStory later does not change the subscriptions.
    if (m_ScriptForStory != StoryDlgType::Small)
        return;
    Subscribe(GfxTopics::GeActorId, [this](std::int32_t objectId) { HandlerPlayParticle(objectId); });
    Subscribe(GfxTopics::GeStopStory, [this] { KillStoryDlgWithoutOverEvent(); });
}

void StoryDlgPanel::OnUnsubscribe() { }

void StoryDlgPanel::OnShow()
{
    // Checked again on each show, because the same panel may be shown in another kind of scene.
    if (Ui::UIButton* skip = SkipBtn.Resolve(*this))
        skip->GetGameObject().SetActive(WorldSystem::Instance().Scenes().IsPveScene());
}

void StoryDlgPanel::OnFrame()
{
    // The marker follows the head by copying its world position each frame instead of being its
    // child, so it takes on neither the head's rotation nor its scale. If either object is gone,
    // nothing moves.
    Engine::GameObject* marker = m_RunTimeEffect.Get();
    Engine::GameObject* head = m_EfHeadTrans.Get();
    if (marker && head)
        marker->GetTransform().SetPosition(head->GetTransform().Position());
}

bool StoryDlgPanel::StepPending() const { return IsInvokePending("NextStoryItem"); }

// Typing starts when the move ends, so those times add up, while the zoom runs beside them.
// Example: move delay 0.5, move 1, words 2 give 3.5; zoom 0 + 2 gives 2; with IntervalTime 1 the
// step lasts 4.5 s. The alpha fade times are not counted.
float StoryDlgPanel::GetRealIntervalTime(const StoryDlgItem* item)
{
    if (!item)
        return 0.0f;
    const float moveAndType = item->TweenPosDelay + item->TweenPosDuration + item->WordDuration;
    const float zoom = item->TweenScaleDelay + item->TweenScaleDuration;
    return item->IntervalTime + std::max({moveAndType, zoom, 0.0f});
}

std::string StoryDlgPanel::WithLineBreaks(std::string_view words) { return ReplaceAll(words, c_LineBreakMarker, "\n"); }

// ---- Starting, moving on, ending ----

void StoryDlgPanel::OnTriggerStory(const StoryDlgInfo& info)
{
    Guarded("OnTriggerStory", [&] {
        // The start message goes out before a running dialog is ended, so listeners get it ahead
        // of the old dialog's end messages.
        StoryDlgManager::Instance().FireStoryStartMsg();
        if (m_IsStoryDlgActive)
            KillStoryDlg(false);
        // Still active means that the kill did nothing because the window object was gone, or that
        // a listener of the over event has already started another dialog. That dialog is then
        // kept and info is dropped.
        if (m_IsStoryDlgActive)
            return;
        m_StoryInfo = info;
        m_StoryId = info.StoryId;
        m_StoryDlgType = info.DlgType;
        m_IsStoryDlgActive = true;
        m_StoryDlgGO = &GetGameObject();
        m_Count = 0;
        // HasSteps is asked before StoryItems is dereferenced. From here on m_StepNumber is the
        // bound that keeps ShowAndSchedule's index inside the list.
        m_StepNumber = info.HasSteps() ? static_cast<int>(info.StoryItems->size()) : 0;
        if (m_StepNumber == 0) {
            // Nothing to play: the dialog ends at once, so a story waiting for it goes on.
            LogicSystem::LogicLog("StoryDlgPanel: dialog {0} has no steps and ends at once", m_StoryId);
            FinishStoryDlg();
            return;
        }
        ShowAndSchedule(0);
    });
}

void StoryDlgPanel::NextStoryItem()
{
    if (!m_IsStoryDlgActive)
        return;
    // A press of Next can arrive while the timer is still running; without the cancel the old
    // timer would cut the following step short.
    CancelStep();
    // A window hidden by someone else leaves the dialog playing: the Next
    // button moves it on once the window is shown again.
    if (!ActiveInScene(m_StoryDlgGO.Get()))
        return;
    // With 3 steps m_Count goes 1, 2, 3 as they are shown, so the call after the third step ends
    // the dialog.
    if (m_Count >= m_StepNumber) {
        FinishStoryDlg();
        return;
    }
    ShowAndSchedule(m_Count);
}

// Needs an active dialog and an index from 0 to m_StepNumber - 1; neither is checked here.
void StoryDlgPanel::ShowAndSchedule(int index)
{
    StoryDlgItem& item = (*m_StoryInfo->StoryItems)[static_cast<std::size_t>(index)];
    if (m_StoryDlgType == StoryDlgType::Big)
        ShowBigItem(index, item);
    else
        ShowSmallItem(item);
    // The window is activated after its content is filled in, so the previous step's text does not
    // appear first.
    if (Engine::GameObject* window = m_StoryDlgGO.Get())
        window->SetActive(true);
    ShowWordDuration = item.WordDuration;
    m_Count = index + 1;
    // A small item has no move or zoom to wait for, so its IntervalTime is the whole step time.
    const float seconds = m_StoryDlgType == StoryDlgType::Big ? GetRealIntervalTime(&item) : item.IntervalTime;
    ScheduleNext(seconds);
}

// Replaces any pending step, so at most one is waiting. With zero or negative seconds no timer is
// set and the step stays up until NextStoryItem is called, for example by the Next button.
void StoryDlgPanel::ScheduleNext(float seconds)
{
    CancelStep();
    if (seconds > 0.0f)
        InvokeLater("NextStoryItem", seconds);
}

void StoryDlgPanel::CancelStep() { CancelInvoke("NextStoryItem"); }

void StoryDlgPanel::StopStoryDlg()
{
    if (!m_IsStoryDlgActive || !m_StoryDlgGO.Get())
        return;
    FinishStoryDlg();
}

void StoryDlgPanel::FinishStoryDlg() { EndDialog(true, true); }

void StoryDlgPanel::KillStoryDlg(bool hide)
{
    // The timer is cancelled even when there is no dialog to end, so no stray step fires later.
    CancelStep();
    if (!m_IsStoryDlgActive || !m_StoryDlgGO.Get())
        return;
    EndDialog(hide, true);
}

void StoryDlgPanel::KillStoryDlgWithoutOverEvent()
{
    CancelStep();
    if (!m_IsStoryDlgActive || !m_StoryDlgGO.Get())
        return;
    EndDialog(true, false);
}

void StoryDlgPanel::EndDialog(bool hideSmall, bool overEvent)
{
    CancelStep();
    m_IsStoryDlgActive = false;
    // The id is kept in a local because the events come last, when a listener may start a new
    // dialog and overwrite m_StoryId. Raising them after the cleanup also means that listeners
    // find the panel idle, and that the cleanup cannot wipe a dialog they start.
    const std::int32_t id = m_StoryId;
    if (hideSmall)
        UIManager::Instance().HideWindowByName(c_SmallWindow);
    // The panel's own window goes inactive whatever hideSmall says; that flag only decides whether
    // the window manager is told to hide the small window as well.
    if (Engine::GameObject* window = m_StoryDlgGO.Get())
        window->SetActive(false);
    m_EfHeadTrans = nullptr;
    m_StoryDlgGO = nullptr;
    m_StoryInfo.reset();
    DestroyMarker();
    if (overEvent)
        RaiseStoryDlgOverEvent(id);
}

void StoryDlgPanel::RaiseStoryDlgOverEvent(std::int32_t id)
{
    // Dialog 42, for example, sends "dialogover:42".
    LogicSystem::SendStoryMessage("dialogover:" + std::to_string(id));
    StoryDlgManager::Instance().FireStoryEndMsg(id);
    LogicSystem::PublishLogicEvent(LogicTopics::GeMissionDlgOver, id);
}

void StoryDlgPanel::OnSkipClick()
{
    // The flag is set before anything is sent and stays set for the life of this panel object, so
    // repeated clicks send one skip. The click does not end the dialog by itself.
    if (m_skipClick)
        return;
    m_skipClick = true;
    LogicSystem::SendStoryMessage("SkipStory");
    LogicSystem::PublishLogicEvent(LogicTopics::GeSkipStory);
}

// ---- Small items ----

void StoryDlgPanel::ShowSmallItem(StoryDlgItem& item)
{
    PlayParticleByUnitId(item.UnitId);
    if (Ui::UILabel* name = Label(lblName))
        name->SetText(StringFormat("[c9b2ae]{0}:[-]", MakeArgs(item.SpeakerName)));
    // Has to come before the portraits, which read item.Words. The result is written back into the
    // step, and doing it again changes nothing because no marker is left.
    item.Words = WithLineBreaks(item.Words);
    const bool left = ShowPortrait(item.ImageLeftAtlas, item.ImageLeft, spriteLeft, lblSpeakerNameLeft01,
                                   lblSpeakerNameLeft02, lblWordsLeft, item);
    const bool right = ShowPortrait(item.ImageRightAtlas, item.ImageRight, spriteRight, lblSpeakerNameRight01,
                                    lblSpeakerNameRight02, lblWordsRight, item);
    // With no portrait on either side the monster labels carry the name and words; otherwise they
    // are emptied so the line does not show twice.
    const bool none = !left && !right;
    if (Ui::UILabel* name = Label(lblSpeakerMonsterName))
        name->SetText(none ? item.SpeakerName : std::string());
    if (Ui::UILabel* words = Label(lblSpeakerMonsterWords))
        words->SetText(none ? item.Words : std::string());
}

bool StoryDlgPanel::ShowPortrait(const std::string& atlas, const std::string& sprite,
                                 Ui::WidgetRef<Ui::UISprite>& portrait, Ui::WidgetRef<Ui::UILabel>& name1,
                                 Ui::WidgetRef<Ui::UILabel>& name2, Ui::WidgetRef<Ui::UILabel>& words,
                                 const StoryDlgItem& item)
{
    std::shared_ptr<Engine::Asset> resource = atlas.empty() ? nullptr : ResourceSystem::GetSharedResource(atlas, true);
    Ui::UISprite* widget = portrait.Resolve(*this);
    // A side counts as shown only when both its atlas resource and its sprite widget are there. An
    // empty atlas name is the normal way to leave a side out, and hides its portrait.
    if (!resource || !widget) {
        if (widget)
            widget->GetGameObject().SetActive(false);
        return false;
    }
    widget->GetGameObject().SetActive(true);
    if (auto spriteAtlas = std::dynamic_pointer_cast<Engine::SpriteAtlas>(resource)) {
        widget->SetAtlas(spriteAtlas);
        widget->SetSpriteName(sprite);
    }
    if (Ui::UILabel* label = Label(name1))
        label->SetText(item.SpeakerName);
    if (Ui::UILabel* label = Label(name2))
        label->SetText(item.SpeakerName);
    if (Ui::UILabel* label = Label(words))
        label->SetText(item.Words);
    return true;
}

// ---- The speaker marker ----

Engine::GameObject* StoryDlgPanel::LogicSystemObject(std::int32_t objectId)
{
    return LogicSystem::GetGameObject(objectId);
}

void StoryDlgPanel::PlayParticleByUnitId(std::int32_t unitId)
{
    if (unitId == c_PlayerUnitId) {
        PlayParticleByGameObject(LogicSystem::PlayerSelf());
        return;
    }
    // Other units are not looked up here. The marker is placed when a GeActorId event brings an
    // object id to HandlerPlayParticle.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSwitchActorid, unitId);
}

void StoryDlgPanel::PlayParticleByGameObject(Engine::GameObject* object)
{
    if (!object)
        return;
    Engine::Transform* head = GfxEquipment::GetChildNodeByName(object, "ef_head");
    // Without an "ef_head" node the reference is cleared, so OnFrame stops following the previous
    // speaker.
    m_EfHeadTrans = head ? &head->GetGameObject() : nullptr;
    if (!head || m_EffectForSpeaker.empty())
        return;
    // One marker is created on first need and then moved from speaker to speaker until
    // DestroyMarker.
    if (!m_RunTimeEffect.Get())
        m_RunTimeEffect = ResourceSystem::NewObject(m_EffectForSpeaker);
    Engine::GameObject* marker = m_RunTimeEffect.Get();
    if (!marker)
        return;
    marker->SetActive(true);
    marker->GetTransform().SetPosition(head->Position());
}

void StoryDlgPanel::DestroyMarker()
{
    if (Engine::GameObject* marker = m_RunTimeEffect.Get())
        Engine::Destroy(marker);
    m_RunTimeEffect = nullptr;
}

// ---- Big items ----

Ui::UITexture* StoryDlgPanel::Picture(int index)
{
    // Steps alternate between two textures, 0, 2, 4 on the first and 1, 3, 5 on the second, so the
    // previous picture can stay up while the next one comes in.
    return (index % 2 == 0 ? texAnimation0 : texAnimation1).Resolve(*this);
}

void StoryDlgPanel::ExchangeDepth(int index)
{
    if (index < 0)
        return;
    Ui::UITexture* current = Picture(index);
    // For index 3 the current picture is texAnimation1 and the other is texAnimation0. Depths 5
    // and 3 are swapped to 3 and 5, which puts the incoming picture behind the outgoing one; if it
    // is already lower, nothing changes.
    Ui::UITexture* other = Picture((index % 2) ^ 1);
    if (!current || !other)
        return;
    if (current->Depth() > other->Depth()) {
        const int depth = current->Depth();
        current->SetDepth(other->Depth());
        other->SetDepth(depth);
    }
}

void StoryDlgPanel::ShowBigItem(int index, const StoryDlgItem& item)
{
    ExchangeDepth(index);
    if (Ui::UILabel* words = Label(lblWords))
        words->SetText({});
    // The words, item and picture are stored before the tweens start, because the finish callbacks
    // read them from these members later.
    m_DescriptionWords = item.Words;
    ShowWordDuration = item.WordDuration;
    m_StoryDlgItem = item;
    m_HasBigItem = true;
    Ui::UITexture* picture = Picture(index);
    m_TexAnimation = picture;
    if (!picture)
        return;
    Engine::GameObject& object = picture->GetGameObject();
    TweenAlphaAtStart(*picture);

    if (!item.TextureAnimationPath.empty()) {
        if (auto texture = ResourceSystem::GetSharedResource<Engine::Texture>(item.TextureAnimationPath, true))
            picture->SetMainTexture(texture);
    }

    // Twice the screen's height, the aspect kept.
    const int oldHeight = picture->Height();
    const int height = static_cast<int>(static_cast<float>(Engine::Screen::Height()) * 2.0f);
    // A 512 x 256 picture on a 720 high screen becomes 2880 x 1440. A height of 0 keeps the width
    // and avoids dividing by zero.
    const int width = oldHeight > 0 ? static_cast<int>(static_cast<float>(picture->Width()) *
                                                       (static_cast<float>(height) / static_cast<float>(oldHeight)))
                                    : picture->Width();
    picture->SetDimensions(width, height);

    Engine::Transform& transform = object.GetTransform();
    // The size has to be set by now, as the position is worked out from it. Placing the object at
    // each end in turn lets the transform convert world to local positions for the tween;
    // ResetToBeginning then takes it back to the start.
    transform.SetPosition(GetAnimationTexWorldPos(item.FromOffsetLeft, item.FromOffsetBottom, picture));
    const Engine::Vector3 from = transform.LocalPosition();
    transform.SetPosition(GetAnimationTexWorldPos(item.ToOffsetLeft, item.ToOffsetBottom, picture));
    const Engine::Vector3 to = transform.LocalPosition();

    // The earlier step's tween is removed first, so two moves do not pull at the same picture.
    if (auto* old = object.GetComponent<Ui::TweenPosition>())
        Engine::DestroyNow(old);
    if (auto* move = object.AddComponent<Ui::TweenPosition>()) {
        move->SetFrom(from);
        move->SetTo(to);
        move->SetDelay(item.TweenPosDelay);
        move->SetDuration(item.TweenPosDuration);
        move->OnFinished().Add(
            [this] { Guarded("ShowWordOneByOne", [this] { StartRoutine(ShowWordOneByOne(ShowWordDuration)); }); },
            true);
        move->ResetToBeginning();
        move->PlayForward();
    }

    // A ToScale outside 0 to 1, such as -1, means no zoom; GetRealIntervalTime still counts the
    // zoom times.
    if (item.ToScale >= 0.0f && item.ToScale <= 1.0f) {
        if (auto* zoom = Ui::UITweener::Begin<Ui::TweenScale>(object, item.TweenScaleDuration)) {
            zoom->SetTo(Engine::Vector3(item.ToScale, item.ToScale, 0.0f));
            zoom->SetDelay(item.TweenScaleDelay);
            zoom->SetFrom(Engine::Vector3(item.FromScale, item.FromScale, 0.0f));
        }
    }
}

// Fades in two stages: a fixed 0.1 s to full alpha, then the item's own fade. The item's
// TweenAlphaDelay therefore counts from the end of the first stage.
void StoryDlgPanel::TweenAlphaAtStart(Ui::UITexture& picture)
{
    Engine::GameObject& object = picture.GetGameObject();
    Ui::TweenAlpha* fade = Ui::UITweener::Begin<Ui::TweenAlpha>(object, 0.1f);
    m_TweenAlphaOnStart = fade;
    if (!fade)
        return;
    fade->SetDelay(0.0f);
    fade->SetTo(1.0f);
    fade->OnFinished().Add(
        [this] {
            Guarded("TweenAlphaAtStart", [this] {
                // Picture and item are read when the callback runs, not when it was added, so it
                // acts on the step that is current by then.
                Ui::UITexture* current = m_TexAnimation.Get();
                if (!m_HasBigItem || !current)
                    return;
                Engine::GameObject& target = current->GetGameObject();
                if (auto* old = target.GetComponent<Ui::TweenAlpha>())
                    Engine::Destroy(old);
                if (auto* itemFade = target.AddComponent<Ui::TweenAlpha>()) {
                    itemFade->SetFrom(m_StoryDlgItem.FromAlpha);
                    itemFade->SetTo(m_StoryDlgItem.ToAlpha);
                    itemFade->SetDelay(m_StoryDlgItem.TweenAlphaDelay);
                    itemFade->SetDuration(m_StoryDlgItem.TweenAlphaDuration);
                    itemFade->ResetToBeginning();
                    itemFade->PlayForward();
                }
            });
        },
        true);
}

// The offsets say which point of the picture, as a fraction from its left and bottom edges, lies
// at the screen's centre, for a picture centred on its position. On a 1280 wide screen with a 2880
// wide picture, 0.5 gives x = 640 and 0.25 gives 640 + 1440 - 720 = 1360. Without a camera the
// screen position itself is returned.
Engine::Vector3 StoryDlgPanel::GetAnimationTexWorldPos(float offsetLeft, float offsetBottom,
                                                       const Ui::UITexture* picture) const
{
    if (!picture)
        return Engine::Vector3(0.0f, 0.0f, 0.0f);
    // The halves are whole pixels, as the layouts were authored.
    const int w = picture->Width();
    const int h = picture->Height();
    const int halfW = w / 2;
    const int halfH = h / 2;
    const int halfScreenW = Engine::Screen::Width() / 2;
    const int halfScreenH = Engine::Screen::Height() / 2;
    const float x = static_cast<float>(halfScreenW) + (static_cast<float>(halfW) - static_cast<float>(w) * offsetLeft);
    const float y =
        static_cast<float>(halfScreenH) + (static_cast<float>(halfH) - static_cast<float>(h) * offsetBottom);
    const Engine::Vector3 screen(x, y, 0.0f);
    if (Engine::Camera* camera = Ui::UICamera::MainCamera())
        return camera->ScreenToWorldPoint(screen);
    return screen;
}

Engine::Routine StoryDlgPanel::ShowWordOneByOne(float duration)
{
    // Also keeps the division below from having a zero length.
    if (m_DescriptionWords.empty())
        co_return;
    // The length is taken from the raw words, markers included. "Hello[\n]you" counts 12, so 2.4 s
    // gives 0.2 s per character, and the 8 characters typed take 1.6 s.
    const std::size_t length = Utf8::StepUtf16Length(m_DescriptionWords);
    const float perCharacter = duration / static_cast<float>(length);
    // A "|" already in the words splits rows as well. Rows are typed one after another in the same
    // label, each replacing the one before, and an empty row just clears it.
    const std::string text = ReplaceAll(m_DescriptionWords, c_LineBreakMarker, "|");
    std::vector<std::string> rows;
    for (std::size_t at = 0;;) {
        const std::size_t bar = text.find('|', at);
        rows.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos)
            break;
        at = bar + 1;
    }
    for (const std::string& row : rows) {
        Ui::UILabel* words = Label(lblWords);
        if (words)
            words->SetText({});
        if (row.empty() || !words)
            continue;
        const std::size_t units = Utf8::StepUtf16Length(row);
        for (std::size_t k = 1; k <= units; ++k) {
            // The label is resolved again after every wait, as it may have gone in the meantime. k
            // counts UTF-16 units while substr takes bytes; FitUtf16 gives the matching byte
            // count.
            if (Ui::UILabel* label = Label(lblWords))
                label->SetText(row.substr(0, Utf8::FitUtf16(row, k)));
            if (perCharacter > 0.0f)
                co_await Engine::Wait::Seconds{perCharacter};
            else
                co_await Engine::Wait::NextFrame{};
        }
    }
}
