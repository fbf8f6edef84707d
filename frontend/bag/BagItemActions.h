#pragma once
// The item-action pop-up ("KnapsackItemProperty") of a bag item that is not
// worn equipment: its name, description, count and icon, and up to three
// buttons whose texts and actions follow the item's kind (consumables,
// debris, runes, materials): use, sell, open the rune upgrade tab, or list
// the item's sources.  Counts of two or more go through the number entry
// ("CalculaterUI"), which keys in a count between 0 and a limit and hands it
// to a callback on confirmation.  The caller fills the pop-up (SetItemInfo),
// applies the layout of the item's kind, then shows it.  Main thread.

#include <functional>
#include <memory>
#include <span>
#include <string>

#include "Common/DataTable/Item/ItemConfig.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class CalculaterType : int { Use = 0, Compound = 1, Sell = 2 };

// The close buttons of the two windows: a click hides the window (the number
// entry without calling its callback).
class ItemPropertyButtonEvents : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnCloseButtonClick();
};

class CalculaterButtonEvents : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnCloseButtonClick();
};
