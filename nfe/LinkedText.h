#pragma once
// A text as a doubly linked list of characters: a stretch is replaced in time proportional to its
// length and to its replacement's, however long the text around it. A character's node keeps its
// number while it stays in the text; the nodes of removed characters are given to the next ones
// put in, so the list never holds more nodes than the text had characters at its longest.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nfe {

class LinkedText {
  public:
    using Node = int32_t;
    static constexpr Node kHead = 0;  // before the first character
    static constexpr Node kTail = 1;  // after the last

    explicit LinkedText(std::u16string_view text);

    // The head and the tail hold the character 0 and lead to themselves.
    char16_t Char(Node n) const { return nodes_[n].c; }
    Node Next(Node n) const { return nodes_[n].next; }
    Node Prev(Node n) const { return nodes_[n].prev; }
    size_t NodeCount() const { return nodes_.size(); }

    // Removes first..last and puts replacement in their place.
    void Replace(Node first, Node last, std::u16string_view replacement);

    // first..last, or first to the end when last is the tail.
    std::u16string Text(Node first, Node last = kTail) const;

  private:
    struct Entry {
        char16_t c;
        Node prev, next;
    };
    std::vector<Entry> nodes_;
    Node free_ = kTail;  // removed nodes, chained by next up to the tail
};

}  // namespace nfe
