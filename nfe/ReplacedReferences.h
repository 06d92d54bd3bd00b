#pragma once
// The hexadecimal references that ended at a ";" and were replaced, with the passes that replaced
// each. They form a trie of their texts read backwards, so that one walk back from a ";" meets
// every one that ends there, however many "&#x" stand before it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nfe {

class ReplacedReferences {
  public:
    static constexpr int kNone = -1;
    static constexpr int kRoot = 0;

    ReplacedReferences();

    // The node that c leads to from node, or kNone.
    int Child(int node, char16_t c) const;

    // The reference whose text, read backwards, ends at node; kNone when none does.
    int ReferenceAt(int node) const { return referenceAt_[node]; }

    const std::u16string& Replacement(int reference) const {
        return references_[reference].replacement;
    }

    // The first pass after `after` and not after `until` that replaced the reference; kNone.
    int PassBetween(int reference, int after, int until) const;

    // Records that the pass replaced text by replacement (the same for the same text); returns
    // the reference.
    int Add(std::u16string_view text, std::u16string replacement, int pass);

    // Changes whenever a text is added: a walk made before may now go further.
    int Version() const { return static_cast<int>(references_.size()); }

  private:
    // The edges, by node and character, in open addressing: a look-up mostly reads one cache
    // line, where a map of linked entries reads two or three.
    struct Edge {
        int parent;  // kNone: a free slot
        int child;
        char16_t c;
    };
    size_t SlotOf(int parent, char16_t c) const;
    void Grow();

    struct Reference {
        std::u16string replacement;
        std::vector<int> passes;  // ascending
    };
    std::vector<Edge> edges_;
    size_t edgeCount_ = 0;
    std::vector<int> referenceAt_{kNone};  // per node
    std::vector<Reference> references_;
};

}  // namespace nfe
