/*
 * Renders a model into a texture shown by a RawImage, using a camera made for that photo.
 * ShowPhoto clears the last photo, loads the model, makes the camera and hangs the model under it;
 * Show and Hiden only switch the two on and off. The destructor releases them through OnDestory.
 */
#include "frontend/hallui/UIPhoto.h"

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Light.h"
#include "frontend/hallui/Extensions.h"

UIPhoto::UIPhoto(Ui::RawImage* image)
    : m_RawImg(image)
{ }

UIPhoto::~UIPhoto() { OnDestory(); }

// Returns null after a warning when the path has no template; ShowPhoto then still makes the
// camera, without a model before it.
Engine::GameObject* UIPhoto::LoadModel(const std::string& path)
{
    auto source = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(path, false);
    if (!source) {
        LogSystem::Warn("UIPhoto: no model at {0}", path);
        return nullptr;
    }
    Engine::GameObject* made = Engine::Instantiate(*source);
    Engine::Transform& at = made->GetTransform();
    at.SetLocalPosition(Engine::Vector3::Zero());
    at.SetLocalEulerAngles(Engine::Vector3(0.0f, 180.0f, 0.0f));
    at.SetLocalScale(Engine::Vector3::One());
    // The portrait holds still.
    if (Engine::Animator* animator = made->GetComponentInChildren<Engine::Animator>())
        Engine::DestroyNow(animator);
    // This must be the layer in CreateCamera's culling mask, or the camera would not draw the
    // model.
    Extensions::SetLayer(*made, c_PhotoLayer, true);
    return made;
}

Engine::Camera* UIPhoto::CreateCamera(int index)
{
    Engine::GameObject* object = Engine::CreateGameObject(c_CameraName + std::to_string(index));
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetCullingMask(Engine::LayerMask::Of(c_PhotoLayer));
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    Engine::Transform& at = object->GetTransform();
    // Photos share one layer, so cameras are kept apart by distance: index 0 sits at the origin
    // and index 2 at twice c_CameraSpacing below it. Photos shown together need different indexes.
    at.SetLocalPosition(Engine::Vector3(0.0f, -c_CameraSpacing * static_cast<float>(index), 0.0f));
    at.SetLocalScale(Engine::Vector3::One());
    at.SetLocalEulerAngles(Engine::Vector3::Zero());
    m_Texture = std::make_shared<Engine::RenderTexture>(object->Name(), c_Width, c_Height, c_Depth);
    camera->SetTargetTexture(m_Texture);
    if (Ui::RawImage* image = m_RawImg.Get())
        image->SetTexture(m_Texture);
    return camera;
}

Engine::GameObject* UIPhoto::CreateLight()
{
    Engine::GameObject* light = Engine::CreateGameObject("Light");
    light->AddComponent<Engine::Light>()->SetType(Engine::LightType::Directional);
    return light;
}

void UIPhoto::ShowPhoto(const std::string& modelPath, const Engine::Vector3& modelPos, int index)
{
    // A photo shown again replaces what it showed.
    OnDestoryObjects();
    m_Model = LoadModel(modelPath);
    m_Camera = CreateCamera(index);
    if (Engine::GameObject* shown = m_Model.Get()) {
        Engine::Transform& at = shown->GetTransform();
        // With false the model keeps its local turn and scale from LoadModel, and modelPos is then
        // measured from the camera.
        at.SetParent(&m_Camera->GetTransform(), false);
        at.SetLocalPosition(modelPos);
    }
}

void UIPhoto::Show()
{
    if (Engine::GameObject* shown = m_Model.Get())
        shown->SetActive(true);
    if (Engine::Camera* camera = m_Camera.Get())
        camera->GetGameObject().SetActive(true);
}

void UIPhoto::Hiden()
{
    if (Engine::GameObject* shown = m_Model.Get())
        shown->SetActive(false);
    if (Engine::Camera* camera = m_Camera.Get())
        camera->GetGameObject().SetActive(false);
}

void UIPhoto::OnDestory()
{
    // The image is let go for good: a later ShowPhoto would still render but have no image to show
    // it in.
    m_RawImg = nullptr;
    OnDestoryObjects();
}

void UIPhoto::OnDestoryObjects()
{
    if (Engine::GameObject* shown = m_Model.Get())
        Engine::Destroy(shown);
    if (Engine::Camera* camera = m_Camera.Get())
        Engine::Destroy(&camera->GetGameObject());
    // Cleared at once so that a second call, such as the destructor after OnDestory, finds nothing
    // left to destroy.
    m_Model = nullptr;
    m_Camera = nullptr;
    // The texture goes with the photo: the image keeps its own reference.
    m_Texture.reset();
}
