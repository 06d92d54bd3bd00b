/*
 * Keeps the text as nodes numbered from 2, with the head and tail fixed at 0 and 1. Replace
 * unlinks a stretch onto the free chain and refills it from that chain, and Text reads nodes back
 * by following next.
 */
#include "LinkedText.h"

namespace nfe {

LinkedText::LinkedText(std::u16string_view text) {
    nodes_.reserve(text.size() + 2);
    nodes_.push_back({0, kHead, text.empty() ? kTail : 2});
    nodes_.push_back({0, text.empty() ? kHead : static_cast<Node>(text.size() + 1), kTail});
    for (size_t i = 0; i < text.size(); ++i) {
        const Node n = static_cast<Node>(i + 2);
        nodes_.push_back({text[i], i == 0 ? kHead : n - 1, i + 1 == text.size() ? kTail : n + 1});
    }
}

void LinkedText::Replace(Node first, Node last, std::u16string_view replacement) {
    Node before = nodes_[first].prev;
    const Node after = nodes_[last].next;
    // The removed stretch keeps its own next links, so it joins the free chain whole, ahead of
    // earlier removals.
    nodes_[last].next = free_;
    free_ = first;
    for (const char16_t c : replacement) {
        Node n = free_;
        if (n == kTail) {
            n = static_cast<Node>(nodes_.size());
            nodes_.emplace_back();
        } else {
            // Taken before the node is written over, which would lose its link in the chain.
            free_ = nodes_[n].next;
        }
        nodes_[n] = {c, before, after};
        nodes_[before].next = n;
        before = n;
    }
    nodes_[before].next = after;
    nodes_[after].prev = before;
}

std::u16string LinkedText::Text(Node first, Node last) const {
    std::u16string text;
    for (Node n = first; n != kTail; n = nodes_[n].next) {
        text += nodes_[n].c;
        if (n == last) break;
    }
    return text;
}

}  // namespace nfe
