#pragma once
// Announces a database call to the connection's OnBusy (a wait cursor) for its duration.
#include <functional>

namespace dataset {

class BusyScope {
  public:
    explicit BusyScope(const std::function<void(bool)>& onBusy) : onBusy_(onBusy) {
        if (onBusy_) onBusy_(true);
    }
    ~BusyScope() {
        if (onBusy_) onBusy_(false);
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

  private:
    const std::function<void(bool)>& onBusy_;
};

}  // namespace dataset
