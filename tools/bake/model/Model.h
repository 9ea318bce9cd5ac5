#pragma once

#include <string>

#include "bake/core/Value.h"
#include "bake/model/Mesh.h"

namespace bake {

/// A part of a model that can move by itself.
struct Joint {
    std::string name;
    /// Empty for a joint that hangs from the model itself.
    std::string parent = {};
    /// Like the mesh, in the model's space.
    glm::vec3 pivot{0};
    Mesh mesh = {};
    /// The authored part that made it; absent while only `into` has named it.
    Value part = {};

    bool IsDecal() const { return static_cast<bool>(part["texture"]); }
};

/// A mesh with joints.
struct Model {
    /// What belongs to no joint.
    Mesh body;
    std::vector<Joint> joints;

    Joint* Find(const std::string& name);
    /// Everything but the decals.
    Mesh Merged() const;

    /// Joints of one name become one.
    void Add(const Model& other);
    void Transform(const glm::mat4& matrix);
    /// Turns a joint, and all that hangs from it, about its pivot.
    void Turn(const Joint& joint, glm::vec3 degrees);
    /// Gives up its joints; only decals stay apart, nameless.
    void Flatten();
    void RenameJoints(const std::function<std::string(const std::string&)>& rename);
    void ForEachMesh(const std::function<void(Mesh&)>& visit);
};

}  // namespace bake
