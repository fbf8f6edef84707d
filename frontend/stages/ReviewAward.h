#pragma once
// The chest review ("ReviewAward"): a small pop-up with up to three award
// items that grows out of the clicked chest (its position tween runs from
// the chest's local position to that position plus (80, 135, 0)) and
// shrinks back into it when closed; the window hides when the reverse move
// ends.  Its root's children 1 to 3 are the item cells (child 0 is left
// alone).  It sends nothing.  Main thread.

#include <span>
#include <vector>

#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class ReviewAward : public WindowBase {
public:
    static constexpr int c_CellCount = 3;

    ReviewAward()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ReviewAward(const ReviewAward& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Paints the cells and plays the opening; the caller shows the window.
    // Without an item list no cell is painted; the counts must then be
    // given whenever the items are.
    void InitReviewAward(const std::vector<int>* ItemList, const std::vector<int>* ItemCountList,
                         Engine::GameObject* parentObj);
    void OnCloseClick();

    const Engine::Vector3& ParentPos() const { return m_ParentPos; }
    const Engine::Vector3& ToPos() const { return m_toPos; }

    Ui::WidgetRef<Ui::TweenPosition> m_tweenpos;
    Ui::WidgetRef<Ui::TweenScale> m_tweenscale;
    Ui::WidgetRef<Ui::UIButton> btnClose;

protected:
    void OnInit() override;

private:
    Engine::Vector3 m_ParentPos;
    Engine::Vector3 m_toPos;
};
