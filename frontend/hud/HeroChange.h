#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

// The switch of the selected hero among three, with the swap of its two
// portraits "Qiangshou" and "SwordMan" (fading and sliding over 0.3 s).  A
// click selects the next hero (1, 2, 3, 1) and disables the switch's
// collider until its own portrait swap has ended, so that it takes the next
// click then.  The exchange of the hero panel and the skill bar of the
// selected hero is not part of the switch: nothing finds the current ones,
// so ChangeHeroPanel stops there.  Main thread.
class HeroChange final : public WindowBase {
public:
    static constexpr float c_Duration = 0.3f;
    static constexpr const char* c_PanelTemplate = "UI/HeroPanel";

    HeroChange()
        : WindowBase(WindowFamily::Hud)
    { }
    HeroChange(const HeroChange& other)
        : WindowBase(other)
        , m_HeroPortraitId(other.m_HeroPortraitId)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void OnClick();
    void ChangeHeroPanel();
    void ChangePortrait();
    void SetPortaitTween(Engine::GameObject* oldPortrait, Engine::GameObject* newPortait);
    void OnOldTweenFinished();

    int HeroId() const { return m_HeroId; }
    bool IsOldPortraitShow() const { return m_IsOldPortraitShow; }
    void SetPortraitTable(std::vector<int> ids) { m_HeroPortraitId = std::move(ids); }
    // Whether the collider takes clicks.
    bool Enabled() const;

    Ui::WidgetRef<Ui::UISprite> qiangshou;
    Ui::WidgetRef<Ui::UISprite> swordMan;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetColliderEnabled(bool enabled);

    int m_HeroId = 1;
    bool m_IsOldPortraitShow = true;
    std::vector<int> m_HeroPortraitId{1, 2, 1};
    Engine::ObjectRef<Engine::GameObject> m_OldPanel;
};
