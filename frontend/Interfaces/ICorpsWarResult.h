#pragma once
// The result of a corps-war stage, handed by the window root's battle
// overlays to the victory component of the window "CorpsFightVectory"
// before the root shows it.  Until the corps front end is wired the null
// implementation leaves the window as it is.  Main thread.

#include <cstdint>
#include <vector>

namespace Engine {
class GameObject;
}

class ICorpsWarResult {
public:
    virtual ~ICorpsWarResult() = default;
    // The window's object, the player's battle room and the results.
    virtual void SetBattleResult(Engine::GameObject& window, std::int32_t myRoom,
                                 const std::vector<std::int32_t>& results) = 0;

    static ICorpsWarResult& Null();
};

class NullCorpsWarResult : public ICorpsWarResult {
public:
    void SetBattleResult(Engine::GameObject&, std::int32_t, const std::vector<std::int32_t>&) override { }
};

inline ICorpsWarResult& ICorpsWarResult::Null()
{
    static NullCorpsWarResult s_Null;
    return s_Null;
}
