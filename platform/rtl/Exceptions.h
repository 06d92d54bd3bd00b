#pragma once
// The exception classes through which the runtime's conversion and list errors travel.
// Messages are UTF-8 text, shown to the user as they stand.
#include <stdexcept>
#include <string>

namespace rtl {

class Exception : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A text or number that does not convert ("'%s' is not a valid integer value", ...).
class EConvertError : public Exception {
  public:
    using Exception::Exception;
};

// A tagged value whose number does not fit the type it is stored into.
class EVariantOverflowError : public EConvertError {
  public:
    EVariantOverflowError(const std::string& sourceType, const std::string& destType)
        : EConvertError("Variant overflow while converting variant of type (" + sourceType +
                        ") into type (" + destType + ")") {}
};

// A floating-point operation without a result, such as a number too large for Currency.
class EInvalidOp : public Exception {
  public:
    EInvalidOp() : Exception("Invalid floating point operation") {}
};

// An index outside a list ("Argument out of range").
class EArgumentOutOfRangeException : public Exception {
  public:
    EArgumentOutOfRangeException() : Exception("Argument out of range") {}
};

// "List index out of bounds (%d)".
class EListError : public Exception {
  public:
    explicit EListError(int index)
        : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
};

// A file that cannot be opened or read: "Cannot open file "%s". %s".
class EFOpenError : public Exception {
  public:
    using Exception::Exception;
};

}  // namespace rtl
