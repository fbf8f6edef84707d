#pragma once
// Moves a light along a circular experience bar: each frame, with the bar
// bound, the light sits at angle fill × 360 degrees on a circle of radius
// half the bar's width minus 2, straight above the centre at a fill of 0
// and going clockwise as the fill grows.  Template fields: "expBar" (a
// filled toolkit sprite), "expLight" (paths from this object, "../" for its
// parent).  Main thread only.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/RelativeRef.h"
#include "Platform/Ui/UISprite.h"

class UICircleExpBar : public Engine::Component {
public:
    Ui::RelativeRef<Ui::UISprite> expBar;
    Ui::RelativeRef<Engine::Transform> expLight;
    float percent = 0.0f;
    float r = 0.0f;
    float angle = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    Engine::Vector3 position;

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;
};
