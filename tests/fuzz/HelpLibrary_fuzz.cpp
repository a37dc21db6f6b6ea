// The help library: parsed, and every panel of an accepted library rendered for the help window.
// Input: the library text itself.
#include "shell/help/HelpLibrary.h"
#include "shell/help/HelpPanelHtml.h"
#include "tests/fuzz/FuzzSupport.h"

#include <set>

namespace {

using Kind = HelpBlock::Kind;

bool trimmed(const std::string& s) {
    return s.empty() || (s.front() != ' ' && s.front() != '\t' && s.back() != ' ' && s.back() != '\t');
}

void checkSpans(const HelpLibrary* library, std::string_view text) {
    const std::vector<HelpSpan> spans = parseHelpSpans(text);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const HelpSpan& span = spans[i];
        switch (span.kind) {
            case HelpSpan::Kind::text:
                FUZZ_CHECK(!span.text.empty());
                FUZZ_CHECK(i == 0 || spans[i - 1].kind != HelpSpan::Kind::text);
                break;
            case HelpSpan::Kind::bold:
                FUZZ_CHECK(!span.text.empty() && span.text.front() != ' ' && span.text.back() != ' ');
                break;
            case HelpSpan::Kind::link:
                FUZZ_CHECK(span.target >= 1 && span.target <= 65535);
                if (library) FUZZ_CHECK(library->find(span.target) != nullptr);
                break;
        }
    }
}

// Text from the library never turns into markup: the only tags are those the renderer writes.
void checkTags(const std::string& html) {
    static const std::set<std::string, std::less<>> known = {"html", "body", "h1", "h2", "h3", "p",  "ul", "ol",
                                                             "li",   "table", "tr", "td", "b",  "a",  "pre"};
    for (std::size_t at = html.find('<'); at != std::string::npos; at = html.find('<', at + 1)) {
        std::size_t from = at + 1;
        if (from < html.size() && html[from] == '/') ++from;
        const std::size_t end = html.find_first_of(" >", from);
        FUZZ_CHECK(end != std::string::npos);
        FUZZ_CHECK(known.contains(std::string_view(html).substr(from, end - from)));
    }
}

void checkLibrary(const HelpLibrary& library) {
    FUZZ_CHECK(!library.panels.empty());
    if (library.usingHelpPanel) FUZZ_CHECK(library.find(*library.usingHelpPanel) != nullptr);
    if (library.indexPanel) FUZZ_CHECK(library.find(*library.indexPanel) != nullptr);
    for (const auto& [number, panel] : library.panels) {
        FUZZ_CHECK(panel.number == number && number >= 1 && number <= 65535);
        FUZZ_CHECK(!panel.title.empty() && trimmed(panel.title));
        for (const HelpBlock& block : panel.blocks) {
            FUZZ_CHECK(!block.items.empty() || block.kind == Kind::preformatted);
            if (block.kind == Kind::paragraph || block.kind == Kind::heading || block.kind == Kind::subheading)
                FUZZ_CHECK(block.items.size() == 1);
            FUZZ_CHECK(block.kind == Kind::definitions ? block.details.size() == block.items.size()
                                                       : block.details.empty());
            if (block.kind == Kind::preformatted) continue;
            for (const std::string& text : block.items) checkSpans(&library, text);
            for (const std::string& text : block.details) checkSpans(&library, text);
        }
        const auto html = renderHelpPanel(library, number);
        FUZZ_CHECK(html.has_value());
        checkTags(*html);
    }
    FUZZ_CHECK(!renderHelpPanel(library, 0).has_value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HelpParseResult result = parseHelpLibrary(text);
    if (result.library) checkLibrary(*result.library);
    else FUZZ_CHECK(!result.error.empty());
    checkSpans(nullptr, text);
    return 0;
}
