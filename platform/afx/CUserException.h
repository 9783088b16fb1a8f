// The class library's exception for an operation the user has been told
// about and that stops quietly: a failed data exchange throws it after its
// message box, and UpdateData catches it and answers FALSE.
#pragma once

#include <exception>

class CUserException : public std::exception {
public:
  const char* what() const noexcept override { return "the user was told and the operation stopped"; }
};
