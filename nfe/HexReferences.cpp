#include "HexReferences.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "LinkedText.h"
#include "ReplacedReferences.h"
#include "TextEncoding.h"
#include "TextParsing.h"
#include "TextSearch.h"
#include "rtl/Text.h"

namespace nfe {
namespace {

using Node = LinkedText::Node;
constexpr int kNone = ReplacedReferences::kNone;
constexpr std::u16string_view kOpen = u"&#x";

// Appends item and returns its index.
template <typename T>
int Push(std::vector<T>& items, T item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size() - 1);
}

// What a reference is replaced by; never longer than the reference less its "&#x" and ";".
std::u16string Decoded(std::u16string_view reference) {
    const std::u16string digits = FastStringReplace(
        FastStringReplace(reference, kOpen, u"", rfReplaceAll), u";", u"", rfReplaceAll);
    std::string bytes;
    if (!TryHexToAscii(digits, bytes)) bytes = rtl::Utf16ToAnsi(digits);
    return rtl::AnsiToUtf16(bytes);
}

// The passes are not run over the whole text one after another. Every occurrence of a reference
// that ends at a ";" runs from an "&#x" to the end of a block: a stretch of the text that ends at
// a ";" (the last block ends with the text). The front block holds the first "&#x" of the text,
// and what stands before it is final; there a pass begins: its reference runs from that "&#x" to
// the block's end. A block further on is brought up to a pass only when the front reaches it or
// the block before it joins it, which happens when a replacement removes that block's ";": a
// walk back from its ";" over the replaced references finds those that end there, the earliest
// pass that replaced one of them is applied to it, and so on up to the pass wanted.
class HexDecoder {
  public:
    explicit HexDecoder(std::u16string_view text) : text_(text), ends_(text_.NodeCount()) {
        ends_[LinkedText::kTail].pass = INT_MAX;  // the text's end: no reference ends there
    }

    std::u16string Run() {
        Node from = text_.Next(LinkedText::kHead);
        Node end = EndOf(from);
        int pass = 0;
        for (;;) {
            const Node open = FirstOpen(from, end);
            if (open == kNone) {
                if (end == LinkedText::kTail) break;
                // Bringing the next block up may replace its first characters.
                const Node done = end;
                end = BringUp(EndOf(text_.Next(done)), pass);
                from = text_.Next(done);
                continue;
            }
            const std::u16string reference = text_.Text(open, end);
            const Node before = text_.Prev(open);
            if (end == LinkedText::kTail) {
                // Through the end of the text: it occurs only there.
                const Node last = text_.Prev(LinkedText::kTail);
                end = Replace(open, last, Decoded(reference), pass, LinkedText::kTail);
            } else {
                ++pass;
                const int replaced = references_.Add(reference, Decoded(reference), pass);
                const Node nextEnd = BringUp(EndOf(text_.Next(end)), pass);
                end = Replace(open, end, references_.Replacement(replaced), pass, nextEnd);
            }
            // The replacement may form a reference with the two characters before it.
            from = StepBack(text_.Next(before), 2);
        }
        return text_.Text(text_.Next(LinkedText::kHead));
    }

  private:
    // Where the walk back from a block's ";" over the replaced references stands.
    struct Walk {
        int version = kNone;
        int node = kNone;       // kNone: no replaced reference ends with what was walked
        Node first = kNone;     // the earliest character walked
        int lastFound = kNone;  // in found_
    };

    // Where a replaced reference begins, which, and what the same walk found before it.
    struct Found {
        Node start;
        int reference;
        int previous;
    };

    struct Match {
        int pass;
        Node start;
        int reference;
    };

    // The block's ";" at or after n, or the tail.
    Node EndOf(Node n) const {
        while (n != LinkedText::kTail && text_.Char(n) != u';') n = text_.Next(n);
        return n;
    }

    // The first "&#x" at or after from and before end; kNone. No "&#x" holds a ";".
    Node FirstOpen(Node from, Node end) const {
        for (Node n = from; n != end && n != LinkedText::kTail; n = text_.Next(n)) {
            if (text_.Char(n) != u'&') continue;
            const Node hash = text_.Next(n);
            if (text_.Char(hash) == u'#' && text_.Char(text_.Next(hash)) == u'x') return n;
        }
        return kNone;
    }

    // Up to count characters back from n, within its block.
    Node StepBack(Node n, int count) const {
        for (; count > 0; --count) {
            const Node prev = text_.Prev(n);
            if (prev == LinkedText::kHead || text_.Char(prev) == u';') break;
            n = prev;
        }
        return n;
    }

    // Brings the block that ends at end up to the pass; returns where it ends then. A pass that
    // replaces its end first brings the next block up to that pass, and so on (without
    // recursion: a long run of blocks may wait for one another).
    Node BringUp(Node end, int pass) {
        pending_.assign(1, {end, pass});
        Node broughtUp = end;
        while (!pending_.empty()) {
            const auto [blockEnd, until] = pending_.back();
            const std::optional<Match> match = FirstMatch(blockEnd, until);
            if (!match) {
                ends_[blockEnd].pass = std::max(ends_[blockEnd].pass, until);
                pending_.pop_back();
                continue;
            }
            const Node nextEnd = EndOf(text_.Next(blockEnd));
            if (ends_[nextEnd].pass < match->pass) {
                pending_.emplace_back(nextEnd, match->pass);
                continue;
            }
            const Node joined =
                Replace(match->start, blockEnd, references_.Replacement(match->reference),
                        match->pass, nextEnd);
            pending_.back().first = joined;
            if (pending_.size() == 1) broughtUp = joined;
        }
        return broughtUp;
    }

    // The earliest pass after the block's own and not after until that replaced a reference
    // ending at its end.
    std::optional<Match> FirstMatch(Node end, int until) {
        if (end == LinkedText::kTail) return std::nullopt;
        std::optional<Match> first;
        for (int f = WalkBack(end).lastFound; f != kNone; f = found_[f].previous) {
            const auto [start, reference, previous] = found_[f];
            const int pass = references_.PassBetween(reference, ends_[end].pass, until);
            if (pass != kNone && (!first || pass < first->pass))
                first = Match{pass, start, reference};
        }
        return first;
    }

    // The walk back from end, made or taken on from where it stopped: the block may have grown
    // at its start since, or the replaced references may be others.
    const Walk& WalkBack(Node end) {
        if (ends_[end].walk == kNone) ends_[end].walk = Push(walks_, Walk{});
        Walk& walk = walks_[ends_[end].walk];
        if (walk.version != references_.Version())
            walk = {references_.Version(), references_.Child(ReplacedReferences::kRoot, u';'), end,
                    kNone};
        while (walk.node != kNone) {
            const Node at = text_.Prev(walk.first);
            if (at == LinkedText::kHead || text_.Char(at) == u';') break;
            walk.node = references_.Child(walk.node, text_.Char(at));
            if (walk.node == kNone) break;
            walk.first = at;
            if (const int reference = references_.ReferenceAt(walk.node); reference != kNone)
                walk.lastFound = Push(found_, Found{at, reference, walk.lastFound});
        }
        return walk;
    }

    // Replaces first..last, the end of a block, at the pass. Each ";" of the replacement ends a
    // block at that pass; what follows the last of them joins the next block, which ends at
    // nextEnd and is at that pass already. Returns where the block of the text before first
    // ends now.
    Node Replace(Node first, Node last, std::u16string_view replacement, int pass, Node nextEnd) {
        const Node before = text_.Prev(first), after = text_.Next(last);
        text_.Replace(first, last, replacement);
        ends_.resize(text_.NodeCount());
        Node firstEnd = kNone;
        for (Node n = text_.Next(before); n != after; n = text_.Next(n)) {
            if (text_.Char(n) != u';') continue;
            // The node may have ended a block before: what its walk found is not there now.
            ends_[n].pass = pass;
            if (ends_[n].walk != kNone) walks_[ends_[n].walk].version = kNone;
            if (firstEnd == kNone) firstEnd = n;
        }
        return firstEnd != kNone ? firstEnd : nextEnd;
    }

    // Per ";": the pass its block has been brought up to, and its walk back.
    struct BlockEnd {
        int pass = 0;
        int walk = kNone;
    };

    LinkedText text_;
    std::vector<BlockEnd> ends_;  // by node
    ReplacedReferences references_;
    std::vector<Walk> walks_;
    std::vector<Found> found_;
    std::vector<std::pair<Node, int>> pending_;  // BringUp's, kept for its room
};

}  // namespace

void DecodeHexReferences(std::u16string& text) {
    if (FindText(text, kOpen) == std::u16string::npos) return;
    text = HexDecoder(text).Run();
}

}  // namespace nfe
