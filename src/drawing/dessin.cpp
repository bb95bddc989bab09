/*
 * These are the drawing board's event handlers. Connect stores the services, and App, UI and Surf
 * throw std::logic_error when a handler runs before it. Command1_Click opens a definition screen
 * and disables the outputs that read the lines. dessine_Click recomputes the scale and every
 * station section, redraws the stages up to definitionStage and re-enables commands by stage.
 * DessCouple_Click draws one station and Developer_Click draws the developments. The heavy work in
 * each runs inside a BusyPointer scope, and the default pointer is set after the scope closes.
 */
#include "drawing/dessin.h"

#include <stdexcept>

#include "app/number_text.h"
#include "drawing/body_plan_view.h"
#include "drawing/development_view.h"
#include "drawing/lines_view.h"
#include "drawing/scale_and_grid.h"
#include "drawing/station_view.h"
#include "geometry/station_sections.h"

namespace bravik {

// Only pointers are stored, so the caller must keep these objects alive for as long as the board
// handles events.
void dessin::Connect(Application& app, Ui& ui, Dialogs& dialogs, Surface& plan1) {
    app_ = &app;
    ui_ = &ui;
    dialogs_ = &dialogs;
    Plan1 = &plan1;
}

Application& dessin::App() const {
    if (!app_) throw std::logic_error("drawing board used before Connect");
    return *app_;
}

Ui& dessin::UI() const {
    if (!ui_) throw std::logic_error("drawing board used before Connect");
    return *ui_;
}

Surface& dessin::Surf() const {
    if (!Plan1) throw std::logic_error("drawing board used before Connect");
    return *Plan1;
}

void dessin::Form_GotFocus() { UI().Refresh(Form::dessin); }

void dessin::Command1_Click(int index) {
    static constexpr Form kScreens[] = {Form::bouchain1, Form::bouchain2, Form::bouchain3};
    // Out-of-range indexes return before any state changes, so kScreens is never read out of
    // bounds.
    if (index < 0 || index > 2) return;

    // The lines change on the screen: outputs that read them wait for the next Redraw.
    for (Control* entry : {&fmenu_P_Tout, &fmenu_P_Develop, &fmenu_P_Templates, &fmenu_S_XYZ, &fmenu_S_DXF2D,
                           &fmenu_S_DXF3D, &fmenu_Station_DXF, &fmenu_S_VRML})
        entry->enabled = false;
    // The index is 0 to 2 here, so the narrowing cast keeps its value.
    definitionStage = static_cast<std::int16_t>(index);
    dessine.enabled = true;

    UI().Show(kScreens[index], true);

    if (index == 0) {
        DessCouple.enabled = false;
        Developer.enabled = false;
    } else {
        Hmenu.enabled = true;
        fmenu_S_VRML.enabled = true;
    }
    UI().SetMousePointer(MousePointer::Default);
}

void dessin::DrawStages() {
    Surface& s = Surf();
    HullDesign& d = App().design;
    DrawGridAndAxes(d, s);
    // Stages are drawn one over another: at definitionStage 2, stages 0, 1 and 2 each add their
    // lines and sections on top of the grid. No scale is computed here, so the current zoom or pan
    // placement is kept.
    for (int k = 0; k <= definitionStage; ++k) {
        DrawStageLines(d, k, s);
        DrawStageSections(d, k, s);
    }
    dessine.enabled = true;
}

void dessin::dessine_Click() {
    HullDesign& d = App().design;
    Surface& s = Surf();
    {
        BusyPointer busy(UI());
        s.Clear();
        s.ClearOverlay();
        // Too small a surface or a design without extent: nothing is drawn,
        // but the sections and the commands are brought up to date all the same.
        const bool drawable = ComputeScaleAndDrawGrid(d, definitionStage, s);
        // Every station from 0 to kBowPoint is computed before drawing, because the body plan and
        // station views read these sections.
        for (int st = 0; st <= kBowPoint; ++st) ComputeStationSection(d, st);
        if (drawable) {
            for (int k = 0; k <= definitionStage; ++k) {
                DrawStageLines(d, k, s);
                DrawStageSections(d, k, s);
            }
        }
        dessine.enabled = true;
        Developer.enabled = true;

        // At the bottom stage, Planks is offered only while lastLine is below 7; otherwise focus
        // goes to Auto Planking. The saves and Station DXF stay off until a side stage is redrawn.
        if (definitionStage < 1) {
            if (d.lastLine < 7) {
                Command1[1].enabled = true;
                UI().SetFocus(Form::dessin, ControlId::Command1_1);
            } else {
                Command1[1].enabled = false;
                UI().SetFocus(Form::dessin, ControlId::Command1_2);
            }
            DessCouple.enabled = false;
            fmenu_P_Tout.enabled = true;
            fmenu_P_Develop.enabled = true;
            fmenu_P_Templates.enabled = true;
            for (Control* entry : {&fmenu_S_XYZ, &fmenu_S_DXF2D, &fmenu_S_DXF3D, &fmenu_SD_XYZ, &fmenu_SD_DXF,
                                   &fmenu_Station_DXF, &fmenu_S_VRML})
                entry->enabled = false;
        } else {
            UI().SetFocus(Form::dessin, ControlId::Developer);
            for (Control* entry : {&DessCouple, &fmenu_P_Tout, &fmenu_P_Develop, &fmenu_P_Templates, &fmenu_S_XYZ,
                                   &fmenu_S_DXF2D, &fmenu_S_DXF3D, &fmenu_SD_XYZ, &fmenu_SD_DXF, &fmenu_S_VRML})
                entry->enabled = true;
        }
    }
    UI().SetMousePointer(MousePointer::Default);
}

void dessin::dessine_GotFocus() { dessine_Click(); }

void dessin::DessCouple_Click() {
    HullDesign& d = App().design;
    // Text1 is normalised before it is read, then rewritten with the X of the snapped station, so
    // the box shows the station actually drawn.
    Text1.text = NormaliseNumberText(Text1.text);
    {
        BusyPointer busy(UI());
        d.stationX = LenientNumber(Text1.text);
        d.stationIndex = SnapStation(d, d.stationX);
        Text1.text = PlainNumberText(d.X(0, d.stationIndex));
        DrawStation(d, d.stationIndex, Surf());
    }
    UI().SetMousePointer(MousePointer::Default);
    // Station DXF becomes available only after a station is drawn, since its export reads the
    // stationIndex set here.
    fmenu_Station_DXF.enabled = true;
}

void dessin::Developer_Click() {
    {
        BusyPointer busy(UI());
        DrawDevelopments(App().design, definitionStage, Surf());
        // AfterDevelop runs inside the busy scope, after the developments are on the surface.
        if (AfterDevelop) AfterDevelop();
    }
    UI().SetMousePointer(MousePointer::Default);
}

void dessin::Hmenu_Click() {
    UI().Show(Form::hydro1, false);
    UI().Show(Form::mass1, false);
}

}  // namespace bravik
