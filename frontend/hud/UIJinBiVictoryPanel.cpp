/*
 * Plays the gold-stage result as a chain of steps, each started by the end of the one before. The
 * topic handler checks the payload and InitVictoryPanel stores it and opens the window. From then
 * on OnFrame drives the result rows, the spawning of player rows, the gold count and the return,
 * while the slides report back through tween callbacks. canShowPlayers and canPlayGoldChange open
 * and close the two middle stages, and m_Rows holds the row, click and return state.
 */
#include "frontend/hud/UIJinBiVictoryPanel.h"

#include <any>
#include <cmath>
#include <string>

#include "Common/DataTable/Character/Data_PlayerConfig.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/PveStageScene.h"
#include "frontend/hud/UIJinBiPlayerItem.h"
#include "frontend/toolkitui/UIManager.h"

// ---- UIJinBiPlayerItem

// ---- UIJinBiVictoryPanel

std::span<const WidgetPath> UIJinBiVictoryPanel::WidgetPaths() const
{
    // The optional entries carry only the title and the effects, whose absence costs no step of
    // the sequence; the required ones are what the steps move, fill or listen to.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIJinBiVictoryPanel::goItemLabel>("Templates/Row", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::goPlayerItem>("Templates/Player", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::goEffectTitle>("Templates/TitleEffect", WidgetNeed::Optional),
        Widget<&UIJinBiVictoryPanel::goEffectInfo>("Templates/InfoEffect", WidgetNeed::Optional),
        Widget<&UIJinBiVictoryPanel::goCombatInfo>("ScrollView/CombatInfo", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::gridForInfo>("ScrollView/CombatInfo/Grid", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::goTitle>("Title", WidgetNeed::Optional),
        Widget<&UIJinBiVictoryPanel::goForJinBi>("JinBi", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::lblOwnGold>("JinBi/Total", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::gridForPlayer>("Players", WidgetNeed::Required),
        Widget<&UIJinBiVictoryPanel::m_Button>("Button", WidgetNeed::Required),
    };
    return s_Widgets;
}

void UIJinBiVictoryPanel::OnInit()
{
    Subscribe(GfxTopics::GeMpveGoldTollgateSucceed, [this](const std::any& maxHit, const std::any& beHit,
                                                           const std::any& died, const std::any& time,
                                                           const std::any& team) {
        // The pointer form of any_cast gives null for another type instead of throwing, and it
        // converts nothing: a 64-bit integer is refused too.
        const std::int32_t* a = std::any_cast<std::int32_t>(&maxHit);
        const std::int32_t* b = std::any_cast<std::int32_t>(&beHit);
        const std::int32_t* c = std::any_cast<std::int32_t>(&died);
        const std::int32_t* d = std::any_cast<std::int32_t>(&time);
        const std::vector<Teammate>* members = std::any_cast<std::vector<Teammate>>(&team);
        if (!a || !b || !c || !d || !members) {
            LogicSystem::LogicLog("UIJinBiVictoryPanel: ge_mpve_gold_tollgate_succeed refused: it takes four 32-bit "
                                  "ints and a list of team members");
            return;
        }
        InitVictoryPanel(*a, *b, *c, *d, *members);
    });
    if (Ui::UIButton* button = m_Button.Resolve(*this))
        button->onClick.Add([this] { Guarded("ClickToMainCity", [this] { ClickToMainCity(); }); });
}

void UIJinBiVictoryPanel::InitVictoryPanel(std::int32_t maxHit, std::int32_t beHittTimes, std::int32_t diedTimes,
                                           std::int32_t time, std::vector<Teammate> teamList)
{
    if (!PveStageScene::Get().IsGoldScene())
        return;
    // The values, the team and the total are stored before the window is opened, so whatever
    // showing it sets off finds the new result.
    m_Rows.SetValues({maxHit, beHittTimes, diedTimes, time});
    canShowPlayers = false;
    playerList = std::move(teamList);
    // Starts again from 0 so that a second result does not add to the first. The sum is 64-bit:
    // three members with 1,000,000,000 each make 3,000,000,000, which a 32-bit int cannot hold.
    m_MaxValue = 0;
    for (const Teammate& member : playerList)
        m_MaxValue += member.Money;
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void UIJinBiVictoryPanel::OnShow()
{
    // Adds the title effect only while there are no effects and no rows yet, so a panel shown
    // again after its rows came out does not play it a second time.
    if (m_Rows.EffectCount() == 0 && m_Rows.RowsShown() == 0)
        if (Engine::Transform* title = goTitle.Resolve(*this))
            if (Engine::Transform* effect = goEffectTitle.Resolve(*this))
                m_Rows.AddEffect(&effect->GetGameObject(), title->Position());
    MpveResultRows::StopAttack();
}

void UIJinBiVictoryPanel::OnHide() { m_Rows.ClearEffects(); }

void UIJinBiVictoryPanel::OnFrame()
{
    const float dt = Engine::Time::UnscaledDeltaTime();
    Engine::Transform* row = goItemLabel.Resolve(*this);
    Engine::Transform* effect = goEffectInfo.Resolve(*this);
    m_Rows.StepRows(dt, row ? &row->GetGameObject() : nullptr, gridForInfo.Resolve(*this),
                    effect ? &effect->GetGameObject() : nullptr,
                    [this] { Guarded("OnShowInfoFinished", [this] { OnShowInfoFinished(); }); });
    // The countdown is 0 when this stage opens, so the first player row comes without a wait and
    // each later one after m_DeltaForInfo. The index keeps rising past the last member until the
    // last slide ends and clears the flag; ShowPlayerItem ignores those extra calls.
    if (canShowPlayers) {
        if (m_PlayerCountDown > 0.0f) {
            m_PlayerCountDown -= dt;
        } else {
            ShowPlayerItem(m_CountForPlayer);
            m_CountForPlayer += 1;
            m_PlayerCountDown = m_Rows.m_DeltaForInfo;
        }
    }
    if (canPlayGoldChange) {
        // A total of 0 never passes its end: it stays at 0 and only the
        // return armed by the gold view's slide takes the player home.
        if (static_cast<std::int64_t>(m_MinValue) > m_MaxValue) {
            m_MinValue = static_cast<double>(m_MaxValue);
            UpdateValue(m_MaxValue);
            canPlayGoldChange = false;
            // No second return from here: the gold view's slide armed one
            // already, and a second "ge_quit_battle" 5 s after this would
            // reach the lobby client with the player leaving or in the city,
            // which then sends the lobby a second quit and overwrites the
            // world's last scene with the city.
        } else {
            UpdateValue(static_cast<std::int64_t>(m_MinValue));
            if (goldChangeTime > 0.0f)
                m_MinValue += static_cast<double>(dt) / goldChangeTime * static_cast<double>(m_MaxValue);
            else
                m_MinValue = static_cast<double>(m_MaxValue) + 1.0;
        }
    }
    // Stepped outside both flags, because the return is armed when the gold count starts and runs
    // down beside it.
    m_Rows.StepReturn(dt);
}

void UIJinBiVictoryPanel::OnShowInfoFinished()
{
    // Clears any wait left over, so the first player row follows directly on the slide.
    m_PlayerCountDown = 0.0f;
    Engine::Transform* info = goCombatInfo.Resolve(*this);
    if (!info) {
        Engine::Console::Log("Something is null in UI.");
        return;
    }
    const Engine::Vector3 at = info->LocalPosition();
    Ui::TweenPosition* tween = Ui::TweenPosition::Begin(info->GetGameObject(), MpveResultRows::c_SlideSeconds,
                                                        {at.x, at.y + static_cast<float>(TransOffsetInfoItem), 0.0f});
    // Without a tween no callback would come, so the next step is called directly to keep the
    // chain going.
    if (!tween) {
        OnMoveFinished();
        return;
    }
    tween->OnFinished().Set([this] { Guarded("OnMoveFinished", [this] { OnMoveFinished(); }); }, true);
}

void UIJinBiVictoryPanel::OnMoveFinished()
{
    // Without members there is nothing to wait for: the gold view comes next.
    if (playerList.empty()) {
        TransLeftToRight();
        return;
    }
    // Only opens the stage; the rows themselves are made by OnFrame.
    canShowPlayers = true;
}

// Copies the player template into the grid, fills the copy and slides it in from the left. Each
// row that gets through must report to OnShowPlayerFinished exactly once, by its tween or
// directly, because the gold view waits for as many reports as there are members.
void UIJinBiVictoryPanel::ShowPlayerItem(int index)
{
    if (index >= static_cast<int>(playerList.size()))
        return;
    Engine::Transform* itemTemplate = goPlayerItem.Resolve(*this);
    Ui::UIGrid* grid = gridForPlayer.Resolve(*this);
    if (!itemTemplate || !grid)
        return;
    Engine::GameObject* item = Engine::Instantiate(itemTemplate->GetGameObject(), &grid->GetTransform());
    if (!item)
        return;
    item->SetName("Player" + std::to_string(index));
    item->GetTransform().SetLocalPosition({50.0f, static_cast<float>(index * m_Rows.OffsetV), 0.0f});
    item->SetActive(true);
    if (UIJinBiPlayerItem* script = item->GetComponent<UIJinBiPlayerItem>()) {
        script->InitData(playerList[static_cast<std::size_t>(index)]);
        // Only rows that have the item script are kept, so PlayerRowCount counts filled rows
        // rather than all copies.
        playerScriptList.emplace_back(item);
    }
    // Rows go downwards from the grid's origin: with a cell height of 60, index 2 lies at y -120.
    const float y = -static_cast<float>(index) * grid->CellHeight();
    if (Ui::TweenPosition* tween = item->GetComponent<Ui::TweenPosition>()) {
        tween->SetFrom({-350.0f, y, 0.0f});
        tween->SetTo({0.0f, y, 0.0f});
        tween->ResetToBeginning();
        // Set before PlayForward, so the report is in place by the time the slide starts.
        tween->OnFinished().Set([this] { Guarded("OnShowPlayerFinished", [this] { OnShowPlayerFinished(); }); });
        tween->PlayForward();
    } else {
        item->GetTransform().SetLocalPosition({0.0f, y, 0.0f});
        OnShowPlayerFinished();
    }
}

// Counts finished slides and moves on at the last one. With three members the first two calls
// return here; the third resets the counter, stops the spawning and brings in the gold view.
void UIJinBiVictoryPanel::OnShowPlayerFinished()
{
    m_FinishedPlayers += 1;
    if (m_FinishedPlayers != static_cast<int>(playerList.size()))
        return;
    m_FinishedPlayers = 0;
    canShowPlayers = false;
    TransLeftToRight();
}

void UIJinBiVictoryPanel::TransLeftToRight()
{
    Engine::Transform* view = goForJinBi.Resolve(*this);
    if (!view)
        return;
    const Engine::Vector3 at = view->LocalPosition();
    // The target is relative to where the view stands now: from x -400 it goes to 26. Only a
    // finished slide starts the count, so the figure does not run while the view is still moving.
    Ui::TweenPosition* tween =
        Ui::TweenPosition::Begin(view->GetGameObject(), MpveResultRows::c_SlideSeconds, {at.x + 426.0f, at.y, 0.0f});
    if (!tween) {
        OnLeft2RightFinished();
        return;
    }
    tween->OnFinished().Set([this] { Guarded("OnLeft2RightFinished", [this] { OnLeft2RightFinished(); }); }, true);
}

void UIJinBiVictoryPanel::OnLeft2RightFinished()
{
    if (Engine::Transform* view = goForJinBi.Resolve(*this))
        if (Ui::TweenPosition* tween = view->GetGameObject().GetComponent<Ui::TweenPosition>())
            Engine::Destroy(tween);
    // The count, the click and the return all start here together. With the default goldChangeTime
    // of 2 s the count is over before the return is due.
    m_MinValue = 0.0;
    canPlayGoldChange = true;
    m_Rows.SetCanClick(true);
    m_Rows.ArmReturn();
}

void UIJinBiVictoryPanel::UpdateValue(std::int64_t value)
{
    // Skips the text update while the whole number is unchanged, as it is on each frame of a total
    // of 0. m_ShownGold starts at -1, so the first 0 is still written.
    if (value == m_ShownGold)
        return;
    m_ShownGold = value;
    if (Ui::UILabel* total = lblOwnGold.Resolve(*this))
        total->SetText(std::to_string(value));
}

void UIJinBiVictoryPanel::ClickToMainCity() { m_Rows.Click(); }
