#pragma once
// Stand-ins for the views and the room client above the world, for tests
// that check what the world asks of them: the view calls are recorded in
// order, the combat state of the player's view and the actors of weapon
// views are set by the test, and the room's hero and camp are plain fields.
// Skill controllers are the real ones (the world initialises them).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Client/Interfaces/IWorldRoomClient.h"
#include "Client/Interfaces/IWorldViews.h"
#include "Client/Views/WorldViews.h"
#include "Common/Foundation/ClientException.h"

namespace WorldTests {

class RecordingViews final : public NullWorldViews {
public:
    void CreatePlayerSelfView(std::int32_t id) override
    {
        calls.push_back("create:" + std::to_string(id));
        if (throwOnCreate)
            throw ClientException("no view for the player");
    }
    void DestroyUserView(std::int32_t id, bool showDestroy) override
    {
        calls.push_back("destroy:" + std::to_string(id) + (showDestroy ? ":shown" : ":quiet"));
    }
    void DestroyNpcView(std::int32_t id) override { calls.push_back("destroynpc:" + std::to_string(id)); }
    void DestroyEquipmentView(std::int32_t id) override { calls.push_back("destroyequip:" + std::to_string(id)); }
    void SetUserViewVisible(std::int32_t id, bool visible) override
    {
        calls.push_back("visible:" + std::to_string(id) + (visible ? ":on" : ":off"));
    }
    bool IsUserViewInCombat(std::int32_t id) override { return inCombat.contains(id); }
    std::optional<int> EquipmentViewActor(std::int32_t id) override
    {
        auto found = equipActors.find(id);
        return found == equipActors.end() ? std::nullopt : std::optional<int>(found->second);
    }
    std::unique_ptr<ISkillController> NewSkillController(CharacterInfo& character) override
    {
        return WorldViews::Instance().NewSkillController(character);
    }
    std::unique_ptr<ISkillController> NewEquipSkillController(CharacterInfo& weapon, bool isSelf) override
    {
        return WorldViews::Instance().NewEquipSkillController(weapon, isSelf);
    }

    std::vector<std::string> Take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
    std::set<std::int32_t> inCombat;
    std::map<std::int32_t, int> equipActors;
    bool throwOnCreate = false;
};

class FakeRoomClient final : public NullWorldRoomClient {
public:
    std::int32_t HeroId() override { return heroId; }
    void SetHeroId(std::int32_t id) override { heroId = id; }
    std::int32_t CampId() override { return campId; }

    std::int32_t heroId = 0;
    std::int32_t campId = 0;
};

}  // namespace WorldTests
