#pragma once
// What a scene object plays and how it is drawn: its animations, its sound,
// its shaders, and the engine's time scale.  It keeps no state of its own:
// the objects are the registry's.  Every command posts its main-thread twin
// (same name with the suffix Impl) and returns at once (any thread).

#include <cstdint>
#include <string>

class GfxActionQueue;
class GfxLogRouter;
class GfxObjectRegistry;

class GfxAnimation {
public:
    GfxAnimation(GfxActionQueue& actions, const GfxObjectRegistry& objects, const GfxLogRouter& log)
        : m_Actions(actions)
        , m_Objects(objects)
        , m_Log(log)
    { }
    GfxAnimation(const GfxAnimation&) = delete;
    GfxAnimation& operator=(const GfxAnimation&) = delete;

    void StopAnimation(int id, const std::string& animationName);
    void CrossFadeAnimation(int id, const std::string& animationName)
    {
        CrossFadeAnimation(id, animationName, 0.3f, false);
    }
    void CrossFadeAnimation(int id, const std::string& animationName, float fadeLength)
    {
        CrossFadeAnimation(id, animationName, fadeLength, false);
    }
    void CrossFadeAnimation(int id, const std::string& animationName, float fadeLength, bool isStopAll);
    void CrossFadeQueuedAnimation(int id, const std::string& animationName)
    {
        CrossFadeQueuedAnimation(id, animationName, 0.3f, false, false);
    }
    void CrossFadeQueuedAnimation(int id, const std::string& animationName, float fadeLength, bool isPlayNow,
                                  bool isStopAll);
    void SetAnimationSpeed(int id, const std::string& animationName, float speed);
    void PlaySound(int id, const std::string& name, float pitch);
    void SetShader(int id, const std::string& shaderPath);
    void SetBlockedShader(int id, std::uint32_t rimColor, float rimPower, float cutValue);
    void SetTimeScale(float scale);

private:
    void StopAnimationImpl(int id, const std::string& animationName);
    void CrossFadeAnimationImpl(int id, const std::string& animationName, float fadeLength, bool isStopAll);
    void CrossFadeQueuedAnimationImpl(int id, const std::string& animationName, float fadeLength, bool isPlayNow,
                                      bool isStopAll);
    void SetAnimationSpeedImpl(int id, const std::string& animationName, float speed);
    void PlaySoundImpl(int id, const std::string& name, float pitch);
    void SetShaderImpl(int id, const std::string& shaderPath);
    void SetBlockedShaderImpl(int id, std::uint32_t rimColor, float rimPower, float cutValue);
    void SetTimeScaleImpl(float scale);

    GfxActionQueue& m_Actions;
    const GfxObjectRegistry& m_Objects;
    const GfxLogRouter& m_Log;
};
