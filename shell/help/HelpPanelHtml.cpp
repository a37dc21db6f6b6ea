/*
 * Renders a panel of a parsed help library as an HTML page, and makes the sorted list of panels
 * for the help index. Each block becomes one HTML element, its running text split into spans on
 * the way, except in preformatted blocks. Text from the library is escaped before it goes into the
 * page, so its characters cannot become tags. The blocks must have the shape the parser gives
 * them: one item in a paragraph or heading, and a detail for each definition.
 */
#include "shell/help/HelpPanelHtml.h"

#include <algorithm>
#include <cctype>

namespace {

std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// The words shown are those of the link, else the target's title, else its number. "[[12]]" to a
// panel titled "Keys" thus reads "Keys".
std::string link(const HelpLibrary& library, int target, std::string_view words) {
    const HelpPanel* panel = library.find(target);
    const std::string shown = !words.empty() ? std::string(words) : panel ? panel->title : std::to_string(target);
    return "<a href=\"" + std::string(kPanelLinkScheme) + ":" + std::to_string(target) + "\">" + escaped(shown) + "</a>";
}

std::string inlineHtml(const HelpLibrary& library, std::string_view text) {
    std::string out;
    for (const HelpSpan& span : parseHelpSpans(text)) {
        switch (span.kind) {
            case HelpSpan::Kind::text: out += escaped(span.text); break;
            case HelpSpan::Kind::bold: out += "<b>" + escaped(span.text) + "</b>"; break;
            case HelpSpan::Kind::link: out += link(library, span.target, span.text); break;
        }
    }
    return out;
}

std::string blockHtml(const HelpLibrary& library, const HelpBlock& block) {
    using Kind = HelpBlock::Kind;
    std::string out;
    switch (block.kind) {
        // at() throws when the block has no item; the parser puts exactly one into paragraphs and
        // headings.
        case Kind::paragraph: return "<p>" + inlineHtml(library, block.items.at(0)) + "</p>\n";
        case Kind::heading: return "<h2>" + inlineHtml(library, block.items.at(0)) + "</h2>\n";
        case Kind::subheading: return "<h3>" + inlineHtml(library, block.items.at(0)) + "</h3>\n";
        case Kind::bullets:
        // The items carry no numbers of their own: the "ol" element counts them, from 1 in each
        // block.
        case Kind::numbered: {
            const char* tag = block.kind == Kind::bullets ? "ul" : "ol";
            out = std::string("<") + tag + ">\n";
            for (const std::string& item : block.items) out += "<li>" + inlineHtml(library, item) + "</li>\n";
            return out + "</" + tag + ">\n";
        }
        case Kind::definitions:
            out = "<table cellspacing=\"0\" cellpadding=\"3\">\n";
            for (std::size_t i = 0; i < block.items.size(); ++i) {
                // details[i] is not checked, so `details` must be as long as `items`.
                out += "<tr><td valign=\"top\"><b>" + inlineHtml(library, block.items[i]) +
                       "</b></td><td valign=\"top\">" + inlineHtml(library, block.details[i]) + "</td></tr>\n";
            }
            return out + "</table>\n";
        case Kind::preformatted:
            out = "<pre>";
            // Escaped but not split into spans: stars, brackets and backslashes show as written.
            for (const std::string& line : block.items) out += escaped(line) + "\n";
            return out + "</pre>\n";
    }
    return out;
}

std::string lowered(std::string s) {
    // Works byte by byte. The parameter is unsigned char because std::tolower is undefined for
    // negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::optional<std::string> renderHelpPanel(const HelpLibrary& library, int number) {
    const HelpPanel* panel = library.find(number);
    if (!panel) return std::nullopt;
    // The title is not running text: a star or "[[" in it is shown as it is.
    std::string html = "<html><body>\n<h1>" + escaped(panel->title) + "</h1>\n";
    for (const HelpBlock& block : panel->blocks) html += blockHtml(library, block);
    return html + "</body></html>\n";
}

std::vector<HelpIndexEntry> helpIndexEntries(const HelpLibrary& library) {
    // Sort keys made once: a library may hold tens of thousands of panels.
    std::vector<std::pair<std::string, const HelpPanel*>> keyed;
    keyed.reserve(library.panels.size());
    for (const auto& [number, panel] : library.panels) {
        // Without an index panel the comparison with the empty optional is true, so no panel is
        // left out on that account. `panel` refers to the map's own element, so its address stays
        // good after the loop.
        if (number != library.indexPanel && !panel.unlisted) keyed.emplace_back(lowered(panel.title), &panel);
    }
    // Panels with equal keys stay in the map's order, by number: "Keys" as panel 5 comes before
    // "keys" as panel 9.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<HelpIndexEntry> entries;
    entries.reserve(keyed.size());
    // The entry shows the title as written; the lowered key serves only for sorting.
    for (const auto& [key, panel] : keyed) entries.push_back({.number = panel->number, .title = panel->title});
    return entries;
}
