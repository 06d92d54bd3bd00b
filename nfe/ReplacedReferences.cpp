/*
 * Stores the replaced references as a trie of their reversed texts, with every edge in one
 * open-addressed table. Add grows the table past three-quarters load, Child walks it, and
 * PassBetween searches a reference's ascending passes.
 */
#include "ReplacedReferences.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace nfe {

ReplacedReferences::ReplacedReferences() : edges_(64, Edge{kNone, kNone, 0}) {}

size_t ReplacedReferences::SlotOf(int parent, char16_t c) const {
    // Fibonacci hashing: the edges of one node differ in the character's bits only.
    const uint64_t key = static_cast<uint64_t>(parent) << 16 | c;
    // countr_zero of the power-of-two size is its log, so the shift keeps that many top bits of
    // the product: with 64 slots, the top 6.
    size_t slot = (key * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(edges_.size()));
    while (edges_[slot].parent != kNone && (edges_[slot].parent != parent || edges_[slot].c != c))
        slot = (slot + 1) & (edges_.size() - 1);
    return slot;
}

int ReplacedReferences::Child(int node, char16_t c) const {
    return edges_[SlotOf(node, c)].child;
}

void ReplacedReferences::Grow() {
    std::vector<Edge> old(edges_.size() * 2, Edge{kNone, kNone, 0});
    old.swap(edges_);
    for (const Edge& edge : old)
        if (edge.parent != kNone) edges_[SlotOf(edge.parent, edge.c)] = edge;
}

int ReplacedReferences::PassBetween(int reference, int after, int until) const {
    const std::vector<int>& passes = references_[reference].passes;
    // The passes are ascending, so the first one above after is the earliest candidate: passes 2,
    // 5, 9 with after 2 and until 8 give 5.
    const auto it = std::upper_bound(passes.begin(), passes.end(), after);
    return it != passes.end() && *it <= until ? *it : kNone;
}

int ReplacedReferences::Add(std::u16string_view text, std::u16string replacement, int pass) {
    int node = kRoot;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        // At most three slots in four taken: a search rarely runs past a cache line or two.
        if (4 * (edgeCount_ + 1) > 3 * edges_.size()) Grow();
        // Looked up only after any growth, since Grow moves every edge and an earlier reference
        // would dangle.
        Edge& edge = edges_[SlotOf(node, *c)];
        if (edge.parent == kNone) {
            // The new node's number is the next index of referenceAt_, whose entry starts as
            // kNone.
            edge = {node, static_cast<int>(referenceAt_.size()), *c};
            ++edgeCount_;
            referenceAt_.push_back(kNone);
        }
        node = edge.child;
    }
    if (referenceAt_[node] == kNone) {
        referenceAt_[node] = static_cast<int>(references_.size());
        references_.push_back({std::move(replacement), {}});
    }
    references_[referenceAt_[node]].passes.push_back(pass);
    return referenceAt_[node];
}

}  // namespace nfe
