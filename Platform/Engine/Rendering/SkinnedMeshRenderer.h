#pragma once
// A renderer of a mesh deformed by bones.  The stand-in computes no
// skinning: the pose is the mesh as authored, so a baked snapshot is a copy
// of the shared mesh's vertices, colours, uvs, normals and triangles.

#include <memory>
#include <vector>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

class SkinnedMeshRenderer final : public Renderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { m_Mesh = std::move(mesh); }
    const std::vector<Transform*>& Bones() const { return m_Bones; }
    void SetBones(std::vector<Transform*> bones) { m_Bones = std::move(bones); }
    Transform* RootBone() const { return m_RootBone; }
    void SetRootBone(Transform* bone) { m_RootBone = bone; }

    // Writes the current pose into `into` (replacing its content); without
    // a shared mesh `into` is cleared and a warning line written.
    void BakeMesh(Mesh& into) const;

private:
    std::shared_ptr<Mesh> m_Mesh;
    std::vector<Transform*> m_Bones;
    Transform* m_RootBone = nullptr;
};

}
