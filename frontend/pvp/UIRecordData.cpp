#include "frontend/pvp/UIRecordData.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Client/Lobby/ChallengeInfo.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/pvp/UIPartnerPvpVictory.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UIRecordData::WidgetPaths() const
{
    using W = UIRecordData;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::spHeadL>("Left/Head", O, "spHeadL"),         Widget<&W::spHeadR>("Right/Head", O, "spHeadR"),
        Widget<&W::lblNameL>("Left/Name", O, "lblNameL"),       Widget<&W::lblNameR>("Right/Name", O, "lblNameR"),
        Widget<&W::spWinOrLose>("WinOrLose", O, "spWinOrLose"), Widget<&W::btnClose>("Close", O),
    };
    return s_Widgets;
}

void UIRecordData::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClickClose", &UIRecordData::OnClickClose);
}

std::vector<Engine::ObjectRef<Engine::GameObject>> UIRecordData::Items(const char* path)
{
    std::vector<Engine::ObjectRef<Engine::GameObject>> items;
    if (Engine::Transform* list = GetTransform().Find(path))
        for (int i = 0; i < list->ChildCount(); ++i)
            items.emplace_back(&list->GetChild(i)->GetGameObject());
    return items;
}

void UIRecordData::OnInit()
{
    leftItemList = Items(c_LeftItems);
    rightItemList = Items(c_RightItems);
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("OnClickClose", [this] { OnClickClose(); }); });
}

void UIRecordData::ShowRecord(const ChallengeInfo& cInfo)
{
    std::optional<std::uint64_t> guid;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { guid = role.m_Guid; });
    if (!guid)
        return;
    if (leftItemList.empty() && rightItemList.empty()) {
        // Shown before its first start: take the items now.
        leftItemList = Items(c_LeftItems);
        rightItemList = Items(c_RightItems);
    }
    const bool playerIsTarget = cInfo.Target.Guid == *guid;
    const ChallengeEntityInfo& left = playerIsTarget ? cInfo.Target : cInfo.Challenger;
    const ChallengeEntityInfo& right = playerIsTarget ? cInfo.Challenger : cInfo.Target;
    const bool lost = cInfo.IsChallengerSuccess == playerIsTarget;
    if (Ui::UISprite* head = spHeadL.Resolve(*this))
        head->SetSpriteName(UIPartnerPvpVictory::GetHeadSpName(left.HeroId));
    if (Ui::UISprite* head = spHeadR.Resolve(*this))
        head->SetSpriteName(UIPartnerPvpVictory::GetHeadSpName(right.HeroId));
    if (Ui::UILabel* name = lblNameL.Resolve(*this))
        name->SetText(Ui::Markup::Escape(left.NickName));
    if (Ui::UILabel* name = lblNameR.Resolve(*this))
        name->SetText(Ui::Markup::Escape(right.NickName));
    if (Ui::UISprite* mark = spWinOrLose.Resolve(*this)) {
        mark->SetSpriteName(lost ? c_LoseSprite : c_WinSprite);
        Engine::Transform& markTransform = mark->GetGameObject().GetTransform();
        for (int i = 0; i < markTransform.ChildCount(); ++i)
            markTransform.GetChild(i)->GetGameObject().SetActive(!lost);
    }
    m_MaxDamage = UIPartnerPvpVictory::GetMaxDamage(cInfo);
    FillSide(leftItemList, left.HeroId, left.UserDamage, left.PartnerDamage.get());
    FillSide(rightItemList, right.HeroId, right.UserDamage, right.PartnerDamage.get());
}

void UIRecordData::FillSide(const std::vector<Engine::ObjectRef<Engine::GameObject>>& items, int heroId, int userDamage,
                            const std::vector<DamageInfo>* partners)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        Engine::GameObject* item = items[i].Get();
        if (!item)
            continue;
        if (i == 0) {
            UpdateItem(*item, heroId, userDamage, true);
            continue;
        }
        const bool shown = partners && partners->size() >= i;
        if (shown)
            UpdateItem(*item, (*partners)[i - 1].OwnerId, (*partners)[i - 1].Damage, false);
        item->SetActive(shown);
    }
}

void UIRecordData::UpdateItem(Engine::GameObject& go, int id, int damage, bool isHero)
{
    if (Engine::Transform* value = go.GetTransform().Find("value")) {
        if (auto* bar = value->GetGameObject().GetComponent<Ui::UIProgressBar>()) {
            // 0 of 0 is an empty bar; the share never leaves 0 to 1.
            const double share = m_MaxDamage > 0 ? static_cast<double>(damage) / m_MaxDamage : 0.0;
            bar->SetValue(static_cast<float>(std::clamp(share, 0.0, 1.0)));
        }
        if (Engine::Transform* label = value->Find("Label"))
            if (auto* text = label->GetGameObject().GetComponent<Ui::UILabel>())
                text->SetText(std::to_string(damage));
    }
    Engine::Transform* head = go.GetTransform().Find("Sprite");
    Ui::UISprite* sprite = head ? head->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
    if (sprite)
        sprite->SetSpriteName(isHero ? UIPartnerPvpVictory::GetHeadSpName(id)
                                     : UIPartnerPvpVictory::GetPartnerHeadSpName(id));
}

void UIRecordData::OnClickClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
