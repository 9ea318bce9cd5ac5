/*
 * Holds a model as one body mesh and a flat list of joints that point at their parents by name.
 * Adding merges joints of the same name, moving shifts meshes and pivots together, and flattening
 * folds the joints back into the body. An empty name stands for no joint, so lookups and branch
 * moves ignore it.
 */
#include "bake/model/Model.h"

namespace bake {
namespace {

void Move(Joint& joint, const glm::mat4& matrix) {
    joint.mesh.Transform(matrix);
    joint.pivot = matrix * glm::vec4(joint.pivot, 1);
}

// Moves the named joint, then calls itself for the joints that hang from it. Top joints have an
// empty parent, so an empty name would otherwise match them.
void MoveBranch(Model& model, const std::string& name, const glm::mat4& matrix) {
    if (name.empty()) return;
    for (Joint& joint : model.joints) {
        if (joint.name == name) Move(joint, matrix);
        if (joint.parent == name) MoveBranch(model, joint.name, matrix);
    }
}

}  // namespace

Joint* Model::Find(const std::string& name) {
    for (Joint& joint : joints) {
        if (!name.empty() && joint.name == name) return &joint;
    }
    return nullptr;
}

Mesh Model::Merged() const {
    Mesh merged = body;
    for (const Joint& joint : joints) {
        if (!joint.IsDecal()) merged.Append(joint.mesh);
    }
    return merged;
}

void Model::Add(const Model& other) {
    body.Append(other.body);
    for (const Joint& joint : other.joints) {
        Joint* same = Find(joint.name);
        // Nameless decals are not found, so each stays a joint of its own.
        if (!same) {
            joints.push_back(joint);
            continue;
        }
        if (same->part && joint.part) joint.part.Fail("the joint '" + joint.name + "' is made twice");
        same->mesh.Append(joint.mesh);
        // The authored joint sets parent and pivot, whichever of the two arrives first; the mesh
        // gathered so far is kept.
        if (joint.part) *same = {joint.name, joint.parent, joint.pivot, same->mesh, joint.part};
    }
}

void Model::Transform(const glm::mat4& matrix) {
    body.Transform(matrix);
    for (Joint& joint : joints) Move(joint, matrix);
}

void Model::Turn(const Joint& joint, glm::vec3 degrees) {
    // Read from right to left: the pivot goes to the origin, the turn happens there, and the pivot
    // comes back.
    MoveBranch(*this, joint.name, Placement(joint.pivot, degrees) * Placement(-joint.pivot));
}

void Model::Flatten() {
    body = Merged();
    std::erase_if(joints, [](const Joint& joint) { return !joint.IsDecal(); });
    for (Joint& decal : joints) decal.name = decal.parent = "";
}

void Model::RenameJoints(const std::function<std::string(const std::string&)>& rename) {
    for (Joint& joint : joints) {
        if (!joint.name.empty()) joint.name = rename(joint.name);
        if (!joint.parent.empty()) joint.parent = rename(joint.parent);
    }
}

void Model::ForEachMesh(const std::function<void(Mesh&)>& visit) {
    visit(body);
    for (Joint& joint : joints) visit(joint.mesh);
}

}  // namespace bake
