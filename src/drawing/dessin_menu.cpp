/*
 * Holds the drawing board's menu tree as one constant table of 33 entries in display order and
 * hands it out read-only. Each entry's level sets its nesting: a level-0 entry opens a menu, and
 * the level-1 and level-2 entries after it belong to that menu until the next level-0 entry.
 * Separators are entries with no name, control or shortcut. Entries with a last field take their
 * enabled state from that other control.
 */
#include "drawing/dessin_menu.h"

#include <array>

namespace bravik {

namespace {

// Constexpr so it can sit in the constant table; the level keeps the separator inside the right
// menu or submenu.
constexpr MenuItem Separator(int level) { return {"", nullptr, level, ""}; }

// A level-2 entry belongs to the nearest level-1 entry above it, so fmenu_S_Data through
// fmenu_S_Model3D form the Save submenu.
const std::array<MenuItem, 33> kMenuTree{{
    {"fmenu", &dessin::fmenu, 0, ""},
    {"fmenu_New", &dessin::fmenu_New, 1, "Ctrl+N"},
    {"fmenu_Open", &dessin::fmenu_Open, 1, "Ctrl+O"},
    Separator(1),
    {"fmenu_Save", &dessin::fmenu_Save, 1, ""},
    {"fmenu_S_Data", &dessin::fmenu_S_Data, 2, "Ctrl+S"},
    {"fmenu_S_XYZ", &dessin::fmenu_S_XYZ, 2, ""},
    {"fmenu_S_DXF2D", &dessin::fmenu_S_DXF2D, 2, ""},
    {"fmenu_S_DXF3D", &dessin::fmenu_S_DXF3D, 2, ""},
    {"fmenu_SD_XYZ", &dessin::fmenu_SD_XYZ, 2, ""},
    {"fmenu_SD_DXF", &dessin::fmenu_SD_DXF, 2, ""},
    {"fmenu_Station_DXF", &dessin::fmenu_Station_DXF, 2, ""},
    {"fmenu_S_VRML", &dessin::fmenu_S_VRML, 2, ""},
    {"fmenu_S_Nesting", &dessin::fmenu_S_Nesting, 2, "", &dessin::fmenu_SD_DXF},
    {"fmenu_S_Model3D", &dessin::fmenu_S_Model3D, 2, "", &dessin::fmenu_S_VRML},
    Separator(1),
    {"fmenu_Print", &dessin::fmenu_Print, 1, ""},
    {"fmenu_P_Data", &dessin::fmenu_P_Data, 2, ""},
    {"fmenu_P_Dessin", &dessin::fmenu_P_Dessin, 2, "Ctrl+D"},
    {"fmenu_P_Develop", &dessin::fmenu_P_Develop, 2, ""},
    {"fmenu_P_Station", &dessin::fmenu_P_Station, 2, ""},
    {"fmenu_P_Tout", &dessin::fmenu_P_Tout, 2, "Ctrl+A"},
    {"fmenu_P_Templates", &dessin::fmenu_P_Templates, 2, ""},
    {"fmenu_P_Calibrate", &dessin::fmenu_P_Calibrate, 2, ""},
    {"fmenu_PSetup", &dessin::fmenu_PSetup, 1, ""},
    Separator(1),
    {"fmenu_Quit", &dessin::fmenu_Quit, 1, "Ctrl+Q"},
    {"tmenu", &dessin::tmenu, 0, ""},
    {"tmenu_Accuracy", &dessin::tmenu_Accuracy, 1, "", &dessin::fmenu_SD_DXF},
    {"tmenu_DevColours", &dessin::tmenu_DevColours, 1, "", &dessin::fmenu_SD_DXF},
    {"tmenu_Nesting", &dessin::tmenu_Nesting, 1, "", &dessin::fmenu_SD_DXF},
    {"tmenu_View3D", &dessin::tmenu_View3D, 1, "", &dessin::fmenu_S_VRML},
    {"Hmenu", &dessin::Hmenu, 0, ""},
}};

}  // namespace

// The span views static storage, so it stays valid for the whole program.
std::span<const MenuItem> MenuTree() { return kMenuTree; }

}  // namespace bravik
