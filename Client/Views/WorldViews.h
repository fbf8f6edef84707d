/*
 * Declares the concrete side of IWorldViews, so that the client world can drive views and input
 * through the interface without including the view classes. Calls go in by integer id and come
 * back as plain values, optionals or smart pointers, never as a raw view pointer.
 */
#pragma once
// What the client world calls of the views and the input controllers, over
// the entity manager, PlayerControl, the control system's operations and
// the skill controllers.

#include "Client/Interfaces/IWorldViews.h"

// Holds no data members: the state lives in the singletons behind it, so the object needs no setup
// or reset of its own.
class WorldViews final : public IWorldViews {
public:
    // One instance for the process, built on first use.
    static WorldViews& Instance();

    void TickViews() override;
    void TickControlSystem() override;
    void ResetControlSystem() override;
    void CreatePlayerSelfView(std::int32_t id) override;
    void CreateMechaView(std::int32_t id) override;
    void CreateNpcView(std::int32_t id) override;
    void CreateNpcBornEffectView(float x, float y, float z, const std::string& effect, float scale) override;
    void DestroyUserView(std::int32_t id, bool showDestroy) override;
    void DestroyNpcView(std::int32_t id) override;
    void DestroyEquipmentView(std::int32_t id) override;
    std::int32_t UserViewCount() override;
    std::optional<int> UserViewActor(std::int32_t id) override;
    std::optional<int> NpcViewActor(std::int32_t id) override;
    std::optional<int> CharacterViewActor(std::int32_t id) override;
    std::optional<int> EquipmentViewActor(std::int32_t id) override;
    std::shared_ptr<SharedGameObjectInfo> CharacterViewObjectInfo(std::int32_t id) override;
    void SetUserViewVisible(std::int32_t id, bool visible) override;
    void SetUserIndicator(std::int32_t id, bool visible, float dir, int targetType) override;
    bool IsUserViewInCombat(std::int32_t id) override;
    void SetNpcIdleAnim(std::int32_t id, const std::vector<int>& anims) override;
    void EnterCombatState(std::int32_t id) override;
    void ResetPlayerControl() override;
    void EnablePlayerInput() override;
    // The unique_ptr passes ownership of the new controller to the caller; this class keeps no
    // record of it.
    std::unique_ptr<ISkillController> NewSkillController(CharacterInfo& character) override;
    std::unique_ptr<ISkillController> NewEquipSkillController(CharacterInfo& weapon, bool isSelf) override;
};
