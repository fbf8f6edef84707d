#pragma once
// What the main city asks of the shops' store window (Store.ChangeStore):
// switch a loaded store window to the goods priced in a currency, with that
// currency's button sprite.  True when the window carried a store and was
// switched.  Until the shops are wired the null implementation switches
// nothing and answers false.  Main thread.

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}

class IStoreSwitch {
public:
    virtual ~IStoreSwitch() = default;
    virtual bool ChangeStore(Engine::GameObject& storeWindow, std::int32_t currencyId,
                             const std::string& spriteName) = 0;

    static IStoreSwitch& Null();
};

class NullStoreSwitch : public IStoreSwitch {
public:
    bool ChangeStore(Engine::GameObject& storeWindow, std::int32_t currencyId, const std::string& spriteName) override
    {
        (void)storeWindow;
        (void)currencyId;
        (void)spriteName;
        return false;
    }
};

inline IStoreSwitch& IStoreSwitch::Null()
{
    static NullStoreSwitch s_Null;
    return s_Null;
}
