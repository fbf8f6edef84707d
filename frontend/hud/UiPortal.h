#pragma once
// The portals of a scene: objects whose children hold particle systems (and,
// for the main-city portal, box trigger volumes) and whose own object holds
// sound sources, addressed by index in their order on the object.
//
//   UiPortalField     walking the player's character in opens a window of
//                     the window manager; a stopped portal does nothing, and
//                     the first entry after a return from a scene of the
//                     portal's type is ignored
//   UIPortalMaincity  walking the player's character in leaves the battle
//                     ("ge_quit_battle" with true: the team is left too)
//   UiPortalObject    only plays its effects
//
// Each plays its particles when it is first enabled.  Main thread.

#include <cstdint>
#include <string>

#include "Platform/Engine/Core/Component.h"

namespace Engine {
class Collider;
class FieldReader;
class MethodTable;
}

class UiPortalBase : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);

    virtual void PlayParticle();
    virtual void StopParticle();
    // The sound source of that index on the portal object; an index outside
    // the sources does nothing.
    void PlaySound(int index);
    void StopSound(int index);

    void OnEnable() override;

protected:
    UiPortalBase() = default;
    UiPortalBase(const UiPortalBase& other) = default;

    virtual void OnFirstEnable() { PlayParticle(); }
    // Runs body, logging an exception with "Exception {0}\n{1}".
    template <class Body>
    void Caught(Body&& body);

private:
    bool m_Enabled = false;
};

class UiPortalField final : public UiPortalBase {
public:
    // The scene the player may come back from without the exemption.
    static constexpr std::int32_t c_ExemptScene = 1001;

    UiPortalField() = default;
    UiPortalField(const UiPortalField& other) = default;

    void PlayParticle() override;
    void StopParticle() override;
    // Enables every renderer among the children when visible is not 0.
    void SetVisible(int visible);

    const std::string& WindowName() const { return m_WindowName; }
    void SetWindowName(std::string name) { m_WindowName = std::move(name); }
    std::int32_t Type() const { return m_Type; }
    void SetType(std::int32_t type) { m_Type = type; }
    bool IsStopped() const { return m_IsStopped; }
    bool BlockOnce() const { return m_BlockOnce; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void OnFirstEnable() override;

private:
    std::string m_WindowName;
    std::int32_t m_Type = 0;
    bool m_IsStopped = true;
    bool m_BlockOnce = false;
};

class UIPortalMaincity final : public UiPortalBase {
public:
    UIPortalMaincity() = default;
    UIPortalMaincity(const UIPortalMaincity& other) = default;

    // Also enables (stop: disables) every box trigger volume among the children.
    void PlayParticle() override;
    void StopParticle() override;

    void OnTriggerEnter(Engine::Collider& other) override;
};

class UiPortalObject final : public UiPortalBase {
public:
    UiPortalObject() = default;
    UiPortalObject(const UiPortalObject& other) = default;
};
