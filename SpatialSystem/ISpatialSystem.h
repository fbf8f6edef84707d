#pragma once
// The spatial world of a scene as the objects, the AI and the story
// commands see it.  Queries see the world as of the last spatial tick.
// A polygon is a list of corners; only x and z count.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "SpatialSystem/ICellMapView.h"
#include "SpatialSystem/ISpaceObject.h"

enum class RetCode : std::int32_t {
    SUCCESS = 0,
    OBJECT_EXIST = 1,
    NULL_POINTER = 2,
    UNKNOW_OBJECT_TYPE = 3,
};

class ISpatialSystem {
public:
    using Vector3 = ScriptRuntime::Vector3;
    // (squared distance, object)
    using ObjectVisitor = MyAction<float, ISpaceObject*>;
    using ObjectPredicate = MyFunc<float, ISpaceObject*, bool>;

    virtual ~ISpatialSystem() = default;

    virtual RetCode AddObj(ISpaceObject* obj) = 0;
    virtual bool RemoveObj(ISpaceObject* obj) = 0;
    virtual std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& center, float radius) = 0;
    virtual std::vector<ISpaceObject*> GetObjectInCircle(const Vector3& center, float radius,
                                                         const ObjectPredicate& pred) = 0;
    virtual void VisitObjectInCircle(const Vector3& center, float radius, const ObjectVisitor& visitor) = 0;
    // The objects of one type in the circle, by ascending id: an order that
    // depends neither on when the objects entered the world nor on the other
    // objects around them.  This form sorts what the plain search finds.
    virtual void VisitObjectOfTypeInCircle(const Vector3& center, float radius, SpatialObjType type,
                                           const ObjectVisitor& visitor)
    {
        std::vector<std::pair<float, ISpaceObject*>> found;
        GetObjectInCircle(center, radius, ObjectPredicate([&](float distSq, ISpaceObject* obj) {
            if (obj != nullptr && obj->GetObjType() == type)
                found.emplace_back(distSq, obj);
            return false;
        }));
        std::sort(found.begin(), found.end(),
                  [](const auto& a, const auto& b) { return a.second->GetID() < b.second->GetID(); });
        for (const auto& [distSq, obj] : found)
            visitor(distSq, obj);
    }
    virtual void VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor) = 0;
    // Stops when the visitor returns false.
    virtual void VisitObjectInPolygon(const std::vector<Vector3>& polygon, const ObjectPredicate& visitor) = 0;
    virtual void VisitObjectOutPolygon(const std::vector<Vector3>& polygon, const ObjectVisitor& visitor) = 0;
    virtual bool CanPass(const Vector3& pos, std::int32_t depth) = 0;
    virtual std::vector<Vector3> FindPath(const Vector3& from, const Vector3& to, std::int32_t bodysize) = 0;
    virtual Vector3 ComputeVelocity(ISpaceObject& obj, const Vector3& prefDir, float stepTime, float maxSpeed,
                                    float neighborDist, std::int32_t isUsingAvoidanceVelocity) = 0;
    virtual bool CanPass(const ISpaceObject& obj, const Vector3& to) = 0;
    virtual std::shared_ptr<ICellMapView> GetCellMapView(std::int32_t radius) = 0;
    virtual Vector3 CalcNearstReachablePoint(const Vector3& src, const Vector3& target, float radius) = 0;
    // Rises whenever the cell map changes; a path planned at one version
    // holds until the next.  A world whose map never changes keeps 0.
    virtual std::uint64_t GetMapVersion() const { return 0; }
};
