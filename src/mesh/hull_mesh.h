#pragma once
// The hull as one closed triangle mesh, in metres and the hull's own axes
// (X towards the stem, Y the half-breadth, Z up), built from the computed
// lines: both sides of the bottom and of every side plank, the transom, the
// bow plate (or the stem's closure), and a flat deck across the sheer.
//
// Each strip is triangulated between its edge rows the way the development
// lays it flat: rung by rung, the diagonal running from the next lower point
// to the current upper point. The bottom runs along its straight generators
// (the bottom-line tables, keel row to chine row, closing at the bow); where
// the keel advance puts those generators' chine ends between the first
// chine's points, the chine carries both sets of points, so the bottom and
// the first side plank share one edge. The transom, the bow and the deck are
// closed by rungs straight across the centre plane between matching points
// of the two sides.

#include "app/hull_design.h"
#include "mesh/mesh.h"

namespace bravik {

// Panels of the hull mesh: 0 the bottom, k = 1..lastLine - 1 side plank k,
// then the transom, the bow (plate or stem) and the deck.
inline int TransomPanel(const HullDesign& d) { return d.lastLine; }
inline int BowPanel(const HullDesign& d) { return d.lastLine + 1; }
inline int DeckPanel(const HullDesign& d) { return d.lastLine + 2; }

// Throws BravikError when the design has no usable lines (lastLine out of
// 1..25, or a point that is not a finite number).
Mesh BuildHullMesh(const HullDesign& d);

}  // namespace bravik
