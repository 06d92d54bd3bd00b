#pragma once
// Errors of the dataset layer ("qrAux: Field 'X' not found", ...). Errors raised by the database
// client pass through unchanged as fb::Error, which is also an rtl::Exception.
#include "rtl/Exceptions.h"

namespace dataset {

class EDatabaseError : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

}  // namespace dataset
