/*
 * Brings in the result rows one after another and then ends the battle. StepRows starts a row at
 * each interval, ShowRow fills it and slides it in, and the last arrival calls rowsDone. The
 * return is armed by ArmReturn and counted by StepReturn, or taken early by Click; both end in
 * Return, which lets one quit event out. Other effects are kept in a list until ClearEffects.
 */
#include "frontend/hud/MpveResultRows.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/hud/BattleHudServices.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/hud/UIVictoryItem.h"
#include "frontend/toolkitui/UIManager.h"

// The labels read highest combo, times hit, deaths and clear time. Their order must match
// m_Values, since ShowRow uses one index for both.
const std::array<std::string, MpveResultRows::c_InfoItemNum>& MpveResultRows::Names()
{
    static const std::array<std::string, c_InfoItemNum> s_Names = {"最高连击", "被击次数", "死亡次数", "通关时间"};
    return s_Names;
}

void MpveResultRows::StepRows(float dt, Engine::GameObject* itemTemplate, Engine::Transform* grid,
                              Engine::GameObject* effectTemplate, const std::function<void()>& rowsDone)
{
    if (m_CountForInfo >= c_InfoItemNum)
        return;
    // The call that brings the wait to zero only returns, so the row starts at the call after it.
    if (m_CountDown > 0.0f) {
        m_CountDown -= dt;
        return;
    }
    const int index = m_CountForInfo;
    // The turn is used up before the template and grid are checked, so a missing one does not make
    // the same row come round again.
    m_CountForInfo += 1;
    m_CountDown = m_DeltaForInfo;
    if (itemTemplate && grid)
        ShowRow(index, *itemTemplate, *grid, effectTemplate, rowsDone);
}

void MpveResultRows::ShowRow(int index, Engine::GameObject& itemTemplate, Engine::Transform& grid,
                             Engine::GameObject* effectTemplate, const std::function<void()>& rowsDone)
{
    Engine::GameObject* row = Engine::Instantiate(itemTemplate, &grid);
    if (!row)
        return;
    row->SetName("Row" + std::to_string(index));
    const float y = static_cast<float>(index * OffsetV);
    row->GetTransform().SetLocalPosition({50.0f, y, 0.0f});
    row->SetActive(true);
    if (auto* item = row->GetComponent<UIVictoryItem>()) {
        // Index 3 is the clear time, which needs the time format; the other rows are plain counts.
        item->SetValue(m_Values[static_cast<std::size_t>(index)],
                       index == 3 ? UIItemType::ForTime : UIItemType::Common);
        item->SetItemName(Names()[static_cast<std::size_t>(index)]);
    }
    if (Ui::TweenPosition* tween = row->GetComponent<Ui::TweenPosition>()) {
        // The slide changes x alone; y stays at the row's own height, index times OffsetV.
        tween->SetFrom({-422.0f, y, 0.0f});
        tween->SetTo({0.0f, y, 0.0f});
        tween->ResetToBeginning();
        // rowsDone is captured by value, for the caller's reference may be gone when the slide
        // ends. This object is captured by pointer and must outlive the slide.
        tween->OnFinished().Set([this, rowsDone] {
            m_FinishedCount += 1;
            // Arrivals are counted, not indexes, so the order in which the slides end does not
            // matter. Resetting the count first leaves it clean if rowsDone starts a new round.
            if (m_FinishedCount == c_InfoItemNum) {
                m_FinishedCount = 0;
                rowsDone();
            }
        });
        tween->PlayForward();
    } else {
        // A row that cannot slide has arrived at once.
        row->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        m_FinishedCount += 1;
        if (m_FinishedCount == c_InfoItemNum) {
            m_FinishedCount = 0;
            rowsDone();
        }
    }
    // The row's effect is not kept: it ends by itself.
    if (effectTemplate) {
        if (Engine::GameObject* effect = Engine::Instantiate(*effectTemplate, &grid)) {
            // Placed by world position, so it matches the row wherever the grid stands.
            effect->GetTransform().SetPosition(row->GetTransform().Position());
            effect->SetActive(true);
        }
    }
}

void MpveResultRows::AddEffect(Engine::GameObject* effectTemplate, const Engine::Vector3& at)
{
    if (!effectTemplate)
        return;
    // The effect shares its template's parent and so appears in the same part of the tree.
    Engine::Transform* parent = effectTemplate->GetTransform().Parent();
    Engine::GameObject* effect = Engine::Instantiate(*effectTemplate, parent);
    if (!effect)
        return;
    effect->GetTransform().SetPosition(at);
    effect->SetActive(true);
    // Kept so that ClearEffects can remove it; the effects of the rows are not listed.
    m_RunTimeEffectList.emplace_back(effect);
}

void MpveResultRows::ClearEffects()
{
    for (const auto& ref : m_RunTimeEffectList)
        if (Engine::GameObject* effect = ref.Get())
            Engine::Destroy(effect);
    m_RunTimeEffectList.clear();
}

void MpveResultRows::ArmReturn()
{
    // A negative m_ReturnIn means not armed. Arming again while the delay runs does not restart
    // it, and after the return it does nothing.
    if (!m_Returned && m_ReturnIn < 0.0f)
        m_ReturnIn = c_ReturnDelay;
}

void MpveResultRows::StepReturn(float dt)
{
    if (m_Returned || m_ReturnIn < 0.0f)
        return;
    m_ReturnIn -= dt;
    if (m_ReturnIn <= 0.0f)
        Return(false);
}

void MpveResultRows::Click()
{
    // A click counts only once m_CanClick is set, and it skips whatever is left of the delay.
    if (m_CanClick && !m_Returned)
        Return(true);
}

void MpveResultRows::Return(bool isQuitTeam)
{
    // Set before publishing, so a handler that calls back into Click or StepReturn cannot send the
    // event twice.
    m_Returned = true;
    m_ReturnIn = -1.0f;
    // True when the player clicked, false when the delay ran out.
    LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, isQuitTeam);
}

void MpveResultRows::StopAttack()
{
    Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI");
    SkillBar* bar = fight ? fight->GetComponent<SkillBar>() : nullptr;
    // Without the fight window or its skill bar neither stop is sent, the request to the battle
    // services included.
    if (!bar)
        return;
    bar->StopAttack();
    BattleHudServices::Requests().StopAttack();
}
