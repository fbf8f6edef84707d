#pragma once
// What the client world calls of the entity views and the input controllers
// above it (EntityManager, the character views, PlayerControl, the control
// system's operations and the skill controllers).  Views are named by the id
// of the world object they show; a view that does not exist answers nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Complete for the null implementation's unique_ptr results.
#include "GameObjects/Skills/ISkillController.h"

class CharacterInfo;
class SharedGameObjectInfo;

class IWorldViews {
public:
    virtual ~IWorldViews() = default;

    // One tick of the views, then of the control system (logic thread).
    virtual void TickViews() = 0;
    virtual void TickControlSystem() = 0;
    virtual void ResetControlSystem() = 0;

    virtual void CreatePlayerSelfView(std::int32_t id) = 0;
    virtual void CreateMechaView(std::int32_t id) = 0;
    virtual void CreateNpcView(std::int32_t id) = 0;
    virtual void CreateNpcBornEffectView(float x, float y, float z, const std::string& effect, float scale) = 0;
    virtual void DestroyUserView(std::int32_t id, bool showDestroy) = 0;
    virtual void DestroyNpcView(std::int32_t id) = 0;
    virtual void DestroyEquipmentView(std::int32_t id) = 0;
    virtual std::int32_t UserViewCount() = 0;

    // The actor of a mecha's (user's), an NPC's, any character's or an
    // equipment's view.
    virtual std::optional<int> UserViewActor(std::int32_t id) = 0;
    virtual std::optional<int> NpcViewActor(std::int32_t id) = 0;
    virtual std::optional<int> CharacterViewActor(std::int32_t id) = 0;
    virtual std::optional<int> EquipmentViewActor(std::int32_t id) = 0;
    // The shared state record of a character's view; null without one.
    virtual std::shared_ptr<SharedGameObjectInfo> CharacterViewObjectInfo(std::int32_t id) = 0;

    virtual void SetUserViewVisible(std::int32_t id, bool visible) = 0;
    virtual void SetUserIndicator(std::int32_t id, bool visible, float dir, int targetType) = 0;
    virtual bool IsUserViewInCombat(std::int32_t id) = 0;
    // The idle animations of an NPC's view, when the character's view is one.
    virtual void SetNpcIdleAnim(std::int32_t id, const std::vector<int>& anims) = 0;
    // The character's view enters the combat state now.
    virtual void EnterCombatState(std::int32_t id) = 0;

    // The local player's control: back to its start, or every input enabled.
    virtual void ResetPlayerControl() = 0;
    virtual void EnablePlayerInput() = 0;

    // The skill controller of a character (a sword man's) or of a weapon.
    virtual std::unique_ptr<ISkillController> NewSkillController(CharacterInfo& character) = 0;
    virtual std::unique_ptr<ISkillController> NewEquipSkillController(CharacterInfo& weapon, bool isSelf) = 0;

    static IWorldViews& Null();
};

class NullWorldViews : public IWorldViews {
public:
    void TickViews() override { }
    void TickControlSystem() override { }
    void ResetControlSystem() override { }
    void CreatePlayerSelfView(std::int32_t) override { }
    void CreateMechaView(std::int32_t) override { }
    void CreateNpcView(std::int32_t) override { }
    void CreateNpcBornEffectView(float, float, float, const std::string&, float) override { }
    void DestroyUserView(std::int32_t, bool) override { }
    void DestroyNpcView(std::int32_t) override { }
    void DestroyEquipmentView(std::int32_t) override { }
    std::int32_t UserViewCount() override { return 0; }
    std::optional<int> UserViewActor(std::int32_t) override { return std::nullopt; }
    std::optional<int> NpcViewActor(std::int32_t) override { return std::nullopt; }
    std::optional<int> CharacterViewActor(std::int32_t) override { return std::nullopt; }
    std::optional<int> EquipmentViewActor(std::int32_t) override { return std::nullopt; }
    std::shared_ptr<SharedGameObjectInfo> CharacterViewObjectInfo(std::int32_t) override { return nullptr; }
    void SetUserViewVisible(std::int32_t, bool) override { }
    void SetUserIndicator(std::int32_t, bool, float, int) override { }
    bool IsUserViewInCombat(std::int32_t) override { return false; }
    void SetNpcIdleAnim(std::int32_t, const std::vector<int>&) override { }
    void EnterCombatState(std::int32_t) override { }
    void ResetPlayerControl() override { }
    void EnablePlayerInput() override { }
    std::unique_ptr<ISkillController> NewSkillController(CharacterInfo&) override { return nullptr; }
    std::unique_ptr<ISkillController> NewEquipSkillController(CharacterInfo&, bool) override { return nullptr; }
};

inline IWorldViews& IWorldViews::Null()
{
    static NullWorldViews s_Null;
    return s_Null;
}
