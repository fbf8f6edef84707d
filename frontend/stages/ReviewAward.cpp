/*
 * Fills the cells of a chest pop-up and drives its move and scale tweens, forward to open and in
 * reverse to close. InitReviewAward sets both ends of the move from the chest's place, and
 * OnCloseClick plays the same path backwards. The hide hangs on the move's finish callback, so
 * that callback must be empty while the window opens and set before it closes.
 */
#include "frontend/stages/ReviewAward.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> ReviewAward::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&ReviewAward::m_tweenpos>(".", WidgetNeed::Required, "m_tweenpos"),
        Widget<&ReviewAward::m_tweenscale>(".", WidgetNeed::Required, "m_tweenscale"),
        Widget<&ReviewAward::btnClose>("Close", WidgetNeed::Optional, "btnClose"),
    };
    return s_Widgets;
}

void ReviewAward::OnInit()
{
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("OnCloseClick", [this] { OnCloseClick(); }); });
}

void ReviewAward::InitReviewAward(const std::vector<int>* ItemList, const std::vector<int>* ItemCountList,
                                  Engine::GameObject* parentObj)
{
    if (ItemList && ItemCountList) {
        const QORItemIconUtils& painter = QORItemIconUtils::Instance();
        for (int i = 0; i < c_CellCount; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // The shorter list decides: three ids with two counts paint children 1 and 2 and leave
            // child 3 untouched.
            if (at >= ItemList->size() || at >= ItemCountList->size())
                break;
            if (Engine::Transform* cell = GetTransform().GetChild(i + 1))
                painter.SetItemInfo(ItemIconType::Task_Award, &cell->GetGameObject(), (*ItemList)[at],
                                    (*ItemCountList)[at]);
        }
    }
    // Without a chest the move starts at the origin and ends at (80, 135, 0).
    m_ParentPos = parentObj ? parentObj->GetTransform().LocalPosition() : Engine::Vector3();
    m_toPos = m_ParentPos + Engine::Vector3(80.0f, 135.0f, 0.0f);
    if (Ui::TweenPosition* move = m_tweenpos.Resolve(*this)) {
        // A hide callback left by an earlier close would otherwise fire when this opening move
        // ends.
        move->OnFinished().Clear();
        move->SetFrom(m_ParentPos);
        move->SetTo(m_toPos);
        move->ResetToBeginning();
        move->PlayForward();
    }
    if (Ui::TweenScale* grow = m_tweenscale.Resolve(*this)) {
        grow->ResetToBeginning();
        grow->PlayForward();
    }
}

void ReviewAward::OnCloseClick()
{
    Ui::TweenPosition* move = m_tweenpos.Resolve(*this);
    // With no move there is no finish to wait for, so the window hides at once.
    if (!move) {
        UIManager::Instance().HideWindowByName("ReviewAward");
        return;
    }
    move->OnFinished().Set([this] {
        Guarded("HideReviewAward", [] { UIManager::Instance().HideWindowByName("ReviewAward"); });
    });
    move->PlayReverse();
    if (Ui::TweenScale* grow = m_tweenscale.Resolve(*this))
        grow->PlayReverse();
}
