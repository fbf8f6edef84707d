#pragma once
// What the root object calls of the mecha windows' battle player updater
// (the BattlePlayerUpdate component).  Main thread.

namespace Engine {
class GameObject;
}

class IBattlePlayerUpdater {
public:
    virtual ~IBattlePlayerUpdater() = default;
    // Adds the BattlePlayerUpdate component to the root object (and makes the
    // behaviours its animation controllers name known).
    virtual void AddBattlePlayerUpdate(Engine::GameObject& root) = 0;

    static IBattlePlayerUpdater& Null();
};

class NullBattlePlayerUpdater : public IBattlePlayerUpdater {
public:
    void AddBattlePlayerUpdate(Engine::GameObject&) override { }
};

inline IBattlePlayerUpdater& IBattlePlayerUpdater::Null()
{
    static NullBattlePlayerUpdater s_Null;
    return s_Null;
}
