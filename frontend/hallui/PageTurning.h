#pragma once
// A button that moves a paged scroll view by one page: a click on its
// object (through its event listener, set up before the first frame)
// centres the scroll view on the page before (`Left`) or after (`Right`)
// the centred one.  Nothing happens at either end.  Template fields:
// "scrollView", "grid", "centerOnChild" (paths from this object, "../" for
// its parent: Ui::RelativeRef), "type" (0 left, 1 right).  Main thread
// only.

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/RelativeRef.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UIScrollView.h"

enum class TurnType : std::int32_t { Left = 0, Right = 1 };

class PageTurning : public Engine::Component {
public:
    Ui::RelativeRef<Ui::UIScrollView> scrollView;
    // Its children are the pages.
    Ui::RelativeRef<Engine::Transform> grid;
    Ui::RelativeRef<Ui::UICenterOnChild> centerOnChild;
    TurnType type = TurnType::Left;

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // Centres the scroll view on FindNext(), when there is a page.
    void TurnClick();
    // The page to turn to, or null.  The centred page is the centre-on-child
    // component's, or the grid's first child when nothing is centred.
    Engine::Transform* FindNext();
};
