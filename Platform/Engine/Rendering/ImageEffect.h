#pragma once
// The base of full-screen image effects: components on a camera's object
// whose OnRenderImage is called, in component order, each time the camera
// renders, each reading the previous one's output and writing into the
// texture it is handed (with Graphics::Blit, typically).  A disabled effect
// is skipped.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Rendering/RenderTexture.h"

namespace Engine {

class ImageEffect : public Component {
public:
    virtual void OnRenderImage(const std::shared_ptr<RenderTexture>& source,
                               const std::shared_ptr<RenderTexture>& destination) = 0;
};

}
