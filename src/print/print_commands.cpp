/*
 * Menu handlers for printing. Each sets the font, computes the print scale before drawing pages,
 * separates its pages with NewPage and closes the job with EndDoc. A nonzero board.definitionStage
 * adds the side planks and plates to the bottom. PrintingPointer shows the hourglass for a
 * handler's lifetime and restores the default pointer when it leaves scope, including through an
 * exception.
 */
#include "print/print_commands.h"

#include <algorithm>

#include "export/developed_panel.h"
#include "print/data_listing.h"
#include "print/full_size_templates.h"
#include "print/offset_tables.h"
#include "print/page_frame.h"
#include "print/print_drawings.h"
#include "print/print_scale.h"

namespace bravik {

namespace {

// Hourglass while the command prints; the default pointer once it ends,
// also when the printer fails.
class PrintingPointer {
public:
    explicit PrintingPointer(Ui& ui) : ui_(ui) { ui_.SetMousePointer(MousePointer::Hourglass); }
    ~PrintingPointer() { ui_.SetMousePointer(MousePointer::Default); }
    PrintingPointer(const PrintingPointer&) = delete;
    PrintingPointer& operator=(const PrintingPointer&) = delete;

private:
    Ui& ui_;
};

// Side planks are panels 1 to lastLine-1. With lastLine 3 they are 1 and 2; with lastLine 0 the
// result is -1 and the loops print none.
int SidePlanks(const HullDesign& d) { return std::clamp<int>(d.lastLine, 0, kMaxLine) - 1; }

// Profile, plan and body plan, each on its page.
void DrawingPages(Application& app, Ui& ui, Printer& p, bool planks) {
    HullDesign& d = app.design;
    PageFrame(d, p, ui, PageKind::Profile);
    PrintProfileDrawing(d, p, planks);
    p.NewPage();
    PageFrame(d, p, ui, PageKind::Plan);
    PrintPlanDrawing(d, p, planks);
    p.NewPage();
    PageFrame(d, p, ui, PageKind::BodyPlan);
    PrintBodyPlanDrawing(d, p, planks);
}

// One developed panel on a framed page, with its offsets on the next page
// when asked.
void DevelopmentPage(Application& app, Ui& ui, Printer& p, int panel, PageKind frame, bool offsets) {
    // One development feeds both the drawing and its offsets page.
    const PanelDevelopment dev = DevelopPanel(app.design, panel);
    PageFrame(app.design, p, ui, frame);
    PrintDevelopmentDrawing(app, p, panel, dev);
    if (offsets) {
        p.NewPage();
        PrintDevelopmentOffsets(app, p, panel, dev);
    }
}

}  // namespace

void fmenu_P_Data_Click(Application& app, Printer& p) {
    p.SetFontName("Arial");
    PrintDataListing(app, p);
    p.EndDoc();
}

void fmenu_P_Dessin_Click(Application& app, const dessin& board, Ui& ui, Printer& p) {
    PrintingPointer busy(ui);
    p.SetFontName("Arial");
    ComputePrintScale(app.design, p, ui);
    DrawingPages(app, ui, p, board.definitionStage != 0);
    p.EndDoc();
}

void fmenu_P_Develop_Click(Application& app, const dessin& board, Ui& ui, Printer& p) {
    PrintingPointer busy(ui);
    p.SetFontName("Arial");
    ComputePrintScale(app.design, p, ui);
    DevelopmentPage(app, ui, p, 0, PageKind::Development, false);
    if (board.definitionStage != 0) {
        for (int i = 1; i <= SidePlanks(app.design); ++i) {
            p.NewPage();
            DevelopmentPage(app, ui, p, i, PageKind::Development, false);
        }
        p.NewPage();
        PageFrame(app.design, p, ui, PageKind::Development);
        PrintPlatesDrawing(app, p);
    }
    p.EndDoc();
}

void fmenu_P_Station_Click(Application& app, dessin& board, Ui& ui, Printer& p) {
    p.SetFontName("Arial");
    // The board's station handler runs before the scale is computed and the station page printed.
    // This handler sets no busy pointer.
    board.DessCouple_Click();
    ComputePrintScale(app.design, p, ui);
    PrintStationPage(app, p, app.design.stationIndex);
    p.EndDoc();
}

void fmenu_P_Tout_Click(Application& app, const dessin& board, Ui& ui, Printer& p) {
    PrintingPointer busy(ui);
    HullDesign& d = app.design;
    const bool planks = board.definitionStage != 0;
    p.SetFontName("Arial");
    PrintDataListing(app, p);
    p.NewPage();
    ComputePrintScale(d, p, ui);
    DrawingPages(app, ui, p, planks);
    const int lastOffsetLine = planks ? std::clamp<int>(d.lastLine, 0, kMaxLine) : 1;
    for (int j = 0; j <= lastOffsetLine; ++j) {
        p.NewPage();
        PrintLineOffsets(app, p, j);
    }
    p.NewPage();
    // In the full print, developments are framed as Plan pages and followed by their offsets,
    // unlike the Development frame used by fmenu_P_Develop_Click.
    DevelopmentPage(app, ui, p, 0, PageKind::Plan, true);
    if (planks) {
        for (int i = 1; i <= SidePlanks(d); ++i) {
            p.NewPage();
            DevelopmentPage(app, ui, p, i, PageKind::Plan, true);
        }
        p.NewPage();
        PageFrame(d, p, ui, PageKind::Plan);
        PrintPlatesDrawing(app, p);
        PrintPlateTables(app, p);
    }
    p.EndDoc();
}

void fmenu_P_Templates_Click(Application& app, const dessin& board, Ui& ui, Printer& p) {
    PrintingPointer busy(ui);
    // PrintFullSizeTemplates calls EndDoc itself.
    PrintFullSizeTemplates(app, board.definitionStage != 0, ui, p);
}

void fmenu_PSetup_Click(Printer& p, Dialogs& dialogs) {
    // Any open document is ended before the setup dialog opens; the font is set again afterwards.
    p.EndDoc();
    dialogs.PrinterSetup();
    p.SetFontName("Arial");
}

}  // namespace bravik
