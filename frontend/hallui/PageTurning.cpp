/*
 * Turns a click on the object into a move by one page: OnStart hooks up the click, TurnClick
 * checks the references, and FindNext picks the neighbour of the centred page by its child index
 * in the grid.
 */
#include "frontend/hallui/PageTurning.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIEventListener.h"

void PageTurning::OnStart()
{
    // The listener holds an ObjectRef and not a bare this, so a click that comes after the
    // component is gone does nothing.
    Engine::ObjectRef<PageTurning> self(this);
    Ui::UIEventListener::Get(GetGameObject())
        ->onClick.Add(
            [self](Engine::GameObject*) {
                if (PageTurning* alive = self.Get())
                    alive->TurnClick();
            },
            "PageTurning.TurnClick");
}

void PageTurning::TurnClick()
{
    Ui::UIScrollView* view = scrollView.Resolve(*this);
    Ui::UICenterOnChild* center = centerOnChild.Resolve(*this);
    // The view is only tested, never used: without it no page is turned, even if the other two
    // resolve.
    if (!view || !grid.Resolve(*this) || !center)
        return;
    if (Engine::Transform* next = FindNext())
        center->CenterOn(next);
}

Engine::Transform* PageTurning::FindNext()
{
    Engine::Transform* pages = grid.Resolve(*this);
    Ui::UICenterOnChild* center = centerOnChild.Resolve(*this);
    if (!pages)
        return nullptr;
    const int count = pages->ChildCount();
    Engine::GameObject* centred = center ? center->CenteredObject() : nullptr;
    Engine::Transform* current = centred ? &centred->GetTransform() : (count > 0 ? pages->GetChild(0) : nullptr);
    int index = -1;
    for (int i = 0; i < count; ++i)
        if (pages->GetChild(i) == current)
            index = i;
    // With three pages and index 1, Left gives page 0 and Right gives page 2. An index of -1 means
    // the current page is not in the grid.
    switch (type) {
    case TurnType::Left:
        if (index == 0)
            return nullptr;
        // A centred page that is not one of the pages turns to the last.
        return index < 0 ? (count > 0 ? pages->GetChild(count - 1) : nullptr) : pages->GetChild(index - 1);
    case TurnType::Right:
        return index < 0 || index + 1 >= count ? nullptr : pages->GetChild(index + 1);
    }
    return nullptr;
}

void PageTurning::ReadFields(Engine::FieldReader& fields)
{
    scrollView.Read(fields, "scrollView");
    grid.Read(fields, "grid");
    centerOnChild.Read(fields, "centerOnChild");
    int turn = static_cast<int>(type);
    if (fields.Read("type", turn)) {
        // Checked before the cast, so a bad number leaves type at its earlier value.
        if (turn == 0 || turn == 1)
            type = static_cast<TurnType>(turn);
        else
            fields.Fail("field type should be 0 (left) or 1 (right), got " + std::to_string(turn));
    }
}
