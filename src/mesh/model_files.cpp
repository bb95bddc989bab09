/*
 * Turns a Mesh into the bytes of a binary STL, an OBJ text or a glTF binary file. Put appends raw
 * values for the binary formats, and Number gives short float text for OBJ. OBJ and glTF output
 * group triangles by panel. Every normal comes from AreaVector, so it follows each triangle's
 * corner order.
 */
#include "mesh/model_files.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <nlohmann/json.hpp>

namespace bravik {

// Put copies bytes as they lie in memory, while STL and GLB store their numbers little-endian.
static_assert(std::endian::native == std::endian::little, "the binary formats are written in the machine's byte order");

namespace {

template <class T>
void Put(std::string& out, T value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.append(bytes, sizeof(T));
}

Vec3 UnitNormal(const Mesh& m, const MeshTriangle& t) { return AreaVector(m, t).normalized(); }

// The shortest text that reads back as the same single-precision number.
std::string Number(double v) {
    char buf[32];
    // The value is narrowed to float first, so 0.1 prints as "0.1"; a failed conversion writes
    // "0".
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// OBJ's g statement separates group names by whitespace, so "side plank" becomes the single group
// side_plank.
std::string GroupName(const std::string& name) {
    std::string g = name;
    for (char& c : g)
        if (c == ' ') c = '_';
    return g;
}

}  // namespace

std::string StlBytes(const Mesh& m) {
    // resize pads the header text with spaces to exactly 80 bytes, and the 32-bit triangle count
    // follows.
    std::string out = "Bravik hull model, millimetres, X towards the bow, Z up";
    out.resize(80, ' ');
    Put(out, static_cast<std::uint32_t>(m.triangles.size()));
    for (const MeshTriangle& t : m.triangles) {
        const Vec3 n = UnitNormal(m, t);
        for (int j = 0; j < 3; ++j) Put(out, static_cast<float>(n[j]));
        for (std::uint32_t v : t.v)
            for (int j = 0; j < 3; ++j) Put(out, static_cast<float>(m.vertices[v][j]));
        // The two-byte attribute field is left zero, making each facet 50 bytes, so n triangles
        // give 84 + 50n bytes.
        Put(out, std::uint16_t{0});
    }
    return out;
}

std::string ObjBytes(const Mesh& m) {
    std::string out = "# Bravik hull model: millimetres, X towards the bow, Z up\n";
    for (const Vec3& p : m.vertices) out += "v " + Number(p.x()) + ' ' + Number(p.y()) + ' ' + Number(p.z()) + '\n';
    for (const MeshTriangle& t : m.triangles) {
        // Normals are written in triangle order, so triangle i's normal is OBJ index i + 1 and its
        // faces stay flat.
        const Vec3 n = UnitNormal(m, t);
        out += "vn " + Number(n.x()) + ' ' + Number(n.y()) + ' ' + Number(n.z()) + '\n';
    }
    for (std::size_t p = 0; p < m.panels.size(); ++p) {
        bool named = false;
        for (std::size_t i = 0; i < m.triangles.size(); ++i) {
            const MeshTriangle& t = m.triangles[i];
            if (t.panel != p) continue;
            // A group line appears only for a panel with at least one triangle.
            if (!named) out += "g " + GroupName(m.panels[p].name) + '\n';
            named = true;
            const std::string n = std::to_string(i + 1);
            out += "f";
            // Indices are 1-based: triangle 0 over vertices 4, 5, 6 gives "f 5//1 6//1 7//1".
            for (std::uint32_t v : t.v) out += ' ' + std::to_string(v + 1) + "//" + n;
            out += '\n';
        }
    }
    return out;
}

std::string GlbBytes(const Mesh& m) {
    using nlohmann::json;
    // sRGB colour component (0..255) to the linear factor glTF materials hold.
    auto linear = [](unsigned c) {
        const double s = c / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    json doc = {{"asset", {{"version", "2.0"}, {"generator", "Bravik"}}}, {"scene", 0}};
    json meshes = json::array(), nodes = json::array(), materials = json::array(), accessors = json::array(),
         views = json::array();
    std::string bin;
    // Padding before each view keeps every view 4-byte aligned; the lambda returns the new view's
    // index.
    auto view = [&](const std::string& bytes, int target) {
        while (bin.size() % 4) bin.push_back('\0');
        views.push_back({{"buffer", 0}, {"byteOffset", bin.size()}, {"byteLength", bytes.size()}, {"target", target}});
        bin += bytes;
        return views.size() - 1;
    };
    for (std::size_t p = 0; p < m.panels.size(); ++p) {
        // The panel's own vertices, numbered from 0.
        std::vector<std::int64_t> local(m.vertices.size(), -1);
        std::string positions, indices;
        // These bounds feed the min and max that glTF requires on a POSITION accessor.
        std::array<float, 3> lo{INFINITY, INFINITY, INFINITY}, hi{-INFINITY, -INFINITY, -INFINITY};
        std::uint32_t count = 0, corners = 0;
        for (const MeshTriangle& t : m.triangles) {
            if (t.panel != p) continue;
            for (std::uint32_t v : t.v) {
                // A vertex's first use in this panel gives it the next local number and writes its
                // position once; later uses only repeat the index.
                if (local[v] < 0) {
                    local[v] = count++;
                    const Vec3& q = m.vertices[v];
                    // glTF: metres, Y up, Z towards the bow (a turn of the axes, no mirror).
                    const std::array<float, 3> g{float(q.y() / 1000), float(q.z() / 1000), float(q.x() / 1000)};
                    for (int j = 0; j < 3; ++j) {
                        Put(positions, g[j]);
                        lo[j] = std::min(lo[j], g[j]);
                        hi[j] = std::max(hi[j], g[j]);
                    }
                }
                Put(indices, static_cast<std::uint32_t>(local[v]));
                ++corners;
            }
        }
        // A panel without triangles gets no views, accessors, material, mesh or node.
        if (corners == 0) continue;
        const auto posView = view(positions, 34962);  // ARRAY_BUFFER
        const auto idxView = view(indices, 34963);    // ELEMENT_ARRAY_BUFFER
        accessors.push_back({{"bufferView", posView},
                             {"componentType", 5126},
                             {"count", count},
                             {"type", "VEC3"},
                             {"min", lo},
                             {"max", hi}});
        accessors.push_back({{"bufferView", idxView}, {"componentType", 5125}, {"count", corners}, {"type", "SCALAR"}});
        const Colour c = m.panels[p].colour;
        // The colour's lowest byte is the first component; 255 maps to 1.0 and 0 to 0, and alpha
        // stays 1.
        materials.push_back(
            {{"name", m.panels[p].name},
             {"pbrMetallicRoughness",
              {{"baseColorFactor", {linear(c & 255), linear((c >> 8) & 255), linear((c >> 16) & 255), 1.0}},
               {"metallicFactor", 0.0},
               {"roughnessFactor", 0.8}}}});
        json primitive;
        // The two accessors and the material just pushed are the last entries, so their indices
        // follow from the array sizes.
        primitive["attributes"] = {{"POSITION", accessors.size() - 2}};
        primitive["indices"] = accessors.size() - 1;
        primitive["material"] = materials.size() - 1;
        json mesh;
        mesh["name"] = m.panels[p].name;
        mesh["primitives"] = json::array({primitive});
        meshes.push_back(mesh);
        nodes.push_back({{"name", m.panels[p].name}, {"mesh", meshes.size() - 1}});
    }
    while (bin.size() % 4) bin.push_back('\0');
    json sceneNodes = json::array();
    for (std::size_t i = 0; i < nodes.size(); ++i) sceneNodes.push_back(i);
    doc["scenes"] = json::array({{{"nodes", sceneNodes}}});
    doc["nodes"] = nodes;
    doc["meshes"] = meshes;
    doc["materials"] = materials;
    doc["accessors"] = accessors;
    doc["bufferViews"] = views;
    // byteLength is taken after the final padding, so it equals the BIN chunk's length.
    doc["buffers"] = json::array({{{"byteLength", bin.size()}}});

    // The JSON text is padded with spaces so that the binary chunk after it starts on a 4-byte
    // boundary.
    std::string text = doc.dump();
    while (text.size() % 4) text.push_back(' ');
    std::string out;
    Put(out, std::uint32_t{0x46546C67});  // "glTF"
    Put(out, std::uint32_t{2});
    // The total is the 12-byte header, two 8-byte chunk headers and both chunks; 100 bytes of JSON
    // and 48 of binary give 176.
    Put(out, static_cast<std::uint32_t>(12 + 8 + text.size() + 8 + bin.size()));
    Put(out, static_cast<std::uint32_t>(text.size()));
    Put(out, std::uint32_t{0x4E4F534A});  // "JSON"
    out += text;
    Put(out, static_cast<std::uint32_t>(bin.size()));
    Put(out, std::uint32_t{0x004E4942});  // "BIN\0"
    out += bin;
    return out;
}

}  // namespace bravik
