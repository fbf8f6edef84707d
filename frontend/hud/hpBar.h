#pragma once
// The health bar above a character: each frame, after the frame's movement,
// it stands `height` above the character and shows Blood / MaxBlood of the
// character's shared state record; it hides itself when the character dies
// and stays hidden once it has.  "ge_ui_unsubscribe" destroys a started bar.
// A bar without its progress bar still follows and still hides.  The values
// are the bridge's atomics, read on the main thread.  Main thread.
//
// The progress bar is the UIProgressBar on the bar's own object.  A bound
// bar follows in the bars' one pass a frame (HpBarFollowPass), while it is
// active and enabled; binding places it at once.

#include <cstdint>
#include <memory>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/toolkitui/HeadBarWidget.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace OverheadPlacement {
class Placer;
}

class hpBar final : public HeadBarWidget {
public:
    static constexpr float c_DefaultHeight = 3.2f;
    static constexpr float c_NpcMargin = 0.05f;
    static constexpr float c_PlayerMargin = 0.85f;

    hpBar() = default;
    // A copy of a bound bar is listed for the pass too.
    hpBar(const hpBar& other);
    hpBar& operator=(const hpBar&) = delete;
    ~hpBar() override;

    std::span<const WidgetPath> WidgetPaths() const override;

    void StartForShow() override;
    void SetPlayerGameObject(Engine::GameObject* character, std::shared_ptr<SharedGameObjectInfo> info) override;
    // Drops the receipts and destroys the bar's object.
    void UnSubscribe();

    float height = c_DefaultHeight;
    // The progress bar on the bar's own object.
    Ui::WidgetRef<Ui::UIProgressBar> ul;
    Engine::GameObject* Character() const { return playergo.Get(); }
    // The world point the bar was last anchored at.
    const Engine::Vector3& Anchor() const { return m_Anchor; }

    // The pass's step for this bar, inside its boundary; placer null
    // without the cameras (the bar then stays where it is).
    void FollowInPass(const OverheadPlacement::Placer* placer);
    // Asks the memory, some bars ahead of the pass, for what the step will
    // read, in c_PrefetchStages stages, each reading only what the one before
    // fetched: the bar's own fields; then its record, its character's and its
    // own transforms and its progress bar.  A hint only: it changes nothing
    // and reads no pointer it may not (the character's and the progress bar's
    // may be gone: they are only handed to the prefetch, never read through).
    static constexpr int c_PrefetchStages = 2;
    void PrefetchForPass(int stage) const;

private:
    void Follow(const OverheadPlacement::Placer* placer);

    Engine::ObjectRef<Engine::GameObject> playergo;
    // The character's transform, which a scene object keeps for its life:
    // read only while playergo finds the character.
    Engine::Transform* m_CharacterTransform = nullptr;
    // The progress bar the last step resolved; only ever prefetched.
    const Ui::UIProgressBar* m_ShownBar = nullptr;
    // This bar's own transform, taken at its first step (a copy is on
    // another object and takes its own).
    Engine::Transform* m_OwnTransform = nullptr;
    std::shared_ptr<SharedGameObjectInfo> SharedInfo;
    Engine::Vector3 m_Anchor;
    std::int32_t m_PassSlot = -1;
};
