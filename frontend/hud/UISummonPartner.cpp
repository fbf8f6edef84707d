/*
 * Runs a small state machine around m_IsStartCd. A tap publishes a summon request and changes
 * nothing here; the result event hides the button, shows the health bar, stamps the start time and
 * sets the flag. While the flag is set, each frame reads the active partner's health and
 * cool-down: above zero health only the bar moves, at zero the button returns and the overlay
 * drains, and the flag clears once the cool-down has passed. The slot's portrait and rank frame
 * are filled once, at start.
 */
#include "frontend/hud/UISummonPartner.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/Data_NpcConfig.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GameObjects/Partners/PartnerInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/hud/BattleHudServices.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

// The copy takes over the widget references; the running flag, start time and live duration keep
// their defaults, so it begins with no summon under way.
UISummonPartner::UISummonPartner(const UISummonPartner& other)
    : WindowBase(other)
    , goParternContainer(other.goParternContainer)
    , goPartnerSummon(other.goPartnerSummon)
    , goPartnerSummonHpBar(other.goPartnerSummonHpBar)
    , barHp(other.barHp)
    , spCountDown(other.spCountDown)
    , spPartnerPortrait(other.spPartnerPortrait)
    , spPortraitForHp(other.spPortraitForHp)
    , spRankColor(other.spRankColor)
{ }

std::span<const WidgetPath> UISummonPartner::WidgetPaths() const
{
    // Static, because the returned span points into this table after the call has ended.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UISummonPartner::goParternContainer>("", WidgetNeed::Required),
        Widget<&UISummonPartner::goPartnerSummon>("Summon", WidgetNeed::Required),
        Widget<&UISummonPartner::spPartnerPortrait>("Summon/Portrait", WidgetNeed::Optional),
        Widget<&UISummonPartner::spRankColor>("Summon/RankColor", WidgetNeed::Optional),
        Widget<&UISummonPartner::spCountDown>("Summon/CountDown", WidgetNeed::Optional),
        Widget<&UISummonPartner::goPartnerSummonHpBar>("HpBar", WidgetNeed::Optional),
        Widget<&UISummonPartner::barHp>("HpBar/Bar", WidgetNeed::Optional),
        Widget<&UISummonPartner::spPortraitForHp>("HpBar/Portrait", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void UISummonPartner::OnInit()
{
    if (Engine::Transform* hp = goPartnerSummonHpBar.Resolve(*this))
        hp->GetGameObject().SetActive(false);
    Subscribe(GfxTopics::GePartnerSummonResult, [this](bool successed) { HandlerPartnerSummonResult(successed); });
    if (Ui::UIButton* summon = goPartnerSummon.Resolve(*this))
        summon->onClick.Add([this] { Guarded("OnSummonPartnerClick", [this] { OnSummonPartnerClick(); }); });
    InitPartnerSummon();
}

void UISummonPartner::InitPartnerSummon()
{
    bool hasPartner = false;
    int level = 0;
    int linkId = 0;
    // Only plain values leave the read; the tables and widgets are used after it has returned.
    // Without an active partner hasPartner stays false and the slot is hidden below.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (std::shared_ptr<PartnerInfo> partner = role.m_PartnerStateInfo.GetActivePartner()) {
            hasPartner = true;
            level = partner->CurAdditionLevel();
            linkId = partner->LinkId();
        }
    });
    Engine::Transform* container = goParternContainer.Resolve(*this);
    const IHudScene& scene = BattleHudServices::Scene();
    if (!hasPartner || scene.IsPvpScene() || scene.IsArenaPvpScene()) {
        if (container)
            container->GetGameObject().SetActive(false);
        return;
    }
    // A level with no row leaves the rank frame as it is.
    if (const PartnerLevelUpConfig* row = PartnerLevelUpConfigProvider::Instance().GetDataById(level))
        ResetSlotColor(row->PartnerRankColor);
    const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(linkId);
    Ui::UISprite* portrait = spPartnerPortrait.Resolve(*this);
    if (npc && portrait) {
        portrait->SetSpriteName(npc->m_Portrait);
        if (Ui::UISprite* forHp = spPortraitForHp.Resolve(*this))
            forHp->SetSpriteName(npc->m_Portrait);
        // A button on the portrait's object has a normal sprite of its own, which must name the
        // same portrait.
        if (Ui::UIButton* button = portrait->GetGameObject().GetComponent<Ui::UIButton>())
            button->SetNormalSprite(npc->m_Portrait);
    }
}

void UISummonPartner::ResetSlotColor(const std::string& rankColor)
{
    if (Ui::UISprite* frame = spRankColor.Resolve(*this))
        frame->SetSpriteName(rankColor);
    if (Ui::UIButton* summon = goPartnerSummon.Resolve(*this))
        summon->SetNormalSprite(rankColor);
}

void UISummonPartner::ShowTip()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(704),
                                              UIScreenTipPosEnum::AlignBottom, ScriptRuntime::Vector3());
}

void UISummonPartner::OnSummonPartnerClick()
{
    // The flag covers both the fight and the cool-down, so one test refuses a tap in either.
    if (m_IsStartCd) {
        ShowTip();
        return;
    }
    LogicSystem::PublishLogicEvent(LogicTopics::GeSummonPartner);
}

void UISummonPartner::HandlerPartnerSummonResult(bool successed)
{
    if (!successed) {
        ShowTip();
        return;
    }
    ShowPartnerPortrait(false);
    // Zero means that the fall has not been seen yet; without the reset, the previous summon's
    // duration would be used for this one.
    m_LiveDuration = 0.0f;
    m_IsStartCd = true;
    m_StartSummonTime = Engine::Time::GameTime();
    if (Ui::UISprite* overlay = spCountDown.Resolve(*this))
        overlay->SetFillAmount(0.0f);
}

// The button and the health group swap places: one is switched on and the other off in the same
// call.
void UISummonPartner::ShowPartnerPortrait(bool active)
{
    if (Ui::UIButton* summon = goPartnerSummon.Resolve(*this))
        summon->GetGameObject().SetActive(active);
    if (Engine::Transform* hp = goPartnerSummonHpBar.Resolve(*this))
        hp->GetGameObject().SetActive(!active);
}

void UISummonPartner::OnFrame()
{
    if (m_IsStartCd)
        UpdatePartnerCdAndHpBar();
}

void UISummonPartner::UpdatePartnerCdAndHpBar()
{
    bool found = false;
    std::int64_t coolDown = 0;
    float share = 0.0f;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (std::shared_ptr<PartnerInfo> partner = role.m_PartnerStateInfo.GetActivePartner()) {
            found = true;
            coolDown = partner->CoolDown();
            share = role.m_PartnerStateInfo.ActivePartnerHpPercent();
        }
    });
    if (!found)
        return;
    if (Ui::UIProgressBar* bar = barHp.Resolve(*this))
        bar->SetValue(std::clamp(share, 0.0f, 1.0f));
    if (share > 0.0f)
        return;
    ShowPartnerPortrait(true);
    const float now = Engine::Time::GameTime();
    // Stamped on the first frame with no health left, in milliseconds like the cool-down.
    if (m_LiveDuration == 0.0f)
        m_LiveDuration = now * 1000.0f - m_StartSummonTime * 1000.0f;
    const auto elapsed = static_cast<std::int64_t>(now * 1000.0f - m_StartSummonTime * 1000.0f);
    Ui::UISprite* overlay = spCountDown.Resolve(*this);
    // The partner outlived the cool-down: with 30000 ms and a life of 40000 ms the next summon is
    // free at once. The return also keeps span above zero.
    if (static_cast<float>(coolDown) <= m_LiveDuration) {
        if (overlay)
            overlay->SetFillAmount(0.0f);
        m_IsStartCd = false;
        return;
    }
    // The overlay covers just the rest of the cool-down. With 30000 ms and a life of 10000 ms span
    // is 20000; at 15000 ms elapsed fill is 1 - 5000 / 20000 = 0.75, and at 30000 ms it is 0,
    // which ends the cool-down.
    const float span = static_cast<float>(coolDown) - m_LiveDuration;
    const float fill = std::clamp(1.0f - (static_cast<float>(elapsed) - m_LiveDuration) / span, 0.0f, 1.0f);
    if (overlay)
        overlay->SetFillAmount(fill);
    if (fill <= 0.0f)
        m_IsStartCd = false;
}
