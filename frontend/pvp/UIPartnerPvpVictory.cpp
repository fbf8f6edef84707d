/*
 * Turns one arena result record into a filled panel and then animates it. The result event drives
 * InitVictoryPanel, which works out the sides, shows the window, paints heads, names and the
 * outcome mark, and has UpdateItem fill the damage rows. UpdateItem empties a bar and queues it in
 * m_Growing with its target; OnFrame then works that queue off one step per frame. m_MaxDamage is
 * the shared scale, so it has to be set before the first row is filled.
 */
#include "frontend/pvp/UIPartnerPvpVictory.h"

#include <algorithm>
#include <optional>

#include "Client/Lobby/ChallengeInfo.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/pvp/ArenaResultSides.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

}

// The widgets here are all optional, so Resolve can give null and a pointer has to be tested
// before it is dereferenced.
std::span<const WidgetPath> UIPartnerPvpVictory::WidgetPaths() const
{
    using W = UIPartnerPvpVictory;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // The array must stay static: the returned span only points at it and would dangle if it were
    // a local.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::spHeadL>("Left/Head", O, "spHeadL"),
        Widget<&W::spHeadR>("Right/Head", O, "spHeadR"),
        Widget<&W::lblNameL>("Left/Name", O, "lblNameL"),
        Widget<&W::lblNameR>("Right/Name", O, "lblNameR"),
        Widget<&W::win>("Win", O, "win"),
        Widget<&W::lose>("Lose", O, "lose"),
        Widget<&W::btnClose>("Close", O, "btnClose"),
    };
    return s_Widgets;
}

void UIPartnerPvpVictory::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("AutoClose", &UIPartnerPvpVictory::AutoClose);
}

void UIPartnerPvpVictory::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("barStep", barStep); }

void UIPartnerPvpVictory::OnInit()
{
    // The row objects are looked up once and held as references; later results refill the same
    // rows.
    leftItemList = ArenaDamageItems(GetTransform(), c_LeftItems);
    rightItemList = ArenaDamageItems(GetTransform(), c_RightItems);
    // Subscribed here and not in OnShow, because this event is what opens the window: a handler
    // added on show would miss the first result.
    Subscribe(GfxTopics::GePartnerpvpResult, [this](const ChallengeInfo& cInfo) { InitVictoryPanel(cInfo); });
    if (Engine::Transform* close = btnClose.Resolve(*this))
        if (auto* button = close->GetGameObject().GetComponent<Ui::UIButton>())
            button->onClick.Add([this] { Guarded("AutoClose", [this] { AutoClose(); }); });
}

void UIPartnerPvpVictory::OnShow()
{
    Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI");
    SkillBar* bar = fight ? fight->GetComponentInChildren<SkillBar>(true) : nullptr;
    if (!bar)
        return;
    // Two things are stopped: the skill bar's attack and, below, the attack running on the
    // player's object, which may be absent.
    bar->StopAttack();
    if (Engine::GameObject* self = LogicSystem::PlayerSelf())
        GfxSkillSystem::Instance().StopAttack(self);
}

std::string UIPartnerPvpVictory::GetHeadSpName(int heroId)
{
    const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    return hero ? hero->m_Portrait : std::string();
}

int UIPartnerPvpVictory::GetMaxDamage(const ChallengeInfo& cInfo)
{
    // Both heroes and the partners of both sides compete for one maximum, so bars on the left and
    // right can be compared. Heroes at 300 and 500 with partners at 800 and 200 give 800. A side
    // may carry no partner list at all.
    int most = std::max(cInfo.Challenger.UserDamage, cInfo.Target.UserDamage);
    for (const ChallengeEntityInfo* side : {&cInfo.Challenger, &cInfo.Target})
        if (side->PartnerDamage)
            for (const DamageInfo& partner : *side->PartnerDamage)
                most = std::max(most, partner.Damage);
    return most;
}

void UIPartnerPvpVictory::InitVictoryPanel(const ChallengeInfo& cInfo)
{
    // A record that yields no sides for this player returns before the window is shown.
    const std::optional<ArenaResultSides> sides = ArenaSidesOfPlayer(cInfo);
    if (!sides)
        return;
    UIManager::Instance().ShowWindowByName(c_WindowName);
    const bool lost = sides->Lost;
    ShowArenaFighters(*sides, spHeadL.Resolve(*this), spHeadR.Resolve(*this), lblNameL.Resolve(*this),
                      lblNameR.Resolve(*this));
    Ui::UISprite* winMark = win.Resolve(*this);
    Ui::UISprite* loseMark = lose.Resolve(*this);
    // The marks are switched only if the one for this outcome exists; otherwise both keep their
    // state.
    if ((lost ? loseMark : winMark) != nullptr) {
        if (winMark)
            winMark->GetGameObject().SetActive(!lost);
        if (loseMark)
            loseMark->GetGameObject().SetActive(lost);
    }
    m_MaxDamage = GetMaxDamage(cInfo);
    // Bars still growing from an earlier result are dropped, or the same bar could be queued twice
    // with different targets.
    m_Growing.clear();
    const auto update = [this](Engine::GameObject& item, int id, int damage, bool isHero) {
        UpdateItem(item, id, damage, isHero);
    };
    FillArenaDamageItems(leftItemList, *sides->Left, update);
    FillArenaDamageItems(rightItemList, *sides->Right, update);
}

void UIPartnerPvpVictory::UpdateItem(Engine::GameObject& go, int id, int damage, bool isHero)
{
    if (Engine::Transform* value = go.GetTransform().Find("value")) {
        if (auto* bar = value->GetGameObject().GetComponent<Ui::UIProgressBar>()) {
            bar->SetValue(0.0f);
            // With a maximum of 800, a damage of 200 gives a share of 0.25. The test for a
            // positive maximum avoids dividing by zero when nobody did damage, and the division is
            // done in double before narrowing to float.
            const float share = m_MaxDamage > 0 ? static_cast<float>(static_cast<double>(damage) / m_MaxDamage) : 0.0f;
            // A zero share is not queued, since the bar already stands at its final value.
            if (share > 0.0f)
                m_Growing.push_back({bar, share});
        }
        if (Engine::Transform* label = value->Find("Label"))
            SetText(label->GetGameObject().GetComponent<Ui::UILabel>(), std::to_string(damage));
    }
    Engine::Transform* head = go.GetTransform().Find("Sprite");
    Ui::UISprite* sprite = head ? head->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
    if (!sprite)
        return;
    // The id means different things: a hero's is looked up among the player rows, a partner's
    // among the partner rows.
    if (isHero) {
        sprite->SetSpriteName(GetHeadSpName(id));
        return;
    }
    sprite->SetSpriteName(GetPartnerHeadSpName(id));
}

std::string UIPartnerPvpVictory::GetPartnerHeadSpName(int partnerId)
{
    // Two lookups in a row: the partner row's LinkId is the key of the NPC row. If either is
    // missing the result is an empty name.
    if (const PartnerConfig* partner = PartnerConfigProvider::Instance().GetDataById(partnerId))
        if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(partner->LinkId))
            return npc->m_Portrait;
    return std::string();
}

void UIPartnerPvpVictory::OnFrame()
{
    if (m_Growing.empty())
        return;
    // The predicate also does the moving. erase_if calls it exactly once per element, so each bar
    // advances one step per frame and leaves the queue when done.
    std::erase_if(m_Growing, [this](Growing& growing) {
        Ui::UIProgressBar* bar = growing.Bar.Get();
        // A bar whose object is gone is dropped from the queue.
        if (!bar)
            return true;
        // The minimum makes the last step land exactly on the target, which the comparison below
        // relies on. With a step of 0.05 and a target of 0.12 the bar goes 0.05, 0.10, 0.12.
        const float next = std::min(growing.Target, bar->Value() + barStep);
        bar->SetValue(next);
        return next >= growing.Target;
    });
}

// Only publishes the event; the panel does not hide itself here.
void UIPartnerPvpVictory::AutoClose() { LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity); }
