#pragma once

// Readable failure messages for the page texts and outcomes these tests compare.

#include "Core/Html/ElementDataText.h"

#include <QByteArray>

#include <ostream>

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.left(200).toStdString() << (bytes.size() > 200 ? "...\"" : "\"");
}

namespace Html {
inline void PrintTo(Failure failure, std::ostream* os)
{
    switch (failure) {
    case Failure::notFound:
        *os << "not found";
        return;
    case Failure::tooDeep:
        *os << "too deep";
        return;
    case Failure::tooComplex:
        *os << "too complex";
        return;
    case Failure::tooLarge:
        *os << "too large";
        return;
    }
}
}  // namespace Html
