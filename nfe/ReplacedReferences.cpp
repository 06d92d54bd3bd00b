#include "ReplacedReferences.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace nfe {
namespace {

uint64_t Key(int node, char16_t c) {
    return static_cast<uint64_t>(node) << 16 | c;
}

}  // namespace

ReplacedReferences::ReplacedReferences() : edges_(64, Edge{kFree, kNone}) {}

size_t ReplacedReferences::SlotOf(uint64_t key) const {
    // Fibonacci hashing: the keys of one node's edges differ in their low bits only.
    const int bits = std::countr_zero(edges_.size());
    size_t slot = (key * 0x9E3779B97F4A7C15ull) >> (64 - bits);
    while (edges_[slot].key != kFree && edges_[slot].key != key)
        slot = (slot + 1) & (edges_.size() - 1);
    return slot;
}

int ReplacedReferences::Child(int node, char16_t c) const {
    return edges_[SlotOf(Key(node, c))].child;
}

void ReplacedReferences::Grow() {
    std::vector<Edge> old(edges_.size() * 2, Edge{kFree, kNone});
    old.swap(edges_);
    for (const Edge& edge : old)
        if (edge.key != kFree) edges_[SlotOf(edge.key)] = edge;
}

int ReplacedReferences::PassBetween(int reference, int after, int until) const {
    const std::vector<int>& passes = references_[reference].passes;
    const auto it = std::upper_bound(passes.begin(), passes.end(), after);
    return it != passes.end() && *it <= until ? *it : kNone;
}

int ReplacedReferences::Add(std::u16string_view text, std::u16string replacement, int pass) {
    int node = kRoot;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        if (2 * (edgeCount_ + 1) > edges_.size()) Grow();
        Edge& edge = edges_[SlotOf(Key(node, *c))];
        if (edge.key == kFree) {
            edge = {Key(node, *c), static_cast<int>(referenceAt_.size())};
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
