#include "frontend/pvp/UIPartnerPvpVictory.h"

#include <algorithm>
#include <optional>

#include "Client/Lobby/ChallengeInfo.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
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
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void SetSprite(Ui::UISprite* sprite, const std::string& name)
{
    if (sprite)
        sprite->SetSpriteName(name);
}

}

std::span<const WidgetPath> UIPartnerPvpVictory::WidgetPaths() const
{
    using W = UIPartnerPvpVictory;
    constexpr WidgetNeed O = WidgetNeed::Optional;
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

std::vector<Engine::ObjectRef<Engine::GameObject>> UIPartnerPvpVictory::Items(const char* path)
{
    std::vector<Engine::ObjectRef<Engine::GameObject>> items;
    if (Engine::Transform* list = GetTransform().Find(path))
        for (int i = 0; i < list->ChildCount(); ++i)
            items.emplace_back(&list->GetChild(i)->GetGameObject());
    return items;
}

void UIPartnerPvpVictory::OnInit()
{
    leftItemList = Items(c_LeftItems);
    rightItemList = Items(c_RightItems);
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
    int most = std::max(cInfo.Challenger.UserDamage, cInfo.Target.UserDamage);
    for (const ChallengeEntityInfo* side : {&cInfo.Challenger, &cInfo.Target})
        if (side->PartnerDamage)
            for (const DamageInfo& partner : *side->PartnerDamage)
                most = std::max(most, partner.Damage);
    return most;
}

void UIPartnerPvpVictory::InitVictoryPanel(const ChallengeInfo& cInfo)
{
    std::optional<std::uint64_t> guid;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { guid = role.m_Guid; });
    if (!guid)
        return;
    UIManager::Instance().ShowWindowByName(c_WindowName);
    const bool playerIsTarget = cInfo.Target.Guid == *guid;
    const ChallengeEntityInfo& left = playerIsTarget ? cInfo.Target : cInfo.Challenger;
    const ChallengeEntityInfo& right = playerIsTarget ? cInfo.Challenger : cInfo.Target;
    const bool lost = cInfo.IsChallengerSuccess == playerIsTarget;
    SetSprite(spHeadL.Resolve(*this), GetHeadSpName(left.HeroId));
    SetSprite(spHeadR.Resolve(*this), GetHeadSpName(right.HeroId));
    SetText(lblNameL.Resolve(*this), Ui::Markup::Escape(left.NickName));
    SetText(lblNameR.Resolve(*this), Ui::Markup::Escape(right.NickName));
    Ui::UISprite* winMark = win.Resolve(*this);
    Ui::UISprite* loseMark = lose.Resolve(*this);
    if ((lost ? loseMark : winMark) != nullptr) {
        if (winMark)
            winMark->GetGameObject().SetActive(!lost);
        if (loseMark)
            loseMark->GetGameObject().SetActive(lost);
    }
    m_MaxDamage = GetMaxDamage(cInfo);
    m_Growing.clear();
    FillSide(leftItemList, left.HeroId, left.UserDamage, left.PartnerDamage.get());
    FillSide(rightItemList, right.HeroId, right.UserDamage, right.PartnerDamage.get());
}

void UIPartnerPvpVictory::FillSide(const std::vector<Engine::ObjectRef<Engine::GameObject>>& items, int heroId,
                                   int userDamage, const std::vector<DamageInfo>* partners)
{
    const std::vector<DamageInfo>* list = partners;
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* item = items[i].Get();
        if (!item)
            continue;
        if (i == 0) {
            UpdateItem(*item, heroId, userDamage, true);
            continue;
        }
        const bool shown = list && list->size() >= i;
        if (shown)
            UpdateItem(*item, (*list)[i - 1].OwnerId, (*list)[i - 1].Damage, false);
        item->SetActive(shown);
    }
}

void UIPartnerPvpVictory::UpdateItem(Engine::GameObject& go, int id, int damage, bool isHero)
{
    if (Engine::Transform* value = go.GetTransform().Find("value")) {
        if (auto* bar = value->GetGameObject().GetComponent<Ui::UIProgressBar>()) {
            bar->SetValue(0.0f);
            const float share = m_MaxDamage > 0 ? static_cast<float>(static_cast<double>(damage) / m_MaxDamage) : 0.0f;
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
    if (isHero) {
        sprite->SetSpriteName(GetHeadSpName(id));
        return;
    }
    sprite->SetSpriteName(GetPartnerHeadSpName(id));
}

std::string UIPartnerPvpVictory::GetPartnerHeadSpName(int partnerId)
{
    if (const PartnerConfig* partner = PartnerConfigProvider::Instance().GetDataById(partnerId))
        if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(partner->LinkId))
            return npc->m_Portrait;
    return std::string();
}

void UIPartnerPvpVictory::OnFrame()
{
    if (m_Growing.empty())
        return;
    std::erase_if(m_Growing, [this](Growing& growing) {
        Ui::UIProgressBar* bar = growing.Bar.Get();
        if (!bar)
            return true;
        const float next = std::min(growing.Target, bar->Value() + barStep);
        bar->SetValue(next);
        return next >= growing.Target;
    });
}

void UIPartnerPvpVictory::AutoClose() { LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity); }
