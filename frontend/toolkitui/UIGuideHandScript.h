#pragma once
// The guide hand: a pointing hand, a text bubble (label and background),
// eight indicators (one per pointing direction or style), a skill icon and
// the overlay that frames the guided control with a cut-out picture.  The
// hand's tweens restart each time the first of them ends, until the looping
// is switched off.  Main thread.

#include <array>
#include <memory>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class UIGuideHandScript : public WindowBase {
public:
    static constexpr const char* c_CutTexturePath = "UI/Guide/ban-tou-di";
    static constexpr int c_IndicatorCount = 8;

    UIGuideHandScript()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIGuideHandScript(const UIGuideHandScript& other) = default;

    // 0 to 5: the bubble with its label and background and that indicator;
    // 6 and 7: the bubble without label and background, and that indicator;
    // 8: the hand alone (the indicators as they were); others: nothing.
    void SetIndicator(int index);
    void SetText(const std::string& text);
    void SkillStyle(std::shared_ptr<Engine::SpriteAtlas> atlas, const std::string& spriteName);
    void EnableLoop(bool enable) { m_NeedLoop = enable; }
    bool NeedLoop() const { return m_NeedLoop; }
    void OnTweenHandFinished();
    // Frames the target with the overlay, sized to its sprite, or to its box
    // collider when it has no sprite of non-zero size.
    void CutTexture(Engine::GameObject* target);

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UISprite> handGuide;
    Ui::WidgetRef<Engine::Transform> textGuide;
    Ui::WidgetRef<Ui::UILabel> textLabel;
    Ui::WidgetRef<Ui::UISprite> Bg;
    Ui::WidgetRef<Engine::Transform> indicator0;
    Ui::WidgetRef<Engine::Transform> indicator1;
    Ui::WidgetRef<Engine::Transform> indicator2;
    Ui::WidgetRef<Engine::Transform> indicator3;
    Ui::WidgetRef<Engine::Transform> indicator4;
    Ui::WidgetRef<Engine::Transform> indicator5;
    Ui::WidgetRef<Engine::Transform> indicator6;
    Ui::WidgetRef<Engine::Transform> indicator7;
    Ui::WidgetRef<Ui::UISprite> spSkillIcon;
    Ui::WidgetRef<Ui::UITexture> texture;

protected:
    void OnInit() override;

private:
    std::array<Engine::Transform*, c_IndicatorCount> Indicators();
    void SetBubble(bool withLabelAndBackground);

    bool m_NeedLoop = true;
};
