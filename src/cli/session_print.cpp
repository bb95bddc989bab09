// bravik-cli's print command: the Print menu of the drawing board into a
// PDF file.

#include "app/error.h"
#include "cli/session.h"
#include "print/print_commands.h"

namespace bravik::cli {

void Session::Print(const std::vector<std::string>& args) {
    if (args.size() < 2)
        throw BravikError("usage: print data|drawing|development|station|all|templates PATH.pdf [paper=a4|a3|letter] "
                          "[orientation=portrait|landscape]");
    PrintRequest request;
    request.path = args[1];
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "paper=a4" || a == "paper=a3" || a == "paper=letter")
            request.paper = a.substr(6);
        else if (a == "orientation=portrait" || a == "orientation=landscape")
            request.landscape = a == "orientation=landscape";
        else
            throw BravikError("print: unknown option \"" + a + "\" (paper=a4|a3|letter, orientation=portrait|landscape)");
    }
    const std::string& kind = args[0];
    const Control* entry = kind == "data"          ? &board_.fmenu_P_Data
                           : kind == "drawing"     ? &board_.fmenu_P_Dessin
                           : kind == "development" ? &board_.fmenu_P_Develop
                           : kind == "station"     ? &board_.fmenu_P_Station
                           : kind == "all"         ? &board_.fmenu_P_Tout
                           : kind == "templates"   ? &board_.fmenu_P_Develop
                                                   : nullptr;
    if (!entry) throw BravikError("unknown print \"" + kind + "\" (data, drawing, development, station, all, templates)");
    RequireEnabled(*entry, "print " + kind);
    if (!printerFactory_) throw BravikError("print: this program has no printer");

    const auto printer = printerFactory_(request);
    if (kind == "data")
        fmenu_P_Data_Click(app_, *printer);
    else if (kind == "drawing")
        fmenu_P_Dessin_Click(app_, board_, *this, *printer);
    else if (kind == "development")
        fmenu_P_Develop_Click(app_, board_, *this, *printer);
    else if (kind == "station")
        fmenu_P_Station_Click(app_, board_, *this, *printer);
    else if (kind == "all")
        fmenu_P_Tout_Click(app_, board_, *this, *printer);
    else
        fmenu_P_Templates_Click(app_, board_, *this, *printer);
    out_ << "print " << kind << ": " << request.path << '\n';
}

}  // namespace bravik::cli
