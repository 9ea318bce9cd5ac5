#pragma once

#include "bake/core/Output.h"
#include "bake/core/Sources.h"
#include "bake/model/Mesh.h"

namespace bake {

/// Makes a model's merged mesh, its joints' meshes and its template.
void BakeModel(const Source& source, const Sources& sources, Output& output);
/// Writes a mesh as a .glb file and enters it in the catalogue.
void AddMesh(const std::string& key, const Mesh& mesh, Output& output);

}  // namespace bake
