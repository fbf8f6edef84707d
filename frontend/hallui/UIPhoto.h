#pragma once
// A live 3D model inside a window's raw image: the model (a shared
// resource, held still) under a camera of its own that sees only the photo
// layer and renders into a texture the image shows.  Each photo's index
// sets its camera 200 units apart from the others'.  A ready tool for
// windows that want a live portrait.  Main thread only.

#include <memory>
#include <string>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Ui/Layer/RawImage.h"

class UIPhoto {
public:
    static constexpr int c_PhotoLayer = 1;
    static constexpr const char* c_CameraName = "3DModelCamera";
    static constexpr float c_CameraSpacing = 200.0f;
    static constexpr int c_Width = 740;
    static constexpr int c_Height = 1000;
    static constexpr int c_Depth = 51;

    explicit UIPhoto(Ui::RawImage* image);
    UIPhoto(const UIPhoto&) = delete;
    UIPhoto& operator=(const UIPhoto&) = delete;
    // The model and the camera are the photo's own.
    ~UIPhoto();

    // A still copy of the resource on the photo layer, or null.
    Engine::GameObject* LoadModel(const std::string& path);
    Engine::Camera* CreateCamera(int index);
    // An object "Light"; the engine draws nothing, so it carries no light.
    Engine::GameObject* CreateLight();
    void ShowPhoto(const std::string& modelPath, const Engine::Vector3& modelPos, int index);
    void Show();
    void Hiden();
    void OnDestory();

    Ui::RawImage* rawImg() const { return m_RawImg.Get(); }
    Engine::GameObject* model() const { return m_Model.Get(); }
    Engine::Camera* camera() const { return m_Camera.Get(); }
    const std::shared_ptr<Engine::RenderTexture>& texture() const { return m_Texture; }

private:
    void OnDestoryObjects();

    Engine::ObjectRef<Ui::RawImage> m_RawImg;
    Engine::ObjectRef<Engine::GameObject> m_Model;
    Engine::ObjectRef<Engine::Camera> m_Camera;
    std::shared_ptr<Engine::RenderTexture> m_Texture;
};
