/*
 * Turns the text of a help library into panels of blocks, and a block's running text into spans.
 * The parser takes one line at a time: each line extends the open block or starts another, and a
 * finished block moves into the panel last named by @panel. Links are checked once the last line
 * is in, because a panel may link to one that comes later. That check splits text with the same
 * function the HTML rendering calls, so both agree on what counts as a link. The first error ends
 * the parse, and no partial library is returned.
 */
#include "shell/help/HelpLibrary.h"

#include "files/RegularFile.h"

#include <charconv>
#include <cstdio>
#include <iterator>

namespace {

constexpr int kMaxPanelNumber = 65535;  // panel numbers are 16-bit resource ids

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Where " :: " first stands in `text`, or npos. Looked for by its colons: a search for the whole
// mark would stop at every blank of the line.
std::size_t definitionMark(std::string_view text) {
    // Example: in "a :: b" the colons stand at 2 and the result is 1, so the term is the text
    // before 1 and the description starts at 1 + 4 = 5. "a::b" has no mark.
    for (std::size_t at = text.find("::"); at != std::string_view::npos; at = text.find("::", at + 1)) {
        if (at > 0 && text[at - 1] == ' ' && at + 2 < text.size() && text[at + 2] == ' ') return at - 1;
    }
    return std::string_view::npos;
}

// The whole of `s` must be the number: "12a", "+5", the empty string and a number too large for
// int all give none. Blanks are refused too, so callers trim or cut them off first.
std::optional<int> panelNumber(std::string_view s) {
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc{} || end != s.data() + s.size() || value < 1 || value > kMaxPanelNumber)
        return std::nullopt;
    return value;
}

void appendWords(std::string& to, std::string_view words) {
    if (!to.empty()) to += ' ';
    to += words;
}

// Good for one run, which moves the library out at its end. A block is only opened while `panel_`
// is set, and `inFence_` means that the open block is preformatted.
class Parser {
public:
    HelpParseResult run(std::string_view text) {
        std::size_t lineNumber = 0;
        while (!text.empty()) {
            const std::size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
            ++lineNumber;
            // Preformatted lines are stored untrimmed, so the carriage return has to go here.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (!takeLine(line)) return fail(lineNumber);
        }
        // The number reported is that of the last line, not of the line that opened the block.
        if (inFence_) {
            error_ = "preformatted block not closed";
            return fail(lineNumber);
        }
        // The last block has no blank line or directive after it to end it.
        flush();
        if (library_.panels.empty()) return {.library = std::nullopt, .error = "no panels"};
        for (const auto& [number, panel] : library_.panels) {
            for (const HelpBlock& block : panel.blocks) {
                // Preformatted text is shown as it stands, so "[[" in it is no link.
                if (block.kind == HelpBlock::Kind::preformatted) continue;
                for (const auto* texts : {&block.items, &block.details}) {
                    for (const std::string& t : *texts) {
                        // Most texts link nowhere; splitting them all would cost the start-up.
                        if (t.find("[[") == std::string::npos) continue;
                        for (const HelpSpan& span : parseHelpSpans(t)) {
                            if (span.kind == HelpSpan::Kind::link && !library_.find(span.target)) {
                                return {.library = std::nullopt,
                                        .error = "panel " + std::to_string(number) + ": link to missing panel " +
                                                 std::to_string(span.target)};
                            }
                        }
                    }
                }
            }
        }
        return {.library = std::move(library_), .error = {}};
    }

private:
    HelpParseResult fail(std::size_t line) const {
        return {.library = std::nullopt, .error = "line " + std::to_string(line) + ": " + error_};
    }

    // False means that `error_` says what is wrong. The fence is tested first, so that lines
    // starting with % or @, and blank lines, are kept as text inside a preformatted block.
    bool takeLine(std::string_view line) {
        if (inFence_) {
            if (trim(line) == "```") {
                inFence_ = false;
                flush();
            } else {
                current().items.emplace_back(line);
            }
            return true;
        }
        // The open block is left alone: a paragraph or list goes on after the comment.
        if (line.starts_with("%")) return true;  // comment
        if (line.starts_with("@")) return directive(line);
        // A blank line ends the block, so two numbered items with one between them become two
        // lists.
        if (trim(line).empty()) {
            flush();
            return true;
        }
        if (!panel_) {
            error_ = "text outside a panel";
            return false;
        }
        // Apart from the fence, marks count only at the start of the line. An indented "- x"
        // continues the item above it, or is paragraph text when no list is open.
        const bool indented = line.front() == ' ' || line.front() == '\t';
        const std::string_view text = trim(line);
        if (text == "```") {
            start(HelpBlock::Kind::preformatted);
            inFence_ = true;
        } else if (text.starts_with("== ") && !indented) {
            single(HelpBlock::Kind::subheading, trim(text.substr(3)));
        } else if (text.starts_with("= ") && !indented) {
            single(HelpBlock::Kind::heading, trim(text.substr(2)));
        } else if (text.starts_with("- ") && !indented) {
            item(HelpBlock::Kind::bullets, trim(text.substr(2)));
        } else if (text.starts_with("# ") && !indented) {
            item(HelpBlock::Kind::numbered, trim(text.substr(2)));
        } else if (const std::size_t sep = definitionMark(text); sep != std::string_view::npos && !indented) {
            // An item and its detail are added together, which keeps the two lists equally long;
            // the rendering pairs them by index.
            if (!block_ || block_->kind != HelpBlock::Kind::definitions) start(HelpBlock::Kind::definitions);
            current().items.emplace_back(trim(text.substr(0, sep)));
            // Headings and preformatted blocks are flushed as soon as they are complete, so the
            // block here is a list or definitions, with at least one text to append to. "- one"
            // followed by "  two" gives the item "one two"; with "two" unindented, a paragraph
            // would start instead.
            current().details.emplace_back(trim(text.substr(sep + 4)));
        } else if (indented && block_ && block_->kind != HelpBlock::Kind::paragraph) {
            // A continuation line of the last list item or description.
            auto& texts = block_->kind == HelpBlock::Kind::definitions ? block_->details : block_->items;
            appendWords(texts.back(), text);
        } else {
            // A paragraph keeps all its lines in one item, joined by blanks. The empty item is
            // made first so that there is something to append to.
            if (!block_ || block_->kind != HelpBlock::Kind::paragraph) {
                start(HelpBlock::Kind::paragraph);
                current().items.emplace_back();
            }
            appendWords(current().items.back(), text);
        }
        return true;
    }

    bool directive(std::string_view line) {
        const std::size_t nameEnd = line.find_first_of(" \t");
        const std::string_view name = line.substr(0, nameEnd);
        const std::string_view rest = nameEnd == std::string_view::npos ? std::string_view{} : trim(line.substr(nameEnd));
        if (name == "@panel") {
            // Must come before `panel_` changes, or the last block of the previous panel would
            // land in the new one.
            flush();
            // For "@panel 12 Moving about", `rest` is "12 Moving about" and `numberEnd` is 2,
            // giving number 12 and title "Moving about".
            const std::size_t numberEnd = rest.find_first_of(" \t");
            const auto number = panelNumber(rest.substr(0, numberEnd));
            if (!number) {
                error_ = "panel number must be 1 to 65535";
                return false;
            }
            const std::string_view title = numberEnd == std::string_view::npos ? std::string_view{} : trim(rest.substr(numberEnd));
            if (title.empty()) {
                error_ = "panel " + std::to_string(*number) + " has no title";
                return false;
            }
            // An existing panel is left as it was, and `inserted` tells that the number was
            // already taken.
            auto [it, inserted] = library_.panels.try_emplace(*number);
            if (!inserted) {
                error_ = "panel " + std::to_string(*number) + " given twice";
                return false;
            }
            // The pointer stays good while more panels are added, since a std::map does not move
            // its elements.
            panel_ = &it->second;
            panel_->number = *number;
            panel_->title = std::string(title);
            return true;
        }
        if (name == "@role") {
            if (!panel_) {
                error_ = "@role outside a panel";
                return false;
            }
            std::optional<int>* role = rest == "using" ? &library_.usingHelpPanel
                                       : rest == "index" ? &library_.indexPanel
                                                         : nullptr;
            if (!role) {
                error_ = "unknown role \"" + std::string(rest) + "\"";
                return false;
            }
            // A role belongs to one panel of the whole library, so a second claim is an error even
            // from the same panel.
            if (role->has_value()) {
                error_ = "role \"" + std::string(rest) + "\" given twice";
                return false;
            }
            *role = panel_->number;
            return true;
        }
        if (name == "@unlisted") {
            if (!panel_) {
                error_ = "@unlisted outside a panel";
                return false;
            }
            panel_->unlisted = true;
            return true;
        }
        error_ = "unknown directive " + std::string(name);
        return false;
    }

    void start(HelpBlock::Kind kind) {
        flush();
        block_ = HelpBlock{.kind = kind, .items = {}, .details = {}};
    }
    void single(HelpBlock::Kind kind, std::string_view text) {
        start(kind);
        current().items.emplace_back(text);
        flush();
    }
    // Items of the same kind gather in one block; another kind ends it and starts its own.
    void item(HelpBlock::Kind kind, std::string_view text) {
        if (!block_ || block_->kind != kind) start(kind);
        current().items.emplace_back(text);
    }
    // Only valid while a block is open: call it after start() or a check of `block_`.
    HelpBlock& current() { return *block_; }
    // Does nothing when no block is open, so it may be called at any boundary. The reset is needed
    // because moving from the block leaves the optional set.
    void flush() {
        if (block_ && panel_) panel_->blocks.push_back(std::move(*block_));
        block_.reset();
    }

    HelpLibrary library_;
    HelpPanel* panel_ = nullptr;
    std::optional<HelpBlock> block_;
    bool inFence_ = false;
    std::string error_;
};

}  // namespace

const HelpPanel* HelpLibrary::find(int number) const {
    const auto it = panels.find(number);
    return it == panels.end() ? nullptr : &it->second;
}

HelpParseResult parseHelpLibrary(std::string_view text) { return Parser().run(text); }

HelpParseResult loadHelpLibrary(const std::string& path) {
    // Only a regular file: a FIFO under the name would hold the start-up.
    std::FILE* in = openRegularFile(path.c_str(), "rb");
    if (in == nullptr) return {.library = std::nullopt, .error = "cannot open " + path};
    std::string text;
    char buffer[8192];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    // fread returns 0 at the end of the file and on an error alike; only ferror tells them apart,
    // and it must be asked before the stream is closed.
    const bool failed = std::ferror(in) != 0;
    std::fclose(in);
    if (failed) return {.library = std::nullopt, .error = "cannot read " + path};
    return parseHelpLibrary(text);
}

// One pass from left to right, without nesting: the words of a bold or link span are not searched
// for further markup.
std::vector<HelpSpan> parseHelpSpans(std::string_view text) {
    std::vector<HelpSpan> spans;
    // Joins neighbouring plain pieces, so text cut up by escapes or stray marks still comes out as
    // one span.
    auto plain = [&spans](std::string_view s) {
        if (s.empty()) return;
        if (spans.empty() || spans.back().kind != HelpSpan::Kind::text) spans.push_back({});
        spans.back().text += s;
    };
    // Text up to the next unescaped `stop`, unescaped; npos when there is none.
    auto until = [text](std::size_t from, std::string_view stop, std::string& out) {
        out.clear();
        for (std::size_t i = from; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size()) {
                out += text[++i];
            } else if (text.substr(i, stop.size()) == stop) {
                return i;
            } else {
                // What comes before the next escape or stop goes over as it is.
                std::size_t next = i + 1;
                while (next < text.size() && text[next] != '\\' && text[next] != stop.front()) ++next;
                // The run halts at the first character of `stop`. A single "]" when looking for
                // "]]" therefore gets its own test in the next round and is then copied like other
                // text.
                out += text.substr(i, next - i);
                i = next - 1;
            }
        }
        return std::string_view::npos;
    };
    std::string inner;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' && i + 1 < text.size()) {
            plain(text.substr(++i, 1));
        } else if (c == '[' && text.substr(i, 2) == "[[") {
            // For "[[12|the keys]]" `inner` becomes "12|the keys" and `bar` 2, so the target is 12
            // and the words are "the keys". Without a bar the whole of `inner` is the number.
            const std::size_t close = until(i + 2, "]]", inner);
            const std::size_t bar = inner.find('|');
            const auto target = close == std::string_view::npos ? std::nullopt : panelNumber(trim(std::string_view(inner).substr(0, bar)));
            if (!target) {
                // Only the two brackets are taken as plain; the scan resumes right behind them, so
                // markup further on still works.
                plain("[[");
                ++i;
                continue;
            }
            spans.push_back({.kind = HelpSpan::Kind::link,
                             .text = bar == std::string::npos ? std::string{} : std::string(trim(std::string_view(inner).substr(bar + 1))),
                             .target = *target});
            // `close` is the first of the two closing brackets; the loop's own step then passes
            // the second.
            i = close + 1;
        } else if (c == '*') {
            const std::size_t close = until(i + 1, "*", inner);
            // Like running text elsewhere, bold words hug their stars: "5 * 3" stays as it is.
            if (close == std::string_view::npos || inner.empty() || inner.front() == ' ' || inner.back() == ' ') {
                plain("*");
                continue;
            }
            spans.push_back({.kind = HelpSpan::Kind::bold, .text = inner, .target = 0});
            i = close;
        } else {
            // Plain up to the next character that may start markup.
            std::size_t next = i + 1;
            while (next < text.size() && text[next] != '\\' && text[next] != '[' && text[next] != '*') ++next;
            // Takes at least the character at `i`, so a single "[" is copied and the scan moves
            // on.
            plain(text.substr(i, next - i));
            i = next - 1;
        }
    }
    return spans;
}
