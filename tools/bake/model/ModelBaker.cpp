/*
 * Bakes one model into mesh assets and a JSON template whose tree of nodes follows the joints. The
 * merged mesh goes out under the model's own key, and named joints with triangles under that key
 * plus their name. The template's root carries the body, and the joints nest below it.
 */
#include "bake/model/ModelBaker.h"

#include <nlohmann/json.hpp>

#include "bake/model/Glb.h"
#include "bake/model/ModelBuilder.h"

namespace bake {
namespace {

/// Writes the nodes of one model's template, and their meshes.
struct TemplateWriter {
    const std::string& key;
    const Model& model;
    const Value& document;
    Output& output;

    Json Node(const std::string& name, const Value& authored, const std::string& meshKey) const {
        Json node = {{"name", name}};
        for (const Value& member : authored.Items()) {
            if (std::isupper(member.Name()[0]) || HasWord("template active tag layer children", member.Name())) {
                node[member.Name()] = member.ToJson();
            }
        }
        if (meshKey.empty()) return node;
        Json& renderer = node[authored["renderer"].TextOr("MeshRenderer")];
        renderer["Mesh"] = meshKey;
        const Value& material = authored["material"] ? authored["material"] : document["material"];
        if (material) renderer["Material"] = material.Text();
        return node;
    }

    void AddJoints(Json& node, const std::string& parent, glm::vec3 parentPivot) const {
        for (const Joint& joint : model.joints) {
            // A nameless joint with no parent would find itself again among its own children, and
            // the recursion would not end.
            if (joint.parent != parent || joint.name.empty()) continue;
            const std::string meshKey = joint.mesh.indices.empty() ? "" : key + "/" + joint.name;
            Mesh local = joint.mesh;
            // The node sits at the pivot, so the mesh is shifted to have the pivot at its origin.
            local.Transform(Placement(-joint.pivot));
            if (!meshKey.empty()) AddMesh(meshKey, local, output);

            Json child = Node(joint.name, joint.part, meshKey);
            // Pivots are in the model's space, a node's position in its parent's: a pivot at y 3
            // under one at y 2 gives 1.
            const glm::vec3 offset = joint.pivot - parentPivot;
            child["position"] = {offset.x, offset.y, offset.z};
            AddJoints(child, joint.name, joint.pivot);
            node["children"].push_back(std::move(child));
        }
    }
};

}  // namespace

void AddMesh(const std::string& key, const Mesh& mesh, Output& output) {
    output.AddAsset("mesh", key, "glb", EncodeGlb(mesh.Welded()))["triangles"] = mesh.TriangleCount();
}

void BakeModel(const Source& source, const Sources& sources, Output& output) {
    const Model model = ModelBuilder(sources).Build(source.key, source.place);
    for (const Joint& joint : model.joints) {
        // `into` alone brings a mesh but no pivot or parent, so some part has to define the joint.
        if (!joint.part) throw Problem(source.place, "'into' names the unknown joint '" + joint.name + "'");
    }
    const Mesh merged = model.Merged();
    if (!merged.indices.empty()) AddMesh(source.key, merged, output);

    std::string bodyKey = model.body.indices.empty() ? "" : source.key;
    // The merged mesh starts from the body, so a lower index count means that joints added
    // triangles and the body needs a mesh of its own. With equal counts the two are the same and
    // share one key.
    if (!bodyKey.empty() && model.body.indices.size() < merged.indices.size()) {
        bodyKey += "/_root";
        AddMesh(bodyKey, model.body, output);
    }
    const Value document = Value::Parse(source);
    const TemplateWriter writer{source.key, model, document, output};
    Json root = writer.Node(Path(source.key).filename().string(), document, bodyKey);
    writer.AddJoints(root, "", glm::vec3(0));
    output.AddAsset("template", source.key, "json", root.dump());
}

}  // namespace bake
