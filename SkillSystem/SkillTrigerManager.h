#pragma once
// The registry of trigger keywords: one factory per keyword, registered by
// the graphic skill system before any skill script is loaded.  The first
// registration of a keyword stays.  Loads may run on any thread, so the
// registry is read and written under its lock; a factory, once registered,
// lives as long as the registry.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Common/Foundation/ClientException.h"
#include "SkillSystem/ISkillTriger.h"

class ISkillTrigerFactory {
public:
    virtual ~ISkillTrigerFactory() = default;
    // A new trigger initialised from its statement.
    virtual std::unique_ptr<ISkillTriger> Create(const ScriptableData::ISyntaxComponent* node) const = 0;
};

// The factory of one trigger class.
template <class T>
class SkillTrigerFactoryHelper final : public ISkillTrigerFactory {
public:
    std::unique_ptr<ISkillTriger> Create(const ScriptableData::ISyntaxComponent* node) const override
    {
        auto triger = std::make_unique<T>();
        triger->Init(node);
        return triger;
    }
};

class SkillTrigerManager {
public:
    static SkillTrigerManager& Instance();

    SkillTrigerManager() = default;
    SkillTrigerManager(const SkillTrigerManager&) = delete;
    SkillTrigerManager& operator=(const SkillTrigerManager&) = delete;

    // False, keeping the first factory, when the keyword is registered already.
    bool RegisterTrigerFactory(const std::string& type, std::unique_ptr<ISkillTrigerFactory> factory);
    template <class T>
    bool RegisterTrigerFactory(const std::string& type)
    {
        return RegisterTrigerFactory(type, std::make_unique<SkillTrigerFactoryHelper<T>>());
    }
    // Null when the keyword is not registered.
    const ISkillTrigerFactory* GetFactory(std::string_view type) const;
    // The trigger for a statement, by its id; null for no statement and for
    // a keyword without a factory (logged in the client), which leaves the
    // statement out of its section or handler.
    std::unique_ptr<ISkillTriger> CreateTriger(const ScriptableData::ISyntaxComponent* node) const;

    // Statements left out so far because no factory was registered for
    // their keyword, so that a launch can report how many.
    std::int64_t UnknownTrigerCount() const { return m_UnknownTrigers.load(); }

private:
    mutable std::mutex m_Lock;
    std::map<std::string, std::unique_ptr<ISkillTrigerFactory>, std::less<>> m_TrigerFactories;
    mutable std::atomic<std::int64_t> m_UnknownTrigers{0};
};
