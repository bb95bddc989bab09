/*
 * Drives the hydrostatic computation from two boxes. In displacement mode it solves for the
 * waterline height that floats the displacement typed in; in waterline mode it computes what
 * floats under the height typed in. Each compute first checks pitch, displacement and height. When
 * one is out of range it beeps, shows why and leaves the design untouched; otherwise it stores the
 * inputs, solves, writes back volume, height, pitch and total mass, and colours a status message
 * by how far the hull is immersed. Activation, deactivation, unloading, mode changes and Enter all
 * recompute.
 */
#include "screens/hydro1.h"

#include <cmath>
#include <string>

#include "app/number_pattern.h"
#include "app/number_text.h"
#include "app/numeric.h"
#include "geometry/hydrostatics.h"
#include "screens/screen_box.h"

namespace bravik {

namespace {

// Three decimals in the user's number format, used for displacement, heights, area and centre.
std::string Three(double v) { return FormatLocaleNumber(v, "0.000"); }

}  // namespace

hydro1::hydro1(Application& app, Ui& ui) : app_(app), ui_(ui) {
    Option1[0].value = true;  // displacement mode until the user chooses
}

void hydro1::Form_Load(ScreenSize screen) {
    form.width = 7800;
    form.height = 6600;
    form.left = 200;
    // Fixed size near the left edge, centred vertically on the screen.
    form.top = (screen.height - form.height) / 2;
    Label2[0].text = "  ";
    Label2[1].text = "  ";
    Label4.text = "  ";
}

void hydro1::SetCaptions() {
    const Application& a = app_;
    form.text = a.Text("  Calcul hydrostatique", "  Hydrostatic computation");
    Label1[0].text = a.Text(
        "Utilisez le tableau de calcul du budget de masse ou entrez directement la valeur du déplacement pour "
        "calculer la hauteur de la ligne de flottaison,\npuis cliquez le bouton 'Déplacement'",
        "Use the mass budget screen or enter directly the displacement value to compute the water level,\n"
        "then click on 'Displacement' button");
    Label1[1].text = a.Text(
        "Entrez la hauteur de la ligne de flottaison pour calculer le déplacement,\n"
        "puis cliquez le bouton 'Z ligne flottaison'",
        "Enter the height of the waterline to compute the displacement\nthen click 'Z Waterline' button.");
    Label1[2].text = a.Text(
        "Cliquez 'Calcul' pour effectuer le calcul désiré, surveillez les commentaires çi-dessous\n"
        "Les unités de mesure du niveau de la flottaison et du déplacement sont les mêmes que pour les dimensions "
        "de la coque du bateau (m et m³).",
        "Click on 'Compute' to execute the desired computation, watch comments herebelow\n"
        "Units of mesure for waterline height and displacement are the same as for the dimensions of the hull "
        "(m and m³).");
    Label3[0].text = a.Text("Angle de tanguage (deg)", "Pitch angle (deg)");
    Option1[0].text = a.Text("Déplacement (m3)", "Displacement (m3)");
    Option1[1].text = a.Text("Z ligne flottaison (m)", "Z Waterline (m)");
    Calcul1.text = a.Text("Calcul", "Compute");
    cdQuit.text = a.Text("Terminé", "Quit");
}

// Selecting an option runs its click handler when the selection changes.
void hydro1::SelectOption(int index) {
    // Returning on an already selected option keeps an Enter in its box from computing twice.
    if (Option1[index].value) return;
    Option1[index].value = true;
    Option1[1 - index].value = false;
    Option1_Click(index);
}

void hydro1::Form_Activate() {
    SetCaptions();
    HullDesign& d = app_.design;
    // Example: a line length of 6 starts the waterline at 0.060. Selecting waterline mode computes
    // once, and the Calcul1_Click below computes again with the pitch box filled.
    if (d.totalMass <= 0) {  // no mass budget yet: a waterline a hundredth of the length up
        Text1[1].text = Three(d.lineLength(0) / 100);
        SelectOption(1);
    }
    // The record keeps pitch in radians; the box shows degrees to one decimal.
    Text3[0].text = FormatLocaleNumber(d.pitchAngle * 180 / kPi15Digits, "0.0");
    Calcul1_Click();
}

void hydro1::Option1_Click(int index) {
    computeMode = static_cast<std::int16_t>(index);
    Calcul1_Click();
}

void hydro1::Text1_KeyPress(int index, int key) {
    if (key != kEnterKey) return;
    SelectOption(index);
    Calcul1_Click();
}

// Leaving the screen computes from whatever is in the boxes.
void hydro1::Form_Deactivate() { Calcul1_Click(); }

void hydro1::Form_Unload() {
    Calcul1_Click();
    ui_.Hide(Form::mass1);
}

void hydro1::TakeDisplacement(double tonnes) {
    Text1[0].text = Three(tonnes);
    // Setting the options directly, rather than through SelectOption, makes Option1_Click run and
    // compute even when displacement mode was already chosen.
    Option1[0].value = true;
    Option1[1].value = false;
    Option1_Click(0);
}

std::string hydro1::InputRefusal(double pitchDegrees, double displacement, double z) const {
    const Application& a = app_;
    const double L = a.design.lineLength(0);
    // Each test is a negated range, so a NaN, for which every comparison is false, is refused too.
    // The first failing input is the one reported. Example: a length of 6 allows displacements
    // from 0 to 216.
    if (!(std::fabs(pitchDegrees) <= kLargestPitch))
        return a.Text("L'angle de tangage doit être compris entre -45 et 45 degrés",
                      "The pitch angle must lie between -45 and 45 degrees");
    if (!(displacement >= 0 && displacement <= L * L * L))
        return std::string(
                   a.Text("Le déplacement doit être compris entre 0 et ", "The displacement must lie between 0 and ")) +
               LocaleNumberText(L * L * L) +
               a.Text(" m3 (le cube de la longueur de la coque)", " m3 (the cube of the hull length)");
    if (!(std::fabs(z) <= kHeightPerLength * L)) {
        const std::string limit = LocaleNumberText(kHeightPerLength * L);
        return std::string(a.Text("La hauteur de la ligne de flottaison doit être comprise entre -",
                                  "The waterline height must lie between -")) +
               limit + a.Text(" et ", " and ") + limit + a.Text(" m (100 longueurs de coque)", " m (100 hull lengths)");
    }
    return {};
}

void hydro1::Calcul1_Click() {
    HullDesign& d = app_.design;
    // Both boxes are read whatever the mode, so in waterline mode the displacement box must still
    // lie in range.
    for (Control& box : Text1) NormaliseBox(box);
    const double pitch = ShownNumber(Text3[0]);
    const double displacement = BoxNumber(Text1[0]);
    const double z = BoxNumber(Text1[1]);
    refusal = InputRefusal(pitch, displacement, z);
    if (!refusal.empty()) {
        // Nothing is computed: the record keeps the last results.
        ui_.Beep();
        Label2[0].text = refusal;
        Label2[0].backColour = kSinkingColour;
        Label2[1].text = "  ";
        ui_.Refresh(Form::hydro1);
        return;
    }
    // Stored only after the inputs pass, before the solvers receive the design.
    d.pitchAngle = pitch * kPi15Digits / 180;
    d.targetDisplacement = displacement;

    Hydrostatics h;
    {
        BusyPointer busy(ui_);
        Label2[0].text = "  ";
        Label2[1].text = "  ";
        // Mode 0 also gets the boxed height, and its callback shows each height it reports; mode 1
        // works at the boxed height.
        if (computeMode == 0) {
            // The user watches the height converge.
            h = SolveWaterlineForDisplacement(d, z, [&](double height) {
                Text1[1].text = Three(height);
                ui_.Refresh(Form::hydro1);
            });
        } else {
            h = SolveWaterlineForZ(d, z);
        }
        Text1[0].text = Three(h.V);
        // Once the volume is positive, a later activation no longer falls back to the default
        // waterline.
        d.totalMass = 1000 * h.V;
        Text1[1].text = Three(h.z);
        Text3[0].text = FormatLocaleNumber(d.pitchAngle * 180 / kPi15Digits, "0.0");
    }
    lastResult = h;
    ShowStatus(h.status, h.Awp);
    ui_.Refresh(Form::hydro1);
}

void hydro1::ShowStatus(int status, double Awp) {
    const Application& a = app_;
    const HullDesign& d = a.design;
    Control& message = Label2[0];
    if (status < 0) {
        // No station reaches the water: nothing to report below.
        message.backColour = kAfloatColour;
        message.text = a.Text("La coque est hors de l'eau : aucune station n'atteint la ligne de flottaison",
                              "The hull is out of the water: no station reaches the waterline");
        return;
    }
    // Example with lastLine 4: status 4 gives the sinking warning with area and centre, status 5
    // the warning alone, status 0 the keel message, and status 2 says chine 2 is immersed.
    if (status >= d.lastLine) {
        message.backColour = kSinkingColour;
        message.text = a.Text("ATTENTION : le pont est immergé, le bateau coule !",
                              "WARNING : the deck is immersed, the boat is sinking !");
    } else if (status == 0) {
        message.backColour = kAfloatColour;
        message.text =
            a.Text("La quille est dans l'eau, le bouchain 1 est émergé", "The keel is in water, chine 1 is emerged");
    } else {
        message.backColour = kAfloatColour;
        const std::string n = std::to_string(status);
        // Built by language directly rather than with Text, because the chine number sits inside
        // the sentence.
        message.text = app_.Language == kFrench ? "Le bouchain " + n + " est immergé" : "Chine " + n + "  is immersed";
    }
    if (status > d.lastLine) return;
    Label2[1].text = std::string(a.Text("Surface du plan de flottaison  = ", "Waterline plane area  = ")) + Three(Awp) +
                     " m2\n" + a.Text("Centre de déplacement :", "Centre of displacement :") +
                     "\nX= " + Three(d.buoyancyX) + " m\nY= " + Three(d.buoyancyY) + " m\nZ= " + Three(d.buoyancyZ) +
                     " m";
}

void hydro1::cdQuit_Click() {
    ui_.Hide(Form::mass1);
    ui_.Hide(Form::hydro1);
    ui_.Show(Form::dessin, false);
    // The drawing board is shown before DrawWaterline runs; the call is skipped when no front end
    // has set it.
    if (DrawWaterline) DrawWaterline();
}

}  // namespace bravik
