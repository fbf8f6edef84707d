/*
 * Fills the award panel from the stage table, the drop table and the role's hero. ShowAwardInfo is
 * the entry: it picks the single-award or the star layout by sub type, turns drop ids into the
 * item ids meant for the hero, and hands those to the item slots and the icon painter. In the star
 * layout the arrows, pointer, marks and condition text all derive from the one grade passed in.
 * The panel stores neither stage nor grade, so a change of either needs a new call.
 */
#include "frontend/stages/UISceneAward.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace {

// A widget that did not resolve arrives as null and is skipped, so callers can pass the result of
// Resolve straight in.
void SetActive(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

}

std::span<const WidgetPath> UISceneAward::WidgetPaths() const
{
    // Static storage is needed because the returned span only views the array. The path "Common"
    // serves two members, one bound as a transform and one as the item slot.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UISceneAward::goCommonAward>("Common", WidgetNeed::Optional, "goCommonAward"),
        Widget<&UISceneAward::goFinished>("Common/Finished", WidgetNeed::Optional, "goFinished"),
        Widget<&UISceneAward::commonAwardSlot>("Common", WidgetNeed::Optional, "commonAwardSlot"),
        Widget<&UISceneAward::goMasterAward>("Master", WidgetNeed::Optional, "goMasterAward"),
        Widget<&UISceneAward::texItem1>("Master/Item1", WidgetNeed::Optional, "texItem1"),
        Widget<&UISceneAward::texItem2>("Master/Item2", WidgetNeed::Optional, "texItem2"),
        Widget<&UISceneAward::texItem3>("Master/Item3", WidgetNeed::Optional, "texItem3"),
        Widget<&UISceneAward::spArrow1>("Master/Arrow1", WidgetNeed::Optional, "spArrow1"),
        Widget<&UISceneAward::spArrow2>("Master/Arrow2", WidgetNeed::Optional, "spArrow2"),
        Widget<&UISceneAward::spFinished1>("Master/Finished1", WidgetNeed::Optional, "spFinished1"),
        Widget<&UISceneAward::spFinished2>("Master/Finished2", WidgetNeed::Optional, "spFinished2"),
        Widget<&UISceneAward::spFinished3>("Master/Finished3", WidgetNeed::Optional, "spFinished3"),
        Widget<&UISceneAward::goGuide>("Master/Guide", WidgetNeed::Optional, "goGuide"),
        Widget<&UISceneAward::lblStarNum>("Master/Guide/StarNum", WidgetNeed::Optional, "lblStarNum"),
        Widget<&UISceneAward::lblConditionNum>("Master/ConditionNum", WidgetNeed::Optional, "lblConditionNum"),
        Widget<&UISceneAward::lblAwardCondition>("Master/Condition", WidgetNeed::Optional, "lblAwardCondition"),
        Widget<&UISceneAward::lblRecommendFighting>("Master/Recommend", WidgetNeed::Optional,
                                                    "lblRecommendFighting"),
    };
    return s_Widgets;
}

Engine::GameObject* UISceneAward::StarCell(int index)
{
    // Maps 0 to 2 onto the separately named cells; an index outside that range or an unresolved
    // cell gives null.
    Ui::WidgetRef<Engine::Transform>* cells[] = {&texItem1, &texItem2, &texItem3};
    Engine::Transform* node = index >= 0 && index < c_StarCount ? cells[index]->Resolve(*this) : nullptr;
    return node ? &node->GetGameObject() : nullptr;
}

Ui::UISprite* UISceneAward::Arrow(int index)
{
    Ui::WidgetRef<Ui::UISprite>* arrows[] = {&spArrow1, &spArrow2};
    return index >= 0 && index < 2 ? arrows[index]->Resolve(*this) : nullptr;
}

Ui::UISprite* UISceneAward::Finished(int index)
{
    Ui::WidgetRef<Ui::UISprite>* marks[] = {&spFinished1, &spFinished2, &spFinished3};
    return index >= 0 && index < c_StarCount ? marks[index]->Resolve(*this) : nullptr;
}

void UISceneAward::ShowAwardInfo(int sceneId, int subType, int grade)
{
    const SceneConfigProvider& scenes = SceneConfigProvider::Instance();
    const Data_SceneConfig* row = scenes.GetSceneConfigById(sceneId);
    // Stays empty when no role could be read; firstItem then yields nothing and no item is
    // painted.
    std::optional<int> heroId;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
    const QORItemIconUtils& painter = QORItemIconUtils::Instance();
    // Drop id to item id: only the first item of the hero's list counts, and a missing drop row,
    // role or list gives no value.
    auto firstItem = [&](int dropId) -> std::optional<int> {
        const Data_SceneDropOut* drop = scenes.GetSceneDropOutById(dropId);
        const std::vector<int>* items = drop && heroId ? drop->GetRewardItemByHeroId(*heroId) : nullptr;
        if (!items || items->empty())
            return std::nullopt;
        return items->front();
    };
    if (subType == 0) {
        SetActive(goCommonAward.Resolve(*this), true);
        SetActive(goMasterAward.Resolve(*this), false);
        // Set before the row check, so the cleared mark follows the grade even when the stage has
        // no table row.
        SetActive(goFinished.Resolve(*this), grade > 0);
        if (!row)
            return;
        const int dropId = row->m_CompletedRewards.empty() ? -1 : row->m_CompletedRewards.front();
        const std::optional<int> item = firstItem(dropId);
        if (!item)
            return;
        if (UISceneIntroduceSlot* slot = commonAwardSlot.Resolve(*this))
            slot->SetId(*item);
        if (Engine::Transform* cell = goCommonAward.Resolve(*this))
            painter.SetItemInfo(ItemIconType::Scene_First, &cell->GetGameObject(), *item, -1);
        return;
    }
    SetActive(goCommonAward.Resolve(*this), false);
    SetActive(goMasterAward.Resolve(*this), true);
    if (!row || row->m_CompletedRewards.empty())
        return;
    // Reward i belongs to cell i. The loop ends at the shorter of the list and the three cells,
    // and an entry without an item or a cell is skipped without stopping the rest.
    for (std::size_t i = 0; i < row->m_CompletedRewards.size() && i < c_StarCount; ++i) {
        const std::optional<int> item = firstItem(row->m_CompletedRewards[i]);
        Engine::GameObject* cell = StarCell(static_cast<int>(i));
        if (!item || !cell)
            continue;
        if (auto* slot = cell->GetComponent<UISceneIntroduceSlot>())
            slot->SetId(*item);
        painter.SetItemInfo(ItemIconType::Scene_Star, cell, *item, -1);
    }
    // Arrow j is bright from grade j + 2 up: at grade 2 the first is bright (1 < 2) and the second
    // ash (2 < 2 fails), while grade 3 lights both.
    for (int j = 0; j < 2; ++j)
        if (Ui::UISprite* arrow = Arrow(j))
            arrow->SetSpriteName(j + 1 < grade ? c_BrightArrow : c_AshArrow);
    Engine::Transform* guide = goGuide.Resolve(*this);
    Ui::UILabel* starNum = lblStarNum.Resolve(*this);
    // The grade doubles as the index into the position array, hence the 0 to 2 limit. Grade 1 puts
    // the text "2" at x 197.38; grade 3 has no next star, so the pointer is hidden.
    if (grade >= 0 && grade <= 2 && starNum) {
        SetActive(guide, true);
        starNum->SetText(std::to_string(grade + 1));
        if (guide)
            guide->SetLocalPosition(m_GuidePosArr[static_cast<std::size_t>(grade)]);
    } else {
        SetActive(guide, false);
    }
    for (int j = 0; j < c_StarCount; ++j)
        if (Ui::UISprite* mark = Finished(j))
            mark->GetGameObject().SetActive(j < grade);
    if (Ui::UILabel* label = lblRecommendFighting.Resolve(*this))
        label->SetText(std::to_string(row->m_RecommendFighting));
    SetAwardCondition(grade, row);
}

void UISceneAward::SetAwardCondition(int grade, const Data_SceneConfig* row)
{
    if (!row)
        return;
    Ui::UILabel* heading = lblConditionNum.Resolve(*this);
    Ui::UILabel* condition = lblAwardCondition.Resolve(*this);
    // With no next star both texts are emptied, so the condition of a stage shown earlier does not
    // linger.
    if (grade >= 3 || grade < 0) {
        if (heading)
            heading->SetText("");
        if (condition)
            condition->SetText("");
        return;
    }
    if (heading)
        heading->SetText(Dict::Format(302, grade + 1));
    if (!condition)
        return;
    // The heading counts stars from 1 but the branches test the grade from 0: grade 1 is headed
    // with 2 and shows the row's m_CompletedTime.
    if (grade == 0)
        condition->SetText(Dict::Get(303));
    else if (grade == 1)
        condition->SetText(Dict::Format(304, row->m_CompletedTime));
    else
        condition->SetText(Dict::Format(305, row->m_CompletedHitCount));
}
