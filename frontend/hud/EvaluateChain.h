#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class EvaluateChain final : public WindowBase {
public:
    static constexpr const char* c_Template = "UI/Battle/EvaluateChain";
    static constexpr int c_Images = 7;
    static constexpr int c_LastKeyFrame = 35;
    static constexpr float c_Life = 1.1f;

    // One image's state at a key frame: x in units of the first image's width.
    struct KeyFrame {
        float X;
        float Alpha;
        float Scale;
    };
    static KeyFrame At(int image, int keyFrame);

    EvaluateChain()
        : WindowBase(WindowFamily::Hud)
    { }
    EvaluateChain(const EvaluateChain& other)
        : WindowBase(other)
    { }

    static const char* ImagePath(int index);
    // A banner from its template under parent; null (with one log line)
    // without the template.
    static EvaluateChain* Create(Engine::Transform& parent);

    void SetPosAlphaScale(int imagenum, const Engine::Vector3& position, float alpha, float wantscale);
    int Du() const { return du; }
    float Time() const { return time; }

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    std::array<float, c_Images> nowscale{1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int du = 0;
    float time = 0.0f;
    bool m_Gone = false;
};
