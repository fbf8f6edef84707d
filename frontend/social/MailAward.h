#pragma once
// A reward cell that opens the item pop-up ("ItemProperty") for its item on
// the toolkit's click, unless the pop-up has no object or is showing already.
// The VIP and first-recharge panels give it the item of each cell they show.
// Main thread.

#include "Platform/Engine/Core/Component.h"

namespace Engine {
class MethodTable;
}

class MailAward final : public Engine::Component {
public:
    static constexpr const char* c_PopupName = "ItemProperty";

    MailAward() = default;
    MailAward(const MailAward& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);

    void InitInfo(int itemID) { m_ItemId = itemID; }
    int ItemId() const { return m_ItemId; }
    // The toolkit's click message; false when nothing was shown.
    bool OnClick();

private:
    int m_ItemId = 0;
};
