#pragma once
// What the scene components ask of the client world, which sits above this
// library: the kind of the current scene and its id.  The composition root
// wires the world's answers; unwired, there is no current scene.

#include <cstdint>

class ISceneWorld {
public:
    virtual ~ISceneWorld() = default;
    // True also when there is no current scene.
    virtual bool IsPureClientScene() const = 0;
    virtual bool IsFieldScene() const = 0;
    virtual std::int32_t NowSceneId() const = 0;
};

class NullSceneWorld : public ISceneWorld {
public:
    bool IsPureClientScene() const override { return true; }
    bool IsFieldScene() const override { return false; }
    std::int32_t NowSceneId() const override { return 0; }
};

class SceneWorld {
public:
    static const ISceneWorld& Get() { return s_World ? *s_World : s_Null; }
    // Null goes back to the null answers.
    static void Wire(const ISceneWorld* world) { s_World = world; }

private:
    static inline NullSceneWorld s_Null;
    static inline const ISceneWorld* s_World = nullptr;
};
