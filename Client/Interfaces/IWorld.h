#pragma once
// What start-up, the root object and the logic thread call of the client
// world (WorldSystem).

#include <cstdint>

class IWorld {
public:
    virtual ~IWorld() = default;
    virtual void Init() = 0;
    // One world tick, on the logic thread.
    virtual void Tick() = 0;
    // Releases the current scene, if any.
    virtual void Release() = 0;
    virtual void ChangeScene(std::int32_t sceneId) = 0;
    // The reaction to a completed room handshake, on the logic thread.
    virtual void OnRoomServerConnected() = 0;
    // m_CurSceneId, written from the main thread after a scene load.
    virtual void SetCurSceneId(std::int32_t sceneId) = 0;
    virtual bool IsFieldScene() const = 0;
    // True also when there is no current scene.
    virtual bool IsPureClientScene() const = 0;
    virtual bool IsPvpScene() const = 0;
    virtual bool IsMultiPveScene() const = 0;

    static IWorld& Null();
};

// No world: nothing to tick, and no current scene.
class NullWorld : public IWorld {
public:
    void Init() override { }
    void Tick() override { }
    void Release() override { }
    void ChangeScene(std::int32_t) override { }
    void OnRoomServerConnected() override { }
    void SetCurSceneId(std::int32_t) override { }
    bool IsFieldScene() const override { return false; }
    bool IsPureClientScene() const override { return true; }
    bool IsPvpScene() const override { return false; }
    bool IsMultiPveScene() const override { return false; }
};

inline IWorld& IWorld::Null()
{
    static NullWorld s_Null;
    return s_Null;
}
