#pragma once
// Unloads a launch section's bundle with everything loaded from it, also
// when the routine ends early (a throw, or the routine stopped with its
// owner).

#include <memory>

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/Resources.h"

class BundleHold {
public:
    explicit BundleHold(std::shared_ptr<Engine::AssetBundle> bundle)
        : m_Bundle(std::move(bundle))
    { }
    ~BundleHold() { Release(); }
    BundleHold(const BundleHold&) = delete;
    BundleHold& operator=(const BundleHold&) = delete;

    Engine::AssetBundle* Get() const { return m_Bundle.get(); }
    void Release()
    {
        if (!m_Bundle)
            return;
        m_Bundle->Unload(true);
        m_Bundle.reset();
        Engine::Resources::UnloadUnusedAssets();
    }

private:
    std::shared_ptr<Engine::AssetBundle> m_Bundle;
};
