/*
 * Picks the main camera, converts points between world, viewport and screen space, and runs a
 * camera's image effects. Enabling and disabling keep a shared list of live cameras, which the
 * main-camera lookup reads instead of the scene. A point goes from world to view space by a
 * matrix, to the viewport by the projection and to pixels by the camera's rectangle; the way back
 * chooses one of three formulas by the kind of projection. The map classes hold matrices and
 * rectangle for many points and go through the same helpers as the single calls, so a change to a
 * helper reaches both.
 */
#include "Platform/Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/SceneObjects.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/ImageEffect.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

namespace {

// Cameras that are active and enabled, in the order they became so: the
// main camera is looked for among these, not through the whole scene.
std::vector<Camera*>& LiveCameras()
{
    static std::vector<Camera*> s_Cameras;
    return s_Cameras;
}

int DepthOf(const Transform* node)
{
    // A root has depth 0, its child 1.
    int depth = 0;
    for (; node->Parent(); node = node->Parent())
        ++depth;
    return depth;
}

// Whether `a` comes before `b` (two different objects) in a depth-first walk
// of the scene, root by root: the order the tag search visits them in.
bool VisitedBefore(const GameObject& a, const GameObject& b)
{
    const Transform* x = &a.GetTransform();
    const Transform* y = &b.GetTransform();
    int depthX = DepthOf(x);
    int depthY = DepthOf(y);
    // Lifts the deeper node to the level of the other. If it lands on the other node, that one is
    // its ancestor, and a parent is visited before its children: hence false here and true in the
    // mirrored loop below.
    for (; depthX > depthY; --depthX)
        if ((x = x->Parent()) == y)
            return false;
    for (; depthY > depthX; --depthY)
        if ((y = y->Parent()) == x)
            return true;
    // Both nodes are now at the same depth and differ, so climbing in step ends at two different
    // children of one parent, or at two roots, whose parents are both null.
    while (x->Parent() != y->Parent()) {
        x = x->Parent();
        y = y->Parent();
    }
    // Siblings, or two roots: the sibling index of a root is its place
    // among the roots.
    return x->SiblingIndex() < y->SiblingIndex();
}

// Whether `a` comes before `b` where both would be found by the tag search
// and the component walk of Main.
bool FoundBefore(Camera* a, Camera* b)
{
    const GameObject& objectA = a->GetGameObject();
    const GameObject& objectB = b->GetGameObject();
    if (&objectA != &objectB)
        return VisitedBefore(objectA, objectB);
    // Two on one object (rare): component order.
    for (Camera* camera : objectA.GetComponents<Camera>()) {
        if (camera == a)
            return true;
        if (camera == b)
            return false;
    }
    return false;
}

}

// Erases here as well as in OnDisable, so that no dangling pointer stays in the list however the
// camera ends. Erasing a camera that is no longer listed does nothing.
Camera::~Camera() { std::erase(LiveCameras(), this); }

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

// The first enabled camera on the first active object tagged "MainCamera",
// objects taken depth first root by root, cameras in component order; asked
// of the live cameras only, so that a call walks nothing else and allocates
// nothing.
Camera* Camera::Main()
{
    // The list is in enabling order, not scene order, so the loop cannot stop at the first match.
    // If B was enabled before A but A stands earlier in the scene, B is found first and then
    // replaced by A.
    Camera* found = nullptr;
    for (Camera* camera : LiveCameras()) {
        if (!camera->IsActiveAndEnabled() || camera->IsDestroyed())
            continue;
        const GameObject& object = camera->GetGameObject();
        if (!object.ActiveInHierarchy() || !object.CompareTag("MainCamera"))
            continue;
        if (!found || FoundBefore(camera, found))
            found = camera;
    }
    return found;
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras;
    for (Camera* camera : FindObjectsOfType<Camera>())
        if (camera->IsActiveAndEnabled())
            cameras.push_back(camera);
    // The sort must be stable so that equal depths keep the order they were found in: depths 0,
    // -1, 0 become -1, 0, 0 with the two zeros still in their first order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->m_Depth < b->m_Depth; });
    return cameras;
}

void Camera::SetFieldOfView(float degrees)
{
    // Checked before the clamp because std::clamp lets NaN through. An infinite value is refused
    // too, not clamped, and the old angle stays. The upper limit of 179 keeps the half angle below
    // 90 degrees, where the tangent has no finite value.
    if (!std::isfinite(degrees)) {
        Console::LogError("Camera '" + Name() + "': field of view must be a finite number");
        return;
    }
    m_FieldOfView = std::clamp(degrees, 1.0f, 179.0f);
}

// The floor of 1 keeps Aspect and the screen conversions from dividing by zero when the rectangle
// or target is empty. Half of a 1920 pixel screen gives 960; a rectangle of width 0 gives 1.
float Camera::PixelWidth() const
{
    float full = m_Target ? static_cast<float>(m_Target->Width()) : static_cast<float>(Screen::Width());
    return std::max(1.0f, full * m_Rect.width);
}

float Camera::PixelHeight() const
{
    float full = m_Target ? static_cast<float>(m_Target->Height()) : static_cast<float>(Screen::Height());
    return std::max(1.0f, full * m_Rect.height);
}

// Follows the rectangle, not the whole screen: the left half of 1920 x 1080 gives 960 / 1080,
// about 0.89.
float Camera::Aspect() const { return m_Aspect ? *m_Aspect : PixelWidth() / PixelHeight(); }

// The optional aspect and projection are copied even when unset, so an override on this camera is
// dropped if the other has none. The target texture and replacement shader are shared, not
// duplicated, and the render count stays this camera's own. A new setting must be added here by
// hand.
void Camera::CopyFrom(const Camera& other)
{
    m_FieldOfView = other.m_FieldOfView;
    m_Near = other.m_Near;
    m_Far = other.m_Far;
    m_Orthographic = other.m_Orthographic;
    m_OrthographicSize = other.m_OrthographicSize;
    m_Depth = other.m_Depth;
    m_CullingMask = other.m_CullingMask;
    m_ClearFlags = other.m_ClearFlags;
    m_Background = other.m_Background;
    m_Rect = other.m_Rect;
    m_Target = other.m_Target;
    m_Replacement = other.m_Replacement;
    m_ReplacementTag = other.m_ReplacementTag;
    m_AllowHDR = other.m_AllowHDR;
    m_AllowMSAA = other.m_AllowMSAA;
    m_UseOcclusionCulling = other.m_UseOcclusionCulling;
    m_Aspect = other.m_Aspect;
    m_Projection = other.m_Projection;
    GetTransform().SetPositionAndRotation(other.GetTransform().Position(), other.GetTransform().Rotation());
    GetGameObject().SetLayer(other.GetGameObject().Layer());
}

void Camera::SetReplacementShader(std::shared_ptr<Shader> shader, std::string replacementTag)
{
    m_Replacement = std::move(shader);
    m_ReplacementTag = std::move(replacementTag);
}

void Camera::ResetReplacementShader()
{
    m_Replacement.reset();
    m_ReplacementTag.clear();
}

Matrix4x4 Camera::WorldToCameraMatrix() const
{
    // Unit scale keeps the object's own scale out of view distances. The flip is applied after the
    // inverse: a point 5 units ahead has z 5 in the camera's own axes and -5 in view space.
    const Transform& transform = GetTransform();
    Matrix4x4 pose = Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One());
    return Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) * pose.Inverse();
}

Matrix4x4 Camera::CameraToWorldMatrix() const
{
    // The exact reverse of WorldToCameraMatrix: the flip undoes itself, so it comes first and the
    // pose after it. Change the two together.
    const Transform& transform = GetTransform();
    return Matrix4x4::TRS(transform.Position(), transform.Rotation(), Vector3::One()) *
           Matrix4x4::Scale({1.0f, 1.0f, -1.0f});
}

Matrix4x4 Camera::ProjectionMatrix() const
{
    if (m_Projection)
        return *m_Projection;
    if (m_Orthographic) {
        // The size is half the height: size 5 with aspect 2 shows an area 20 wide and 10 high.
        float halfWidth = m_OrthographicSize * Aspect();
        return Matrix4x4::Ortho(-halfWidth, halfWidth, -m_OrthographicSize, m_OrthographicSize, m_Near, m_Far);
    }
    return Matrix4x4::Perspective(m_FieldOfView, Aspect(), m_Near, m_Far);
}

Matrix4x4 Camera::DeviceProjectionMatrix(bool renderIntoTexture) const
{
    return Graphics::DeviceProjection(ProjectionMatrix(), renderIntoTexture);
}

namespace {

// The steps of the conversions, shared by the camera's own calls and its
// maps, so that both give the same values.
Vector3 ViewToViewport(const Vector3& view, const Matrix4x4& projection)
{
    // The divide by w gives -1 to 1, which is then moved to 0 to 1, so the centre lands at 0.5. A
    // w near zero is replaced to avoid dividing by zero. The returned z is the distance ahead and
    // is negative behind the camera, where a perspective view still yields x and y, so callers
    // have to test z.
    Vector4 clip = projection * Vector4(view, 1.0f);
    float w = std::fabs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, -view.z};
}

Vector3 CustomViewportToView(float ndcX, float ndcY, float distance, const Matrix4x4& projection,
                             const Matrix4x4& inverse)
{
    // A custom projection: unproject the point on the plane at `distance`.
    Vector4 onPlane = projection * Vector4(0.0f, 0.0f, -distance, 1.0f);
    // Multiplying by w undoes the perspective divide before the inverse is applied. Depth and w
    // come from the point on the view axis, so the projection must give the same clip z and w
    // across the whole plane at that distance.
    float w = std::fabs(onPlane.w) > 1e-12f ? onPlane.w : 1e-12f;
    Vector4 clip(ndcX * w, ndcY * w, onPlane.z, w);
    Vector4 back = inverse * clip;
    return {back.x / back.w, back.y / back.w, -distance};
}

Vector3 OrthographicViewportToView(float ndcX, float ndcY, float distance, float size, float aspect)
{
    return {ndcX * size * aspect, ndcY * size, -distance};
}

Vector3 PerspectiveViewportToView(float ndcX, float ndcY, float distance, float tanHalfFieldOfView, float aspect)
{
    // The visible height grows with distance: at 60 degrees the tangent is about 0.577, so 10
    // units away the top edge lies 5.77 above the axis.
    float halfHeight = tanHalfFieldOfView * distance;
    return {ndcX * halfHeight * aspect, ndcY * halfHeight, -distance};
}

float TanHalf(float fieldOfView) { return std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f); }

Vector3 ScreenToViewport(const Camera::ScreenFrame& frame, const Vector3& screen)
{
    // Takes off the rectangle's corner in pixels, then divides by its size. With a rectangle
    // covering the right half of a 1920 pixel screen, x 1440 becomes (1440 - 960) / 960 = 0.5. The
    // distance in z passes through untouched.
    return {(screen.x - frame.Rect.x * frame.FullWidth) / frame.PixelWidth,
            (screen.y - frame.Rect.y * frame.FullHeight) / frame.PixelHeight, screen.z};
}

Vector3 ViewportToScreen(const Camera::ScreenFrame& frame, const Vector3& viewport)
{
    return {viewport.x * frame.PixelWidth + frame.Rect.x * frame.FullWidth,
            viewport.y * frame.PixelHeight + frame.Rect.y * frame.FullHeight, viewport.z};
}

}

Camera::ScreenFrame Camera::Frame() const
{
    ScreenFrame frame;
    frame.FullWidth = m_Target ? static_cast<float>(m_Target->Width()) : static_cast<float>(Screen::Width());
    frame.FullHeight = m_Target ? static_cast<float>(m_Target->Height()) : static_cast<float>(Screen::Height());
    frame.PixelWidth = PixelWidth();
    frame.PixelHeight = PixelHeight();
    frame.Rect = m_Rect;
    return frame;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    return ViewToViewport(WorldToCameraMatrix().MultiplyPoint3x4(world), ProjectionMatrix());
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    float distance = viewport.z;
    Vector3 view;
    // A set matrix is tested first, then orthographic, as in ProjectionMatrix. The order must
    // match there, here and in ScreenToWorldMap, or converting a point and back would use
    // different projections.
    if (m_Projection)
        view = CustomViewportToView(ndcX, ndcY, distance, *m_Projection, m_Projection->Inverse());
    else if (m_Orthographic)
        view = OrthographicViewportToView(ndcX, ndcY, distance, m_OrthographicSize, Aspect());
    else
        view = PerspectiveViewportToView(ndcX, ndcY, distance, TanHalf(m_FieldOfView), Aspect());
    return CameraToWorldMatrix().MultiplyPoint3x4(view);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const { return ScreenToViewport(Frame(), screen); }

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const { return ViewportToScreen(Frame(), viewport); }

// Builds a map for a single point; a loop over many points should keep one map, which spares
// taking the matrices anew each time.
Vector3 Camera::WorldToScreenPoint(const Vector3& world) const { return WorldToScreenMap(*this)(world); }

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const { return ScreenToWorldMap(*this)(screen); }

Camera::WorldToScreenMap::WorldToScreenMap(const Camera& camera)
    : m_WorldToCamera(camera.WorldToCameraMatrix())
    , m_Projection(camera.ProjectionMatrix())
    , m_Frame(camera.Frame())
{ }

Vector3 Camera::WorldToScreenMap::operator()(const Vector3& world) const
{
    return ViewportToScreen(m_Frame, ViewToViewport(m_WorldToCamera.MultiplyPoint3x4(world), m_Projection));
}

Camera::ScreenToWorldMap::ScreenToWorldMap(const Camera& camera)
    : m_CameraToWorld(camera.CameraToWorldMatrix())
    , m_Frame(camera.Frame())
{
    // Fills only the values its kind needs, so the call operator must read no others. The inverse
    // and the tangent are worked out once here instead of for each point.
    if (camera.m_Projection) {
        m_Kind = Kind::Custom;
        m_Projection = *camera.m_Projection;
        m_InverseProjection = m_Projection.Inverse();
    } else if (camera.m_Orthographic) {
        m_Kind = Kind::Orthographic;
        m_OrthographicSize = camera.m_OrthographicSize;
        m_Aspect = camera.Aspect();
    } else {
        m_Kind = Kind::Perspective;
        m_TanHalfFieldOfView = TanHalf(camera.m_FieldOfView);
        m_Aspect = camera.Aspect();
    }
}

Vector3 Camera::ScreenToWorldMap::operator()(const Vector3& screen) const
{
    const Vector3 viewport = ScreenToViewport(m_Frame, screen);
    float ndcX = viewport.x * 2.0f - 1.0f;
    float ndcY = viewport.y * 2.0f - 1.0f;
    float distance = viewport.z;
    Vector3 view;
    switch (m_Kind) {
    case Kind::Custom:
        view = CustomViewportToView(ndcX, ndcY, distance, m_Projection, m_InverseProjection);
        break;
    case Kind::Orthographic:
        view = OrthographicViewportToView(ndcX, ndcY, distance, m_OrthographicSize, m_Aspect);
        break;
    case Kind::Perspective:
        view = PerspectiveViewportToView(ndcX, ndcY, distance, m_TanHalfFieldOfView, m_Aspect);
        break;
    }
    return m_CameraToWorld.MultiplyPoint3x4(view);
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const
{
    Vector3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_Near});
    // Orthographic rays are all parallel to the forward axis, so one point is enough. A set matrix
    // may spread its rays even with the orthographic flag on, and therefore takes the two-point
    // way below.
    if (m_Orthographic && !m_Projection)
        return Ray(nearPoint, GetTransform().Forward());
    // One unit deeper at the same viewport position; the difference between the two points gives
    // the direction.
    Vector3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, m_Near + 1.0f});
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

RenderRecord Camera::Record() const
{
    RenderRecord record;
    record.Camera = Name();
    record.CullingMask = m_CullingMask;
    record.FieldOfView = m_FieldOfView;
    record.CameraPosition = GetTransform().Position();
    // Goes by enabled state and layer only. There is no test against the view volume, so a
    // renderer behind the camera is recorded as well.
    for (Renderer* renderer : FindObjectsOfType<Renderer>())
        if (renderer->Enabled() && m_CullingMask.Contains(renderer->GetGameObject().Layer()))
            record.Seen.push_back(renderer->GetGameObject().InstanceId());
    return record;
}

void Camera::Render()
{
    // Counted before any early return, so a render without effects or target still counts.
    ++m_RenderCount;
    std::vector<ImageEffect*> effects;
    for (ImageEffect* effect : GetGameObject().GetComponents<ImageEffect>())
        if (effect->Enabled())
            effects.push_back(effect);
    if (effects.empty()) {
        if (m_Target)
            m_Target->NoteRendered(Record());
        return;
    }
    // The scene goes into a temporary; each effect reads the last output.
    int width = static_cast<int>(PixelWidth());
    int height = static_cast<int>(PixelHeight());
    auto source = RenderTexture::GetTemporary(width, height, 24);
    if (!source)
        return;
    source->NoteRendered(Name());
    // An effect's callback can run code that destroys this camera, so the loop tests this
    // reference before going on to a pass that reads m_Target.
    ObjectRef<Camera> self(this);
    for (std::size_t i = 0; i < effects.size(); ++i) {
        bool last = i + 1 == effects.size();
        // Only the last effect writes to the camera's target, where null means the screen. With
        // three effects the image goes from source to a first temporary, to a second, to the
        // target.
        auto destination = last ? m_Target : RenderTexture::GetTemporary(width, height, 0);
        ObjectRef<ImageEffect> effect(effects[i]);
        if (effect)
            effect->OnRenderImage(source, destination);
        RenderTexture::ReleaseTemporary(source);
        // A null destination is normal for the last effect; earlier it means there is no image for
        // the next effect to read, so the chain stops.
        if (last || !destination || !self)
            break;
        source = destination;
    }
}

void Camera::ReadFields(FieldReader& fields)
{
    float fov = m_FieldOfView;
    if (fields.Read("fieldOfView", fov))
        m_FieldOfView = std::clamp(fov, 1.0f, 179.0f);
    fields.Read("nearClipPlane", m_Near);
    fields.Read("farClipPlane", m_Far);
    fields.Read("depth", m_Depth);
    fields.Read("orthographic", m_Orthographic);
    fields.Read("orthographicSize", m_OrthographicSize);
    fields.Read("cullingMask", m_CullingMask.Value);
    // Read as an int and checked before the cast, because the enum holds one byte: 257 would wrap
    // to 1 and pass as Skybox. A value out of range is reported and leaves the flags as they were.
    int clear = static_cast<int>(m_ClearFlags);
    if (fields.Read("clearFlags", clear)) {
        if (clear >= 1 && clear <= 4)
            m_ClearFlags = static_cast<CameraClearFlags>(clear);
        else
            fields.Fail("field clearFlags should be 1 to 4, got " + std::to_string(clear));
    }
    fields.Read("backgroundColor", m_Background);
}

}
