/*
 * Gives GoogleTest readable values for QString and three beans: text prints in double quotes, and
 * each bean prints as its kind with its optional fields in order, an unset one as "absent", and ",
 * selected" added only when the bean is selected.
 */
#pragma once

// Readable failure messages for the texts and beans these tests compare.

#include "Core/Models/MediaInfo.h"

#include <QString>

#include <optional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace zelturoprint {
// Shared by the bean printers so that an unset field reads "absent" rather than as empty quotes.
inline void field(std::ostream* os, const std::optional<QString>& v)
{
    if (v)
        PrintTo(*v, os);
    else
        *os << "absent";
}
}  // namespace zelturoprint

inline void PrintTo(const DefinitionBean& b, std::ostream* os)
{
    *os << "Definition(";
    zelturoprint::field(os, b.label);
    *os << ", ";
    zelturoprint::field(os, b.mediaUrl);
    *os << (b.isSelected ? ", selected)" : ")");
}

inline void PrintTo(const SubtitleBean& b, std::ostream* os)
{
    *os << "Subtitle(";
    zelturoprint::field(os, b.label);
    *os << ", ";
    zelturoprint::field(os, b.langCode);
    *os << ", ";
    zelturoprint::field(os, b.subtitleUrl);
    *os << ")";
}

inline void PrintTo(const DubbingBean& b, std::ostream* os)
{
    *os << "Dubbing(";
    zelturoprint::field(os, b.label);
    *os << ", ";
    zelturoprint::field(os, b.langCode);
    *os << (b.isSelected ? ", selected)" : ")");
}
