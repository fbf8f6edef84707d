/*
 * Runs a window where the player picks one of four cards, from prize to close. GetPrize stores the
 * prize, shows the window and schedules SetPositionOk, which lets CardClick accept a pick; OnFrame
 * picks card 0 when time runs out. The pick plays the card's first turn, whose end calls
 * TweenPotationHalfOK to paint the prize and start DelayForTurnedCard. That routine turns the
 * other cards, the first of them to finish calls FillOthers, and StartClose ends the window. Flags
 * such as firstclicked, firsthalfed and m_CloseStarted are not reset here, so one window object
 * serves one card turn.
 */
#include "frontend/stages/CombatWin.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

constexpr const char* c_WindowName = "CombatWin";

// The whole name must be a number: "2" gives 2, while "2a", an empty name or a value too large for
// int gives nullopt. "-1" does parse, so the caller still checks the range.
std::optional<int> CardIndex(const Engine::GameObject& card)
{
    const std::string& name = card.Name();
    int index = -1;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size())
        return std::nullopt;
    return index;
}

}

// GetPrize schedules SetPositionOk by its string name, so a rename has to change both places
// together.
void CombatWin::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetPositionOk", &CombatWin::SetPositionOk);
    methods.Add("TweenPotationHalfOK", &CombatWin::TweenPotationHalfOK);
    methods.Add("ButtonClick", &CombatWin::ButtonClick);
}

std::span<const WidgetPath> CombatWin::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&CombatWin::timelabel>("Time/Label", WidgetNeed::Required, "timelabel"),
        Widget<&CombatWin::extractNum>("ExtractNum", WidgetNeed::Optional, "extractNum"),
        Widget<&CombatWin::button>("Button", WidgetNeed::Optional, "button"),
    };
    return s_Widgets;
}

void CombatWin::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("goEffectTitle", goEffectTitle);
    fields.Read("cardEffect", cardEffect);
    fields.Read("m_DelayTimeToMaincity", m_DelayTimeToMaincity);
    fields.Read("dealSeconds", dealSeconds);
}

Engine::GameObject* CombatWin::Card(int index) const
{
    Engine::Transform* node = GetTransform().Find(std::to_string(index));
    return node ? &node->GetGameObject() : nullptr;
}

void CombatWin::OnInit()
{
    Subscribe(GfxTopics::GeTurnoverCard, [this](std::int32_t id, std::int32_t num) { GetPrize(id, num); });
    if (Ui::UILabel* label = timelabel.Resolve(*this))
        label->SetText("16:00");
    for (int i = 0; i < c_CardCount; ++i) {
        Engine::GameObject* card = Card(i);
        if (!card)
            continue;
        // The laid-out position has to be read before the card goes to the pile; SetPositionOk
        // puts the card back there.
        m_DealtPositions[static_cast<std::size_t>(i)] = card->GetTransform().LocalPosition();
        card->GetTransform().SetLocalPosition(Engine::Vector3(0.0f, -40.0f, 0.0f));
        if (auto* click = card->GetComponent<Ui::UIButton>())
            click->onClick.Set([this, card] { Guarded("CardClick", [this, card] { CardClick(card); }); });
        // The end of a card's first turn (edge-on) is its half turn.
        std::vector<Ui::TweenRotation*> turns = card->GetComponents<Ui::TweenRotation>();
        if (!turns.empty())
            turns.front()->OnFinished().Add(
                [this] { Guarded("TweenPotationHalfOK", [this] { TweenPotationHalfOK(); }); });
    }
    if (Ui::UIButton* close = button.Resolve(*this))
        close->onClick.Add([this] { Guarded("ButtonClick", [this] { ButtonClick(); }); });
}

// The prize is stored first because TweenPotationHalfOK and FillOthers read it later.
// SetPositionOk is scheduled only while the cards are not in place and none is picked.
void CombatWin::GetPrize(int id, int num)
{
    prizeid = id;
    prizecount = num;
    // The battle is over: its on-screen controls (the camera pad covers the
    // screen) go, so that the cards take the taps.
    if (Ui::VirtualJoystick* controls = Ui::VirtualJoystick::Current())
        controls->GetGameObject().SetActive(false);
    UIManager::Instance().ShowWindowByName(c_WindowName);
    TitleEffect();
    // The cards are dealt by the window's own animation.
    if (!positionOK && !firstclicked)
        InvokeLater("SetPositionOk", dealSeconds);
}

// Without a "Title" node the effect is still made and keeps the position it was created with.
void CombatWin::TitleEffect()
{
    if (goEffectTitle.empty())
        return;
    Engine::GameObject* effect = ResourceSystem::NewObject(goEffectTitle);
    runtimeEffect = effect;
    if (effect)
        if (Engine::Transform* at = GetTransform().Find("Title"))
            effect->GetTransform().SetPosition(at->Position());
}

// Until this sets positionOK, CardClick ignores taps, the button and the timeout alike.
void CombatWin::SetPositionOk()
{
    positionOK = true;
    if (Engine::Transform* container = GetTransform().Find("Container"))
        container->GetGameObject().SetActive(false);
    // The deal ends with every card at its own place, apart from the others.
    for (int i = 0; i < c_CardCount; ++i)
        if (Engine::GameObject* card = Card(i))
            card->GetTransform().SetLocalPosition(m_DealtPositions[static_cast<std::size_t>(i)]);
}

void CombatWin::ShowRemaining(int remaining)
{
    // Called on each frame before the pick, so the label is written only when the whole second
    // changes. m_LastShown starts at -1, which no remaining time equals, so the first call writes.
    if (remaining == m_LastShown)
        return;
    m_LastShown = remaining;
    if (Ui::UILabel* label = timelabel.Resolve(*this))
        label->SetText(TwoDigits(remaining / 60) + ":" + TwoDigits(remaining % 60));
}

void CombatWin::OnFrame()
{
    if (Clickwhich != -1 || firstclicked)
        return;
    // Unscaled time keeps the countdown running when the game's time scale is slowed or zero.
    time += Engine::Time::UnscaledDeltaTime();
    // The cast drops the fraction and the minimum caps the start at 15. At 0.2 s, 15.8 gives 15;
    // at 15.1 s, 0.9 gives 0, so the automatic pick comes just after 15 seconds.
    int remaining = std::min(static_cast<int>(c_PickSeconds - time), static_cast<int>(c_PickSeconds) - 1);
    if (remaining <= 0) {
        remaining = 0;
        // If the cards are still being dealt this is ignored, Clickwhich stays -1 and the next
        // frame tries again.
        CardClick(Card(0));
    }
    ShowRemaining(remaining);
}

// Turns are indexed in component order: 0 leads to edge-on, 1 is the one SetInfo plays. A card
// with too few turns stays still.
void CombatWin::PlayTurn(Engine::GameObject* card, int tween)
{
    if (!card)
        return;
    std::vector<Ui::TweenRotation*> turns = card->GetComponents<Ui::TweenRotation>();
    if (static_cast<int>(turns.size()) > tween)
        turns[static_cast<std::size_t>(tween)]->PlayForward();
}

// The first accepted call, from a tap, the button or the timeout, fixes Clickwhich. Once
// firstclicked is set, a call no longer picks but starts the card's first turn, which is how
// DelayForTurnedCard turns the others.
void CombatWin::CardClick(Engine::GameObject* card)
{
    if (!card)
        return;
    // The cards are still being dealt.
    if (!firstclicked && !positionOK)
        return;
    // The pick uses the effect up and ButtonClick arms it again, so if the others have yet to
    // turn, the first of them gets an effect too.
    if (effectPlay) {
        PlayEffect(card);
        effectPlay = false;
    }
    if (firstclicked) {
        PlayTurn(card, 0);
        return;
    }
    firstclicked = true;
    positionOK = false;
    if (std::optional<int> index = CardIndex(*card); index && *index >= 0 && *index < c_CardCount) {
        Clickwhich = *index;
        PlayTurn(card, 0);
    }
    if (Ui::UILabel* label = extractNum.Resolve(*this))
        label->SetText(Dict::Format(c_ExtractText, 0));
    for (int i = 0; i < c_CardCount; ++i)
        if (Engine::GameObject* each = Card(i))
            if (auto* collider = each->GetComponent<Engine::Collider>())
                collider->SetEnabled(false);
}

void CombatWin::PlayEffect(Engine::GameObject* card)
{
    if (cardEffect.empty() || !card)
        return;
    Engine::Transform* texture = card->GetTransform().Find("Texture");
    if (!texture)
        return;
    Engine::GameObject* effect = ResourceSystem::NewObject(cardEffect);
    cloneEffect = effect;
    if (effect)
        effect->GetTransform().SetPosition(texture->Position());
}

// Runs at the end of each card's first turn, and the flags tell the calls apart: the first paints
// the picked card, the second paints all the others at once, and later ones do nothing.
void CombatWin::TweenPotationHalfOK()
{
    if (!firsthalfed) {
        if (Clickwhich < 0)
            return;
        SetInfo(Clickwhich, prizeid, prizecount);
        firsthalfed = true;
        StartRoutine(DelayForTurnedCard());
        if (Engine::Transform* light = GetTransform().Find(std::to_string(Clickwhich) + "/Light"))
            light->GetGameObject().SetActive(true);
        for (int i = 0; i < c_CardCount; ++i)
            if (Engine::GameObject* card = Card(i))
                if (auto* click = card->GetComponent<Ui::UIButton>())
                    click->onClick.Clear();
        return;
    }
    if (!firstsetall)
        return;
    firstsetall = false;
    FillOthers();
}

// Needs exactly one drop entry per card, otherwise the other cards stay unpainted. The picked card
// already shows the prize, so the first other slot that holds the prize takes the picked slot's
// entry. With list {11, 12, 13, 14}, prize 13 and card 0 picked, cards 1, 2 and 3 show 12, 11 and
// 14.
void CombatWin::FillOthers()
{
    const Data_SceneConfig* scene = SceneConfigProvider::Instance().GetSceneConfigById(QORUiRoot::NowSceneID);
    const Data_SceneDropOut* drop =
        scene ? SceneConfigProvider::Instance().GetSceneDropOutById(scene->m_DropId) : nullptr;
    std::optional<int> heroId;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
    const std::vector<int>* list = drop && heroId ? drop->GetRewardItemByHeroId(*heroId) : nullptr;
    if (!list || drop->m_ItemCount != c_CardCount || list->size() != static_cast<std::size_t>(c_CardCount))
        return;
    const auto countOf = [drop](std::size_t i) {
        return i < drop->m_ItemCountList.size() ? drop->m_ItemCountList[i] : 0;
    };
    const auto picked = static_cast<std::size_t>(Clickwhich);
    bool prizeMet = false;
    for (std::size_t j = 0; j < list->size(); ++j) {
        if (j == picked)
            continue;
        if ((*list)[j] == prizeid && !prizeMet) {
            prizeMet = true;
            SetInfo(static_cast<int>(j), (*list)[picked], countOf(picked));
        } else {
            SetInfo(static_cast<int>(j), (*list)[j], countOf(j));
        }
    }
}

// Called when a first turn has ended, so the face changes while the card is edge-on and the second
// turn reveals it. An id without item data is painted as c_UnknownItem, and a count below 2 is
// passed as -1.
void CombatWin::SetInfo(int which, int id, int num)
{
    Engine::GameObject* card = Card(which);
    if (!card)
        return;
    PlayTurn(card, 1);
    if (auto* sprite = card->GetComponent<Ui::UISprite>())
        sprite->SetSpriteName("pai2");
    const QORItemIconUtils& painter = QORItemIconUtils::Instance();
    if (!LogicSystem::GetItemDataById(id))
        painter.SetItemInfo(ItemIconType::CombatWin, card, c_UnknownItem, -1);
    else
        painter.SetItemInfo(ItemIconType::CombatWin, card, id, num >= 2 ? num : -1);
}

Engine::Routine CombatWin::DelayForTurnedCard()
{
    co_await Engine::Wait::RealSeconds{c_OthersDelay};
    for (int i = 0; i < c_CardCount; ++i)
        if (i != Clickwhich)
            CardClick(Card(i));
    StartClose(m_DelayTimeToMaincity);
}

// Before a pick the button stands for a tap on card 0. After it, the button starts a 1 second
// close unless one has already started.
void CombatWin::ButtonClick()
{
    if (Clickwhich >= 0 && Clickwhich < c_CardCount) {
        if (m_CloseStarted)
            return;
        DestroyEffect();
        StartClose(1.0f);
        effectPlay = true;
        return;
    }
    CardClick(Card(0));
}

// The flag is set before the routine starts, so the button and DelayForTurnedCard cannot both
// publish the victory panel event.
void CombatWin::StartClose(float waitTime)
{
    if (m_CloseStarted)
        return;
    m_CloseStarted = true;
    StartRoutine(ReturnToMainCity(waitTime));
}

Engine::Routine CombatWin::ReturnToMainCity(float waitTime)
{
    co_await Engine::Wait::RealSeconds{waitTime};
    UIManager::Instance().HideWindowByName(c_WindowName);
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiShowVictoryPanel);
    DestroyEffect();
}

// Runs from the button and again at the end of the close. Clearing the references lets the second
// run destroy only an effect made in between.
void CombatWin::DestroyEffect()
{
    if (Engine::GameObject* effect = cloneEffect.Get())
        Engine::Destroy(effect);
    if (Engine::GameObject* effect = runtimeEffect.Get())
        Engine::Destroy(effect);
    cloneEffect = nullptr;
    runtimeEffect = nullptr;
}
