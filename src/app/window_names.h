#pragma once
// The windows of the program and the controls that other windows give the
// focus to, as typed names: a misspelt window is a compile error. The names
// of the texts are what recorders and logs print.

#include <string_view>

namespace bravik {

enum class Form { menu2, dessin, bouchain1, bouchain2, bouchain3, overlap1, hydro1, mass1 };

// The controls the program moves the focus to, each on its own form.
enum class ControlId {
    Valider,     // bouchain1, bouchain2: Validation
    Command1_1,  // dessin: side planks button
    Command1_2,  // dessin: automatic planking button
    Developer,   // dessin: Develop
    Cancel,      // dessin: Quit
    Calcul1,     // hydro1: Compute
};

constexpr std::string_view FormName(Form form) {
    switch (form) {
        case Form::menu2: return "menu2";
        case Form::dessin: return "dessin";
        case Form::bouchain1: return "bouchain1";
        case Form::bouchain2: return "bouchain2";
        case Form::bouchain3: return "bouchain3";
        case Form::overlap1: return "overlap1";
        case Form::hydro1: return "hydro1";
        case Form::mass1: return "mass1";
    }
    return "?";
}

constexpr std::string_view ControlName(ControlId control) {
    switch (control) {
        case ControlId::Valider: return "Valider";
        case ControlId::Command1_1: return "Command1(1)";
        case ControlId::Command1_2: return "Command1(2)";
        case ControlId::Developer: return "Developer";
        case ControlId::Cancel: return "Cancel";
        case ControlId::Calcul1: return "Calcul1";
    }
    return "?";
}

}  // namespace bravik
