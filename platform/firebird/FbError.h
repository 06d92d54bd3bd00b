#pragma once
// An error reported by the Firebird client or engine, with the client's own text.
#include <string>

#include "rtl/Exceptions.h"

namespace fb {

class Error : public rtl::Exception {
  public:
    explicit Error(const std::string& message, long code = 0)
        : rtl::Exception(message), code_(code) {}
    // The first error code of the status vector (isc_...); 0 when none.
    long Code() const { return code_; }

  private:
    long code_;
};

}  // namespace fb
