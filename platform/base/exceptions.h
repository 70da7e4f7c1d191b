#pragma once
// The error types the game names. Programming mistakes throw these; bad data and failed outside
// services are logged and absorbed instead.
#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A required collaborator was missing. The message names the parameter or the type.
class ArgumentNullException : public Exception {
 public:
  explicit ArgumentNullException(const std::string& name)
      : Exception("Value cannot be null. (Parameter '" + name + "')"), _name(name) {}
  const std::string& ParamName() const { return _name; }

 private:
  std::string _name;
};

class ArgumentException : public Exception {
 public:
  using Exception::Exception;
};

class InvalidOperationException : public Exception {
 public:
  using Exception::Exception;
};

class KeyNotFoundException : public Exception {
 public:
  using Exception::Exception;
};

class NotSupportedException : public Exception {
 public:
  using Exception::Exception;
};

class FormatException : public Exception {
 public:
  using Exception::Exception;
};

// Thrown from an await whose cancellation token was cancelled.
class OperationCanceledException : public Exception {
 public:
  OperationCanceledException() : Exception("The operation was canceled.") {}
  using Exception::Exception;
};

}  // namespace platform
