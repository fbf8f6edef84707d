/*
 * Fills the versus screen with the two fighters and runs its timed effects until the screen ends
 * itself. OnShow loads one countdown per sequence into m_Left; OnFrame counts them down and hands
 * each one that runs out to Play, which places an effect at its marker. The end is decided by a
 * separate real-time clock, so slowed game time can hold back the effects but not the closing. The
 * clocks restart at each showing, while the fighters are filled in once.
 */
#include "frontend/pvp/UIMarsLoading.h"

#include <charconv>
#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/World/WorldSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Ui/RealTime.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The labels are optional widgets, so a missing one is skipped here instead of at each call.
void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

}

UIMarsLoading::UIMarsLoading()
    : WindowBase(WindowFamily::Toolkit)
    , HeroPortraitDict{{1, "kuangzhan_heling"}, {2, "cike_heling"}}
{ }

std::span<const WidgetPath> UIMarsLoading::WidgetPaths() const
{
    using W = UIMarsLoading;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::posBodyL>("Effects/BodyL", O, "posBodyL"),
        Widget<&W::posBodyR>("Effects/BodyR", O, "posBodyR"),
        Widget<&W::posVS>("Effects/VS", O, "posVS"),
        Widget<&W::posFight>("Effects/Fight", O, "posFight"),
        Widget<&W::posCount>("Effects/Count", O, "posCount"),
        Widget<&W::spPlayerLeft>("Left/Portrait", O, "spPlayerLeft"),
        Widget<&W::spPlayerRight>("Right/Portrait", O, "spPlayerRight"),
        Widget<&W::lblPlayerNameLeft>("Left/Name", O, "lblPlayerNameLeft"),
        Widget<&W::lblPlayerNameRight>("Right/Name", O, "lblPlayerNameRight"),
        Widget<&W::lblPlayerLevelLeft>("Left/Level", O, "lblPlayerLevelLeft"),
        Widget<&W::lblPlayerLevelRight>("Right/Level", O, "lblPlayerLevelRight"),
        Widget<&W::lblFightingLeft>("Left/Fighting", O, "lblFightingLeft"),
        Widget<&W::lblFightingRight>("Right/Fighting", O, "lblFightingRight"),
    };
    return s_Widgets;
}

void UIMarsLoading::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnMarsLoadingFinished", &UIMarsLoading::OnMarsLoadingFinished);
}

void UIMarsLoading::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("playTimeBody", playTimeBody);
    fields.Read("playTimeVS", playTimeVS);
    fields.Read("playTimeFight", playTimeFight);
    fields.Read("playTimeCount1", playTimeCount1);
    fields.Read("playTimeCount2", playTimeCount2);
    fields.Read("playTimeCount3", playTimeCount3);
    fields.Read("duration", duration);
    fields.Read("finishTime", finishTime);
    fields.Read("effectBody", effectBody);
    fields.Read("effectVS", effectVS);
    fields.Read("effectFight", effectFight);
    fields.Read("effectCount", effectCount);
}

std::string UIMarsLoading::FightingText(float score)
{
    // The shortest text that reads back as the same value: 1520, 1520.5.
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, score);
    // The shortest form of a float fits easily in 32 characters, so "0" is just the fallback for a
    // failed conversion.
    return written.ec == std::errc() ? std::string(text, written.ptr) : std::string("0");
}

void UIMarsLoading::SetPVPPlayerInfo()
{
    // Without a role, the own object or a listed user, the widgets keep what the layout gave them.
    // OnFrame does not try again, since it has already set m_Filled.
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    std::shared_ptr<SharedGameObjectInfo> self = GfxSystem::Instance().Objects().PlayerSelfInfo();
    const std::vector<GfxUserInfo>& users = QORUiRoot::GfxUserInfoListForUI;
    if (!self || users.empty())
        return;
    const int ownCamp = self->CampId.load();
    for (std::size_t i = 0; i < 2 && i < users.size(); ++i) {
        const GfxUserInfo& user = users[i];
        std::shared_ptr<SharedGameObjectInfo> info = LogicSystem::GetSharedGameObjectInfo(user.m_ActorId);
        if (!info)
            continue;
        // The side comes from the camp, not from the list order: with own camp 1, a user of camp 2
        // who is listed first still goes to the right.
        const bool left = info->CampId.load() == ownCamp;
        SetText((left ? lblFightingLeft : lblFightingRight).Resolve(*this), FightingText(info->FightingScore.load()));
        SetText((left ? lblPlayerLevelLeft : lblPlayerLevelRight).Resolve(*this), std::to_string(user.m_Level));
        // The nick is free text, so it is escaped to keep markup in it from being read as markup.
        SetText((left ? lblPlayerNameLeft : lblPlayerNameRight).Resolve(*this), Ui::Markup::Escape(user.m_Nick));
        auto portrait = HeroPortraitDict.find(user.m_HeroId);
        Ui::UISprite* sprite = (left ? spPlayerLeft : spPlayerRight).Resolve(*this);
        if (portrait != HeroPortraitDict.end() && sprite)
            sprite->SetSpriteName(portrait->second);
    }
}

void UIMarsLoading::OnShow()
{
    Guarded("Presentation", [this] {
        // The order must match the Sequence enum, because OnFrame turns the position in this array
        // back into the sequence to play.
        m_Left = {playTimeBody, playTimeVS, playTimeFight, playTimeCount1, playTimeCount2, playTimeCount3};
        m_Shown = 0.0f;
        m_Finished = false;
    });
}

void UIMarsLoading::OnFrame()
{
    if (!m_Filled) {
        // Set before the call, so a fill that fails is not repeated every frame.
        m_Filled = true;
        Guarded("SetPVPPlayerInfo", [this] { SetPVPPlayerInfo(); });
    }
    const float dt = Engine::Time::DeltaTime();
    for (int sequence = 0; sequence < SequenceCount; ++sequence) {
        float& left = m_Left[sequence];
        if (left < 0.0f)
            continue;
        // A delay of 0.03 with frames of 0.016 leaves 0.014, then -0.002, and plays on the second
        // frame. A delay of 0 plays on the first frame, a negative one never.
        left -= dt;
        if (left > 0.0f)
            continue;
        // Marked as done before playing, so an effect that cannot be made is not tried again in
        // this showing.
        left = -1.0f;
        Guarded("Sequence", [this, sequence] { Play(static_cast<Sequence>(sequence)); });
    }
    m_Shown += Ui::RealTime::DeltaTime();
    if (!m_Finished && m_Shown >= finishTime) {
        m_Finished = true;
        OnMarsLoadingFinished();
    }
}

void UIMarsLoading::Play(Sequence sequence)
{
    switch (sequence) {
    case Body:
        PlayEffectBody();
        break;
    case VS:
        PlayEffectVS();
        break;
    case Fight:
        PlayEffectFight();
        break;
    // The three count sequences share one effect and one marker; just their delays differ.
    default:
        PlayEffectCount();
        break;
    }
}

// Copies the marker's position once, so a marker that moves later does not carry the effect along.
// Returns null, and counts nothing, when the path is empty, the marker is missing or no object
// could be made.
Engine::GameObject* UIMarsLoading::MakeEffect(const std::string& effect, Engine::Transform* marker, bool turned)
{
    if (effect.empty() || !marker)
        return nullptr;
    Engine::GameObject* copy = ResourceSystem::NewObject(effect, duration);
    if (!copy)
        return nullptr;
    ++m_EffectsMade;
    copy->SetActive(true);
    Engine::Transform& at = copy->GetTransform();
    at.SetPosition(marker->Position());
    // Half a turn about the vertical axis, on top of the rotation the effect already has.
    if (turned)
        at.SetLocalRotation(at.LocalRotation() * Engine::Quaternion::Euler({0.0f, 180.0f, 0.0f}));
    return copy;
}

void UIMarsLoading::PlayEffectBody()
{
    MakeEffect(effectBody, posBodyL.Resolve(*this), false);
    MakeEffect(effectBody, posBodyR.Resolve(*this), true);
}

void UIMarsLoading::PlayEffectVS() { MakeEffect(effectVS, posVS.Resolve(*this), false); }

void UIMarsLoading::PlayEffectFight() { MakeEffect(effectFight, posFight.Resolve(*this), false); }

void UIMarsLoading::PlayEffectCount()
{
    Engine::GameObject* made = MakeEffect(effectCount, posCount.Resolve(*this), false);
    if (!made)
        return;
    // The oldest drops out at the front: {A, B, C} becomes {B, C, D}. An effect that could not be
    // made has returned above and leaves the list as it was.
    m_Counts[0] = m_Counts[1].Get();
    m_Counts[1] = m_Counts[2].Get();
    m_Counts[2] = made;
}

void UIMarsLoading::OnMarsLoadingFinished()
{
    Guarded("OnMarsLoadingFinished", [] {
        // The event goes out before the hide and just in an arena scene; the hide follows in other
        // scenes too.
        if (WorldSystem::Instance().Scenes().IsPvapScene())
            LogicSystem::PublishLogicEvent(LogicTopics::PvpBeginFight);
        UIManager::Instance().HideWindowByName(c_WindowName);
    });
}

// ---- UIMarsKOScript
