#pragma once

#include <QString>

#include <exception>

// What a user is told when a load fails: whether the service could not be
// reached, answered with an error, or sent an answer that could not be read.
namespace LoadFailure {

enum class Kind { unreachable, serviceError, unreadable };

Kind classify(const std::exception_ptr& error);

// The string-table key of the text shown for a failure.
QString textKey(Kind kind);

// The text shown for a failure, in the interface language.
QString describe(const std::exception_ptr& error);

}  // namespace LoadFailure
