#pragma once
// Hands out the actor ids of the scene objects that the views create:
// 1, 2, 3, ... for the life of the process, never reused.

#include <atomic>
#include <cstdint>

class GameObjectIdManager final {
public:
    static GameObjectIdManager& Instance();

    std::int32_t GenNextId() { return m_NextId.fetch_add(1, std::memory_order_relaxed); }

private:
    GameObjectIdManager() = default;
    std::atomic<std::int32_t> m_NextId{1};
};
