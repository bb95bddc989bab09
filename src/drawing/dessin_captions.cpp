// The drawing board's captions in the current language, set each time the
// window becomes active. Run-time menu captions carry no access key, except
// the Hydro menu's.
#include "drawing/dessin.h"

namespace bravik {

// Each caption is picked by app.Text from a French and an English string, so the board follows the
// current language every time it becomes active. App throws std::logic_error if Connect has not
// run.
void dessin::Form_Activate() {
    const Application& app = App();
    // The helper writes the chosen string into the control's text field; it does not touch the
    // control's enabled state or placement.
    auto set = [&](Control& c, const char* french, const char* english) { c.text = app.Text(french, english); };

    // The window caption is a plain string rather than a Control, so it is assigned directly; the
    // padding spaces are part of the text.
    caption = app.Text("  Planche à dessin  ", "  Drawing board  ");
    set(Command1[0], "Fond", "Bottom");
    set(Command1[1], "Bordés", "Planks");
    set(Command1[2], "Auto Bordés", "Auto Planking");
    set(Label1, "Station X=", "Station X=");
    set(Label2, "Lignes de ", "Lines of ");
    set(DessCouple, "Dessiner couple", "Draw station");
    set(Developer, "Développer", "Develop");
    set(dessine, "Redessiner", "Redraw lines");
    set(Cancel, "Terminer", "Quit");

    set(fmenu, "Fichier", "File");
    set(fmenu_New, "Nouveau", "New");
    set(fmenu_Open, "Ouvrir", "Open");
    set(fmenu_Save, "Sauvegarde", "Save");
    set(fmenu_S_Data, "Données", "Data");
    set(fmenu_S_XYZ, "Lignes  XYZ", "Lines  XYZ");
    set(fmenu_S_DXF2D, "Lignes 2D DXF", "Lines 2D DXF");
    set(fmenu_S_DXF3D, "Lignes 3D DXF", "Lines 3D DXF");
    set(fmenu_SD_XYZ, "Développés XYZ", "Development XYZ");
    set(fmenu_SD_DXF, "Développés DXF", "Development DXF");
    set(fmenu_Station_DXF, "Station DXF", "Station DXF");
    set(fmenu_S_VRML, "VRML", "VRML");
    set(fmenu_S_Nesting, "DXF d'imbrication", "Nesting DXF");
    set(fmenu_S_Model3D, "Modèle 3D", "3D model");
    set(fmenu_Print, "Imprimer", "Print");
    set(fmenu_P_Data, "Données", "Data");
    set(fmenu_P_Dessin, "Dessin", "Drawing");
    set(fmenu_P_Develop, "Développés", "Development");
    set(fmenu_P_Station, "Station", "Station");
    set(fmenu_P_Tout, "Tous offsets", "All offsets");
    set(fmenu_P_Templates, "Gabarits 1:1", "Full-size templates");
    set(fmenu_P_Calibrate, "Calibration imprimante", "Printer calibration");
    set(fmenu_PSetup, "Choix imprimante", "Printer setup");
    set(fmenu_Quit, "Quitter", "Quit");
    set(tmenu, "Outils", "Tools");
    set(tmenu_Accuracy, "Précision des développés", "Development accuracy");
    set(tmenu_DevColours, "Développés colorés selon la précision", "Colour developments by accuracy");
    set(tmenu_Nesting, "Imbrication sur panneaux", "Nesting on sheets");
    set(tmenu_View3D, "Vue 3D", "3D view");
    set(Hmenu, "&Hydro", "&Hydro");

    // The form is refreshed only after every caption is set.
    UI().Refresh(Form::dessin);
}

}  // namespace bravik
