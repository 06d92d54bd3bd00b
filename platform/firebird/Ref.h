#pragma once
// Owns one reference to a reference-counted Firebird interface.
#include <utility>

namespace fb {

template <class I>
class Ref {
  public:
    Ref() = default;
    explicit Ref(I* p) : p_(p) {}
    ~Ref() {
        if (p_) p_->release();
    }
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    Ref& operator=(Ref&& o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    I* get() const { return p_; }
    I* operator->() const { return p_; }

  private:
    I* p_ = nullptr;
};

}  // namespace fb
