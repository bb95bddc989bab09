/*
 * Maps format names to ModelFormat and writes the hull's mesh to a file in one of three formats,
 * returning the mesh's triangle count and volume. The report describes the same mesh that was
 * written.
 */
#include "mesh/model_export.h"

#include "files/atomic_file.h"
#include "mesh/mesh_check.h"
#include "mesh/model_files.h"

namespace bravik {

// The match is exact and lower-case, so "STL" or ".stl" gives std::nullopt.
std::optional<ModelFormat> ModelFormatNamed(std::string_view name) {
    if (name == "stl") return ModelFormat::stl;
    if (name == "obj") return ModelFormat::obj;
    if (name == "glb") return ModelFormat::glb;
    return std::nullopt;
}

ModelReport WriteHullModel(const HullDesign& d, ModelFormat format, const ModelOptions& o, const std::string& path) {
    const Mesh m = HullModel(d, o);
    switch (format) {
        case ModelFormat::stl: WriteFileAtomically(path, StlBytes(m)); break;
        case ModelFormat::obj: WriteFileAtomically(path, ObjBytes(m)); break;
        case ModelFormat::glb: WriteFileAtomically(path, GlbBytes(m)); break;
    }
    return {m.triangles.size(), MeshVolume(m)};
}

}  // namespace bravik
