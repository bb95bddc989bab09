/*
 * Translates part labels and edge names for display by looking each English word up in a fixed
 * French list. A word missing from the list, or any language other than French, keeps the English.
 */
#include "nesting/nesting_words.h"

#include <map>

#include "app/application.h"

namespace bravik {

namespace {

// The French for each English word the parts are named with.
const std::map<std::string, std::string>& French() {
    static const std::map<std::string, std::string> words = {
        {"port", "bâbord"},
        {"starboard", "tribord"},
        {"transom", "tableau"},
        {"bow", "plaque d'étrave"},
        {"deck", "pont"},
        {"lower edge", "bord inférieur"},
        {"upper edge", "bord supérieur"},
        {"centre line", "axe"},
        {"outer edge", "bord extérieur"},
        {"right side", "côté droit"},
        {"left side", "côté gauche"},
    };
    return words;
}

std::string Word(const std::string& english, std::int16_t language) {
    if (language != kFrench) return english;
    auto it = French().find(english);
    return it == French().end() ? english : it->second;
}

}  // namespace

// Only the first word is translated and the rest is kept, so "deck 1" on the starboard side reads
// "pont 1 tribord" in French; a Whole part gets no side word.
std::string PartLabelIn(const NestPart& part, std::int16_t language) {
    // "deck 3": the word, then its number.
    std::string name = part.name;
    if (const auto space = name.find(' '); space != std::string::npos)
        name = Word(name.substr(0, space), language) + name.substr(space);
    else
        name = Word(name, language);
    return part.side == PartSide::Whole ? name : name + " " + Word(PartSideName(part.side), language);
}

std::string EdgeNameIn(const std::string& edge, std::int16_t language) { return Word(edge, language); }

}  // namespace bravik
