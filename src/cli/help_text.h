/*
 * Holds the usage text that main prints for -h or --help before returning 0. It describes how
 * commands are given (-e words first, then a script or standard input), the exit codes, the effect
 * of --keep-going, and every command with its fields, grouped by the desktop program's screens and
 * menus. The nest line repeats the usage message that ParseNestOptions throws. When a command's
 * words change in the parsers, this text has to be changed by hand to match.
 */
#pragma once

namespace bravik::cli {

// A raw string literal, so quotes and backslashes need no escaping. It starts directly with
// "usage:" and ends with a newline before the closing delimiter, so main prints it without adding
// a line break.
inline constexpr const char* kHelpText = R"(usage: bravik-cli [--keep-going] [-e COMMAND]... [SCRIPT | -]

Runs design commands one per line: first every -e COMMAND in order, then the
lines of SCRIPT (or of standard input for -). # starts a comment; a word in
double quotes may hold blanks. The program starts as the desktop program
does: the default 6 m hull, English, and "Create a hull", which opens the
bottom screen (validated as it stands unless the first command is bottom).

Each command types into the same boxes and presses the same buttons as a
person at the desktop program. The exit code is 0 when every command
succeeded; the first failure prints one message naming the script line and
exits with 1. A refused validation is a failure unless --keep-going is given;
then the screen stays open with its corrected boxes and the next command for
the same screen types into it again.

Project
  new                           File > New: the default design, named Bravik
  open PATH                     File > Open a .D50 or .D51 file
  save PATH                     File > Save > Data (the extension becomes .D50)
  language fr|en                the start screen's language buttons
  name TEXT                     the hull name box, then Enter

Definition screens (then Validation; corrected fields are listed)
  bottom FIELD=VALUE...         length, beam-x, half-beam, half-width-fwd,
                                half-width-aft, power-fwd, power-aft,
                                height-fwd, height-aft, s-aft, s-fwd, deadrise,
                                keel-advance, stem-rake, transom-rake
  planks ROW.FIELD=VALUE... [sheer=K] [transom-turn=K] [bow-turn=K]
                                ROW 1 to 5, FIELD aft, mid, fwd or angle;
                                K is a plank number from 1 to 5
  autoplank FIELD=VALUE...      count, first, last, fwd, mid, aft, stem
  overlap FIELD=VALUE... choice=cancel|strip|lap
                                answers the thickness and overlap screen that
                                the next "export dev-dxf" shows; fields in mm:
                                bottom, first-overlap, planks, other-overlap,
                                transom, bow

Drawing board
  redraw                        Redraw lines
  station X                     Draw station at X metres
  develop                       Develop
  zoom X1 Y1 X2 Y2              drag a zoom rectangle (twips on the drawing)
  pan DX DY                     drag with the right button (twips)
  full-view                     double click: back to the full view
  draw PATH.svg                 the drawing board as it stands, as SVG
  draw3d PATH.svg [view=profile|plan|body|perspective]
                                the hull in 3D, shaded, with its lines and the
                                waterline of the last hydro command

Analysis
  hydro displacement=V [pitch=DEG]    waterline for a displacement (m3)
  hydro waterline=Z [pitch=DEG]       displacement under a waterline (m)
  mass FIELD=VALUE...           the mass budget's green boxes, then Compute;
                                densities (kg/m2): bottom, plank1, plank2,
                                other-planks, transom, bow-plate, bulkhead1,
                                bulkhead2, floor1, floor2, deck, deck-1;
                                positions (m): bulkhead1-x, bulkhead2-x;
                                masses (kg) with their positions (m): engine,
                                ballast, passengers, equipment1, equipment2,
                                equipment3, and engine-x ... equipment3-x

Exports (file dialogs are answered with the paths given)
  export lines-dxf2d PATH       export lines-dxf3d PATH
  export lines-xyz PATH         export vrml PATH
  export station-dxf PATH       (after "station X")
  export dev-dxf PLANKS-PATH DECKS-PATH
  export dev-xyz DIR            every development listing into DIR
  export stl|obj|glb PATH [form=solid|shell] [thickness=MM] [scale=1:N]
                                the hull as a closed 3D model in millimetres
                                (glb: metres, one mesh per panel); shell: walls
                                MM thick (default 2) inside the hull, open at
                                the sheer; checked closed before it is written

Print (the Print menu, into a PDF file; true scale, positions from the
page corner)
  print data|drawing|development|station|all|templates|calibration PATH.pdf
        [paper=a4|a3|letter] [orientation=portrait|landscape]
                                data: the design listing; drawing: profile,
                                plan and body plan at one scale with a scale
                                bar; development: every developed panel and
                                the plates; station: the station typed last
                                ("station X"); all: everything with the
                                offset tables; templates: every panel (the
                                lap-strake cut shape when chosen), the
                                transom and the bow plate at 1:1, tiled with
                                10 mm overlaps, registration crosses, a page
                                map and a 100 mm check square on every page.
                                calibration: a 200 mm x 150 mm frame to
                                measure (landscape unless asked). A4
                                portrait unless asked; every print, the
                                calibration page too, applies the stored
                                printer calibration.
  calibrate-printer X-MM Y-MM   the frame of the calibration page measured
                                across (X) and down (Y), in mm: corrects
                                the factors it was printed with and stores
                                them in the user's settings (measures more
                                than 10 % off are refused)
  calibrate-printer reset       back to factors of 1

Nesting (shows the thickness and overlap screen first, as dev-dxf does)
  nest PATH.dxf [PATH.svg] [sheet=2440x1220] [gap=6] [joint=scarf|butt]
       [scarf-ratio=8] [decks=none|sheer|all] [cut=plain|lap]
                                lays every developed panel (bottom and planks
                                port and starboard, transom, bow plate, and
                                the half decks asked for) on plywood sheets
                                joined end to end into blanks, grain along
                                the sheet; mm; cut= defaults to the screen's
                                choice; prints sheets per thickness, area
                                used and where each joint crosses a part

Data
  accuracy [PATH.csv] [picture=PATH.svg] [bend-table=PATH] [fair-mm=V]
           [fair-permille=V] [not-developable-mm=V] [not-developable-permille=V]
                                how well each developed panel fits the hull:
                                per panel the free diagonal's worst difference
                                (mm, per mille, where), RMS, area difference,
                                tightest bend against the radius its thickness
                                allows, and a verdict (fair, forced, not
                                developable, too tight to bend); the CSV holds
                                every quad, the SVG the panels coloured green
                                (true) to red (worst). Defaults: fair within
                                2 mm and 1 per mille, not developable beyond
                                10 mm or 5 per mille; bend table rows
                                "thickness along across" in mm (built in: 100
                                and 150 thicknesses). Kept for later commands.
  dump PATH.json                the computed design as JSON (see README)
)";

}  // namespace bravik::cli
