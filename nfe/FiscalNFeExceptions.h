#pragma once
// The errors raised by the NF-e component and its document collection.
#include "rtl/Exceptions.h"

namespace nfe {

class EFiscalException : public rtl::Exception {
  public:
    using rtl::Exception::Exception;
};

class EFiscalDFeException : public EFiscalException {
  public:
    using EFiscalException::EFiscalException;
};

class EFiscalNFeException : public EFiscalDFeException {
  public:
    using EFiscalDFeException::EFiscalDFeException;
};

}  // namespace nfe
