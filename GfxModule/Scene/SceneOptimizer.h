#pragma once
// Scene preparation for the static-mesh optimizer: files static objects by
// shader and material into a tree of group nodes, marks objects to leave
// alone or that stand in for a source object, tells whether a mesh's
// texture coordinates allow merging, and bakes the holder of the scene's
// detail particle objects.  Nothing here runs during play.

#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"

namespace Engine {
class GameObject;
class Texture;
}

namespace XOpt {

using ObjectRef = Engine::ObjectRef<Engine::GameObject>;

struct XOGloble {
    static inline ObjectRef Root;
    static inline ObjectRef IterM;
    static inline ObjectRef Output;
    static inline ObjectRef ResourceHolder;
    static constexpr int INVALID_ID = -1;
};

struct OriginItermedia {
    ObjectRef origin;
    ObjectRef Iterm;
};

class XOCp_MarkIgnore final : public Engine::Component { };

class XOCp_MarkIntermediate final : public Engine::Component {
public:
    int OriginInstID = XOGloble::INVALID_ID;
    bool bShowOrigin = true;
    ObjectRef goOrigin;
};

class XOCp_MaterialRoot final : public Engine::Component {
public:
    std::shared_ptr<Engine::Texture> maintxt;
};

class XOCp_OptimizerHandler final : public Engine::Component {
public:
    using ObjectList = std::list<ObjectRef>;
    using MaterialMap = std::map<std::string, ObjectList>;

    XOCp_OptimizerHandler();

    void AddObjLstByShaderMaterial(Engine::GameObject* object);
    static bool CanMerge(Engine::GameObject* object);
    void CreateNodes();
    static void ClearUnusedNodes(Engine::GameObject* root);

    std::map<int, OriginItermedia> p2O;
    std::vector<ObjectRef> olst;
    std::vector<ObjectRef> nlst;
    std::optional<std::map<std::string, MaterialMap>> s2o;
    bool bDisplayOrigin = false;
    bool bDisplayNew = true;
    ObjectRef Root;
    ObjectRef IterM;
    ObjectRef Output;
    bool bShowOrigin = true;
};

class XOCp_ResourceHolder final : public Engine::Component {
public:
    static constexpr const char* kObjectName = "ResourceHolder";

    static void CreateRoot();
    static void SceneParticleMark();
    static bool IsParticleDetailed(const Engine::GameObject* object);
    void BuildParticles();

    static inline ObjectRef inst;
    std::optional<std::vector<ObjectRef>> m_ParticleArray;
};

struct XOUtil {
    static std::string Path(const Engine::GameObject* object);
    static void Display(Engine::GameObject*, int) { }
};

}
