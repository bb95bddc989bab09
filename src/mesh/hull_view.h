#pragma once
// What a 3D view of the hull draws, without any toolkit: the open hull (no
// deck) shaded by a light beside the eye, outside in light paint and inside
// in a darker wood, its lines (keel, chines, sheer) on both sides in their
// colours, and, when there is one, the waterline plane drawn see-through
// around the hull (never inside it). A camera turns about the hull's
// centre; projecting the scene gives flat primitives sorted from the back to
// the front, so a front end only fills and strokes them in order (the
// painter's algorithm).

#include <array>
#include <optional>
#include <vector>

#include <Eigen/Core>

#include "app/colour.h"
#include "app/hull_design.h"
#include "mesh/mesh.h"
#include "mesh/water_outside.h"

namespace bravik {

struct HullLine {
    std::vector<Vec3> points;
    std::vector<int> vertices;  // the mesh vertex at each point, -1 where there is none
    Colour colour = 0;
};

struct HullScene {
    Mesh mesh;                    // metres, the hull's axes
    int deckPanel = -1;           // the mesh's deck cap, which the view leaves open
    std::vector<HullLine> lines;  // every line, on both sides
    std::optional<WaterPlane> water;
    std::vector<std::array<Vec3, 4>> waterCells;  // the water outside the hull, in pieces for the depth sort
    Vec3 centre = Vec3::Zero();                   // of the hull's bounding box
    double radius = 1;                            // half its diagonal
};

// Throws BravikError as BuildHullMesh does.
HullScene MakeHullScene(const HullDesign& d, std::optional<WaterPlane> water = std::nullopt);

enum class ViewPreset { profile, plan, bodyPlan, perspective };

struct ViewCamera {
    double yaw = -60;   // degrees about the vertical; -90 looks at the starboard side, bow to the right
    double pitch = 25;  // degrees above the horizontal
    double zoom = 1;    // 1 shows the whole hull
    bool perspective = true;
};

ViewCamera PresetCamera(ViewPreset p);

// One thing to draw, in pixels (Y down): a line (2 points), a triangle (3)
// or a quad (4), filled (or stroked, for a line) in `colour` at `alpha`.
struct ViewPrimitive {
    std::array<Eigen::Vector2d, 4> p{};
    int corners = 3;
    Colour colour = 0;
    double alpha = 1;
    double depth = 0;  // larger is nearer the eye
};

// The scene as seen by `camera` in a width × height picture, back to front.
std::vector<ViewPrimitive> ProjectScene(const HullScene& scene, const ViewCamera& camera, int width, int height);

}  // namespace bravik
