#pragma once
// A mesh filter (the mesh an object shows) and the renderer that shows it.

#include <memory>

#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/Renderer.h"

namespace Engine {

class MeshFilter final : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return m_Mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh)
    {
        m_Mesh = std::move(mesh);
        m_Owned = false;
    }
    // This filter's own copy of the mesh, made on first use; a new empty
    // mesh when there is none.
    std::shared_ptr<Mesh> GetMesh()
    {
        if (!m_Mesh)
            m_Mesh = std::make_shared<Mesh>();
        else if (!m_Owned)
            m_Mesh = Mesh::CopyOf(*m_Mesh, m_Mesh->Name() + " Instance");
        m_Owned = true;
        return m_Mesh;
    }

private:
    std::shared_ptr<Mesh> m_Mesh;
    bool m_Owned = false;
};

class MeshRenderer final : public Renderer { };

}
