#pragma once
// The process-wide registry of AI logics: one shared logic object per id in
// each of four maps, filled once at construction from a table of entries
// and never changed afterwards.

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "AiSystem/IAiStateLogic.h"

enum class AiLogicMap {
    Npc,               // run by Tick
    User,              // run by Tick and TickUser
    AlwaysClientNpc,   // run by AlwaysClientTick
    AlwaysClientUser,  // run by AlwaysClientTick
};

// In which process an entry is registered.
enum class AiLogicSetting {
    Always,
    ClientOnly,
    ServerOnly,
};

struct AiLogicEntry {
    int Id = 0;
    AiLogicMap Map = AiLogicMap::Npc;
    AiLogicSetting Setting = AiLogicSetting::Always;
    // The one that fits the map is set.
    std::unique_ptr<INpcStateLogic> (*MakeNpc)() = nullptr;
    std::unique_ptr<IUserStateLogic> (*MakeUser)() = nullptr;
};

class AiLogicManager {
public:
    // Built at first use; which entries it registers follows
    // GlobalVariables::IsClient at that moment.
    static AiLogicManager& Instance();
    // The logics of the game, in registration order.
    static const std::vector<AiLogicEntry>& BuiltInLogics();

    // Registers the entries that apply; an id twice in one map, or an entry
    // without a maker for its map, is refused with an error.
    AiLogicManager(const std::vector<AiLogicEntry>& entries, bool isClient);
    AiLogicManager(const AiLogicManager&) = delete;
    AiLogicManager& operator=(const AiLogicManager&) = delete;

    // The logic under the id in that map, or null.
    INpcStateLogic* GetNpcStateLogic(int id) const { return Find(m_NpcStateLogics, id); }
    IUserStateLogic* GetUserStateLogic(int id) const { return Find(m_UserStateLogics, id); }
    INpcStateLogic* GetAlwaysClientNpcStateLogic(int id) const { return Find(m_AlwaysClientNpcStateLogics, id); }
    IUserStateLogic* GetAlwaysClientUserStateLogic(int id) const { return Find(m_AlwaysClientUserStateLogics, id); }

    // (map, id) in the order registered.
    const std::vector<std::pair<AiLogicMap, int>>& RegistrationOrder() const { return m_Order; }

private:
    template <class L>
    using LogicMap = std::unordered_map<int, std::unique_ptr<L>>;

    template <class L>
    static L* Find(const LogicMap<L>& map, int id)
    {
        auto it = map.find(id);
        return it == map.end() ? nullptr : it->second.get();
    }
    void Register(const AiLogicEntry& entry);

    LogicMap<INpcStateLogic> m_NpcStateLogics;
    LogicMap<IUserStateLogic> m_UserStateLogics;
    LogicMap<INpcStateLogic> m_AlwaysClientNpcStateLogics;
    LogicMap<IUserStateLogic> m_AlwaysClientUserStateLogics;
    std::vector<std::pair<AiLogicMap, int>> m_Order;
};
