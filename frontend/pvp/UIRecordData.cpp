/*
 * Fills a window with one challenge: both fighters' heads and names, an outcome sprite and the
 * damage rows of each side. OnInit gathers the row objects and wires the close button. ShowRecord
 * works out the sides, stores the largest damage in m_MaxDamage and then fills the rows through
 * UpdateItem, which scales each bar by that shared value.
 */
#include "frontend/pvp/UIRecordData.h"

#include <algorithm>
#include <optional>

#include "Client/Lobby/ChallengeInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/pvp/ArenaResultSides.h"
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

void UIRecordData::OnInit()
{
    leftItemList = ArenaDamageItems(GetTransform(), c_LeftItems);
    rightItemList = ArenaDamageItems(GetTransform(), c_RightItems);
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("OnClickClose", [this] { OnClickClose(); }); });
}

// With no sides for the player the call returns before touching a widget, so the window keeps what
// it showed before.
void UIRecordData::ShowRecord(const ChallengeInfo& cInfo)
{
    const std::optional<ArenaResultSides> sides = ArenaSidesOfPlayer(cInfo);
    if (!sides)
        return;
    if (leftItemList.empty() && rightItemList.empty()) {
        // Shown before its first start: take the items now.
        leftItemList = ArenaDamageItems(GetTransform(), c_LeftItems);
        rightItemList = ArenaDamageItems(GetTransform(), c_RightItems);
    }
    const bool lost = sides->Lost;
    ShowArenaFighters(*sides, spHeadL.Resolve(*this), spHeadR.Resolve(*this), lblNameL.Resolve(*this),
                      lblNameR.Resolve(*this));
    if (Ui::UISprite* mark = spWinOrLose.Resolve(*this)) {
        mark->SetSpriteName(lost ? c_LoseSprite : c_WinSprite);
        Engine::Transform& markTransform = mark->GetGameObject().GetTransform();
        // The mark's child objects are shown for a win only.
        for (int i = 0; i < markTransform.ChildCount(); ++i)
            markTransform.GetChild(i)->GetGameObject().SetActive(!lost);
    }
    // Must be set before the rows are filled, because UpdateItem divides by it. Both sides share
    // the one maximum, so bars can be compared across the window.
    m_MaxDamage = UIPartnerPvpVictory::GetMaxDamage(cInfo);
    const auto update = [this](Engine::GameObject& item, int id, int damage, bool isHero) {
        UpdateItem(item, id, damage, isHero);
    };
    FillArenaDamageItems(leftItemList, *sides->Left, update);
    FillArenaDamageItems(rightItemList, *sides->Right, update);
}

// With a maximum of 1200, a damage of 300 sets the bar to 0.25, while the label shows the plain
// 300. A row without a "value" or "Sprite" child, or without the component looked for there, just
// skips that part.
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
    // Heroes and partners take their head sprite names from different lookups, so isHero must
    // match the kind of id.
    if (sprite)
        sprite->SetSpriteName(isHero ? UIPartnerPvpVictory::GetHeadSpName(id)
                                     : UIPartnerPvpVictory::GetPartnerHeadSpName(id));
}

void UIRecordData::OnClickClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
